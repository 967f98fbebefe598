#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "network/ReceiveEventType.h"

#include <cstdint>
#include <functional>

namespace jqv::sixth_sense {

// What a status query, a source batch and a change request share: the request id, the state from
// unsent through in flight to done, and the reply callback. The query takes its procedure's answers while
// it lives and is not done. A query in flight for kAnswerTimeoutSeconds, or at a disconnection, is failed
// as a refused answer would fail it.
class QueryState {
public:
    using Reply = std::function<void()>;

    virtual ~QueryState() = default;
    QueryState(const QueryState&) = delete;
    QueryState& operator=(const QueryState&) = delete;

    std::uint32_t getRequestId() const { return m_requestId; }
    ResultStatus getStatus() const { return m_status; }
    bool isDone() const { return m_done; }
    bool isSent() const { return m_sent; }

    // Marks the query in flight from now with the completion step to run at its end.
    void markSent(Reply reply);
    // An unsent query that cannot go out: failed and done without a reply.
    void markUnsendable();
    // Fails the query when it is in flight and its time is up (or whenever `force`).
    void expire(std::int64_t nowNanoseconds, bool force);
    // The queries listening for answers of a procedure.
    static std::size_t countListening(ReceiveEventType answerType);

protected:
    QueryState(std::uint32_t requestId, ReceiveEventType answerType);

    // Done with the status; the listening ends and the reply runs once.
    void finish(ResultStatus status);
    // Ends the listening for the query's answers, once.
    void removeListener();

private:
    // Takes the query out of its procedure's answer routing.
    virtual void forgetAnswers() = 0;

    std::uint32_t m_requestId;
    ResultStatus m_status = ResultStatus::None;
    bool m_done = false;
    bool m_sent = false;
    Reply m_reply;
    std::int64_t m_sentAtNanoseconds = 0;
    ReceiveEventType m_answerType;
    bool m_listening = true;
};

} // namespace jqv::sixth_sense
