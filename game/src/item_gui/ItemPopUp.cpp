/*
 * Places pop-up windows and runs their open, close and backdrop animations. The "PopUpDown"
 * spawner supplies the body actions, while the backdrop uses plain fades. runOpen and runClose
 * build their action before touching the body, so a false return leaves it as it was and the
 * caller must show or close it without animation.
 */
#include "item_gui/ItemPopUp.h"

#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Component.h"
#include "gui/Gui.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Rect.h"
#include "gui/Window.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"

#include <utility>

namespace jqv::item::popup {
namespace {

constexpr std::uint8_t kOpaque = 255;

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner("PopUpDown");
}

} // namespace

engine::Rect getTargetRect()
{
    if (DefaultFrontHUD::isInitialize()) {
        return DefaultFrontHUD::getInstance()->getTargetRect();
    }
    return engine::Rect(0.0F, 0.0F, MenuContentWindow::kDesignWidth, MenuContentWindow::kDesignHeight);
}

void placeInTargetRect(gui::Window& window, const engine::Rect& rect, const engine::Size& viewSize)
{
    window.setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    window.setAnchor(static_cast<int>(gui::Anchor::kBottom) |
                     static_cast<int>(gui::Anchor::kHorizontalCenter));
    // Zero-sized anchor rect at the target's far vertical edge: y 20 with height 600 gives 620.
    // The target's x is not used.
    window.setAnchorRect(gui::Rect(0.0F, rect.getMaxY(), 0.0F, 0.0F));
    window.setContentSize(viewSize);
    window.setScale(gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, viewSize, rect.size));
}

bool runOpen(gui::Component& body)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr;
    if (!pAction) {
        return false;
    }
    body.stopAllActions();
    body.setVisible(false);
    body.setOpacity(0);
    body.setScale(0.0F);
    body.runAction(pAction);
    // Applies the start state now instead of on the next frame.
    pAction->step(0.0F);
    return true;
}

// On false, onEnd does not run. Stopping the body's actions midway, as runOpen does, also drops
// the pending callback.
bool runClose(gui::Component& body, std::function<void()> onEnd)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    const gui::IActionSpawner::Arguments arguments = {"0.8f"};
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kCloseSeconds, &arguments) : nullptr;
    engine::FiniteTimeAction* pAction =
        pEnd ? gui::ActionFactory::addEndCallback(pEnd, engine::Call::create(std::move(onEnd))) : nullptr;
    if (!pAction) {
        return false;
    }
    body.stopAllActions();
    body.runAction(pAction);
    pAction->step(0.0F);
    return true;
}

void fadeIn(gui::Component& backdrop, float seconds)
{
    backdrop.stopAllActions();
    backdrop.setOpacity(0);
    backdrop.runAction(engine::FadeTo::create(seconds, kOpaque));
}

// Starts from the current opacity, unlike fadeIn, so interrupting a fade-in at 128 goes from 128
// to 0 without a jump.
void fadeOut(gui::Component& backdrop, float seconds)
{
    backdrop.stopAllActions();
    backdrop.runAction(engine::FadeTo::create(seconds, 0));
}

} // namespace jqv::item::popup
