#include "corelib/net/system/ClientSystemSender.h"

#include "corelib/net/system/ClientSystemProcedureJSONGenerator.h"

namespace System {

void ClientSystemSender::ping(tavol::Connection* connection, const Destinations& destinations,
                              unsigned int time)
{
    sendProcedure(connection, destinations, "ping", [time](tavol::Buffer& buffer) {
        ClientSystemProcedureJSONGenerator::generate_ping(buffer, time);
    });
}

} // namespace System
