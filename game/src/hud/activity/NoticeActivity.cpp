/*
 * Shows the text as a pop-up and passes the pop-up's button action on to the target.
 */
#include "hud/activity/NoticeActivity.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "hud/NotifyWindow.h"

namespace jqv::activity {

bool NoticeActivity::show(engine::Ref* pTarget, Handler handler)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    parameter.isVisibleBlackBackground = false;
    const std::shared_ptr<engine::Ref> pKept = cc_make_shared(pTarget);
    NotifyWindow::PopUpMessage(
        m_text, parameter, [pKept, handler](NotifyWindow::NotifyWindowButtonAction action) {
            // The capsule wraps the action because a handler takes a Ref; pKept holds the target
            // until the pop-up calls back.
            if (pKept && handler) {
                (pKept.get()->*handler)(CCCapsule<NotifyWindow::NotifyWindowButtonAction>::create(action));
            }
        });
    return true;
}

} // namespace jqv::activity
