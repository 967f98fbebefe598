/*
 * Puts a marker and a signpost into the scene for one quest destination and steers them on each
 * update. Showing creates the guides on demand and attaches them; updating places the marker on
 * its tile and decides separately for each guide whether it is visible. Hiding releases both, so a
 * later show builds new ones.
 */
#include "character/navigation/QuestDestination.h"

#include "field/FieldConstant.h"
#include "field/camera/Camera.h"
#include "field/input/FieldManipulator.h"
#include "field/terrain/FieldTile.h"

namespace jqv::quest {

QuestDestination::QuestDestination(const e_QuestMarkerKind& kind, const MultiID& areaId, const Coord& coord)
    : m_kind(kind), m_areaId(areaId), m_coord(coord)
{
}

QuestDestination::~QuestDestination()
{
    releaseGuidese();
}

void QuestDestination::initialize()
{
    createMarker();
    createSignpost();
}

void QuestDestination::createMarker()
{
    if (m_pMarker == nullptr) {
        m_pMarker = Marker::create(m_kind);
    }
}

void QuestDestination::createSignpost()
{
    if (m_pSignpost == nullptr) {
        m_pSignpost = Signpost::create();
    }
}

void QuestDestination::show(const MultiID& areaId, engine::Node* pSignpostParent, engine::Node* pMarkerParent)
{
    // A call for another area leaves the guides and the shown flag as they were.
    if (areaId != m_areaId) {
        return;
    }
    initialize();
    // The parent check lets show be called repeatedly without attaching a guide twice. A null
    // parent leaves the guide created but unattached.
    if (m_pSignpost != nullptr && pSignpostParent != nullptr && m_pSignpost->getParent() == nullptr) {
        pSignpostParent->addChild(m_pSignpost.get());
    }
    if (m_pMarker != nullptr && pMarkerParent != nullptr && m_pMarker->getParent() == nullptr) {
        pMarkerParent->addChild(m_pMarker.get());
    }
    m_shown = true;
}

void QuestDestination::hide()
{
    releaseGuidese();
    m_shown = false;
}

void QuestDestination::releaseGuidese()
{
    if (m_pMarker != nullptr) {
        // The reference held here keeps the guide alive while its parent lets go of it, so it is
        // cleared only afterwards.
        m_pMarker->removeFromParent();
        m_pMarker = nullptr;
    }
    if (m_pSignpost != nullptr) {
        m_pSignpost->removeFromParent();
        m_pSignpost = nullptr;
    }
}

bool QuestDestination::isCloseToDestinationBy(const engine::Vec2& point) const
{
    return m_pMarker != nullptr && m_pMarker->getPosition().distance(point) < kCloseDistance;
}

void QuestDestination::update(float /*dt*/, const engine::Vec2& playerPosition, const Camera& camera,
                              const field::FieldManipulator& manipulator)
{
    const field::FieldTile* pTile = manipulator.tileAt(m_coord);
    // Without an existing tile there is no height to stand on, so both guides keep their last
    // place and visibility.
    if (pTile == nullptr || !pTile->exists()) {
        return;
    }
    const engine::Vec2 point = FieldConstant::coordToScreen(m_coord) +
                               engine::Vec2(0.0f, pTile->getScreenHeight() + FieldConstant::kTileSideHeight);
    if (m_pMarker != nullptr) {
        m_pMarker->setPosition(point);
        m_pMarker->setLocalZOrder(static_cast<int>(pTile->getDepthPriority()));
        m_pMarker->setPositionZ(pTile->getTopZ());
        // The distance is measured from the marker's own position, so the marker must be moved
        // first. At 249 from the player it hides; at exactly 250 it shows.
        if (isCloseToDestinationBy(playerPosition)) {
            m_pMarker->hide();
        } else {
            m_pMarker->show();
        }
    }
    if (m_pSignpost != nullptr) {
        // The signpost is steered even while the point is in view, so its direction is current
        // when it shows again.
        m_pSignpost->setDestination(-camera.getPosition(), point);
        if (camera.getViewport().containsPoint(point)) {
            m_pSignpost->hide();
        } else {
            m_pSignpost->show();
        }
    }
}

} // namespace jqv::quest
