/*
 * Plays the scale motion of a pop-up body through a spawner looked up by name, and changes nothing
 * when no action comes back.
 */
#include "gift/GiftPopUpMotion.h"

#include "gui/ActionFactory.h"
#include "gui/Component.h"

#include "engine/actions/Call.h"
#include "engine/actions/Sequence.h"

#include <utility>

namespace jqv::gift::popup {

namespace {

const gui::IEventActionSpawner* popUpDown()
{
    return gui::ActionFactory::getEventActionSpawner("PopUpDown");
}

} // namespace

void playOpen(gui::Component& body)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pOpen = pSpawner ? pSpawner->createBeginAction(kOpenSeconds, nullptr) : nullptr;
    // Leaving before the body is touched keeps it as it was, rather than stuck hidden at scale 0.
    if (!pOpen) {
        return;
    }
    body.setVisible(false);
    body.setOpacity(0);
    body.setScale(0.0f);
    body.runAction(pOpen);
    pOpen->step(0.0f);
}

bool playClose(gui::Component& body, std::function<void()> finished)
{
    const gui::IEventActionSpawner* pSpawner = popUpDown();
    engine::FiniteTimeAction* pClose = pSpawner ? pSpawner->createEndAction(kCloseSeconds, nullptr) : nullptr;
    // `finished` is dropped uncalled here, so on false the caller has to do that work itself.
    if (!pClose) {
        return false;
    }
    auto* pSequence = engine::Sequence::create({pClose, engine::Call::create(std::move(finished))});
    body.runAction(pSequence);
    pSequence->step(0.0f);
    return true;
}

} // namespace jqv::gift::popup
