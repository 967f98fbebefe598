/*
 * Places the node at the origin on each update and sets the arrow on a circle around it, turned
 * towards the destination. `setDestination` only stores the two points, so a change shows at the
 * next update. The arrow is made on the first entry and kept for later ones.
 */
#include "character/navigation/Signpost.h"

#include <cmath>
#include <limits>

namespace jqv::quest {

namespace {

constexpr float kHalfPi = 1.57079632679f;
constexpr float kDegreesPerRadian = 57.29578f;

} // namespace

Signpost* Signpost::create()
{
    auto* pSignpost = new Signpost;
    return engine::finishCreate(pSignpost, pSignpost->init());
}

void Signpost::onEnter()
{
    Guide::onEnter();
    scheduleUpdate();
    setCascadeOpacityEnabled(true);
    if (m_pArrow != nullptr) {
        return;
    }
    m_pArrow = Sprite::create(getFileName(kSignpost));
    if (m_pArrow != nullptr) {
        m_pArrow->setScale(kArrowScale);
        m_pArrow->setAnchorPoint(engine::Vec2(0.5f, 0.05f));
        addChild(m_pArrow.get(), kArrowZOrder);
    }
}

void Signpost::setDestination(const engine::Vec2& origin, const engine::Vec2& destination)
{
    m_origin = origin;
    m_destination = destination;
}

void Signpost::update(float /*dt*/)
{
    const engine::Vec2 towards = m_destination - m_origin;
    // Coinciding points give no direction and would divide by zero below, so the last pose stays.
    if (towards.length() <= std::numeric_limits<float>::epsilon()) {
        return;
    }
    setPosition(m_origin);
    if (m_pArrow == nullptr || !isVisible()) {
        return;
    }
    const engine::Vec2 direction = towards * (1.0f / towards.length());
    // Straight down gives angle 0: the arrow is unrotated at (0, -220). To the right gives -90
    // degrees and (220, 0).
    const float angle = std::atan2(-direction.y, direction.x) - kHalfPi;
    m_pArrow->setRotation(angle * kDegreesPerRadian);
    m_pArrow->setPosition(engine::Vec2(-std::sin(angle), -std::cos(angle)) * kRadius);
}

} // namespace jqv::quest
