#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONGenerator.h"

#include "corelib/net/system/SystemProcedureJSON.h"

namespace OverlaySystem {

void ClientOverlaySystemProcedureJSONGenerator::generate_joinNetwork(tavol::Buffer& buffer,
                                                                     const tavol::string& name)
{
    tavol::JSON::Value::Object args;
    args["name"] = tavol::JSON::Value(name);
    System::SystemProcedureJSON::write(buffer, "joinNetwork", args);
}

void ClientOverlaySystemProcedureJSONGenerator::generate_changeState(tavol::Buffer& buffer, int state)
{
    tavol::JSON::Value::Object args;
    args["state"] = tavol::JSON::Value(state);
    System::SystemProcedureJSON::write(buffer, "changeState", args);
}

} // namespace OverlaySystem
