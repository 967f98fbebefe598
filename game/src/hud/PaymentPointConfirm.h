#pragma once

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class EventArgs;
}

// The pop-up of the payment button: the character's paid and free points; a tap on its background
// closes it. The windows below stay drawn.
class PaymentPointConfirm : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/HUD/PaymentPointConfirm.lua";
    static constexpr const char* kActionName = "PopUpDown";
    static constexpr float kOpenDuration = 0.4f;
    static constexpr float kCloseDuration = 0.15f;

    // Closes the open pop-up, else opens one over the content rectangle.
    static void createOpenOrClose(const engine::Rect& targetRect);
    static PaymentPointConfirm* create(const engine::Rect& targetRect);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void setupPaymentPoint(engine::Ref* pObject);
    void openUI();
    void closeUI();

    gui::Label* getLabelPayPoint() const { return m_pLabelPayPoint.get(); }
    gui::Label* getLabelFreePoint() const { return m_pLabelFreePoint.get(); }
    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }
    gui::Button* getBackGround() const { return m_pBackGround.get(); }

protected:
    PaymentPointConfirm() = default;
    ~PaymentPointConfirm() override = default;

private:
    bool initComponent();
    void onPopUpCloseEnd();
    void onTapClose(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Button> m_pBackGround;
    engine::RefPtr<gui::Label> m_pLabelFreePoint;
    engine::RefPtr<gui::Label> m_pLabelPayPoint;
    engine::RefPtr<gui::Group> m_pGroupPayPoint;
    engine::RefPtr<gui::Group> m_pGroupFreePoint;
};

} // namespace jqv
