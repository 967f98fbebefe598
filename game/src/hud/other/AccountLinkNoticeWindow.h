#pragma once

#include "gui/Button.h"
#include "gui/Group.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class EventArgs;
}

// The notice page of the account link: a panel that pops up and closes with its button.
class AccountLinkNoticeWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/other/accountLinkNoticeWindow.lua";

    // Opens the page again when it is on the stack; else queues its creation.
    static void createOrOpen(const engine::Rect& rect);
    static AccountLinkNoticeWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;

    void openUI();
    void closeUI();
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Group* getBaseGroup() const { return m_pBaseGroup.get(); }
    gui::Button* getCloseButton() const { return m_pBtnClose.get(); }

protected:
    AccountLinkNoticeWindow() = default;
    ~AccountLinkNoticeWindow() override = default;

private:
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pBaseGroup;
    engine::RefPtr<gui::Button> m_pBtnClose;
};

} // namespace jqv
