#include "corelib/overlay/system/ClientOverlaySystemSender.h"

#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONGenerator.h"
#include "corelib/overlay/system/OverlaySystemContractId.h"

namespace OverlaySystem {

ClientOverlaySystemSender::ClientOverlaySystemSender() : System::SystemSender(OVERLAY_SYSTEM_CONTRACT_ID)
{
}

void ClientOverlaySystemSender::joinNetwork(tavol::Connection* connection, const Destinations& destinations,
                                            const tavol::string& name)
{
    sendProcedure(connection, destinations, "joinNetwork", [&name](tavol::Buffer& buffer) {
        ClientOverlaySystemProcedureJSONGenerator::generate_joinNetwork(buffer, name);
    });
}

} // namespace OverlaySystem
