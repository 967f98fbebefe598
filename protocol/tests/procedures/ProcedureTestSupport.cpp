#include "ProcedureTestSupport.h"

#include "corelib/logging/LoggingService.h"

namespace proceduretest {

LogCapture::LogCapture() : m_pEngine(new tavol::Engine())
{
    tavol::Engine::m_pPtr = m_pEngine.get();
    auto logging = m_pEngine->search<tavol::LoggingService>(tavol::Engine::TASK_ID_LOGGING_SERVICE);
    logging->setOutputStream(&m_stream);
    logging->setThreshold(tavol::LoggingService::DEBUG);
}

LogCapture::~LogCapture()
{
    m_pEngine.reset();
    tavol::Engine::m_pPtr = nullptr;
}

int LogCapture::count(const std::string& part) const
{
    const std::string all = text();
    int found = 0;
    for (std::size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

ConnectedContract::ConnectedContract() : m_pConnection(new RecordingConnection())
{
    m_scheduler.add(kConnectionId, tavol::SmartPtr<tavol::Task>(m_pConnection), 0);
    auto contract = std::make_unique<Contract>();
    m_pContract = contract.get();
    m_pConnection->addContract(GmClProto::GMCLPROTO_CONTRACT_NAME, std::move(contract));
}

Bytes payloadOf(const tavol::TransactionData& unit)
{
    return GmClProto::testing::usedBytes(unit.getPayload());
}

} // namespace proceduretest
