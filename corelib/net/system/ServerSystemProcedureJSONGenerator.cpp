#include "corelib/net/system/ServerSystemProcedureJSONGenerator.h"

#include "corelib/net/system/SystemProcedureJSON.h"

namespace System {

void ServerSystemProcedureJSONGenerator::generate_ping_Response(tavol::Buffer& buffer,
                                                                unsigned int clientTime,
                                                                unsigned int serverTime)
{
    tavol::JSON::Value::Object args;
    args["clientTime"] = tavol::JSON::Value(clientTime);
    args["serverTime"] = tavol::JSON::Value(serverTime);
    SystemProcedureJSON::write(buffer, "ping_Response", args);
}

void ServerSystemProcedureJSONGenerator::generate_completePreparation(tavol::Buffer& buffer)
{
    SystemProcedureJSON::write(buffer, "completePreparation", tavol::JSON::Value::Object());
}

void ServerSystemProcedureJSONGenerator::generate_terminate(tavol::Buffer& buffer)
{
    SystemProcedureJSON::write(buffer, "terminate", tavol::JSON::Value::Object());
}

} // namespace System
