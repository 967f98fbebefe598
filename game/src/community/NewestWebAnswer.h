#pragma once

#include "network/rpc/AwaitedAnswer.h"
#include "network/webapi/RequestData.h"

#include "engine/base/RefPtr.h"

#include <optional>
#include <string>

namespace jqv {

// The answer to the newest of a screen's web requests of one kind, handed on once: a screen that asks
// again drops the answers to its older requests. With a missed text the wait has the community answer
// deadline too: an answer that does not come in time is handed on as a failure (status 0, no body) and
// dropped when it comes late. Main thread only.
class NewestWebAnswer {
public:
    NewestWebAnswer() = default;
    // `missedText` is logged on the Community channel when the deadline passes.
    explicit NewestWebAnswer(std::string missedText);

    // The callback of a new request of `pOwner`, whose member `onAnswer` gets the answer. The callback
    // holds the owner, and with it this member of the owner, until it has run.
    template <class Owner>
    webapi::Callback next(Owner* pOwner, void (Owner::*onAnswer)(int status, const std::string& body))
    {
        const unsigned int serial = ++m_serial;
        if (m_deadline) {
            m_deadline->sent([pOwner, onAnswer] { (pOwner->*onAnswer)(0, std::string()); });
        }
        return [this, pKept = engine::RefPtr<Owner>(pOwner), onAnswer, serial](int status,
                                                                               const std::string& body) {
            if (take(serial)) {
                (pKept.get()->*onAnswer)(status, body);
            }
        };
    }

private:
    // True for the answer to the newest request while it is awaited.
    bool take(unsigned int serial);

    unsigned int m_serial = 0;
    std::optional<rpc::AwaitedAnswer> m_deadline;
};

} // namespace jqv
