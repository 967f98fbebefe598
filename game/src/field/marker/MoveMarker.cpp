/*
 * Moves a single node from tile to tile and swaps the marker shown inside it. `putOn` fetches or
 * creates the marker of the wanted kind, starts it, hides the previous one and then places the
 * whole node; `erase` later fades out whatever `putOn` left current.
 */
#include "field/marker/MoveMarker.h"

#include "field/FieldConstant.h"
#include "field/terrain/FieldTile.h"

namespace jqv::field {

namespace {

constexpr float kEraseFadeOut = 0.25f;
constexpr float kShowFadeIn = 0.1f;
constexpr float kBaseLift = 4.0f;

} // namespace

MoveMarker* MoveMarker::create()
{
    auto* pMarker = new MoveMarker;
    if (pMarker->init()) {
        pMarker->setScale(kScale);
    }
    return engine::finishCreate(pMarker, true);
}

Marker* MoveMarker::getMarkerByType(MarkerType type)
{
    engine::RefPtr<Marker>& pSlot = m_markers.at(static_cast<std::size_t>(type));
    if (!pSlot) {
        pSlot = Marker::create(type);
        pSlot->initialize();
        addChild(pSlot.get());
    }
    return pSlot.get();
}

void MoveMarker::putOn(const FieldTile& tile, MarkerType type)
{
    Marker* pMarker = getMarkerByType(type);
    pMarker->show(kShowFadeIn);
    // When the same kind is used again it must not be hidden here, as that would cancel the
    // fade-in just started.
    if (m_pCurrent && m_pCurrent.get() != pMarker) {
        m_pCurrent->hide(0.0f);
    }
    const float lift = kBaseLift - FieldConstant::kTileSideHeight + tile.getScreenHeight();
    setPosition(tile.getPosition() + engine::Vec2(0.0f, lift));
    // Saturating, so that a depth order from the map near the int limit cannot overflow the + 1.
    setLocalZOrder(FieldConstant::depthToInt(tile.getDepthPriority()) + 1);
    setPositionZ(tile.getTopZ() + FieldConstant::depthToZ(1));
    m_coord = tile.getCoord();
    m_pCurrent = pMarker;
}

void MoveMarker::erase()
{
    // The check keeps a repeated erase from restarting a fade-out that is already running.
    if (m_pCurrent && m_pCurrent->isShowing()) {
        m_pCurrent->hide(kEraseFadeOut);
    }
}

} // namespace jqv::field
