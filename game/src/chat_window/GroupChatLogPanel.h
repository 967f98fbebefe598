/*
 * Declares the log panel that the group page of the chat window is built from. The page table
 * creates it with the shared info boxes, the web requester and a callback that reports a group
 * change to the window. One field, m_group, holds the selection: the window reads it through
 * getSendTargetGroup, and the page's send check looks that group up in the group info box before
 * the player may write.
 */
#pragma once

#include "chat/chatlog/ChatLogPanel.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class LabelEdge;
} // namespace jqv::gui

namespace jqv::chat {

// Declarations are enough here, because the header names these types only through references,
// shared pointers and a reference to a vector.
class ChatGroupInfo;
class ChatGroupInfoBox;
class ChatWebApiRequester;

// The group chat tab: a log panel over a bar with a button that chooses among the player's groups,
// the selected group's name (which opens its detail) and a button that opens the group search. The
// selected group is where the input sends, is saved for the next start and is the own name prefix.
class GroupChatLogPanel : public ChatLogPanel {
public:
    static constexpr const char* kBasePath = "gui/Chat/chat_direct_base02.png";
    static constexpr const char* kLogSelectPath = "gui/Chat/chat_group_button01.png";
    static constexpr const char* kSearchPath = "gui/Chat/chat_group_button02.png";
    static constexpr const char* kTargetBasePath = "gui/common_base/chat_group_parts01.png";
    static constexpr const char* kTargetMarkPath = "gui/Chat/chat_group_parts03.png";
    static constexpr float kGroupNameFontSize = 28.0f;
    static constexpr std::uint8_t kNoGroupTint = 128;

    // Autoreleased; the caller holds it through a shared pointer.
    static GroupChatLogPanel* create(Channel channel, const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
                                     const std::shared_ptr<ChatGroupInfoBox>& pGroupInfoBox,
                                     const std::shared_ptr<ChatWebApiRequester>& pRequester,
                                     std::function<void()> onGroupChanged);

    using ChatLogPanel::init;
    // This overload would hide the base class's init functions by name, so the using declaration
    // above is what keeps them callable on this type.
    bool init(Channel channel, const std::shared_ptr<ChatCharInfoBox>& pInfoBox,
              const std::shared_ptr<ChatGroupInfoBox>& pGroupInfoBox,
              const std::shared_ptr<ChatWebApiRequester>& pRequester, std::function<void()> onGroupChanged);

    void setGroup(const Group& group);
    void responseMemberShipList(const std::vector<ChatGroupInfo>& infos);

    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void terminate() override;
    // Returns a copy, so a caller's target does not change if another group is selected
    // afterwards.
    Group getSendTargetGroup() const override { return m_group; }
    bool needToUpdateNotify() const override;
    void notified() override;

    void onUpdateMessage();
    void onLeaveGroup(const ChatGroupInfo& info);
    void requestSetNamePrefix(const std::string& text);
    void onTapLogSelectButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTapCurrentTargetButton(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onTapGroupSearchButton(gui::Component* pComponent, gui::EventArgs* pArgs);

    // Refers to the panel's own field: the reference follows later selections and must not outlive
    // the panel.
    const Group& getGroup() const { return m_group; }
    gui::Button* getLogSelectButton() const { return m_logSelectButton.get(); }
    gui::Button* getGroupSearchButton() const { return m_groupSearchButton.get(); }
    gui::Button* getTargetBase() const { return m_targetBase.get(); }
    gui::LabelEdge* getGroupNameLabel() const { return m_groupNameLabel.get(); }
    bool isBadgeShown() const { return m_badgeShown; }

private:
    // Private construction and destruction rule out stack objects and a direct delete from
    // outside; instances come from create and end through their reference count.
    GroupChatLogPanel() = default;
    ~GroupChatLogPanel() override = default;

    bool makeBar();
    bool makeTargetButton();
    void showBadge(bool shown);
    void tintTarget(std::uint8_t tint);
    void onGroupName(const Group& group, const std::string& name);

    // Default-constructed until a group is set, which is the same value the window's send check
    // uses when there is no panel at all.
    Group m_group;
    std::shared_ptr<ChatWebApiRequester> m_requester;
    std::shared_ptr<ChatGroupInfoBox> m_groupInfoBox;
    engine::RefPtr<gui::Image> m_base;
    engine::RefPtr<gui::Button> m_logSelectButton;
    engine::RefPtr<gui::Button> m_groupSearchButton;
    engine::RefPtr<gui::LabelEdge> m_groupNameLabel;
    engine::RefPtr<gui::NotifyUpdateIcon> m_notifyIcon;
    engine::RefPtr<gui::Button> m_targetBase;
    // The page table passes a closure that holds a shared pointer to the chat window, so that
    // pointer lives as long as this callback is stored.
    std::function<void()> m_onGroupChanged;
    bool m_badgeShown = false;
};

} // namespace jqv::chat
