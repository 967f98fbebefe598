#include "corelib/net/system/ServerSystemSender.h"

#include "corelib/net/system/ServerSystemProcedureJSONGenerator.h"

namespace System {

void ServerSystemSender::ping_Response(tavol::Connection* connection, const Destinations& destinations,
                                       unsigned int clientTime, unsigned int serverTime)
{
    sendProcedure(connection, destinations, "ping", [clientTime, serverTime](tavol::Buffer& buffer) {
        ServerSystemProcedureJSONGenerator::generate_ping_Response(buffer, clientTime, serverTime);
    });
}

void ServerSystemSender::completePreparation(tavol::Connection* connection, const Destinations& destinations)
{
    sendProcedure(connection, destinations, "completePreparation",
                  ServerSystemProcedureJSONGenerator::generate_completePreparation);
}

} // namespace System
