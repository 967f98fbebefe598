/*
 * Declares the direct message tab, which keeps two groups apart: the one whose log is on show and
 * the one the input sends to. Each has its own setter, its own tap handler for picking and its own
 * change callback, so the conversation being read need not be the one that gets the next message.
 * The picks come back in a capsule, in the form the two selection windows hand them out.
 */
#pragma once

#include "chat/chatlog/ChatLogPanel.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv::gui {
class LabelEdge;
} // namespace jqv::gui

namespace jqv::chat {

class ChatCharInfo;
class ChatWebApiRequester;

// The direct chat tab: a log panel over a bar with a button that chooses the conversation shown
// (the summary of every direct message or one conversation) and a button that shows and chooses the
// character the input sends to. A badge on the first tells that some conversation is unread.
class DirectChatLogPanel : public ChatLogPanel {
public:
    static constexpr const char* kBasePath = "gui/Chat/chat_direct_base02.png";
    static constexpr const char* kLogSelectPath = "gui/Chat/chat_direct_button04.png";
    static constexpr const char* kTargetBasePath = "gui/common_base/chat_direct_parts03.png";
    static constexpr const char* kTargetMarkPath = "gui/Chat/chat_direct_parts04.png";
    static constexpr float kTargetNameFontSize = 30.0f;

    // Autoreleased; the caller holds it through a shared pointer.
    static DirectChatLogPanel* create(Channel channel, const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
                                      const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                      std::function<void()> onLogGroupChanged,
                                      std::function<void()> onTargetGroupChanged);

    using ChatLogPanel::init;
    // A further overload, not an override: without the using-declaration above, this name would
    // hide the init overloads of the base class.
    bool init(Channel channel, const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
              const std::shared_ptr<ChatWebApiRequester>& pRequester, std::function<void()> onLogGroupChanged,
              std::function<void()> onTargetGroupChanged);

    void setLogGroup(const Group& group);
    void setTargetGroup(const Group& group);
    const Group& getLogGroup() const { return m_logGroup; }
    const Group& getTargetGroup() const { return m_targetGroup; }

    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void terminate() override;
    // Answers with the target group and not the log group, so the destination does not depend on
    // which conversation is on show.
    Group getSendTargetGroup() const override { return m_targetGroup; }
    bool needToUpdateNotify() const override;
    void notified() override;

    void onUpdateMessage();
    void onTargetCharInfo(const ChatCharInfo& info);
    void onTapLogSelectButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTapSelectTargetButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    // The parameter fits DirectChatSelectWindow::Callback. The windows put the character id of the
    // tapped row in the capsule, and 0 when the all button was tapped.
    void onTapLogSelectRecord(engine::Ref* pCapsule);
    void onTapTargetSelectRecord(engine::Ref* pCapsule);

    gui::Image* getBase() const { return m_base.get(); }
    gui::Button* getLogSelectButton() const { return m_logSelectButton.get(); }
    gui::Button* getTargetBase() const { return m_targetBase.get(); }
    gui::Button* getTargetFaceIcon() const { return m_targetFaceIcon.get(); }
    gui::LabelEdge* getTargetNameLabel() const { return m_targetNameLabel.get(); }
    gui::NotifyUpdateIcon* getNotifyIcon() const { return m_notifyIcon.get(); }
    bool isBadgeShown() const { return m_badgeShown; }

private:
    DirectChatLogPanel() = default;
    ~DirectChatLogPanel() override = default;

    bool makeBar();
    bool makeTargetButton();
    void showBadge(bool shown);
    // Static, so the result depends on the capsule and not on the state of the panel. `valid` is a
    // second result beside the returned group.
    static Group directGroupOf(engine::Ref* pCapsule, bool& valid);

    Group m_logGroup;
    Group m_targetGroup;
    std::shared_ptr<ChatWebApiRequester> m_requester;
    // The panel holds a counted reference to each of these widgets, while the getters above hand
    // out borrowed pointers that add no reference of their own.
    engine::RefPtr<gui::Image> m_base;
    engine::RefPtr<gui::Button> m_logSelectButton;
    engine::RefPtr<gui::Button> m_targetFaceIcon;
    engine::RefPtr<gui::LabelEdge> m_targetNameLabel;
    engine::RefPtr<gui::NotifyUpdateIcon> m_notifyIcon;
    engine::RefPtr<gui::Button> m_targetBase;
    std::function<void()> m_onLogGroupChanged;
    std::function<void()> m_onTargetGroupChanged;
    bool m_badgeShown = false;
};

} // namespace jqv::chat
