/*
 * Drives the own character on the field. A move goes through a path initializer that borrows the
 * class-wide searcher, the area id switches on the mover's reports, and an actor update is
 * followed by a landscape check that may push the character back. Enemies that target the
 * character are kept as a list of unique ids, and the mark ends when that list becomes empty.
 * setPvPInfo reads the area id at the moment of the call, so the area has to be set first for the
 * encounter to carry it.
 */
#include "character/SelfPlayer.h"

#include "character/CharacterPvPInfo.h"
#include "character/actor/CharacterActor.h"
#include "character/encounter/EncounterInitializeParam.h"
#include "character/encounter/EncounterPvP.h"
#include "character/widget/ReceiveTargetIcon.h"
#include "field/actor/ILevelAccessor.h"
#include "field/move/MovePathInitializer.h"
#include "field/move/Mover.h"
#include "field/pathfinding/SimpleAStar.h"

#include <algorithm>

namespace jqv::character {

std::shared_ptr<pathfinding::SimpleAStar> SelfPlayer::s_pAStar = std::make_shared<pathfinding::SimpleAStar>();

SelfPlayer* SelfPlayer::create(unsigned int motionObject, float speed,
                               const PlayerFieldNameInfo& fieldNameInfo)
{
    auto* pPlayer = new SelfPlayer;
    return engine::finishCreate(pPlayer, pPlayer->init(motionObject, speed, fieldNameInfo));
}

void SelfPlayer::move(const engine::Vec2& from, const engine::Vec2& to, const MoveCallback& callback)
{
    MovePathInitializer initializer(getActor(), s_pAStar);
    const MoveResult result = initializer.moveTo(from, to, getSpeed());
    // The callback runs before move returns and whatever the planner answered, so it must read the
    // result instead of taking the call as success.
    if (callback) {
        callback(to, result);
    }
}

void SelfPlayer::setAreaUID(std::uint64_t areaUID)
{
    Player::setAreaUID(areaUID);
    // Without an actor or mover the id is still stored by the base class, but no reporting is
    // switched on here.
    if (getActor() != nullptr && getActor()->getMover() != nullptr) {
        // The 64-bit id travels as two signed halves, high one first: 0x0000000200000005 gives 2
        // and 5. A half above 0x7FFFFFFF arrives as a negative number with the same bits.
        getActor()->getMover()->enableSendMoveRequest(static_cast<std::int32_t>(areaUID >> 32U),
                                                      static_cast<std::int32_t>(areaUID & 0xFFFFFFFFU),
                                                      kMoveRequestInterval);
    }
}

void SelfPlayer::setPvPInfo(std::shared_ptr<CharacterPvPInfo> pInfo)
{
    Player::setPvPInfo(std::move(pInfo));
    // Read back through the getter because pInfo has been moved from and can no longer be used.
    const std::shared_ptr<CharacterPvPInfo> pHeld = getPvPInfo();
    if (pHeld == nullptr) {
        return;
    }
    encounter::EncounterInitializeParam param;
    param.type = encounter::EncounterType::Object;
    param.objectUID = getCUID();
    param.areaUID = getAreaUID();
    setEncounter(std::make_shared<encounter::EncounterPvP>(param, pHeld->getTeamUID()));
}

void SelfPlayer::update(float dt)
{
    Player::update(dt);
    auto* pIcon = getWidgetLayer()->get<ReceiveTargetIcon>(kWidgetType_ReceiveTargetIcon);
    // The character can turn while the mark plays, so its side is refreshed on each update until
    // the animation stops.
    if (pIcon != nullptr && pIcon->isPlaying()) {
        followFacing();
    }
}

void SelfPlayer::updateActor(float dt)
{
    if (getActor() == nullptr) {
        Player::updateActor(dt);
        return;
    }
    const Vector3 position = getActor()->getPosition3();
    Player::updateActor(dt);
    const std::shared_ptr<ILevelAccessor> pLandscape = getLevelAccessor();
    if (pLandscape == nullptr) {
        return;
    }
    // Starting from the position itself, a rejection that corrects nothing sends nothing: the mover
    // would otherwise report the same place every frame.
    Vector3 corrected = position;
    if (!pLandscape->validateUpdatePosition(position, position, corrected) &&
        (corrected.x != position.x || corrected.z != position.z)) {
        // Reached only when x or z differs; a correction of the height alone is ignored, as the
        // new position is built from x and z.
        modifyPosition(engine::Vec2(corrected.x, corrected.z), true);
    }
}

void SelfPlayer::receiveTargetProcess(std::uint64_t cuid)
{
    // A repeated id is dropped, so a single un-target call is enough to remove an enemy
    // completely.
    if (std::find(m_targetingEnemies.begin(), m_targetingEnemies.end(), cuid) != m_targetingEnemies.end()) {
        return;
    }
    m_targetingEnemies.push_back(cuid);
    // The side is set before the animation starts, so the mark does not begin on the side of an
    // earlier facing.
    followFacing();
    if (auto* pIcon = getWidgetLayer()->get<ReceiveTargetIcon>(kWidgetType_ReceiveTargetIcon)) {
        pIcon->startAnimation();
    }
}

void SelfPlayer::receiveUnTargetProcess(std::uint64_t cuid)
{
    const auto found = std::find(m_targetingEnemies.begin(), m_targetingEnemies.end(), cuid);
    if (found == m_targetingEnemies.end()) {
        return;
    }
    m_targetingEnemies.erase(found);
    // With 7 and 9 in the list, removing 7 leaves the mark up and removing 9 ends it.
    if (!m_targetingEnemies.empty()) {
        return;
    }
    if (auto* pIcon = getWidgetLayer()->get<ReceiveTargetIcon>(kWidgetType_ReceiveTargetIcon)) {
        pIcon->deleteAnimation();
    }
}

void SelfPlayer::followFacing()
{
    auto* pIcon = getWidgetLayer()->get<ReceiveTargetIcon>(kWidgetType_ReceiveTargetIcon);
    if (pIcon == nullptr || getActor() == nullptr) {
        return;
    }
    // The flag comes from CharacterActor::setDirection: direction 0 normalizes to 45, which is
    // mirrored and passes false, while 180 normalizes to 225 and passes true.
    pIcon->changeSide(!getActor()->getModel().getOrientation().has(Orientation::Mirrored));
}

} // namespace jqv::character
