/*
 * Shared part of the gauges: a subclass supplies the picture, the angle and the rest, and this
 * code turns them into a LimitTimerGaugeView.
 */
#include "hud/timer/LimitTimerGaugeBase.h"

#include "gui/Anchor.h"
#include "hud/timer/LimitTimerGaugeView.h"

#include <algorithm>
#include <cmath>

namespace jqv {

// The rounding up keeps a sliver visible to the end: 1 second of 3600 is 0.1 degrees and gives 1.
// 45 of 60 gives 270; a rest above the play time is held at 360, a negative one at 0.
int LimitTimerGaugeBase::angleOf(std::int64_t rest, std::int64_t playTime)
{
    if (playTime <= 0) {
        return kFullAngle;
    }
    const float angle =
        std::ceil(static_cast<float>(rest) / static_cast<float>(playTime) * static_cast<float>(kFullAngle));
    return static_cast<int>(std::clamp(angle, 0.0f, static_cast<float>(kFullAngle)));
}

bool LimitTimerGaugeBase::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint({0.5f, 0.5f});
    setAnchor(static_cast<int>(gui::Anchor::kCenter));
    // These virtual calls reach the subclass because init runs after construction, not from the
    // constructor.
    m_pView = LimitTimerGaugeView::create(getResourcePath(), getTimerAngle());
    if (!m_pView) {
        return false;
    }
    m_pView->setAnchorPoint({0.0f, 0.0f});
    m_pView->setPosition(0.0f, 0.0f);
    setContentSize(m_pView->getContentSize());
    addChild(m_pView.get());
    return true;
}

void LimitTimerGaugeBase::update()
{
    const std::int64_t rest = getTimerRest();
    if (rest == m_shownRest) {
        return;
    }
    // LimitTimer reads this value back through getShownRest for its number.
    m_shownRest = rest;
    m_pView->setVisible(rest != 0);
    m_pView->setupAngle(getTimerAngle());
}

} // namespace jqv
