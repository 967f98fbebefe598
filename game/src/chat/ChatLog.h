#pragma once

#include "base/event/EventDispatcher.h"
#include "base/object/CCMakeShared.h"
#include "chat/ChatLogElement.h"
#include "chat/ChatMessageBox.h"
#include "chat/Group.h"
#include "gui/ScrollDataContainer.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::chat {

class ChatWebApiRequester;
class MessageOne;

// The sorted messages of one conversation with its unread mark. A trigger makes a few polls of the
// conversation's last-update time; a newer one makes the message box fetch the messages since.
class ChatLog : public engine::Ref, public ScrollDataContainer {
public:
    enum Event { kEvent_None = 0, kEvent_Refresh = 1, kEvent_Append = 2 };
    enum AddResult { kAddNothing = 0, kAddReplaced = 1, kAddAppended = 2 };

    using Listener = std::function<void(std::nullptr_t)>;

    static constexpr float kFirstCheckDelay = 0.5F;
    static constexpr std::uint64_t kDefaultCheckInterval = 500;
    static constexpr int kChecksPerTrigger = 5;

    ~ChatLog() override;

    virtual void initialize();
    virtual void terminate();
    virtual int getCategoryID() const = 0;
    virtual Group getGroup() const = 0;
    bool isEmpty() const override { return m_elements.empty(); }
    std::uint32_t getDataCount() const override { return static_cast<std::uint32_t>(m_elements.size()); }
    virtual int addMessage(const ChatMessageBox::EventParam::MessageElement& element);
    virtual void receiveChatMessageFromGmsv(const Group& address, std::uint64_t sender,
                                            const std::string& text1, const std::string& text2);
    virtual void sortByUpdateTime();
    virtual void sortByCreateTime();
    virtual void registerCheckLastUpdate(bool now);
    virtual void onLastUpdate(const Group& group, unsigned long long lastUpdate);
    virtual void onCheckUpdate();
    virtual bool isBelong(const MessageOne& message) const = 0;

    ChatLogElement* getChatLogElement(std::uint32_t index);
    bool hasUnreadMessage() const { return !m_allRead; }
    void readAllMessage() { m_allRead = true; }

    void addEventListener(Event event, const void* pOwner, Listener callback);
    void removeEventListener(Event event, const void* pOwner);

    void startRequestLastUpdate(bool now, int count);
    void scheduleCheckUpdate(float elapsed);
    void callbackLastUpdate(const Group& group, unsigned long long lastUpdate);
    void onUpdateMessage(const ChatMessageBox::EventParam& param);

    bool isCheckScheduled() const { return m_checkScheduled; }
    int getChecksLeft() const { return m_checksLeft; }

protected:
    ChatLog(const std::shared_ptr<ChatMessageBox>& pMessageBox,
            const std::shared_ptr<ChatWebApiRequester>& pRequester, bool countFirstMerge);

    // Makes the log of a kind, initialised and shared.
    template <class Log> static std::shared_ptr<Log> finish(Log* pLog)
    {
        std::shared_ptr<Log> pShared = cc_make_shared(engine::finishCreate(pLog, true));
        pShared->initialize();
        return pShared;
    }

    std::uint64_t ownCuid() const;
    void clearElements()
    {
        m_elements.clear();
        m_sorted = true;
    }
    void appendElement(const std::shared_ptr<MessageOne>& pMessage);
    const ChatLogElement* lastElement() const { return m_elements.empty() ? nullptr : &m_elements.back(); }
    void listenToMessageBox();
    void dispatch(Event event);
    void askLastUpdate(std::uint64_t target, const Range& range);

    std::shared_ptr<ChatWebApiRequester> m_pRequester;
    std::shared_ptr<ChatMessageBox> m_pMessageBox;
    std::uint64_t m_checkInterval = kDefaultCheckInterval;
    int m_checksLeft = 0;
    bool m_checkScheduled = false;
    bool m_firstMerge = true;

private:
    static bool isEarlier(const ChatLogElement& a, const ChatLogElement& b);
    // The element of the message's id at the address the store files it by.
    std::vector<ChatLogElement>::iterator findHeldCopy(const MessageOne& message);
    // False when no element is the message's; `sortedEnd` follows the elements after the one dropped.
    bool dropHeldCopy(const MessageOne& message, std::size_t& sortedEnd);
    void mergeAppended(std::size_t sortedEnd);
    // A merge that added or replaced something: the unread mark, and the first merge is over.
    void markMerged();

    std::vector<ChatLogElement> m_elements;
    // Whether the elements are in id order, which a fill from the store need not give.
    bool m_sorted = true;
    EventDispatcher<Event, Listener> m_event;
    bool m_countFirstMerge;
    bool m_allRead = true;
};

} // namespace jqv::chat
