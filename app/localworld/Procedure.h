#pragma once

#include "protocol/runtime/ProcedureEncoding.h"

#include <string>

namespace vardel::localworld {

// The bytes of one game server procedure with its arguments, for ScriptedPeer::sendGameProcedure.
// Include the arguments' protocol headers before this one.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

} // namespace vardel::localworld
