/*
 * Passes actors on to the current terrain and answers what movement and display need to know about
 * the landscape. Each method locks the weak terrain or camera for the length of the call, so the
 * object cannot vanish midway. Positions are turned into tiles, and the tiles decide whether a
 * step or a place is allowed.
 */
#include "field/actor/LandscapeAccessor.h"

#include "field/actor/Actor.h"
#include "field/camera/Camera.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"

namespace jqv {

namespace {

constexpr std::int64_t kMaximumClimb = 3;

} // namespace

void LandscapeAccessor::attachActor(const std::shared_ptr<Actor>& pActor)
{
    if (const auto pTerrain = m_pTerrain.lock()) {
        pTerrain->addActor(pActor);
    }
}

void LandscapeAccessor::detachActor(const std::shared_ptr<Actor>& pActor)
{
    if (const auto pTerrain = m_pTerrain.lock()) {
        pTerrain->removeActor(pActor);
    }
}

bool LandscapeAccessor::shouldBeDisplayedOn(const std::shared_ptr<Actor>& pActor) const
{
    const auto pCamera = m_pCamera.lock();
    if (!pActor || !pCamera) {
        return false;
    }
    engine::Rect box = pActor->getAABB();
    box.origin = box.origin + pActor->getPosition();
    return box.intersectsRect(pCamera->getViewport());
}

bool LandscapeAccessor::validateUpdatePosition(const Vector3& from, const Vector3& to,
                                               Vector3& corrected) const
{
    const auto pTerrain = m_pTerrain.lock();
    if (!pTerrain) {
        corrected = to;
        return true;
    }
    const field::FieldTile* pFrom = pTerrain->tileAt(from);
    const field::FieldTile* pTo = pTerrain->tileAt(to);
    if (!pFrom || !pTo) {
        return false;
    }
    // Steps within one tile skip the climb check, and an actor already on a prohibited tile may
    // step to any existing tile, so it cannot get stuck there.
    if (pFrom->index() == pTo->index() || pFrom->isProhibited() ||
        pFrom->canMoveTo(pTo, kMaximumClimb, true)) {
        corrected = to;
        return true;
    }
    corrected = pFrom->getNodePos();
    return false;
}

bool LandscapeAccessor::isValidPosition(const Vector3& position) const
{
    const auto pTerrain = m_pTerrain.lock();
    if (!pTerrain) {
        return false;
    }
    // A missing tile counts as valid here, whereas validateUpdatePosition refuses a step from or
    // to one.
    const field::FieldTile* pTile = pTerrain->tileAt(position);
    return !pTile || !pTile->isProhibited();
}

} // namespace jqv
