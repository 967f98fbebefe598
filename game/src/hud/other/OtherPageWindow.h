#pragma once

#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <string>

namespace jqv {

namespace gui {
class EventArgs;
}

// The "other" page of the home menu: a pop-up list of buttons for the notice, guide, help and rules
// web pages, the campaign code, the option settings, the black list, the guest's account link and
// the return to the title. Every button that replaces the page, and the close button, acts once.
class OtherPageWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/other/otherPage.lua";
    static constexpr float kPopUpDuration = 0.2f;
    static constexpr float kPopDownDuration = 0.125f;

    static OtherPageWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onClose() override;

    void touchButton_Notice(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_Guide(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_Help(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_Rule(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_Serial(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_RestoreCH(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_Option(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_BlackList(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_AccountLink(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_TitleBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_Close(gui::Component* pSender, gui::EventArgs* pArgs);

    void popUpAnimation();
    void popDownAnimation();
    void callbackClose();

    bool isLeaving() const { return m_leaving; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Button* getButton(const std::string& name) const;
    gui::Button* getBackground() const { return m_pBackground.get(); }
    gui::Image9Slice* getPanel() const { return m_pPanel.get(); }

protected:
    OtherPageWindow() = default;
    ~OtherPageWindow() override = default;

private:
    bool initComponent();
    void applyVisibilityRules();
    // False when the page is already being left; else marks it left and closes the feature pages.
    bool leavePage(const char* handlerName);
    void openWebPage(const char* handlerName, const std::string& url);

    bool m_leaving = false;
    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Button> m_pBackground;
    engine::RefPtr<gui::Image9Slice> m_pPanel;
    engine::Vec2 m_panelPosition;
};

} // namespace jqv
