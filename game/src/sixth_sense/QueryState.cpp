#include "sixth_sense/QueryState.h"

#include "network/NetworkManager.h"
#include "system/logging/Log.h"

#include "engine/time/Clock.h"

namespace jqv::sixth_sense {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

} // namespace

QueryState::QueryState(std::uint32_t requestId, ReceiveEventType answerType)
    : m_requestId(requestId), m_answerType(answerType)
{
    NetworkManager::event[static_cast<std::size_t>(answerType)].addEventListener(
        this, [this](NetworkObject* pObject) { receiveAnswer(pObject); });
}

QueryState::~QueryState()
{
    removeListener();
}

void QueryState::markSent(Reply reply)
{
    m_reply = std::move(reply);
    m_sent = true;
    m_done = false;
    m_sentAtNanoseconds = engine::Clock::current().monotonicNanoseconds();
}

void QueryState::markUnsendable()
{
    m_status = ResultStatus::Failure;
    m_done = true;
    removeListener();
}

void QueryState::expire(std::int64_t nowNanoseconds, bool force)
{
    if (!m_sent) {
        return;
    }
    const double elapsed = static_cast<double>(nowNanoseconds - m_sentAtNanoseconds) / kNanosecondsPerSecond;
    if (!force && elapsed < kAnswerTimeoutSeconds) {
        return;
    }
    log::push(log::SixthSense, log::Error, "Sixth sense request timed out. id:%u", m_requestId);
    finish(ResultStatus::Failure);
}

void QueryState::finish(ResultStatus status)
{
    m_status = status;
    m_done = true;
    m_sent = false;
    removeListener();
    // The reply may hold the last reference to this query's request, so it runs from a local.
    const Reply reply = std::move(m_reply);
    m_reply = nullptr;
    if (reply) {
        reply();
    }
}

void QueryState::removeListener()
{
    if (m_listening) {
        m_listening = false;
        NetworkManager::event[static_cast<std::size_t>(m_answerType)].removeEventListener(this);
    }
}

} // namespace jqv::sixth_sense
