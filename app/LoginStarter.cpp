#include "LoginStarter.h"

#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"
#include "network/login/Login.h"
#include "network/port/ServerCommandPort.h"
#include "system/logging/Log.h"

#include "corelib/json/JSON.h"

namespace vardel {

namespace {

const char* const kHostName = "command line";

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (char character : text) {
        if (character == '"' || character == '\\') {
            quoted.push_back('\\');
        }
        quoted.push_back(character);
    }
    return quoted + "\"";
}

} // namespace

bool LoginStarter::start(const std::string& hostEntryUrl)
{
    if (!jqv::isOpenableUrl(hostEntryUrl)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "The host entry must be an http or https URL.");
        return false;
    }
    const std::string document = std::string(R"({"service":[{"name":")") + kHostName + R"(","url":)" +
                                 jsonString(hostEntryUrl) + "}]}";
    tavol::JSON::Value parsed;
    tavol::string error;
    if (!tavol::JSON::parse(parsed, tavol::string(document.c_str()), error) ||
        !jqv::ServiceHost::initialize(parsed) || !jqv::ServiceHost::switchHost(kHostName)) {
        return false;
    }
    if (!jqv::authentication::IsValidWorldID()) {
        jqv::authentication::SaveWorldID(jqv::authentication::GetDefaultWorldID());
    }
    jqv::log::push(jqv::log::Network, jqv::log::Information, "Logging in with the host entry %s",
                   hostEntryUrl.c_str());
    return jqv::login::startLogin();
}

} // namespace vardel
