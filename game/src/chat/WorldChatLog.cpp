/*
 * Polls the world channel for news and fetches messages only when there are some.
 * registerCheckLastUpdate picks a delay from the player's id, onCheckUpdate asks for the time of
 * the last update, and onLastUpdate either registers another check or requests the messages. Until
 * the first merge the poll and the request both start from m_startTime; later they start from the
 * last message held.
 */
#include "chat/WorldChatLog.h"

#include "base/time/GameTimer.h"
#include "character/CharacterManager.h"
#include "chat/ChatLogWindow.h"
#include "chat/MessageOne.h"

namespace jqv::chat {

std::shared_ptr<WorldChatLog> WorldChatLog::create(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                                                   const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                                   std::int64_t updateInterval, std::int64_t requestStartTime)
{
    return finish(new WorldChatLog(pMessageBox, pRequester, updateInterval, requestStartTime));
}

WorldChatLog::WorldChatLog(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                           const std::shared_ptr<ChatWebApiRequester>& pRequester,
                           std::int64_t updateInterval, std::int64_t requestStartTime)
    : ChatLog(pMessageBox, pRequester, false),
      // An interval of 0 or less would make the spread a division by zero: the base interval stands in.
      m_updateInterval(updateInterval > 0 ? static_cast<std::uint64_t>(updateInterval)
                                          : kDefaultCheckInterval),
      m_startWindow(startWindowSeconds(requestStartTime))
{
    // Keeps the low 32 bits of the id, read as signed, so 4294967295 becomes -1.
    m_offset = static_cast<std::int32_t>(static_cast<std::uint32_t>(ownCuid()));
}

bool WorldChatLog::isBelong(const MessageOne& message) const
{
    return getGroup().contains(message.to);
}

void WorldChatLog::receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender, const std::string&,
                                              const std::string&)
{
    // Only the first part is compared, so a notice for any address under 200 counts, whatever its
    // channel.
    if (address[0] != 200) {
        return;
    }
    if (character::CharacterManager::getInstance().isCharacter(sender)) {
        startRequestLastUpdate(true, kChecksPerTrigger);
    } else {
        // A sender that CharacterManager does not recognise earns a single check instead of
        // kChecksPerTrigger.
        startRequestLastUpdate(false, 1);
    }
}

void WorldChatLog::registerCheckLastUpdate(bool now)
{
    // Set before the base call, which does the registering. With interval 60 and time 1000, offset
    // 7 gives 1007 % 60 = 47 and offset 8 gives 48, so players with different ids poll at
    // different moments. A negative offset wraps in the unsigned sum and still subtracts.
    m_checkInterval =
        (GameTimer::getImmediateTime() + static_cast<std::uint64_t>(m_offset)) % m_updateInterval;
    ChatLog::registerCheckLastUpdate(now);
}

void WorldChatLog::onCheckUpdate()
{
    const std::int64_t now = GameTimer::getImmediateUnixTime();
    const ChatLogElement* pLast = lastElement();
    if (m_firstMerge) {
        // Stored as well as asked, because onLastUpdate requests the messages from this same
        // moment.
        m_startTime = windowStart(now, m_startWindow);
        askLastUpdate(kWorldChannelID, Range(m_startTime, 0));
    } else {
        // A log that is still empty after the first merge goes on asking from the stored start.
        // The 0 leaves the end open.
        askLastUpdate(kWorldChannelID, Range(pLast ? pLast->message->time : m_startTime, 0));
    }
}

void WorldChatLog::onLastUpdate(const Group&, unsigned long long lastUpdate)
{
    // Cleared ahead of the early returns, since this answer finishes the scheduled check whatever
    // it says.
    m_checkScheduled = false;
    if (lastUpdate == 0 || !m_pMessageBox) {
        return;
    }
    const ChatLogElement* pLast = lastElement();
    if (!m_firstMerge && pLast) {
        // Nothing newer than the last message held: with that at 500, an answer of 500 registers
        // another check and 501 requests messages.
        if (pLast->message->time >= lastUpdate) {
            registerCheckLastUpdate(false);
            return;
        }
        m_pMessageBox->requestMessage(kWorldChannelID, getGroup(), Range(pLast->message->id.first(), 0));
    } else {
        m_pMessageBox->requestMessage(kWorldChannelID, getGroup(), Range(m_startTime, 0));
    }
    // The news has been found, so the checks left from the trigger are dropped.
    m_checksLeft = 0;
}

} // namespace jqv::chat
