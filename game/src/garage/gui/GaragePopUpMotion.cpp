/*
 * Starts the open and close actions on a curtain and a frame that belong to the caller, and keeps
 * no state of its own. Both functions look the "PopUpDown" spawner up afresh. Opening returns
 * nothing, while closing reports whether it started, because the caller waits for `finished` to
 * run.
 */
#include "garage/gui/GaragePopUpMotion.h"

#include "gui/ActionFactory.h"
#include "gui/Component.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

#include <utility>

namespace jqv::garage::popup {

namespace {

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner("PopUpDown");
}

} // namespace

void runOpen(gui::Component& curtain, gui::Component& frame, float seconds)
{
    // Both parts become transparent before an action is attached, so neither shows at full opacity
    // ahead of its first step.
    curtain.setOpacity(0);
    frame.setOpacity(0);
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    if (engine::FiniteTimeAction* pBegin =
            pSpawner ? pSpawner->createBeginAction(seconds, nullptr) : nullptr) {
        frame.runAction(pBegin);
    }
    curtain.runAction(engine::FadeIn::create(seconds));
}

bool runClose(gui::Component& curtain, gui::Component& frame, float seconds, float pause,
              std::function<void()> finished)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    const gui::IActionSpawner::Arguments arguments{"0.8f"};
    engine::FiniteTimeAction* pEnd = pSpawner ? pSpawner->createEndAction(seconds, &arguments) : nullptr;
    // This test comes before the first runAction, so false means that nothing moves and `finished`
    // is dropped without being called.
    if (pEnd == nullptr) {
        return false;
    }
    curtain.runAction(engine::FadeOut::create(seconds));
    frame.runAction(engine::Sequence::create(
        {pEnd, engine::Delay::create(pause), engine::Call::create(std::move(finished))}));
    return true;
}

} // namespace jqv::garage::popup
