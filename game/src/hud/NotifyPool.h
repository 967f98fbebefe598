#pragma once

#include "base/utility/MultiID.h"
#include "hud/NotifyWindow.h"

#include "engine/math/Size.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Ref;
}

namespace jqv {

// The server's information messages, shown one at a time as notify pop-ups through the field
// presentation queue, so that they never interrupt a quest production or a warp. Which kinds may show
// is a mask the field scene sets when it is ready and clears when a warp starts or a quest's progress
// ends; system messages (window type 1) pop up at once. Main thread only.
class NotifyPool {
public:
    // A bit number of the enabled-kind mask.
    enum NotifyMessageFlg : int {
        kNotifyMessageFlg_Information = 1,
    };

    struct NotifyMessageInfo {
        NotifyMessageInfo(std::string text, std::uint32_t kindFlags, const MultiID& sound,
                          NotifyWindow::NotifyWindowType windowType,
                          NotifyWindow::NotifyWindowButtonType buttonType, NotifyWindow::Callback callback)
            : text(std::move(text)), kindFlags(kindFlags), windowType(windowType), buttonType(buttonType),
              callback(std::move(callback)), sound(sound)
        {
        }

        std::string text;
        // Bit k set: the message is of kind k.
        std::uint32_t kindFlags;
        NotifyWindow::NotifyWindowType windowType;
        NotifyWindow::NotifyWindowButtonType buttonType;
        NotifyWindow::Callback callback;
        engine::Size size;
        MultiID sound;
    };

    struct MessageViewNowInfo {
        std::shared_ptr<NotifyMessageInfo> pMessage;
        NotifyWindow::Handle pHandle;
        // Ends the presentation task that showed the message.
        std::function<void()> onEnd;
    };

    // Queues one presentation task of the pool, which calls `popupWindowContent` when it starts and
    // `stopWindowContent` when the presentation queue stops it.
    using TaskQueue = std::function<void()>;

    // The kind being served; nothing changes it.
    static constexpr int s_NotifyMessageFlg = kNotifyMessageFlg_Information;
    // The kind flags of a server information message.
    static constexpr std::uint32_t kInformationKindFlags = 1u << kNotifyMessageFlg_Information;

    NotifyPool(const NotifyPool&) = delete;
    NotifyPool& operator=(const NotifyPool&) = delete;
    ~NotifyPool();

    // Created on first use.
    static NotifyPool& getInstance();

    // Listens for the end of a quest's progress; always true.
    static bool initialize();
    // Clears the pool and stops listening.
    static void terminate();
    // Set once by start-up; without it no message of window type 0 is ever shown.
    static void setTaskQueue(TaskQueue queue);

    // A server information message: no buttons (a touch closes it), the sound of its type.
    static void addMessage(const std::string& text, int type);
    static void addMessage(std::shared_ptr<NotifyMessageInfo> pMessage);
    // Types 2 and 3 "100_001_00002", type 4 "100_000_00002", any other none.
    static MultiID getSoundID(int type);
    // Kinds of 32 and above set nothing.
    static void enableMessage(int kind);
    // Leaves a message on screen alone; only the next one waits.
    static void disableAllMessage();

    // Shows the first queued message of the served kind; false, keeping it queued, when the kind is
    // disabled, there is none or its pop-up cannot be shown.
    bool popupWindowContent(std::function<void()> onEnd);
    // Takes the message on screen back to the front of the queue and closes its pop-up.
    void stopWindowContent();
    // The callback of every pool message's pop-up.
    void callbackMessageEnd(NotifyWindow::NotifyWindowButtonAction action);
    // Empties the queue and ends every message on screen; their pop-ups close by themselves.
    void clear();
    // True when a system message waits.
    bool isSystemNotify() const;

    std::uint32_t getEnabledMask() const { return m_enabledMask; }
    const std::deque<std::shared_ptr<NotifyMessageInfo>>& getMessages() const { return m_messages; }
    const std::deque<MessageViewNowInfo>& getViewing() const { return m_viewing; }

private:
    NotifyPool() = default;

    void popupWindow();
    void popupSystemMessages();
    void queueTask();
    static void recvDisableAllMessage(engine::Ref* pObject);

    std::uint32_t m_enabledMask = 0;
    std::deque<std::shared_ptr<NotifyMessageInfo>> m_messages;
    std::deque<MessageViewNowInfo> m_viewing;
    TaskQueue m_taskQueue;
};

} // namespace jqv
