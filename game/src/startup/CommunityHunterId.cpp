/*
 * Answers two number queries from the own character's hunter ID, fetched anew at each call.
 */
#include "startup/CommunityHunterId.h"

#include "character/OwnManager.h"

namespace jqv {

namespace {

HunterID ownHunterID()
{
    const OwnManager* pOwn = OwnManager::getInstance();
    // Without an own manager a default HunterID answers in its place.
    return pOwn ? pOwn->getHunterID() : HunterID();
}

} // namespace

int CommunityHunterId::getPlayerCode() const
{
    return ownHunterID().getPlayerCode();
}

int CommunityHunterId::getCheckDigitOfVantorCouponSerial() const
{
    return ownHunterID().getCheckDigitOfVantorCouponSerial();
}

} // namespace jqv
