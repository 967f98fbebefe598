#include "corelib/overlay/system/ServerOverlaySystemProcedureJSONGenerator.h"

#include "corelib/net/system/SystemProcedureJSON.h"

namespace OverlaySystem {

void ServerOverlaySystemProcedureJSONGenerator::generate_changeState(tavol::Buffer& buffer, int state)
{
    tavol::JSON::Value::Object args;
    args["state"] = tavol::JSON::Value(state);
    System::SystemProcedureJSON::write(buffer, "changeState", args);
}

} // namespace OverlaySystem
