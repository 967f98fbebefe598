/*
 * Keeps the asked character beside the wait for its answer, and unhooks the listeners at the end.
 */
#include "community/SocialRequest.h"

#include "base/logging/Channel.h"
#include "community_model/CommunityLimits.h"

namespace jqv {

SocialRequest::SocialRequest(std::string missedText)
    : m_answer(log::Community, std::move(missedText), community::kAnswerDeadlineSeconds)
{
}

SocialRequest::~SocialRequest()
{
    stopListening();
}

void SocialRequest::sent(std::uint64_t target, std::function<void()> onMissed)
{
    m_target = target;
    m_answer.sent(std::move(onMissed));
}

void SocialRequest::stopListening()
{
    for (const ReceiveEventType kind : m_kinds) {
        rpc::eventOf(kind).removeEventListener(this);
    }
    // Emptying the list makes a second call, such as the destructor's after an explicit stop, do
    // nothing.
    m_kinds.clear();
}

} // namespace jqv
