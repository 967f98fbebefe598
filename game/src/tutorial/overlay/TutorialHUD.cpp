/*
 * Runs a layer of tutorial arrows, hints and a dark mask with a hole. Arrows and hints are placed,
 * added and started here, then remain children of the layer until they are closed. The mask is
 * built transparent by setMaskInfo, moved by setMaskRect and faded in by update. Its pieces are
 * kept in a list as well as in the layer, so a piece can have left the layer and still be listed.
 * Entering and leaving the scene both drop the pieces, so a mask has to be set after the layer has
 * entered.
 */
#include "tutorial/overlay/TutorialHUD.h"

#include "gui/SolidColorRectangle.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialNewHint.h"

#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {

TutorialHUD* TutorialHUD::create(bool /*flag*/)
{
    auto* pLayer = new TutorialHUD();
    return engine::finishCreate(pLayer, pLayer->init());
}

// The side pieces span just the hole's height, so no two pieces overlap and darken twice. On a 720
// by 1280 screen, a hole from (100, 200) to (300, 500) gives a top of 720 by 780, a bottom of 720
// by 200, a left of 100 by 300 and a right of 420 by 300. The hole must lie within the screen, or
// sizes turn negative.
std::array<engine::Rect, 4> TutorialHUD::maskFrame(const engine::Size& screen, const engine::Rect& hole)
{
    const float holeHeight = hole.getMaxY() - hole.getMinY();
    return {engine::Rect(0, hole.getMaxY(), screen.width, screen.height - hole.getMaxY()),
            engine::Rect(0, 0, screen.width, hole.getMinY()),
            engine::Rect(0, hole.getMinY(), hole.getMinX(), holeHeight),
            engine::Rect(hole.getMaxX(), hole.getMinY(), screen.width - hole.getMaxX(), holeHeight)};
}

TutorialArrow* TutorialHUD::startTutorial(float delay, int direction, int label, const engine::Vec2& position,
                                          const engine::Vec2& offset, int tag)
{
    TutorialArrow* pArrow = TutorialArrow::create(delay, direction, label, nullptr, offset);
    if (pArrow) {
        // Without a target, update leaves the arrow alone, so the offset is added here once and
        // unscaled.
        pArrow->setPosition(position + offset);
    }
    return addArrow(pArrow, tag);
}

// No position is set here: the arrow's own update brings it to the target over the following
// frames.
TutorialArrow* TutorialHUD::startTutorial(float delay, int direction, int label, engine::Node* pTarget,
                                          const engine::Vec2& offset, int tag)
{
    return addArrow(TutorialArrow::create(delay, direction, label, pTarget, offset), tag);
}

// Accepts null, so both overloads can pass on a failed creation unchecked.
TutorialArrow* TutorialHUD::addArrow(TutorialArrow* pArrow, int tag)
{
    if (!pArrow) {
        return nullptr;
    }
    pArrow->setScale(kArrowScale);
    addChild(pArrow, kOverlayZ, tag);
    pArrow->start();
    return pArrow;
}

// Only begins the fade-out; the arrow takes itself out of the layer afterwards.
void TutorialHUD::endTutorial(TutorialArrow* pArrow)
{
    if (pArrow) {
        pArrow->close();
    }
}

TutorialNewHint* TutorialHUD::startNewHint(const engine::Vec2& position, const engine::Vec2& offset, int tag)
{
    TutorialNewHint* pHint = TutorialNewHint::create();
    if (!pHint) {
        return nullptr;
    }
    pHint->setPosition(position + offset);
    pHint->setTag(tag);
    addChild(pHint, kOverlayZ, tag);
    pHint->start();
    return pHint;
}

void TutorialHUD::endNewHint(TutorialNewHint* pHint)
{
    if (pHint) {
        pHint->close();
    }
}

void TutorialHUD::setMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha)
{
    m_targetAlpha = alpha;
    m_showMask = show;
    m_hole = hole;
    // The old pieces go first, so a repeated call does not stack masks; the new ones start again
    // from opacity 0.
    releasePieces();
    for (const engine::Rect& piece : maskFrame(engine::Director::getInstance().getWinSize(), hole)) {
        gui::SolidColorRectangle* pPiece = gui::SolidColorRectangle::create(0, 0, 0, 0, piece.size);
        if (!pPiece) {
            continue;
        }
        // Makes the position the piece's lower left corner, which is what maskFrame's origins
        // mean.
        pPiece->setAnchorPoint(engine::Vec2());
        pPiece->setPosition(piece.origin);
        // The pieces take touches from the start, even while still transparent, and leave the hole
        // open.
        pPiece->setTouchEnabled(true);
        addChildComponent(pPiece);
        m_maskPieces.emplace_back(pPiece);
    }
}

// Moves the present pieces without touching their opacity, so a running fade goes on. It relies on
// the list having maskFrame's order; with no pieces, only the stored hole changes.
void TutorialHUD::setMaskRect(const engine::Rect& hole)
{
    m_hole = hole;
    const std::array<engine::Rect, 4> frame = maskFrame(engine::Director::getInstance().getWinSize(), hole);
    for (std::size_t i = 0; i < m_maskPieces.size() && i < frame.size(); ++i) {
        m_maskPieces[i]->setPosition(frame[i].origin);
        m_maskPieces[i]->setContentSize(frame[i].size);
    }
}

void TutorialHUD::releasePieces()
{
    for (const engine::RefPtr<gui::SolidColorRectangle>& pPiece : m_maskPieces) {
        // update may already have taken the piece out of the layer while it stayed in the list.
        if (pPiece->getParent()) {
            removeChildComponent(pPiece.get());
        }
    }
    m_maskPieces.clear();
}

void TutorialHUD::onEnter()
{
    Window::onEnter();
    releasePieces();
    scheduleUpdate();
}

void TutorialHUD::onExit()
{
    unscheduleUpdate();
    releasePieces();
    Window::onExit();
}

void TutorialHUD::update(float dt)
{
    const float step = dt * kFadePerSecond;
    if (m_maskPieces.empty()) {
        return;
    }
    for (const engine::RefPtr<gui::SolidColorRectangle>& pPiece : m_maskPieces) {
        const float opacity = pPiece->getOpacity();
        if (m_showMask) {
            // The pieces start together at 0 and take equal steps, so the first one at the target
            // means that the others are there too.
            if (pPiece->getOpacity() == m_targetAlpha) {
                break;
            }
            // At 60 frames per second the step is 4.25, and the cast drops the fraction: 0 becomes
            // 4, then 8. The minimum stops the last step at the target.
            pPiece->setOpacity(static_cast<std::uint8_t>(std::min<float>(m_targetAlpha, opacity + step)));
        } else {
            if (pPiece->getOpacity() == 0) {
                break;
            }
            pPiece->setOpacity(static_cast<std::uint8_t>(std::max(0.0F, opacity - step)));
        }
    }
    if (m_showMask) {
        return;
    }
    // Fully transparent pieces leave the layer when the mask is off, so that they no longer take
    // touches.
    for (const engine::RefPtr<gui::SolidColorRectangle>& pPiece : m_maskPieces) {
        if (pPiece->getOpacity() == 0 && pPiece->getParent()) {
            removeChildComponent(pPiece.get());
        }
    }
}

} // namespace jqv
