/*
 * Carries a request from unsent through in flight to done and keeps, per answer type, a count of
 * the queries still listening. The constructor adds to that count; markUnsendable and finish both
 * go through removeListener, which takes it off again once. markSent stores the time that expire
 * later measures against.
 */
#include "sixth_sense/QueryState.h"

#include "base/logging/Log.h"

#include "engine/time/Clock.h"

#include <map>

namespace jqv::sixth_sense {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

std::map<ReceiveEventType, std::size_t>& listeningCounts()
{
    static std::map<ReceiveEventType, std::size_t> s_counts;
    return s_counts;
}

} // namespace

std::size_t QueryState::countListening(ReceiveEventType answerType)
{
    // operator[] inserts a zero for a type not yet seen, so such a type counts as 0.
    return listeningCounts()[answerType];
}

QueryState::QueryState(std::uint32_t requestId, ReceiveEventType answerType)
    : m_requestId(requestId), m_answerType(answerType)
{
    ++listeningCounts()[answerType];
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
    // finish clears m_sent, so a query that has already ended is not failed a second time.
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
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    m_reply = nullptr;
    if (reply) {
        // Touch no member after this call, as it may destroy the query.
        reply();
    }
}

void QueryState::removeListener()
{
    if (m_listening) {
        m_listening = false;
        --listeningCounts()[m_answerType];
        forgetAnswers();
    }
}

} // namespace jqv::sixth_sense
