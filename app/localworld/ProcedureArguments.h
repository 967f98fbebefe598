#pragma once

#include "corelib/buffer/Buffer.h"
#include "protocol/runtime/ProcedureDecoding.h"
#include "testing/peer/ScriptedPeer.h"

#include <tuple>

namespace vardel::localworld {

// The arguments of the client's procedure, read after its id. Include the arguments' protocol headers
// before this one.
template <class... Arguments> std::tuple<Arguments...> argumentsOf(const testkit::PeerUnit& unit)
{
    tavol::Buffer buffer(reinterpret_cast<const unsigned char*>(unit.payload.data()),
                         static_cast<unsigned int>(unit.payload.size()));
    GmClProto::runtime::takeProcedureId(buffer);
    std::tuple<Arguments...> values;
    GmClProto::runtime::decodeArguments(buffer, values);
    return values;
}

} // namespace vardel::localworld
