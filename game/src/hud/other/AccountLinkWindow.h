#pragma once

#include "gui/Button.h"
#include "gui/Group.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>

namespace jqv {

namespace gui {
class EventArgs;
}

// The guest player's account page: links to a publisher or Facebook account (without action in this
// edition), a notice page and a return to the title, on a panel that pops up over the windows below.
class AccountLinkWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/other/accountLinkWindow.lua";
    static constexpr const char* kTextTable = "account_link_text";

    // Opens the page again when it is on the stack, with the new handler; else queues its creation.
    static void createOrOpen(const engine::Rect& rect, const std::function<void()>& onTapClose);
    static AccountLinkWindow* create(const engine::Rect& rect, const std::function<void()>& onTapClose);

    using MenuContentWindow::init;
    virtual bool init(const engine::Rect& rect, const std::function<void()>& onTapClose);
    void onEnter() override;
    void onExit() override;

    void setOnTapCloseHandler(std::function<void()> onTapClose) { m_onTapClose = std::move(onTapClose); }
    void openUI();
    void closeUI();

    void onTapQuelda(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapFacebook(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapNotice(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapTitleBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);

    // The results of a link: success ends the game after its notice, failure shows the code.
    void onSuccess();
    void onFailure(int code);
    void showLoadingLayer();
    void hideLoadingLayer();

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Group* getBaseGroup() const { return m_pBaseGroup.get(); }

protected:
    AccountLinkWindow() = default;
    ~AccountLinkWindow() override = default;

private:
    bool initComponent();
    void forEachHandler(bool add);

    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pBaseGroup;
    engine::RefPtr<gui::Button> m_pBtnQuelda;
    engine::RefPtr<gui::Button> m_pBtnFacebook;
    engine::RefPtr<gui::Button> m_pBtnNotice;
    engine::RefPtr<gui::Button> m_pBtnTitleBack;
    engine::RefPtr<gui::Button> m_pBtnClose;
    std::function<void()> m_onTapClose;
    bool m_loadingShown = false;
};

} // namespace jqv
