/*
 * Answers the HUD's questions about the own character by asking the managers anew on each call,
 * with nothing cached in between. Player parameters pass through the same conversion whether the
 * HUD polls them or receives them by event, so both ways deliver the same fields. Most answers
 * come from OwnManager, while the presence and movement of the self character come from
 * CharacterManager.
 */
#include "startup/adapters/hud/HudOwnCharacter.h"

#include "base/object/CCCapsule.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"

namespace jqv {

namespace {

// The instance is dereferenced without a test, so OwnManager has to exist before the methods that
// read it are called.
OwnManager& own()
{
    return *OwnManager::getInstance();
}

// The port's event numbers have to equal the manager's enum values, since they are cast and not
// looked up.
OwnManager::EventType eventOf(int eventType)
{
    return static_cast<OwnManager::EventType>(eventType);
}

HudPlayerParam viewOf(const PlayerParam& param)
{
    HudPlayerParam view;
    view.money = static_cast<int>(param.getMoney());
    view.jobID = param.getJobID();
    view.level = static_cast<int>(param.getLevel());
    view.ep = param.getEP();
    view.maxEP = param.getMaxEP();
    view.hunterRank = param.getHunterRank();
    return view;
}

// The HUD reads the parameters' event as a capsule of its own view of them.
OwnCharacterPort::Listener translated(int eventType, const OwnCharacterPort::Listener& listener)
{
    // Other events keep their listener as it is and deliver the manager's own argument.
    if (eventType != OwnCharacterPort::kEventPlayerParam) {
        return listener;
    }
    return [listener](engine::Ref* pArgument) {
        // A null argument or one of another type reaches the listener as null, so listeners of
        // this event have to accept null.
        auto* pParam = dynamic_cast<CCCapsule<PlayerParam>*>(pArgument);
        listener(pParam ? cc_make_capsule(viewOf(pParam->getValue())) : nullptr);
    };
}

} // namespace

// The sign is tested first, so a negative flag gives false without being cast or reaching the
// manager.
bool HudOwnCharacter::isEventFlag(int flag) const
{
    return flag >= 0 && own().isEventFlagStand(static_cast<e_EventFlagsType>(flag));
}

unsigned HudOwnCharacter::getPaymentPoint() const
{
    return own().getPaymentPoint().point;
}

unsigned HudOwnCharacter::getFreePaymentPoint() const
{
    return own().getPaymentPoint().freePoint;
}

void HudOwnCharacter::addPaymentPointListener(const void* pOwner, const std::function<void()>& listener)
{
    // The wrapper drops the event's argument; a listener can read the new points through the two
    // getters.
    own().event.addEventListener(OwnManager::UpdatePaymentPoint, pOwner,
                                 [listener](engine::Ref*) { listener(); });
}

// Removal goes by owner pointer, so it has to be the same one that was given when adding.
void HudOwnCharacter::removePaymentPointListener(const void* pOwner)
{
    own().event.removeEventListener(OwnManager::UpdatePaymentPoint, pOwner);
}

HudPlayerParam HudOwnCharacter::getPlayerParam() const
{
    return viewOf(own().getPlayerParam());
}

bool HudOwnCharacter::hasPvPInfo() const
{
    return own().getPvPInfo() != nullptr;
}

int HudOwnCharacter::getPvPJobID() const
{
    // The record is fetched once, so the null test and the read concern the same object. Without
    // PvP info the answer is 0, which hasPvPInfo tells apart from a real 0.
    const auto pInfo = own().getPvPInfo();
    return pInfo ? pInfo->getJobID() : 0;
}

int HudOwnCharacter::getPvPBattlePoint() const
{
    const auto pInfo = own().getPvPInfo();
    return pInfo ? pInfo->getBattlePoint() : 0;
}

int HudOwnCharacter::getPvPWinningStreakCount() const
{
    const auto pInfo = own().getPvPInfo();
    return pInfo ? pInfo->getWinningStreakCount() : 0;
}

int HudOwnCharacter::getFieldID() const
{
    return own().getFieldID();
}

int HudOwnCharacter::getAreaID() const
{
    return own().getAreaID();
}

std::string HudOwnCharacter::getFieldName() const
{
    return own().getFieldName();
}

int HudOwnCharacter::getChNumber() const
{
    return own().getChNumber();
}

void HudOwnCharacter::addEventListener(int eventType, const void* pOwner, const Listener& listener)
{
    // The listener may be wrapped here, but no handle to the wrapper is needed because removal
    // uses event type and owner.
    own().event.addEventListener(eventOf(eventType), pOwner, translated(eventType, listener));
}

void HudOwnCharacter::removeEventListener(int eventType, const void* pOwner)
{
    own().event.removeEventListener(eventOf(eventType), pOwner);
}

std::string HudOwnCharacter::getName() const
{
    return own().getName();
}

GmClProto::t_GmBasicStatus HudOwnCharacter::getCharacterStatus() const
{
    return own().getCharacterStatus();
}

ShapeInfo HudOwnCharacter::getShapeInfo() const
{
    return own().getShapeInfo();
}

std::string HudOwnCharacter::getProfile() const
{
    return own().getProfile();
}

GiftUpdateInfo HudOwnCharacter::getGiftUpdateInfo() const
{
    return own().getGiftUpdateInfo();
}

bool HudOwnCharacter::hasSelfCharacter() const
{
    return character::CharacterManager::getInstance().getSelfCharacter() != nullptr;
}

bool HudOwnCharacter::isSelfMoving() const
{
    // A missing self character counts as not moving.
    const character::Character* pSelf = character::CharacterManager::getInstance().getSelfCharacter();
    return pSelf != nullptr && pSelf->isMoving();
}

} // namespace jqv
