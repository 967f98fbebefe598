#pragma once

#include "chat/GroupSearchGroupInfo.h"
#include "hud/MenuContentWindow.h"

#include <cstdint>
#include <functional>

namespace jqv::gui {
class Button;
class EventArgs;
} // namespace jqv::gui

namespace jqv::chat {

// One found group in detail: its owner, name, counts, attribute labels, description and creation
// date, with a button that starts a direct chat with the owner (off for the own group).
class ChatGroupSearchDetailWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile =
        "gui/Chat/chat_group_search/chat_group_search_detail_window.lua";
    static constexpr float kOpenSeconds = 0.2f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kCloseDelaySeconds = 0.05f;
    // Every window without attribute 0x400.
    static constexpr int kCloseAllWindowsMode = 8;

    // Autoreleased; null when the layout or one of its buttons or background is missing.
    static ChatGroupSearchDetailWindow* create(const engine::Rect& rect, const GroupSearchGroupInfo& info,
                                               std::function<void()> onExit);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onSelectButtonChatOwner(gui::Component* pComponent, gui::EventArgs* pArgs);
    void onSelectButtonClose(gui::Component* pComponent, gui::EventArgs* pArgs);
    // Runs the close animation once and then closes this window.
    void close();

    gui::Button* getChatOwnerButton() const { return m_pButtonChatOwner; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    bool isClosing() const { return m_isClosing; }

protected:
    ChatGroupSearchDetailWindow() = default;
    ~ChatGroupSearchDetailWindow() override = default;

private:
    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const GroupSearchGroupInfo& info, std::function<void()> onExit);
    void setupGroupInfoView(const GroupSearchGroupInfo& info);

    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pButtonChatOwner = nullptr;
    gui::Button* m_pButtonClose = nullptr;
    gui::Component* m_pBackground = nullptr;
    std::uint64_t m_ownerCuid = 0;
    std::function<void()> m_onExit;
    bool m_isClosing = false;
};

} // namespace jqv::chat
