#include "sixth_sense/QueryState.h"

#include "base/logging/Log.h"
#include "network/NetworkManager.h"
#include "network/fusion/ChangeEquippedSixthSenses_Response.h"
#include "network/fusion/GetAvalableSixthSenses_Response.h"
#include "network/fusion/GetSixthSenseStatus_Response.h"

#include "engine/time/Clock.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace jqv::sixth_sense {
namespace {

constexpr double kNanosecondsPerSecond = 1e9;

std::optional<std::uint32_t> requestIdOf(NetworkObject* pObject)
{
    if (const auto* pStatus = dynamic_cast<const GetSixthSenseStatus_Response*>(pObject)) {
        return pStatus->requestId;
    }
    if (const auto* pSources = dynamic_cast<const GetAvalableSixthSenses_Response*>(pObject)) {
        return pSources->requestId;
    }
    if (const auto* pChange = dynamic_cast<const ChangeEquippedSixthSenses_Response*>(pObject)) {
        return pChange->requestId;
    }
    return std::nullopt;
}

// One listener of a procedure's answers that hands each to the queries of its request id, so an
// answer costs one lookup however many queries are in flight.
class AnswerRouter {
public:
    explicit AnswerRouter(ReceiveEventType type)
    {
        NetworkManager::event[static_cast<std::size_t>(type)].addEventListener(
            this, [this](NetworkObject* pObject) { route(pObject); });
    }
    AnswerRouter(const AnswerRouter&) = delete;
    AnswerRouter& operator=(const AnswerRouter&) = delete;

    void add(std::uint32_t requestId, QueryState* pQuery) { m_queries.emplace(requestId, pQuery); }

    void remove(std::uint32_t requestId, QueryState* pQuery)
    {
        const auto [first, last] = m_queries.equal_range(requestId);
        for (auto at = first; at != last; ++at) {
            if (at->second == pQuery) {
                m_queries.erase(at);
                return;
            }
        }
    }

    std::size_t size() const { return m_queries.size(); }

private:
    void route(NetworkObject* pObject)
    {
        const auto requestId = requestIdOf(pObject);
        if (!requestId) {
            return;
        }
        // A query may go, or another come, while it takes its answer.
        std::vector<QueryState*> targets;
        const auto [first, last] = m_queries.equal_range(*requestId);
        for (auto at = first; at != last; ++at) {
            targets.push_back(at->second);
        }
        for (QueryState* pQuery : targets) {
            if (isListening(*requestId, pQuery)) {
                pQuery->onAnswer(pObject);
            }
        }
    }

    bool isListening(std::uint32_t requestId, const QueryState* pQuery) const
    {
        const auto [first, last] = m_queries.equal_range(requestId);
        for (auto at = first; at != last; ++at) {
            if (at->second == pQuery) {
                return true;
            }
        }
        return false;
    }

    std::unordered_multimap<std::uint32_t, QueryState*> m_queries;
};

AnswerRouter& routerOf(ReceiveEventType type)
{
    static std::map<ReceiveEventType, std::unique_ptr<AnswerRouter>> s_routers;
    auto& pRouter = s_routers[type];
    if (!pRouter) {
        pRouter = std::make_unique<AnswerRouter>(type);
    }
    return *pRouter;
}

} // namespace

std::size_t QueryState::countListening(ReceiveEventType answerType)
{
    return routerOf(answerType).size();
}

QueryState::QueryState(std::uint32_t requestId, ReceiveEventType answerType)
    : m_requestId(requestId), m_answerType(answerType)
{
    routerOf(answerType).add(requestId, this);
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
        routerOf(m_answerType).remove(m_requestId, this);
    }
}

} // namespace jqv::sixth_sense
