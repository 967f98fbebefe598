/*
 * Shows a kill count from a layout file and lets it pulse with two glows. setKillCount stores the
 * number and hides the counter; showKillCount brings it back, measured afresh, unless the count is
 * zero. The first successful show also builds the glows and starts three endless loops, one on the
 * group and one on each glow. These loops have the same length, which keeps them in step. Hiding
 * works through the window's visibility and the widget's size, and leaves the loops alone.
 */
#include "character/widget/EnemyKillCount.h"

#include "base/logging/Log.h"
#include "gui/Anchor.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace jqv {

namespace {

constexpr int kOuterEffectZOrder = 1;
constexpr int kInnerEffectZOrder = 2;
constexpr float kStepSeconds = 0.15f;
constexpr float kRestSeconds = 2.0f;
constexpr float kFirstScale = 1.1f;
constexpr float kPeakScale = 1.2f;
constexpr float kInnerShrinkScale = 0.6f;
constexpr float kOuterGrowScale = 2.15f;

// Twice up to 1.1 and 1.2, back at once, then the rest.
engine::IntervalAction* groupPulse()
{
    std::vector<engine::FiniteTimeAction*> steps;
    for (int beat = 0; beat < 2; ++beat) {
        steps.push_back(engine::ScaleTo::create(kStepSeconds, kFirstScale));
        steps.push_back(engine::ScaleTo::create(kStepSeconds, kPeakScale));
        // With no duration the scale jumps straight back, so the second beat starts from 1 like
        // the first.
        steps.push_back(engine::ScaleTo::create(0.0f, 1.0f));
    }
    // One round lasts 2 * (0.15 + 0.15) + 2.0 = 2.6 seconds. effectPulse must add up to the same
    // time, or the glows would drift away from the number.
    steps.push_back(engine::Delay::create(kRestSeconds));
    return engine::Sequence::create(steps);
}

// Twice a flash that swells to 1.2 and fades while it goes to `endScale`, then the rest. The glow
// comes out of hiding at its first beat.
engine::IntervalAction* effectPulse(float endScale)
{
    std::vector<engine::FiniteTimeAction*> steps{engine::Show::create()};
    for (int beat = 0; beat < 2; ++beat) {
        // Fade and scale run side by side, so a beat takes 0.15 seconds up and 0.15 down, not
        // twice that.
        steps.push_back(engine::Spawn::create(
            {engine::FadeTo::create(kStepSeconds, 255), engine::ScaleTo::create(kStepSeconds, kPeakScale)}));
        steps.push_back(engine::Spawn::create(
            {engine::FadeTo::create(kStepSeconds, 0), engine::ScaleTo::create(kStepSeconds, endScale)}));
        // The glow has faded to 0 by now, so its jump back to scale 1 is not seen.
        steps.push_back(engine::ScaleTo::create(0.0f, 1.0f));
    }
    steps.push_back(engine::Delay::create(kRestSeconds));
    return engine::Sequence::create(steps);
}

void showOpaque(engine::Node* pNode)
{
    pNode->setVisible(true);
    pNode->setOpacity(255);
}

} // namespace

EnemyKillCount* EnemyKillCount::create(unsigned int /*count*/)
{
    auto* pWidget = new EnemyKillCount();
    return engine::finishCreate(pWidget, pWidget->init());
}

bool EnemyKillCount::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pWindow = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pWindow) {
        log::push(log::Character, log::Error, "enemykillcountwindow not exist file . %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pWindow);
    m_pWindow->setAnchor(gui::Anchor::kCenter);
    setAnchorPoint(m_pWindow->getAnchorPoint());
    m_pLabel = m_pWindow->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelCount");
    m_pGroup = m_pWindow->findChildComponentByName<gui::Group>("groupContent");
    // Later methods use both pointers without a check, so a layout lacking either one fails here.
    if (!m_pLabel || !m_pGroup) {
        log::push(log::Character, log::Error, "Failed to get component [enemykillcount].");
        return false;
    }
    m_pGroup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pGroup->setAnchor(gui::Anchor::kCenter);
    return true;
}

void EnemyKillCount::setKillCount(unsigned int count)
{
    // The label counts in int; a larger count from the server shows as the largest it can.
    m_pLabel->setNumber(static_cast<int>(std::min<unsigned int>(count, std::numeric_limits<int>::max())),
                        true);
    // The full count is kept, not the clamped one, for getKillCount and the zero test in
    // showKillCount.
    m_count = count;
    hideKillCount();
}

void EnemyKillCount::hideKillCount()
{
    m_pWindow->setVisible(false);
    // With no size the hidden counter takes up no room when widgets are aligned.
    setContentSize(engine::Size());
    updateAlignmentRecursive();
}

void EnemyKillCount::showKillCount()
{
    if (m_count == 0) {
        hideKillCount();
        return;
    }
    m_pWindow->setVisible(true);
    // The group is laid out before its size is read, because a new number can change its width.
    m_pGroup->setupAlign();
    setContentSize(m_pGroup->getContentSize());
    m_pWindow->applyToTransformFromAnchorRecursive();
    updateAlignmentRecursive();
    // Starting the loops again on each show would stack a second set of actions on the same nodes.
    if (!m_pulsing) {
        startPulse();
    }
}

void EnemyKillCount::startPulse()
{
    // The group has to be visible and opaque before makeEffects takes its picture.
    for (engine::Node* pNode : std::vector<engine::Node*>{m_pWindow, m_pGroup, m_pLabel, this}) {
        showOpaque(pNode);
    }
    // m_pulsing stays false on failure, so the next showKillCount tries again.
    if (!makeEffects()) {
        return;
    }
    m_pGroup->runAction(engine::RepeatForever::create(groupPulse()));
    m_pInnerEffect->runAction(engine::RepeatForever::create(effectPulse(kInnerShrinkScale)));
    m_pOuterEffect->runAction(engine::RepeatForever::create(effectPulse(kOuterGrowScale)));
    m_pulsing = true;
}

bool EnemyKillCount::makeEffects()
{
    // Each glow is made only if missing: when the inner one fails, a retry keeps the outer one and
    // does not add it twice.
    if (!m_pOuterEffect) {
        m_pOuterEffect = makeEffect();
        if (!m_pOuterEffect) {
            log::push(log::Character, log::Error, "Failed to create KillCount Outer Effect.");
            return false;
        }
        m_pWindow->addChild(m_pOuterEffect.get(), kOuterEffectZOrder);
    }
    if (!m_pInnerEffect) {
        m_pInnerEffect = makeEffect();
        if (!m_pInnerEffect) {
            log::push(log::Character, log::Error, "Failed to create KillCount Inner Effect.");
            return false;
        }
        m_pWindow->addChild(m_pInnerEffect.get(), kInnerEffectZOrder);
    }
    return true;
}

// A snapshot of the counter's group in a square of its larger side, drawn additively over it.
RenderSprite* EnemyKillCount::makeEffect() const
{
    const engine::Size groupSize = m_pGroup->getContentSize();
    // A group of 120x40 gives a square of 120x120.
    const float side = std::max(groupSize.width, groupSize.height);
    RenderSprite* pEffect = RenderSprite::create(m_pGroup, engine::Size(side, side), engine::Mat4());
    if (!pEffect) {
        return nullptr;
    }
    pEffect->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pEffect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The glow is a sibling of the group in the window, so the group's position places it right
    // over the number.
    pEffect->setPosition(m_pGroup->getPosition());
    pEffect->setOpacity(255);
    pEffect->setScale(1.0f);
    // It stays hidden until the Show step of effectPulse.
    pEffect->setVisible(false);
    return pEffect;
}

} // namespace jqv
