/*
 * Plays the begin and end actions that the action factory supplies under one shared name, and
 * reports a missing action as false so that the caller can close by other means.
 */
#include "hud/other/PopUpPanel.h"

#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Component.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"

#include "engine/actions/Call.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"

#include <memory>

namespace jqv::other {

bool popUpPanel(gui::Component* pPanel)
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner(kPopUpActionName);
    engine::FiniteTimeAction* pAction =
        pSpawner ? pSpawner->createBeginAction(kPopUpDuration, nullptr) : nullptr;
    // Tested before the panel is touched, which is why a failure leaves it as it was.
    if (!pAction) {
        return false;
    }
    pPanel->setVisible(false);
    pPanel->setOpacity(0);
    pPanel->setScale(0.0f);
    pPanel->runAction(pAction);
    // A step of zero time applies the action's starting state now instead of on the next frame.
    pAction->step(0.0f);
    return true;
}

bool popDownPanel(gui::Component* pPanel, const std::function<void()>& onEnd)
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner(kPopUpActionName);
    engine::FiniteTimeAction* pEnd =
        pSpawner ? pSpawner->createEndAction(kPopDownDuration, nullptr) : nullptr;
    if (!pEnd) {
        return false;
    }
    pPanel->runAction(gui::ActionFactory::addEndCallback(pEnd, engine::Call::create(onEnd)));
    return true;
}

bool popDownAndClose(gui::Window& window, gui::Component* pPanel, gui::Component* pLayout)
{
    // The callback holds the window weakly and does nothing if it has gone. `pLayout` is a raw
    // pointer used only after the lock succeeds, so it must live as long as the window.
    const engine::WeakRef<gui::Window> pWeak(&window);
    return popDownPanel(pPanel, [pWeak, pLayout] {
        if (const engine::RefPtr<gui::Window> pWindow = pWeak.lock()) {
            pLayout->setVisible(false);
            gui::WindowManager::closeWindow(cc_make_shared(pWindow.get()));
        }
    });
}

} // namespace jqv::other
