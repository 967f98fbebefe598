#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "network/ReceiveEventType.h"

#include <cstdint>
#include <functional>

namespace jqv {
class NetworkObject;
}

namespace jqv::sixth_sense {

// What a status query, a source batch and a change request share: the request id, the state from
// unsent through in flight to done, the reply callback, and the answer listener, which lives as long
// as the query. Answers reach their query by request id through one listener per procedure. A query in flight
// for kAnswerTimeoutSeconds, or at a disconnection, is failed as a refused answer would fail it.
class QueryState {
public:
    using Reply = std::function<void()>;

    QueryState(std::uint32_t requestId, ReceiveEventType answerType);
    virtual ~QueryState();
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
    // An answer of the query's procedure with its request id.
    void onAnswer(NetworkObject* pObject) { receiveAnswer(pObject); }
    // The queries listening for answers of a procedure.
    static std::size_t countListening(ReceiveEventType answerType);

protected:
    // Done with the status; the listener goes and the reply runs once.
    void finish(ResultStatus status);
    // The answer of the query's own procedure; other request ids are the caller's to ignore.
    virtual void receiveAnswer(NetworkObject* pObject) = 0;

private:
    void removeListener();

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
