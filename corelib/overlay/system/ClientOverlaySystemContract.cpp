#include "corelib/overlay/system/ClientOverlaySystemContract.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/net/Connection.h"
#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONParser.h"
#include "corelib/overlay/system/OverlaySystemContractId.h"

namespace OverlaySystem {

ClientOverlaySystemContract::ClientOverlaySystemContract() : tavol::Contract(OVERLAY_SYSTEM_CONTRACT_ID)
{
}

ClientOverlaySystemContract::~ClientOverlaySystemContract() = default;

void ClientOverlaySystemContract::receiveSendDataMessage(tavol::TransactionData& unit)
{
    ClientOverlaySystemProcedureJSONParser::callbackProcedures(&m_receiver, unit.getPayload());
}

void ClientOverlaySystemContract::joinNetwork(const tavol::string& name)
{
    System::SystemSender::Destinations destinations;
    if (getConnection() != nullptr) {
        destinations.insert(static_cast<unsigned int>(getConnection()->getId()));
    }
    m_sender.joinNetwork(getConnection(), destinations, name);
}

} // namespace OverlaySystem
