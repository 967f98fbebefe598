/*
 * Keeps the area channel's log up to date by asking for the last update time first and for
 * messages afterwards. A push from the server only prompts such checks, and its sender and texts
 * are not used. While the log is empty, both the check and the message request cover the start
 * window; once it has an element, checks start from that element's time.
 */
#include "chat/AreaChatLog.h"

#include "base/time/GameTimer.h"
#include "chat/ChatLogWindow.h"
#include "chat/MessageOne.h"

namespace jqv::chat {

std::shared_ptr<AreaChatLog> AreaChatLog::create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                 const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                 std::int64_t requestStartTime)
{
    return finish(new AreaChatLog(pMessageBox, pRequester, requestStartTime));
}

AreaChatLog::AreaChatLog(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                         const std::shared_ptr<ChatWebApiRequester>& pRequester,
                         std::int64_t requestStartTime)
    : ChatLog(pMessageBox, pRequester, false), m_startWindow(startWindowSeconds(requestStartTime))
{
}

bool AreaChatLog::isBelong(const MessageOne& message) const
{
    return message.to == getGroup();
}

void AreaChatLog::receiveChatMessageFromGmsv(const Group& address, std::uint64_t, const std::string&,
                                             const std::string&)
{
    if (address[0] == 8) {
        startRequestLastUpdate(false, kChecksPerTrigger);
    }
}

Range AreaChatLog::windowRange() const
{
    // The start is worked out from the current time on each call, so the window moves along with
    // the clock.
    return Range(windowStart(GameTimer::getImmediateUnixTime(), m_startWindow), 0);
}

void AreaChatLog::onCheckUpdate()
{
    const ChatLogElement* pLast = lastElement();
    askLastUpdate(ownCuid(), pLast ? Range(pLast->message->time, 0) : windowRange());
}

void AreaChatLog::onLastUpdate(const Group& group, unsigned long long lastUpdate)
{
    // An empty log with a reported update fetches the whole window at once and ends the current
    // round of checks. Without an update, with elements present or without a message box, the base
    // class handles the answer.
    if (lastUpdate != 0 && isEmpty() && m_pMessageBox) {
        m_checkScheduled = false;
        m_pMessageBox->requestMessage(getGroup(), windowRange());
        m_checksLeft = 0;
        return;
    }
    ChatLog::onLastUpdate(group, lastUpdate);
}

} // namespace jqv::chat
