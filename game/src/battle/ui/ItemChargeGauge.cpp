/*
 * Draws the charge as the vertical scale of a mask, which is also where the shown rate is read
 * back from.
 */
#include "battle/ui/ItemChargeGauge.h"

#include "gui/SolidColorRectangle.h"

#include <algorithm>

namespace jqv {

ItemChargeGauge* ItemChargeGauge::create(const engine::Size& size)
{
    auto* pGauge = new ItemChargeGauge();
    return engine::finishCreate(pGauge, pGauge->init(size));
}

bool ItemChargeGauge::init(const engine::Size& size)
{
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(size);
    setTouchEnabled(false);
    setVisible(false);
    m_pMask = gui::SolidColorRectangle::create(0, 0, 0, kMaskAlpha, size);
    if (!m_pMask) {
        return false;
    }
    // Anchored at its upper edge, the mask keeps that edge in place while it scales.
    m_pMask->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    m_pMask->setPositionY(size.height * 0.5f);
    addChild(m_pMask.get());
    return true;
}

void ItemChargeGauge::setChargeRate(float rate, bool ready)
{
    m_targetRate = std::clamp(rate, 0.0f, 1.0f);
    float shown = 1.0f - m_pMask->getScaleY();
    // From an uncharged 0 towards 1, the shown rate goes to 0.1, then 0.19.
    shown += (m_targetRate - shown) * kEase;
    m_pMask->setScaleY(1.0f - shown);
    m_pMask->setVisible(!ready);
}

} // namespace jqv
