/*
 * Queues messages and feeds them to notify pop-ups by two routes. System messages open straight
 * from popupWindow. A normal one waits until the presentation task calls popupWindowContent, sits
 * in m_viewing while its pop-up is up, and leaves through callbackMessageEnd, which ends the task
 * and asks for the next. The enabled mask is checked only when a task starts, so a message refused
 * then stays in m_messages until something calls popupWindow again, such as enableMessage or
 * another add.
 */
#include "hud/NotifyPool.h"

#include "base/logging/Log.h"
#include "quest/QuestEventType.h"
#include "quest/QuestManager.h"

#include <algorithm>
#include <utility>

namespace jqv {

namespace {

// The width of m_enabledMask; shifting a 32-bit one by this much or more would be undefined.
constexpr int kMaskBits = 32;

// A system pop-up ignores the message's own size and sound and gets the empty values, which mean
// the smallest window and silence.
NotifyWindow::Parameter popUpParameter(const NotifyPool::NotifyMessageInfo& message,
                                       NotifyWindow::NotifyWindowType windowType)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = windowType;
    parameter.buttonType = message.buttonType;
    parameter.size = windowType == NotifyWindow::kNotifyWindowType_System ? engine::Size() : message.size;
    parameter.soundID = windowType == NotifyWindow::kNotifyWindowType_System ? MultiID() : message.sound;
    parameter.isVisibleBlackBackground = false;
    return parameter;
}

} // namespace

NotifyPool::~NotifyPool() = default;

NotifyPool& NotifyPool::getInstance()
{
    static NotifyPool s_instance;
    return s_instance;
}

bool NotifyPool::initialize()
{
    QuestManager::event[kQuestEventProgressEnd].addEventListener(&getInstance(),
                                                                 &NotifyPool::recvDisableAllMessage);
    return true;
}

void NotifyPool::terminate()
{
    NotifyPool& pool = getInstance();
    // Cleared first, so tasks still waiting on a pop-up are ended before the pool stops listening.
    pool.clear();
    QuestManager::event[kQuestEventProgressEnd].removeEventListener(&pool);
}

void NotifyPool::setTaskQueue(TaskQueue queue)
{
    getInstance().m_taskQueue = std::move(queue);
}

void NotifyPool::addMessage(const std::string& text, int type)
{
    addMessage(std::make_shared<NotifyMessageInfo>(
        text, kInformationKindFlags, getSoundID(type), NotifyWindow::kNotifyWindowType_Normal,
        NotifyWindow::kButtonType_None,
        [](NotifyWindow::NotifyWindowButtonAction action) { getInstance().callbackMessageEnd(action); }));
}

void NotifyPool::addMessage(std::shared_ptr<NotifyMessageInfo> pMessage)
{
    if (!pMessage) {
        return;
    }
    NotifyPool& pool = getInstance();
    pool.m_messages.push_back(std::move(pMessage));
    pool.popupWindow();
}

MultiID NotifyPool::getSoundID(int type)
{
    switch (type) {
    case 2:
    case 3:
        return MultiID("100_001_00002");
    case 4:
        return MultiID("100_000_00002");
    default:
        return MultiID();
    }
}

void NotifyPool::enableMessage(int kind)
{
    NotifyPool& pool = getInstance();
    // Guards the shift. Kind 1 sets bit value 2; a kind out of range changes no bit, yet the queue
    // is still tried below.
    if (kind >= 0 && kind < kMaskBits) {
        pool.m_enabledMask |= 1u << static_cast<unsigned>(kind);
    }
    pool.popupWindow();
}

void NotifyPool::disableAllMessage()
{
    getInstance().m_enabledMask = 0;
}

void NotifyPool::recvDisableAllMessage(engine::Ref*)
{
    disableAllMessage();
}

bool NotifyPool::isSystemNotify() const
{
    return std::any_of(m_messages.begin(), m_messages.end(),
                       [](const std::shared_ptr<NotifyMessageInfo>& pMessage) {
                           return pMessage->windowType == NotifyWindow::kNotifyWindowType_System;
                       });
}

// Waiting system messages take precedence: such a call tries only them and queues no task for
// normal ones.
void NotifyPool::popupWindow()
{
    if (m_messages.empty()) {
        return;
    }
    if (isSystemNotify()) {
        popupSystemMessages();
        return;
    }
    queueTask();
}

void NotifyPool::popupSystemMessages()
{
    // A copy, since a pop-up's opening may reach the pool again.
    const std::deque<std::shared_ptr<NotifyMessageInfo>> messages = m_messages;
    for (const std::shared_ptr<NotifyMessageInfo>& pMessage : messages) {
        if (pMessage->windowType != NotifyWindow::kNotifyWindowType_System) {
            continue;
        }
        // No callback is passed and no m_viewing entry is made, since no presentation task waits
        // for a system pop-up. If it cannot open, the message stays queued for the next try.
        const NotifyWindow::Handle pHandle = NotifyWindow::PopUpMessage(
            pMessage->text, popUpParameter(*pMessage, NotifyWindow::kNotifyWindowType_System), nullptr);
        if (pHandle) {
            // Looked up again by pointer, because the queue may have changed while the pop-up
            // opened; without a match nothing is erased.
            m_messages.erase(std::remove(m_messages.begin(), m_messages.end(), pMessage), m_messages.end());
        }
    }
}

void NotifyPool::queueTask()
{
    if (!m_taskQueue) {
        log::push(log::Hud, log::Debug, "NotifyPool: no presentation queue, the message waits");
        return;
    }
    m_taskQueue();
}

bool NotifyPool::popupWindowContent(std::function<void()> onEnd)
{
    // With the served kind 1 this is 2, the same value as kInformationKindFlags, so messages added
    // as plain text match it.
    const std::uint32_t kindBit = 1u << static_cast<unsigned>(s_NotifyMessageFlg);
    if ((m_enabledMask & kindBit) == 0) {
        return false;
    }
    const auto found = std::find_if(m_messages.begin(), m_messages.end(), [kindBit](const auto& pMessage) {
        return pMessage->windowType == NotifyWindow::kNotifyWindowType_Normal &&
               (pMessage->kindFlags & kindBit) != 0;
    });
    if (found == m_messages.end()) {
        return false;
    }
    // Holds the message itself, since opening the pop-up may change the queue and invalidate the
    // iterator.
    const std::shared_ptr<NotifyMessageInfo> pMessage = *found;
    NotifyWindow::Handle pHandle = NotifyWindow::PopUpMessage(
        pMessage->text, popUpParameter(*pMessage, NotifyWindow::kNotifyWindowType_Normal),
        pMessage->callback);
    if (!pHandle) {
        return false;
    }
    // Entered only once the pop-up exists: on the false returns above, onEnd is dropped uncalled
    // and the message keeps its place.
    m_viewing.push_back({pMessage, std::move(pHandle), std::move(onEnd)});
    m_messages.erase(std::find(m_messages.begin(), m_messages.end(), pMessage));
    return true;
}

void NotifyPool::stopWindowContent()
{
    if (m_viewing.empty()) {
        return;
    }
    const MessageViewNowInfo& front = m_viewing.front();
    // Put back before closing, because the callback ends in popupWindow, which queues nothing when
    // the queue is empty.
    m_messages.push_front(front.pMessage);
    // Its callback ends the task, removes the entry and queues the task that shows it again.
    const NotifyWindow::Handle pHandle = front.pHandle;
    NotifyWindow::ClosePopUpMessage(pHandle, true);
    // A pop-up that went without its callback (its layer was emptied) still ends its task.
    if (!m_viewing.empty() && m_viewing.front().pHandle == pHandle) {
        callbackMessageEnd(NotifyWindow::kButtonAction_Close);
    }
}

// Ends the front entry whichever button closed the pop-up, then asks for the next message even if
// nothing was on screen.
void NotifyPool::callbackMessageEnd(NotifyWindow::NotifyWindowButtonAction)
{
    if (!m_viewing.empty()) {
        // Taken out first: ending the task may reach the pool again.
        const std::function<void()> onEnd = std::move(m_viewing.front().onEnd);
        m_viewing.pop_front();
        if (onEnd) {
            onEnd();
        }
    }
    popupWindow();
}

void NotifyPool::clear()
{
    m_messages.clear();
    // Moved out before any onEnd runs, so one that reaches the pool finds no entry to end twice
    // and cannot disturb this loop.
    std::deque<MessageViewNowInfo> viewing = std::exchange(m_viewing, {});
    for (MessageViewNowInfo& entry : viewing) {
        if (entry.onEnd) {
            entry.onEnd();
        }
    }
}

} // namespace jqv
