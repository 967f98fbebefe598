/*
 * Declares a pop-up window that callers make through create, as the constructor and init are
 * closed to them. The public handlers are the entry points for taps, drop-down picks and replies,
 * and they work on shared state: two copies of the group's attributes, the member records, and
 * flags for how far opening, leaving and closing have come. The window is also the delegate of its
 * own text input, which is how an edited description gets back to it.
 */
#pragma once

#include "chat/ChatGroupInfo.h"
#include "chat/Group.h"
#include "chat/GroupAtmosphereTable.h"
#include "chat/GroupAttribute.h"
#include "chat/GroupRecruitingStateTable.h"
#include "gui/StlScrollDataContainer.h"
#include "gui/TextInputDelegate.h"
#include "hud/MenuContentWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

namespace chat {
class ChatCharInfoBox;
class ChatGroupInfoBox;
class GroupAttributeSetting;
} // namespace chat

namespace gui {
class Button;
class DropDownList;
class TextInput;
} // namespace gui

// One chat group: name, owner, counts, creation date and members; the player edits its attributes
// (sent once, at close) and may leave it.
class GroupChatLogInfoDetailWindow : public MenuContentWindow, public gui::TextInputDelegate {
public:
    static constexpr const char* kLayoutFile = "gui/Chat/group_chat_info_window.lua";
    static constexpr const char* kDropDownFile = "gui/common_base/dropdown/DropDownList.lua";
    static constexpr int kCommunityTypeFriend = 1;
    static constexpr std::uint32_t kDisableBtnInviteToGroupChat = 0x40;

    using CloseCallback = std::function<void()>;
    using Records = StlScrollDataContainer<std::vector<chat::ChatGroupInfo::Member>>;

    // Null when the layout cannot be built.
    static GroupChatLogInfoDetailWindow* create(const chat::Group& group, const engine::Rect& rect,
                                                std::shared_ptr<chat::ChatGroupInfoBox> pGroupInfoBox,
                                                std::shared_ptr<chat::ChatCharInfoBox> pCharInfoBox,
                                                CloseCallback onClose);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    // Called by the description input, since init makes this window its delegate.
    void editingReturn(gui::TextInput* pInput) override;

    void onTapRemoveComfirmationWindow(int answer);
    void responseLeaveChatGroup(int result);
    void onTapRecord(std::uint64_t cuid);
    void onTapAtmosphereButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapRecruitingStateButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapDropDownListAtmosphere(const std::string& text,
                                     const chat::GroupAtmosphereTable::AtmosphereInfo& info);
    void onTapDropDownListRecruitingState(const std::string& text,
                                          const chat::GroupRecruitingStateTable::StateInfo& info);
    void onResponceGroupAttributeSetting(const std::shared_ptr<chat::GroupAttributeSetting>& pSetting);
    void onResponseGroupInfo(const chat::ChatGroupInfo& info);
    // May be called repeatedly; calls after the first do nothing.
    void close();

    const chat::GroupAttribute& getEditedAttribute() const { return m_editedAttribute; }
    // Null until the group info has arrived.
    const std::shared_ptr<Records>& getRecords() const { return m_pRecords; }

protected:
    GroupChatLogInfoDetailWindow() = default;
    ~GroupChatLogInfoDetailWindow() override;

private:
    using MenuContentWindow::init;
    bool init(const chat::Group& group, const engine::Rect& rect,
              std::shared_ptr<chat::ChatGroupInfoBox> pGroupInfoBox,
              std::shared_ptr<chat::ChatCharInfoBox> pCharInfoBox, CloseCallback onClose);
    void onTapCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapRemoveButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapEditDescriptionButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onActionOpen();
    void onActionClose();
    bool initDropDownList();
    void setupMemberList();
    void setupAttibuteView();
    std::shared_ptr<gui::Component> createRenderComponent(std::shared_ptr<gui::Component>& pReuse,
                                                          std::shared_ptr<ScrollDataContainer>& pContainer,
                                                          unsigned index);
    void setUsable(bool usable);
    void setLabel(const char* pName, const std::string& text);
    void enableControl(gui::Component* pControl, bool enabled);
    template <class Handler> void forEachButton(Handler handle);

    chat::Group m_group;
    // Holds the layout, and with it the controls that the raw pointers below refer to. Those
    // pointers are null when the layout lacks the control, so check them before use.
    engine::RefPtr<gui::Component> m_pLayout;
    // Not null once init has succeeded; onExit relies on that.
    std::shared_ptr<chat::ChatGroupInfoBox> m_pGroupInfoBox;
    // May be null, in which case no character data is requested.
    std::shared_ptr<chat::ChatCharInfoBox> m_pCharInfoBox;
    std::shared_ptr<Records> m_pRecords;
    // Null until the first tap on the atmosphere or recruiting state button.
    engine::RefPtr<gui::DropDownList> m_pDropDownList;
    gui::Button* m_pAtmosphereButton = nullptr;
    gui::Button* m_pRecruitingStateButton = nullptr;
    gui::Button* m_pEditDescriptionButton = nullptr;
    gui::TextInput* m_pDescriptionInput = nullptr;
    // What the controls show and what close sends.
    chat::GroupAttribute m_editedAttribute;
    // The attributes as they came with the group info, kept unchanged for the comparison in close.
    chat::GroupAttribute m_receivedAttribute;
    // Null until its reply arrives; the attribute controls stay off until then.
    std::shared_ptr<chat::GroupAttributeSetting> m_pAttributeSetting;
    // This flag and m_isOpened go from false to true and are not reset, so the setup methods can
    // test them in any order of events.
    bool m_isInfoReady = false;
    bool m_isOpened = false;
    // Set when the leave request succeeds, before close runs.
    bool m_hasLeft = false;
    // A child of this window, or null if it could not be made.
    gui::Component* m_pTouchBlocker = nullptr;
    // May be empty; runs last, after the window has been closed.
    CloseCallback m_onClose;
    // Set by the first close and not reset. Tap handlers test it, so that taps during the closing
    // animation have no effect.
    bool m_isClosing = false;
    // A leave request is in flight: closing then sends no attribute update.
    bool m_isLeaving = false;
};

} // namespace jqv
