#pragma once

#include "gui/TextInputDelegate.h"
#include "hud/MenuContentWindow.h"

#include <functional>
#include <string>

namespace jqv {

namespace gui {
class Button;
class TextInput;
} // namespace gui

// Asks the name of a new chat group, confirms it, creates the group through the chat system and
// reports whether it was created when it has closed.
class GroupChatNewWindow : public MenuContentWindow, public gui::TextInputDelegate {
public:
    static constexpr const char* kLayoutFile = "gui/Chat/group_chat_new_window.lua";
    static constexpr int kMaxNameLength = 10;

    using CloseCallback = std::function<void(bool created)>;

    // Null when the layout cannot be built.
    static GroupChatNewWindow* create(const engine::Rect& rect, CloseCallback onClose);

    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    void editingReturn(gui::TextInput* pInput) override;

    void onTapDecideButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapComformationWindow(const std::string& name, int answer);
    void responseCreateGroup(int result, const std::string& name);
    void close();

    bool isCreated() const { return m_isCreated; }

protected:
    GroupChatNewWindow() = default;
    ~GroupChatNewWindow() override;

private:
    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, CloseCallback onClose);
    void onTapCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onActionClose();
    void setUsable(bool usable);

    engine::RefPtr<gui::Component> m_pLayout;
    bool m_isCreated = false;
    gui::Component* m_pTouchBlocker = nullptr;
    CloseCallback m_onClose;
    gui::TextInput* m_pNameInput = nullptr;
    gui::Button* m_pDecideButton = nullptr;
    gui::Button* m_pCloseButton = nullptr;
    bool m_isClosing = false;
};

} // namespace jqv
