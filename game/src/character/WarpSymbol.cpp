/*
 * Builds a warp symbol with its model as a direct child, fixes its height on entering the scene
 * and shifts each depth it is given.
 */
#include "character/WarpSymbol.h"

#include "character/actor/CharacterActor.h"

namespace jqv::character {

WarpSymbol* WarpSymbol::create()
{
    auto* pSymbol = new WarpSymbol;
    return engine::finishCreate(pSymbol, pSymbol->initSymbol());
}

bool WarpSymbol::initSymbol()
{
    if (!Character::init(0) || getActor() == nullptr) {
        return false;
    }
    addChild(&getActor()->getModel());
    return true;
}

void WarpSymbol::onEnter()
{
    Character::onEnter();
    setPositionY(kHeight);
}

void WarpSymbol::setPositionZ(float z)
{
    // A z of 1.0 is passed on as 1.05; handing an already lifted value back in would add the lift
    // again.
    Character::setPositionZ(z + kDepthLift);
}

} // namespace jqv::character
