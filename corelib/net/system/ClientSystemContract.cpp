#include "corelib/net/system/ClientSystemContract.h"

#include "corelib/buffer/TransactionData.h"
#include "corelib/net/Connection.h"
#include "corelib/net/system/ClientSystemProcedureJSONGenerator.h"
#include "corelib/net/system/ClientSystemProcedureJSONParser.h"
#include "corelib/net/system/SystemContractId.h"

namespace System {

ClientSystemContract::ClientSystemContract() : tavol::Contract(SYSTEM_CONTRACT_ID), m_receiver(this)
{
}

ClientSystemContract::~ClientSystemContract() = default;

void ClientSystemContract::receiveSendDataMessage(tavol::TransactionData& unit)
{
    ClientSystemProcedureJSONParser::callbackProcedures(&m_receiver, unit.getPayload());
}

void ClientSystemContract::ping(unsigned int time)
{
    m_sender.ping(getConnection(), ownConnection(), time);
}

void ClientSystemContract::terminate()
{
    m_sender.sendProcedure(getConnection(), ownConnection(), "terminate",
                           ClientSystemProcedureJSONGenerator::generate_terminate);
}

SystemSender::Destinations ClientSystemContract::ownConnection() const
{
    SystemSender::Destinations destinations;
    if (getConnection() != nullptr) {
        destinations.insert(static_cast<unsigned int>(getConnection()->getId()));
    }
    return destinations;
}

} // namespace System
