/*
 * Files chat messages in a tree by address and tells listeners what changed. Messages come in as
 * web answers through onRequestShow or singly through addMessage; both paths file into m_root and
 * end in dispatch. Dialog answers take a separate path: sendDialogAnswer puts the message on a
 * pending list and starts a timer, and the server's response or the timer, whichever is first,
 * ends it through endAnswer. The timers are bound to this object and cancelled in its destructor.
 */
#include "chat/ChatMessageBox.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/Formatting.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/DialogMessageOne.h"
#include "chat/NormalMessageOne.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "protocol/common/time_t.h"
#include "protocol/login_social_field/dialog_id_t.h"

#include <string>

namespace jqv::chat {

namespace {

// Scheduling and unscheduling must build the same key, and the id in it keeps the timers of
// answers under way at once apart.
std::string answerTimerKey(std::uint32_t requestId)
{
    return "dialogAnswer." + std::to_string(requestId);
}

// What a dialog answer that the server never acknowledged counts as: not yet accepted.
constexpr int kResultNotReady = 5;

} // namespace

// Goes down one address part per level and files the message where the parts end: with parts 32
// and 7 left, it passes child 32 and is filed in child 7.
int ChatMessageBox::MessageContainer::addMessage(const std::shared_ptr<MessageOne>& pMessage)
{
    const std::uint64_t key = pMessage->to[childIndex()];
    if (key == Group::kInvalidParam) {
        return fileHere(pMessage);
    }
    // operator[] leaves a null entry for a new key, so the node is made here on first use.
    std::shared_ptr<MessageContainer>& pChild = m_children[key];
    if (!pChild) {
        pChild = std::make_shared<MessageContainer>(static_cast<Group::Param>(childIndex()));
    }
    return pChild->addMessage(pMessage);
}

int ChatMessageBox::MessageContainer::fileHere(const std::shared_ptr<MessageOne>& pMessage)
{
    // The messages are kept in ascending id order and searched from the back, so one newer than
    // all held is placed at the first step.
    for (auto held = m_messages.rbegin(); held != m_messages.rend(); ++held) {
        if (pMessage->id > (*held)->id) {
            // base() of a reverse iterator points just behind the element it names. With ids 3, 5,
            // 9 held, id 7 stops at 5 and goes in before 9.
            m_messages.insert(held.base(), pMessage);
            return kAdded;
        }
        if (pMessage->id == (*held)->id) {
            // An update works within one type only; a message that comes back as another type
            // takes the place of the held object.
            if (pMessage->type() != (*held)->type()) {
                *held = pMessage;
                return kUpdated;
            }
            if (pMessage->time == (*held)->time) {
                return kUnchanged;
            }
            (*held)->update(*pMessage);
            return kUpdated;
        }
    }
    // Reached when the node is empty or when the new id is below all those held.
    m_messages.push_front(pMessage);
    return kAdded;
}

void ChatMessageBox::MessageContainer::getMessage(std::vector<std::shared_ptr<MessageOne>>& out,
                                                  const Group& group) const
{
    // Messages filed on the way down are included, so the result is sorted by id within one node
    // but not across nodes.
    out.insert(out.end(), m_messages.begin(), m_messages.end());
    const std::uint64_t key = group[childIndex()];
    // A group that ends here asks for the whole subtree. The children come in the order of the
    // unordered map, which callers can't rely on.
    if (key == Group::kInvalidParam) {
        for (const auto& child : m_children) {
            child.second->getMessage(out, group);
        }
        return;
    }
    const auto found = m_children.find(key);
    if (found != m_children.end()) {
        found->second->getMessage(out, group);
    }
}

std::shared_ptr<ChatMessageBox> ChatMessageBox::create(std::uint64_t cuid,
                                                       const std::shared_ptr<ChatWebApiRequester>& pRequester)
{
    return cc_make_shared(engine::finishCreate(new ChatMessageBox(cuid, pRequester), true));
}

ChatMessageBox::ChatMessageBox(std::uint64_t cuid, const std::shared_ptr<ChatWebApiRequester>& pRequester)
    : m_cuid(cuid), m_pRequester(pRequester)
{
}

ChatMessageBox::~ChatMessageBox()
{
    // The answer timers capture a plain `this`, so they must not outlive the box.
    engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void ChatMessageBox::requestMessage(const Group& group, const Range& range)
{
    requestMessage(m_cuid, group, range);
}

void ChatMessageBox::requestMessage(std::uint64_t cuid, const Group& group, const Range& range)
{
    if (!m_pRequester) {
        return;
    }
    // The callback holds a counted reference, which keeps the box alive until the requester lets
    // go of the callback.
    const engine::RefPtr<ChatMessageBox> pSelf(this);
    m_pRequester->requestShow(cuid, group, range,
                              [pSelf](const Group& answered, const Range& answeredRange,
                                      std::vector<std::shared_ptr<MessageOne>>& messages) {
                                  pSelf->onRequestShow(answered, answeredRange, messages);
                              });
}

void ChatMessageBox::onRequestShow(const Group& group, const Range& range,
                                   std::vector<std::shared_ptr<MessageOne>>& messages)
{
    EventParam param{{}, group, range};
    for (std::shared_ptr<MessageOne>& pMessage : messages) {
        const auto* pDialog = dynamic_cast<const DialogMessageOne*>(pMessage.get());
        if (pDialog && pDialog->from[1] == m_cuid) {
            // The player's own dialog shows as its title.
            pMessage = std::make_shared<NormalMessageOne>(pDialog->id, pDialog->from, pDialog->to,
                                                          pDialog->time, pDialog->title);
        }
        const int change = m_root.addMessage(pMessage);
        if (change == MessageContainer::kAdded || change == MessageContainer::kUpdated) {
            param.messages.push_back({pMessage, change});
        }
    }
    // Sent even when no message changed, so listeners also learn that the answer for this group
    // and range is in.
    dispatch(param);
}

std::vector<std::shared_ptr<MessageOne>> ChatMessageBox::getMessage(const Group& group) const
{
    std::vector<std::shared_ptr<MessageOne>> messages;
    m_root.getMessage(messages, group);
    return messages;
}

void ChatMessageBox::addMessage(const std::shared_ptr<MessageOne>& pMessage)
{
    const int change = m_root.addMessage(pMessage);
    EventParam param{{}, pMessage->to, Range()};
    if (change == MessageContainer::kAdded || change == MessageContainer::kUpdated) {
        param.messages.push_back({pMessage, change});
    }
    dispatch(param);
}

void ChatMessageBox::addEventHandler(Event event, const engine::Ref* pOwner, Listener callback)
{
    m_event[event].addEventListener(pOwner, std::move(callback));
}

void ChatMessageBox::removeEventHandler(Event event, const engine::Ref* pOwner)
{
    m_event[event].removeEventListener(pOwner);
}

void ChatMessageBox::dispatch(const EventParam& param)
{
    // A listener may release the last outside reference to the box; this one keeps it alive
    // through both events.
    const engine::RefPtr<ChatMessageBox> pKept(this);
    m_event[kEvent_UpdateMessage].dispatch(param);
    m_event[kEvent_AfterUpdateMessage].dispatch(param);
}

void ChatMessageBox::sendDialogAnswer(const std::shared_ptr<DialogMessageOne>& pMessage, int choice,
                                      AnswerCallback callback)
{
    if (!pMessage || pMessage->requestState == DialogMessageOne::kRequestSending) {
        return;
    }
    ++m_answerCounter;
    // The message carries the id from here on, and endAnswer finds the pending entry by it.
    pMessage->startRequest(m_answerCounter);
    m_pendingAnswers.emplace_back(pMessage, std::move(callback));
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        // Without a connection the answer fails on the next frame, never inside this call.
        scheduleAnswerEnd(m_answerCounter, 0.0F);
        return;
    }
    scheduleAnswerEnd(m_answerCounter, kAnswerTimeoutSeconds);
    const std::uint64_t posted = pMessage->id.first();
    // Both 64-bit values travel as an upper and a lower 32-bit word: 0x100000002 goes out as 1 and
    // 2. The choice is sent as text, so 2 becomes "[2]".
    pContract->C_GMCL_POST_DIALOG_ANSWER(
        m_answerCounter,
        GmClProto::dialog_id_t(static_cast<std::uint32_t>(pMessage->dialogId >> 32),
                               static_cast<std::uint32_t>(pMessage->dialogId)),
        GmClProto::time_t(static_cast<std::uint32_t>(posted >> 32), static_cast<std::uint32_t>(posted)),
        static_cast<std::uint32_t>(pMessage->id.second()),
        tavol::string(formatting::Format("[%d]", choice).c_str()));
}

void ChatMessageBox::scheduleAnswerEnd(std::uint32_t requestId, float delay)
{
    engine::Director::getInstance().getScheduler().scheduleOnce(
        [this, requestId](float) {
            log::push(log::Chat, log::Warning, "[chat] dialog answer %u not acknowledged.", requestId);
            endAnswer(requestId, kResultNotReady);
        },
        this, delay, answerTimerKey(requestId));
}

void ChatMessageBox::C_GMCL_POST_DIALOG_ANSWER_Response(std::uint32_t requestId, int result)
{
    // Stops the timer before ending the answer. A response that comes after the timer has fired
    // finds no pending entry and changes nothing.
    engine::Director::getInstance().getScheduler().unschedule(answerTimerKey(requestId), this);
    endAnswer(requestId, result);
}

void ChatMessageBox::endAnswer(std::uint32_t requestId, int result)
{
    for (auto entry = m_pendingAnswers.begin(); entry != m_pendingAnswers.end(); ++entry) {
        if (entry->first->requestId != requestId) {
            continue;
        }
        // The message and callback are taken out before the erase, which destroys the entry. The
        // callback runs last, so it may send another answer and change the list.
        std::shared_ptr<DialogMessageOne> pMessage = entry->first;
        const AnswerCallback callback = std::move(entry->second);
        m_pendingAnswers.erase(entry);
        pMessage->endRequest(result);
        if (callback) {
            callback(pMessage);
        }
        return;
    }
}

} // namespace jqv::chat
