/*
 * Fills a conversation's log from the message box, merges later updates into it and polls for a
 * newer update time. initialize() loads the stored messages, subscribes to updates and starts the
 * polling; terminate() undoes the subscription and cancels the timer. Each poll's answer reaches
 * onLastUpdate(), which either plans another poll or has the message box request messages. Updates
 * enter through onUpdateMessage(), which restores id order before listeners hear of the change.
 * m_sorted records whether that order holds, so code that reorders the elements must keep it true
 * to fact.
 */
#include "chat/ChatLog.h"

#include "base/debug/AssertLog.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/MessageOne.h"

#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <algorithm>

namespace jqv::chat {

namespace {

const char* const kCheckKey = "ChatLog::scheduleCheckUpdate";

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

} // namespace

ChatLog::ChatLog(const std::shared_ptr<ChatMessageBox>& pMessageBox,
                 const std::shared_ptr<ChatWebApiRequester>& pRequester, bool countFirstMerge)
    : m_pRequester(pRequester), m_pMessageBox(pMessageBox), m_countFirstMerge(countFirstMerge)
{
}

ChatLog::~ChatLog()
{
    // The scheduled check captures a plain `this`, so it must not outlive the log.
    scheduler().unscheduleAllForTarget(this);
}

void ChatLog::initialize()
{
    clearElements();
    if (m_pMessageBox) {
        for (const auto& pMessage : m_pMessageBox->getMessage(getGroup())) {
            appendElement(pMessage);
        }
    }
    dispatch(kEvent_Refresh);
    listenToMessageBox();
    startRequestLastUpdate(true, kChecksPerTrigger);
}

void ChatLog::terminate()
{
    if (m_pMessageBox) {
        m_pMessageBox->removeEventHandler(ChatMessageBox::kEvent_UpdateMessage, this);
    }
    scheduler().unscheduleAllForTarget(this);
}

std::uint64_t ChatLog::ownCuid() const
{
    return m_pMessageBox ? m_pMessageBox->getCuid() : 0;
}

void ChatLog::appendElement(const std::shared_ptr<MessageOne>& pMessage)
{
    // Compared before the push, while back() is still the previous element. Equal ids count as
    // sorted; ids 5, 8, 6 clear the flag at 6, and later appends cannot set it again.
    m_sorted = m_sorted && (m_elements.empty() || !(pMessage->id < m_elements.back().message->id));
    m_elements.push_back(ChatLogElement{pMessage});
}

void ChatLog::listenToMessageBox()
{
    if (!m_pMessageBox) {
        return;
    }
    m_pMessageBox->addEventHandler(ChatMessageBox::kEvent_UpdateMessage, this,
                                   engine::weakCallback(this, &ChatLog::onUpdateMessage));
}

void ChatLog::dispatch(Event event)
{
    m_event[event].dispatch(nullptr);
}

int ChatLog::addMessage(const ChatMessageBox::EventParam::MessageElement& element)
{
    if (element.change == 1) {
        // Change 1 replaces the held copy in place, which keeps the id order since the ids are
        // equal. Without a held copy the message is appended like a new one.
        const auto held = findHeldCopy(*element.message);
        if (held != m_elements.end()) {
            *held = ChatLogElement{element.message};
            return kAddReplaced;
        }
        appendElement(element.message);
        return kAddAppended;
    }
    if (element.change == 0) {
        appendElement(element.message);
        return kAddAppended;
    }
    debug::logAssertFailure("[ChatLog] Logic Error!!");
    return kAddNothing;
}

std::vector<ChatLogElement>::iterator ChatLog::findHeldCopy(const MessageOne& message)
{
    // The store holds one message for each id and address, and a log may show several of them.
    const Group filed = message.to.leadingParts();
    return std::find_if(m_elements.begin(), m_elements.end(), [&message, &filed](const ChatLogElement& held) {
        return held.message->id == message.id && held.message->to.leadingParts() == filed;
    });
}

bool ChatLog::dropHeldCopy(const MessageOne& message, std::size_t& sortedEnd)
{
    const auto held = findHeldCopy(message);
    if (held == m_elements.end()) {
        return false;
    }
    // Removing an element of the sorted prefix shortens it: with 5 old elements, dropping index 2
    // moves the end to 4. Dropping one appended during this same update leaves it alone.
    if (static_cast<std::size_t>(held - m_elements.begin()) < sortedEnd) {
        --sortedEnd;
    }
    m_elements.erase(held);
    return true;
}

void ChatLog::receiveChatMessageFromGmsv(const Group&, std::uint64_t, const std::string&, const std::string&)
{
}

void ChatLog::sortByUpdateTime()
{
    std::stable_sort(
        m_elements.begin(), m_elements.end(),
        [](const ChatLogElement& a, const ChatLogElement& b) { return a.message->time < b.message->time; });
    // Time order need not be id order, so the next merge has to sort the whole log by id again.
    m_sorted = false;
}

void ChatLog::sortByCreateTime()
{
    std::stable_sort(m_elements.begin(), m_elements.end(), isEarlier);
    m_sorted = true;
}

bool ChatLog::isEarlier(const ChatLogElement& a, const ChatLogElement& b)
{
    return a.message->id < b.message->id;
}

void ChatLog::mergeAppended(std::size_t sortedEnd)
{
    // The same order as a stable sort of the whole: the prefix is sorted, and a stable merge keeps
    // the prefix's element first among equal ids.
    if (!m_sorted) {
        // Old ids 1 and 4 followed by an appended 3 end up here, because appendElement() cleared
        // m_sorted; the full sort gives 1, 3, 4.
        sortByCreateTime();
        return;
    }
    const auto middle = m_elements.begin() + static_cast<std::ptrdiff_t>(sortedEnd);
    std::stable_sort(middle, m_elements.end(), isEarlier);
    std::inplace_merge(m_elements.begin(), middle, m_elements.end(), isEarlier);
}

// Plans one poll and takes it off m_checksLeft. With `now`, a pending poll is cancelled and a new
// one set after kFirstCheckDelay; otherwise a pending poll stands, and a new one waits
// m_checkInterval milliseconds, by default 500 / 1000 = 0.5 seconds. Starting with a count of 5
// thus allows at most five polls until the next trigger.
void ChatLog::registerCheckLastUpdate(bool now)
{
    float delay = kFirstCheckDelay;
    if (now) {
        scheduler().unschedule(kCheckKey, this);
        m_checkScheduled = false;
    } else if (m_checkScheduled) {
        return;
    } else {
        delay = static_cast<float>(static_cast<double>(m_checkInterval) / 1000.0);
    }
    if (m_checksLeft < 1) {
        return;
    }
    --m_checksLeft;
    // Stays set after the timer fires, until onLastUpdate() clears it, so it also covers the time
    // spent waiting for the answer.
    m_checkScheduled = true;
    scheduler().scheduleOnce([this](float elapsed) { scheduleCheckUpdate(elapsed); }, this, delay, kCheckKey);
}

void ChatLog::startRequestLastUpdate(bool now, int count)
{
    m_checksLeft = count;
    registerCheckLastUpdate(now);
}

void ChatLog::scheduleCheckUpdate(float)
{
    onCheckUpdate();
}

void ChatLog::askLastUpdate(std::uint64_t target, const Range& range)
{
    if (!m_pRequester) {
        return;
    }
    const engine::RefPtr<ChatLog> pSelf(this);
    m_pRequester->requestLastUpdate(target, getGroup(), range,
                                    [pSelf](const Group& group, unsigned long long lastUpdate) {
                                        pSelf->callbackLastUpdate(group, lastUpdate);
                                    });
}

void ChatLog::onCheckUpdate()
{
    const ChatLogElement* pLast = lastElement();
    askLastUpdate(ownCuid(), pLast ? Range(pLast->message->time, 0) : Range());
}

void ChatLog::callbackLastUpdate(const Group& group, unsigned long long lastUpdate)
{
    onLastUpdate(group, lastUpdate);
}

// Decides how polling goes on. With a last message of time 100, an answer of 100 plans the next
// poll, while 120 requests messages and ends the polling by zeroing m_checksLeft. An empty log
// requests messages for any non-zero answer. An answer of 0 plans nothing.
void ChatLog::onLastUpdate(const Group&, unsigned long long lastUpdate)
{
    m_checkScheduled = false;
    if (lastUpdate == 0 || !m_pMessageBox) {
        return;
    }
    const ChatLogElement* pLast = lastElement();
    if (!pLast) {
        m_pMessageBox->requestMessage(getGroup(), Range(0, lastUpdate));
        m_checksLeft = 0;
    } else if (pLast->message->time >= lastUpdate) {
        registerCheckLastUpdate(false);
    } else {
        m_pMessageBox->requestMessage(getGroup(), Range(pLast->message->id.first(), 0));
        m_checksLeft = 0;
    }
}

void ChatLog::onUpdateMessage(const ChatMessageBox::EventParam& param)
{
    bool added = false;
    bool replaced = false;
    bool dropped = false;
    std::size_t sortedEnd = m_elements.size();
    for (const auto& element : param.messages) {
        if (!element.message) {
            continue;
        }
        // The drop has to be tried before the earlier result is or-ed in; the other way round, a
        // second message that moved away in the same update would stay in the log.
        if (!isBelong(*element.message)) {
            // An update may take a held message to another conversation.
            dropped = (element.change == 1 && dropHeldCopy(*element.message, sortedEnd)) || dropped;
            continue;
        }
        const int result = addMessage(element);
        added = added || result == kAddAppended;
        replaced = replaced || result == kAddReplaced;
    }
    if (!added && !replaced && !dropped) {
        return;
    }
    mergeAppended(sortedEnd);
    // A drop alone brings nothing new to read, so it leaves the unread mark as it is.
    if (added || replaced) {
        markMerged();
    }
    setChanged(true);
    if (added) {
        dispatch(kEvent_Append);
    }
    if (replaced || dropped) {
        dispatch(kEvent_Refresh);
    }
}

void ChatLog::markMerged()
{
    // With m_countFirstMerge false, the first merge leaves the log as read as it was, and the
    // second marks it unread.
    if (!m_firstMerge || m_countFirstMerge) {
        m_allRead = false;
    }
    m_firstMerge = false;
}

ChatLogElement* ChatLog::getChatLogElement(std::uint32_t index)
{
    return index < m_elements.size() ? &m_elements[index] : nullptr;
}

void ChatLog::addEventListener(Event event, const void* pOwner, Listener callback)
{
    m_event[event].addEventListener(pOwner, std::move(callback));
}

void ChatLog::removeEventListener(Event event, const void* pOwner)
{
    m_event[event].removeEventListener(pOwner);
}

} // namespace jqv::chat
