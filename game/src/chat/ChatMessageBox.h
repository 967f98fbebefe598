/*
 * Declares the message store, its change events and the sending of dialog answers. Web answers and
 * single messages are filed in the same container tree, and the outcome of the filing becomes the
 * change value listeners receive. Pending dialog answers are held apart from the tree until a
 * result or a timeout ends them.
 */
#pragma once

#include "base/event/EventDispatcher.h"
#include "chat/Group.h"
#include "chat/Range.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jqv::chat {

class ChatWebApiRequester;
class DialogMessageOne;
class MessageOne;

// The one store of the character's chat messages, filed in a tree keyed by the parts of their
// addresses; it grows for as long as the chat runs. Models hear a change first, views after them.
class ChatMessageBox : public engine::Ref {
public:
    enum Event { kEvent_UpdateMessage = 0, kEvent_AfterUpdateMessage = 1 };

    // For a web answer, group and range are the ones answered; for a single message they are its
    // address and a default Range. The list is empty when nothing changed.
    struct EventParam {
        struct MessageElement {
            std::shared_ptr<MessageOne> message;
            // 0 newly filed, 1 updated or replaced.
            int change = 0;
        };
        std::vector<MessageElement> messages;
        Group group;
        Range range;
    };

    using Listener = std::function<void(const EventParam&)>;
    using AnswerCallback = std::function<void(std::shared_ptr<DialogMessageOne>&)>;

    // One node of the tree. It holds the messages whose address ends here and passes longer
    // addresses on to its children.
    class MessageContainer {
    public:
        // The first two values are handed on as MessageElement::change; kUnchanged keeps a message
        // out of the event.
        enum AddResult { kAdded = 0, kUpdated = 1, kUnchanged = 2 };

        explicit MessageContainer(Group::Param param) : m_param(param) {}

        int addMessage(const std::shared_ptr<MessageOne>& pMessage);
        void getMessage(std::vector<std::shared_ptr<MessageOne>>& out, const Group& group) const;

    private:
        int fileHere(const std::shared_ptr<MessageOne>& pMessage);
        // Index of the address part that picks the child, one past the part this node stands for.
        int childIndex() const { return static_cast<int>(m_param) + 1; }

        Group::Param m_param;
        // Ascending by id with no id twice; fileHere relies on this order and keeps it.
        std::deque<std::shared_ptr<MessageOne>> m_messages;
        std::unordered_map<std::uint64_t, std::shared_ptr<MessageContainer>> m_children;
    };

    // An unanswered dialog answer is ended locally after this many seconds.
    static constexpr float kAnswerTimeoutSeconds = 15.0F;

    static std::shared_ptr<ChatMessageBox> create(std::uint64_t cuid,
                                                  const std::shared_ptr<ChatWebApiRequester>& pRequester);
    ~ChatMessageBox() override;

    void requestMessage(const Group& group, const Range& range);
    void requestMessage(std::uint64_t cuid, const Group& group, const Range& range);
    // Changes the caller's vector: the player's own dialogs are replaced in it by plain messages
    // before filing.
    void onRequestShow(const Group& group, const Range& range,
                       std::vector<std::shared_ptr<MessageOne>>& messages);

    std::vector<std::shared_ptr<MessageOne>> getMessage(const Group& group) const;
    void addMessage(const std::shared_ptr<MessageOne>& pMessage);

    void addEventHandler(Event event, const engine::Ref* pOwner, Listener callback);
    void removeEventHandler(Event event, const engine::Ref* pOwner);

    // Refused while an answer of the same dialog is under way.
    void sendDialogAnswer(const std::shared_ptr<DialogMessageOne>& pMessage, int choice,
                          AnswerCallback callback);
    // An id that is no longer pending is ignored.
    void C_GMCL_POST_DIALOG_ANSWER_Response(std::uint32_t requestId, int result);

    std::uint64_t getCuid() const { return m_cuid; }
    std::size_t getPendingAnswerCount() const { return m_pendingAnswers.size(); }

private:
    ChatMessageBox(std::uint64_t cuid, const std::shared_ptr<ChatWebApiRequester>& pRequester);

    void dispatch(const EventParam& param);
    void endAnswer(std::uint32_t requestId, int result);
    void scheduleAnswerEnd(std::uint32_t requestId, float delay);

    std::uint64_t m_cuid;
    std::shared_ptr<ChatWebApiRequester> m_pRequester;
    EventDispatcher<Event, Listener> m_event;
    MessageContainer m_root{Group::Param::Root};
    // Holds each answer from sending until endAnswer; the shared pointer keeps the dialog alive
    // meanwhile.
    std::list<std::pair<std::shared_ptr<DialogMessageOne>, AnswerCallback>> m_pendingAnswers;
    // Raised before use, so the first id is 1.
    std::uint32_t m_answerCounter = 0;
};

} // namespace jqv::chat
