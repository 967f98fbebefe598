#pragma once

#include "chat/Channel.h"
#include "chat/Group.h"
#include "gui/Anchor.h"
#include "gui/Component.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class Image;
class NotifyUpdateIcon;
class Scroller;
} // namespace jqv::gui

namespace jqv {
class ScrollDataContainer;
} // namespace jqv

namespace jqv::chat {

class ChatCharInfoBox;
class ChatLog;
class MessageOne;

// One chat log as a vertically scrolled list of message rows. It follows the log's new messages,
// locks the surrounding pager while the player drags the list, opens the character popup of a
// tapped face and sends the answer of a tapped answer button.
class ChatLogPanel : public gui::Component {
public:
    static constexpr float kRowGap = 8.0f;
    static constexpr float kGlideWeight = 1.0f;
    static constexpr int kChecksAfterAnswer = 5;

    // Autoreleased; the caller holds it through a shared pointer.
    static ChatLogPanel* create(Channel channel, const std::shared_ptr<ChatLog>& pLog,
                                const std::shared_ptr<ChatCharInfoBox>& pInfoBox);

    using gui::Component::init;
    bool init(Channel channel, const std::shared_ptr<ChatLog>& pLog,
              const std::shared_ptr<ChatCharInfoBox>& pInfoBox);
    void setLog(const std::shared_ptr<ChatLog>& pLog);
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;

    virtual void terminate();
    virtual Group getSendTargetGroup() const;
    virtual bool needToUpdateNotify() const;
    virtual void notified();
    virtual void activate();
    virtual void deactivate();

    void addChatlogEventListener();
    void removeChatlogEventListener();
    void onUpdateLog();
    void onAddedLog();

    std::shared_ptr<gui::Component> createComponentFunc(std::shared_ptr<gui::Component>& pReusable,
                                                        std::shared_ptr<ScrollDataContainer>& pSource,
                                                        std::uint32_t index);
    engine::Rect calcComponentSizeFunc(const engine::Vec2& origin,
                                       std::shared_ptr<ScrollDataContainer>& pSource, std::uint32_t index);
    void onStartScrollOperation(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onEndScrollOperation(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTapFaceIcon(const std::uint64_t& cuid);
    void openCharDetailWindow(const std::uint64_t& cuid);
    void onTapCandidateButton(const std::shared_ptr<MessageOne>& pMessage, int index);

    gui::Scroller* getScroller() const { return m_scroller.get(); }
    const std::shared_ptr<ChatLog>& getLog() const { return m_log; }
    Channel getChannel() const { return m_channel; }

protected:
    ChatLogPanel() = default;
    ~ChatLogPanel() override;

    // Shows the log in the list without touching its listeners.
    void showLog(const std::shared_ptr<ChatLog>& pLog);
    void setScrollerSize(const engine::Size& size);

    // The pieces of the bar that the direct and group tabs lay along the panel's bottom edge, under
    // the list.
    void attachBar(gui::Image& bar);
    // Pins the button to the bar's bottom corner on `side`, its image `sideGap` in from that edge and
    // `bottomGap` up from the bottom.
    static void pinToBar(gui::Image& bar, gui::Button& button, gui::Anchor side, float sideGap,
                         float bottomGap);
    // The wide button from `left` to `gapToLog` short of the log button's image; null when it cannot
    // be made.
    static gui::Button* attachTargetButton(gui::Image& bar, const gui::Button& logSelectButton,
                                           const char* framePath, float left, float gapToLog);
    // Lays the parts left to right inside the target button, vertically centred.
    static void lineUpInTarget(gui::Button& target, std::initializer_list<gui::Component*> parts);
    // The unread badge on the log button; null when it cannot be made.
    static gui::NotifyUpdateIcon* attachBadge(gui::Button& logSelectButton);
    static void showBadgeOn(gui::NotifyUpdateIcon* pBadge, bool shown);
    static float barHeightOf(const gui::Image* pBar);
    // The panel's size, with the list above the bar.
    void fitAboveBar(const engine::Size& size, gui::Image* pBar);
    // Follows every update of the chat system's message box while it is active.
    void addMessageUpdateListener(std::function<void()> onUpdate);
    void removeMessageUpdateListener();

    std::shared_ptr<gui::Scroller> m_scroller;
    std::shared_ptr<ChatCharInfoBox> m_infoBox;
    std::shared_ptr<ChatLog> m_log;
    Channel m_channel = Channel::Reserved6;

private:
    void hookScrollEvents();
    void unhookScrollEvents();
};

} // namespace jqv::chat
