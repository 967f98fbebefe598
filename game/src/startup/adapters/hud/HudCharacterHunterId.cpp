/*
 * Reads two numbers out of the own character's hunter ID, fetched anew on each call.
 */
#include "startup/adapters/hud/HudCharacterHunterId.h"

#include "character/OwnManager.h"

namespace jqv {

namespace {

HunterID ownHunterID()
{
    // Without a manager a default-constructed ID answers, so both getters still return a value.
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn ? pOwn->getHunterID() : HunterID();
}

} // namespace

int HudCharacterHunterId::getPlayerCode() const
{
    return ownHunterID().getPlayerCode();
}

int HudCharacterHunterId::getCheckDigitOfVantorCouponSerial() const
{
    return ownHunterID().getCheckDigitOfVantorCouponSerial();
}

} // namespace jqv
