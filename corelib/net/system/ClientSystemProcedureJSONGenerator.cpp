#include "corelib/net/system/ClientSystemProcedureJSONGenerator.h"

#include "corelib/net/system/SystemProcedureJSON.h"

namespace System {

void ClientSystemProcedureJSONGenerator::generate_ping(tavol::Buffer& buffer, unsigned int time)
{
    tavol::JSON::Value::Object args;
    args["time"] = tavol::JSON::Value(time);
    SystemProcedureJSON::write(buffer, "ping", args);
}

void ClientSystemProcedureJSONGenerator::generate_terminate(tavol::Buffer& buffer)
{
    SystemProcedureJSON::write(buffer, "terminate", tavol::JSON::Value::Object());
}

} // namespace System
