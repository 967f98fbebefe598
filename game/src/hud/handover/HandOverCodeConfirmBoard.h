#pragma once

#include "gui/Window.h"
#include "hud/handover/HandOverBoardFrame.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class EventArgs;
}
class HandOverCodeConfirmWindowS;

// The title scene's hand-over board: this device's hand-over code, which the player may hand to
// the mail composer.
class HandOverCodeConfirmBoard : public gui::Window {
public:
    static HandOverCodeConfirmBoard* create();

    bool init() override;
    void onEnter() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onTapSendByMail(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapCancel(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCloseWindow();

    HandOverCodeConfirmWindowS* getPage() const { return m_pPage.get(); }

protected:
    HandOverCodeConfirmBoard() = default;
    ~HandOverCodeConfirmBoard() override;

private:
    HandOverBoardFrame m_frame;
    engine::RefPtr<HandOverCodeConfirmWindowS> m_pPage;
};

} // namespace jqv
