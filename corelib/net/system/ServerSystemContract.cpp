#include "corelib/net/system/ServerSystemContract.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/net/Connection.h"
#include "corelib/net/system/ServerSystemProcedureJSONGenerator.h"
#include "corelib/net/system/ServerSystemProcedureJSONParser.h"
#include "corelib/net/system/SystemContractId.h"

namespace System {

ServerSystemContract::ServerSystemContract() : tavol::Contract(SYSTEM_CONTRACT_ID), m_receiver(this)
{
}

ServerSystemContract::~ServerSystemContract() = default;

void ServerSystemContract::receiveSendDataMessage(tavol::TransactionData& unit)
{
    ServerSystemProcedureJSONParser::callbackProcedures(&m_receiver, unit.getPayload());
}

void ServerSystemContract::ping_Response(unsigned int clientTime, unsigned int serverTime)
{
    m_sender.ping_Response(getConnection(), ownConnection(), clientTime, serverTime);
}

void ServerSystemContract::completePreparation()
{
    m_sender.completePreparation(getConnection(), ownConnection());
}

void ServerSystemContract::terminate()
{
    m_sender.sendProcedure(getConnection(), ownConnection(), "terminate",
                           ServerSystemProcedureJSONGenerator::generate_terminate);
}

SystemSender::Destinations ServerSystemContract::ownConnection() const
{
    SystemSender::Destinations destinations;
    if (getConnection() != nullptr) {
        destinations.insert(static_cast<unsigned int>(getConnection()->getId()));
    }
    return destinations;
}

} // namespace System
