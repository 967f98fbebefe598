#pragma once

#include "chat/Channel.h"
#include "chat/Group.h"
#include "gui/Component.h"

#include <cstdint>
#include <memory>

namespace jqv::gui {
class EventArgs;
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

    std::shared_ptr<gui::Scroller> m_scroller;
    std::shared_ptr<ChatCharInfoBox> m_infoBox;
    std::shared_ptr<ChatLog> m_log;
    Channel m_channel = Channel::Reserved6;

private:
    void hookScrollEvents();
    void unhookScrollEvents();
};

} // namespace jqv::chat
