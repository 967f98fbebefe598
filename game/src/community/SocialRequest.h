#pragma once

#include "network/ReceiveEventType.h"
#include "network/rpc/AwaitedAnswer.h"
#include "network/rpc/TypedAnswer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

// One kind of social request about a character (friend, favourite, black list) and the listeners of its
// answers: an answer counts only while the request is on its way, ends the wait and is handed on with the
// character the request was about, so that the asker can drop one that comes after it turned to another
// character. The wait ends as a failure after the community answer deadline. Main thread only.
class SocialRequest {
public:
    // `missedText` is logged on the Community channel when the deadline passes.
    explicit SocialRequest(std::string missedText);
    ~SocialRequest();
    SocialRequest(const SocialRequest&) = delete;
    SocialRequest& operator=(const SocialRequest&) = delete;

    // Starts the wait for the request about `target`; `onMissed` runs when the deadline passes first.
    void sent(std::uint64_t target, std::function<void()> onMissed);
    bool isOnItsWay() const { return m_answer.isOnItsWay(); }

    // Listens for the answers of `kind`; `onAnswer` gets the character asked about and the answer, null
    // for one of another class.
    template <class Answer>
    void listenFor(ReceiveEventType kind,
                   std::function<void(std::uint64_t target, const Answer* pAnswer)> onAnswer)
    {
        m_kinds.push_back(kind);
        rpc::listenForAnswer<Answer>(
            kind, this,
            [this, onAnswer](Answer& answer) {
                if (m_answer.answered()) {
                    onAnswer(m_target, &answer);
                }
            },
            [this, onAnswer] {
                if (m_answer.answered()) {
                    onAnswer(m_target, nullptr);
                }
            });
    }
    // Removes its listeners: when the asker leaves the scene, and with the request.
    void stopListening();

private:
    rpc::AwaitedAnswer m_answer;
    std::uint64_t m_target = 0;
    std::vector<ReceiveEventType> m_kinds;
};

} // namespace jqv
