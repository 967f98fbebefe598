#pragma once

#include "base/platform/Application.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"

#include "corelib/json/JSON.h"
#include "testing/login/LocalLoginWorld.h"

#include <fstream>

namespace testkit {

// What the game's start gives a login against the world: the world as the current service host
// ("default", the host entry's own host), world 1 saved, and a patch list hash of the world's version in the
// cache directory, so that the login goes on without patching. False when the service host document is
// refused.
inline bool hostLoginWorld(const LocalLoginWorld& world)
{
    tavol::JSON::Value document;
    tavol::string error;
    if (!tavol::JSON::parse(document, tavol::string(world.serviceHostDocument().c_str()), error) ||
        !jqv::ServiceHost::initialize(document) || !jqv::ServiceHost::switchHost("default")) {
        return false;
    }
    jqv::authentication::SaveWorldID(1);
    std::ofstream(jqv::application::GetCacheDirectory() + "filelist.hash") << "HASH-1\nlocal copy";
    return true;
}

} // namespace testkit
