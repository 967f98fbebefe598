#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
} // namespace gui

// A quest pop-up that shows one thing in detail over the board. Made once; closing only moves it to
// the bottom of the window stack, and the next opening refills it and brings it to the front.
class QuestPopUpDetail : public MenuContentWindow {
public:
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void openUI();
    void closeUI();
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }
    gui::Button* getBackground() const { return m_pBackground.get(); }
    gui::Button* getButtonClose() const { return m_pBtnClose.get(); }

protected:
    QuestPopUpDetail() = default;
    ~QuestPopUpDetail() override = default;

    // Sizes the window to the pop-up target, lets the board show through and loads the layout with
    // its body, backdrop and close button; false when any of them is missing. The layout's root is
    // not attached yet.
    bool initPopUp(const char* pLayoutFile);
    gui::Component* getRoot() const { return m_pRoot.get(); }

private:
    void onPopUpCloseAnimationEnd();

    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Button> m_pBackground;
    engine::RefPtr<gui::Button> m_pBtnClose;
};

} // namespace jqv
