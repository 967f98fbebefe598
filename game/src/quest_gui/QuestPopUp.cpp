/*
 * Runs the shared opening and closing of pop-ups. Each function first obtains its action and only
 * then touches the body and the optional backdrop, which is what lets a failure leave both as they
 * were.
 */
#include "quest_gui/QuestPopUp.h"

#include "gui/ActionFactory.h"
#include "gui/Component.h"
#include "gui/IEventActionSpawner.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"

#include <utility>

namespace jqv::quest {

namespace {

constexpr std::uint8_t kOpaque = 255;

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner(kPopUpActionName);
}

} // namespace

engine::Rect getPopUpTargetRect()
{
    if (const DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        return pHud->getTargetRect();
    }
    return engine::Rect(0.0f, 0.0f, MenuContentWindow::kDesignWidth, MenuContentWindow::kDesignHeight);
}

bool runPopUpOpen(gui::Component& body, gui::Component* pBackdrop, const std::function<void()>& beforeRun)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kPopUpOpenSeconds, nullptr) : nullptr;
    if (!pAction) {
        return false;
    }
    if (beforeRun) {
        beforeRun();
    }
    // Stops a closing still in progress, together with its end callback, so it cannot send the
    // reopened body away.
    body.stopAllActions();
    body.setVisible(false);
    body.setOpacity(0);
    body.setScale(0.0f);
    body.runAction(pAction);
    // Applies the starting state now instead of at the next tick.
    pAction->step(0.0f);
    if (pBackdrop) {
        pBackdrop->stopAllActions();
        pBackdrop->setOpacity(0);
        pBackdrop->runAction(engine::FadeTo::create(kPopUpOpenSeconds, kOpaque));
    }
    return true;
}

bool runPopUpClose(gui::Component& body, gui::Component* pBackdrop, std::function<void()> onEnd)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kPopUpCloseSeconds, nullptr) : nullptr;
    // `onEnd` runs only as the tail of this action, so it is not called when the function returns
    // false.
    engine::FiniteTimeAction* pAction =
        pEnd ? gui::ActionFactory::addEndCallback(pEnd, engine::Call::create(std::move(onEnd))) : nullptr;
    if (!pAction) {
        return false;
    }
    body.stopAllActions();
    body.runAction(pAction);
    pAction->step(0.0f);
    if (pBackdrop) {
        pBackdrop->stopAllActions();
        // Fades from the current opacity: closing 0.2 s into the opening starts near 127, not 255.
        pBackdrop->runAction(engine::FadeTo::create(kPopUpCloseSeconds, 0));
    }
    return true;
}

} // namespace jqv::quest
