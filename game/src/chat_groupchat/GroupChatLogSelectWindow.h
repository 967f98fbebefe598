#pragma once

#include "chat/ChatGroupInfo.h"
#include "chat/Group.h"
#include "gui/StlScrollDataContainer.h"
#include "hud/MenuContentWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace jqv {

namespace chat {
class ChatGroupInfoBox;
}

namespace gui {
class Scroller;
}

// The chat groups of the player, newest activity first, under a first row that creates a group.
// A tapped group goes to the caller, which decides whether the window closes; a held group opens
// its detail window.
class GroupChatLogSelectWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/Chat/group_chat_log_selector.lua";

    using SelectCallback = std::function<bool(const chat::Group&, const chat::ChatGroupInfo&,
                                              std::shared_ptr<GroupChatLogSelectWindow>)>;
    using Records = StlScrollDataContainer<std::vector<chat::ChatGroupInfo>>;

    // Null when the layout cannot be built. The flag is accepted and not used.
    static GroupChatLogSelectWindow* create(const engine::Rect& rect,
                                            std::shared_ptr<chat::ChatGroupInfoBox> pBox, bool flag,
                                            SelectCallback onSelect);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void setEnabledOperation(bool enabled);
    void onTapGroupRecord(const chat::Group& group, const chat::ChatGroupInfo& record);
    void onHoldGroupRecord(const chat::Group& group);
    void onTapNewRecord();
    void requestMembershipList();
    void onResponseGroupInfoMembershipList(const std::vector<chat::ChatGroupInfo>& infos);
    void close();

    const std::shared_ptr<Records>& getRecords() const { return m_pRecords; }
    bool isClosing() const { return m_isClosing; }

protected:
    GroupChatLogSelectWindow() = default;
    ~GroupChatLogSelectWindow() override;

private:
    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, std::shared_ptr<chat::ChatGroupInfoBox> pBox,
              SelectCallback onSelect);
    void open();
    void onActionOpen();
    void onActionClose();
    void setupGroupList();
    std::shared_ptr<gui::Component>
    createRenderComponentFunc(std::shared_ptr<gui::Component>& pReuse,
                              std::shared_ptr<ScrollDataContainer>& pContainer, unsigned index);
    void onTapCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCloseDefaultFlontHUD();
    std::shared_ptr<GroupChatLogSelectWindow> self();

    engine::RefPtr<gui::Component> m_pLayout;
    std::shared_ptr<chat::ChatGroupInfoBox> m_pGroupInfoBox;
    std::shared_ptr<Records> m_pRecords;
    chat::Group m_selectedGroup;
    bool m_isListReady = false;
    bool m_isOpened = false;
    std::uint32_t m_groupCount = 0;
    gui::Component* m_pTouchBlocker = nullptr;
    SelectCallback m_onSelect;
    // The window closes once; taps and answers after that change nothing.
    bool m_isClosing = false;
};

} // namespace jqv
