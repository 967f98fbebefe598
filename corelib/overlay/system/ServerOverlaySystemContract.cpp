#include "corelib/overlay/system/ServerOverlaySystemContract.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/overlay/system/OverlaySystemContractId.h"
#include "corelib/overlay/system/ServerOverlaySystemProcedureJSONParser.h"

namespace OverlaySystem {

ServerOverlaySystemContract::ServerOverlaySystemContract()
    : tavol::Contract(OVERLAY_SYSTEM_CONTRACT_ID), m_receiver(this)
{
}

ServerOverlaySystemContract::~ServerOverlaySystemContract() = default;

void ServerOverlaySystemContract::receiveSendDataMessage(tavol::TransactionData& unit)
{
    ServerOverlaySystemProcedureJSONParser::callbackProcedures(&m_receiver, unit.getPayload());
}

} // namespace OverlaySystem
