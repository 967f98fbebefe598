/*
 * Starts the closing motion of a window body and chains the caller's function to its end.
 */
#include "item_change/ChangeWindowMotion.h"

#include "gui/ActionFactory.h"
#include "gui/Component.h"
#include "gui/IEventActionSpawner.h"

#include "engine/actions/Call.h"

#include <utility>

namespace jqv::item::change {

bool runPopUpClose(gui::Component& body, std::function<void()> onEnd)
{
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(kCloseSeconds, nullptr) : nullptr;
    engine::FiniteTimeAction* pAction =
        pEnd ? gui::ActionFactory::addEndCallback(pEnd, engine::Call::create(std::move(onEnd))) : nullptr;
    if (!pAction) {
        return false;
    }
    // A motion still running on the body, such as an opening one, would otherwise compete with the
    // closing motion.
    body.stopAllActions();
    body.runAction(pAction);
    pAction->step(0.0F);
    return true;
}

} // namespace jqv::item::change
