#pragma once

#include "sixth_sense/QueryState.h"

#include "network/rpc/TypedAnswer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace jqv::sixth_sense {

// A query whose procedure answers with `Answer`. One listener per procedure hands each answer to the
// queries in flight with its request id, so an answer costs one lookup however many queries are in flight.
template <class Answer> class AnsweredQuery : public QueryState {
public:
    ~AnsweredQuery() override { removeListener(); }
    AnsweredQuery(const AnsweredQuery&) = delete;
    AnsweredQuery& operator=(const AnsweredQuery&) = delete;

protected:
    AnsweredQuery(std::uint32_t requestId, ReceiveEventType answerType) : QueryState(requestId, answerType)
    {
        listenOnce(answerType);
        listening().emplace(requestId, this);
    }

    // The answer with the query's request id while the query is in flight.
    virtual void receiveAnswer(const Answer& answer) = 0;

private:
    using Listening = std::unordered_multimap<std::uint32_t, AnsweredQuery*>;

    static Listening& listening()
    {
        static Listening s_listening;
        return s_listening;
    }

    static void listenOnce(ReceiveEventType answerType)
    {
        static const bool s_listens = [answerType] {
            rpc::listenForAnswer<Answer>(answerType, &listening(), [](Answer& answer) { route(answer); });
            return true;
        }();
        static_cast<void>(s_listens);
    }

    static void route(const Answer& answer)
    {
        // A query may go, or another come, while it takes its answer.
        std::vector<AnsweredQuery*> targets;
        const auto [first, last] = listening().equal_range(answer.requestId);
        for (auto at = first; at != last; ++at) {
            targets.push_back(at->second);
        }
        for (AnsweredQuery* pQuery : targets) {
            if (isListed(answer.requestId, pQuery) && pQuery->isSent()) {
                pQuery->receiveAnswer(answer);
            }
        }
    }

    static bool isListed(std::uint32_t requestId, const AnsweredQuery* pQuery)
    {
        const auto [first, last] = listening().equal_range(requestId);
        for (auto at = first; at != last; ++at) {
            if (at->second == pQuery) {
                return true;
            }
        }
        return false;
    }

    void forgetAnswers() final
    {
        const auto [first, last] = listening().equal_range(getRequestId());
        for (auto at = first; at != last; ++at) {
            if (at->second == this) {
                listening().erase(at);
                return;
            }
        }
    }
};

} // namespace jqv::sixth_sense
