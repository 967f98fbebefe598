#pragma once

#include "sixth_sense/QueryState.h"

#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace jqv::sixth_sense {

// Queries sent at most `maxInFlight` at a time, the next one going out on each answer. The callback
// runs once with the batch when no query is left to send or in flight; without a game connection the
// unsent queries fail at once.
template <typename Derived, typename QueryT> class QueryBatch : public std::enable_shared_from_this<Derived> {
public:
    using Callback = std::function<void(const std::shared_ptr<Derived>&)>;

    virtual ~QueryBatch() = default;
    QueryBatch(const QueryBatch&) = delete;
    QueryBatch& operator=(const QueryBatch&) = delete;

    // Fails the queries whose time is up, or every one in flight when `disconnected`.
    void expire(std::int64_t nowNanoseconds, bool disconnected)
    {
        // A failed query's reply may complete and release this batch, so the walk holds it.
        const auto pSelf = this->shared_from_this();
        const auto queries = m_queries;
        for (const auto& pQuery : queries) {
            pQuery->expire(nowNanoseconds, disconnected);
        }
    }

    const std::vector<std::shared_ptr<QueryT>>& getQueries() const { return m_queries; }
    ResultStatus getStatus() const { return m_status; }
    bool isFinished() const { return !m_callback; }

protected:
    QueryBatch(std::size_t maxInFlight, Callback&& callback)
        : m_maxInFlight(maxInFlight), m_callback(std::move(callback))
    {
    }

    void addQuery(std::shared_ptr<QueryT> pQuery) { m_queries.push_back(std::move(pQuery)); }

    // Sends the first queries; an empty batch succeeds at once.
    void start()
    {
        if (m_queries.empty()) {
            m_status = ResultStatus::Success;
            runCallback();
            return;
        }
        onReceived();
    }

private:
    virtual void send(GmClContract& contract, const QueryT& query) = 0;
    // Takes in the answer of a query that succeeded.
    virtual void collect(const QueryT& query) = 0;
    virtual void logCompletion() const = 0;

    std::size_t sendQueries()
    {
        std::size_t inFlight = 0;
        GmClContract* pContract = NetworkManager::getGmCl();
        for (const auto& pQuery : m_queries) {
            if (inFlight >= m_maxInFlight) {
                break;
            }
            if (pQuery->isDone()) {
                continue;
            }
            if (pQuery->isSent()) {
                ++inFlight;
                continue;
            }
            if (pContract == nullptr) {
                pQuery->markUnsendable();
                continue;
            }
            pQuery->markSent([pSelf = this->shared_from_this()] { pSelf->onReceived(); });
            send(*pContract, *pQuery);
            ++inFlight;
        }
        return inFlight;
    }

    void onReceived()
    {
        if (sendQueries() == 0) {
            complete();
        }
    }

    void complete()
    {
        if (!m_callback) {
            return;
        }
        m_status = ResultStatus::Success;
        for (const auto& pQuery : m_queries) {
            if (pQuery->getStatus() == ResultStatus::Success) {
                collect(*pQuery);
            } else {
                m_status = pQuery->getStatus();
            }
        }
        logCompletion();
        runCallback();
    }

    void runCallback()
    {
        const Callback done = std::move(m_callback);
        m_callback = nullptr;
        done(this->shared_from_this());
    }

    std::size_t m_maxInFlight;
    std::vector<std::shared_ptr<QueryT>> m_queries;
    Callback m_callback;
    ResultStatus m_status = ResultStatus::None;
};

} // namespace jqv::sixth_sense
