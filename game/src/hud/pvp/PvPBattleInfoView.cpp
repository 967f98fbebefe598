/*
 * Shows a PvP point total and a winning streak from a layout file and animates both to new values.
 * setInfo only stores the targets; startAnimation then compares them with the current values and
 * starts what differs. The points are counted up or down by the per-frame update, while the streak
 * number changes at once and is presented with engine actions.
 */
#include "hud/pvp/PvPBattleInfoView.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "hud/pvp/PvPPointView.h"
#include "hud/pvp/PvPWinningStreakCountView.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/gfx/BlendFunc.h"

namespace jqv {

namespace {

constexpr int kFewestGlowingStreak = 2;
constexpr float kShowHideSeconds = 0.2F;
constexpr float kStreakFadeOutSeconds = 0.5F;
constexpr float kStreakFadeInSeconds = 0.3F;
constexpr float kGlowScaleSeconds = 0.4F;
constexpr float kGlowScale = 1.15F;
constexpr float kGlowEaseRate = 0.25F;
constexpr float kGlowFadeSeconds = 0.5F;

void logLayoutFailure()
{
    log::push(log::Hud, log::Error, "Failed to load [pvp battle info view] file. %s",
              PvPBattleInfoView::kLayoutFile);
}

} // namespace

PvPBattleInfoView* PvPBattleInfoView::create(int point, int streak)
{
    auto* pView = new PvPBattleInfoView();
    return engine::finishCreate(pView, pView->init(point, streak));
}

// Returns false when the layout, one of its two groups or a child view is missing. The animation
// methods use both child pointers unchecked, so they need an init that succeeded.
bool PvPBattleInfoView::init(int point, int streak)
{
    if (!gui::Component::init()) {
        return false;
    }
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!pLayout) {
        logLayoutFailure();
        return false;
    }
    addChildComponent(pLayout);
    setContentSize(pLayout->getContentSize());
    setAnchor(pLayout->getAnchor());
    setAnchorPoint(pLayout->getAnchorPoint());
    auto* pGroupPoint = pLayout->findChildComponentByName<gui::Group>("groupPointView");
    auto* pGroupStreak = pLayout->findChildComponentByName<gui::Group>("groupWinningStreakCountView");
    if (!pGroupPoint || !pGroupStreak) {
        log::push(log::Hud, log::Error, "Failed to get component [pvp battle info view].");
        return false;
    }
    m_pPointView = PvPPointView::create(point);
    m_pWinningStreakCountView = PvPWinningStreakCountView::create(streak);
    if (!m_pPointView || !m_pWinningStreakCountView) {
        return false;
    }
    pGroupPoint->addChildComponent(m_pPointView);
    pGroupStreak->addChildComponent(m_pWinningStreakCountView);
    // Current and target values start equal, so startAnimation does nothing until setInfo brings a
    // different value.
    m_point = m_targetPoint = point;
    m_streak = m_targetStreak = streak;
    return true;
}

void PvPBattleInfoView::onEnter()
{
    gui::Component::onEnter();
    // The elapsed time survives onExit, so a count interrupted there resumes where it stopped.
    if (m_countingPoint) {
        scheduleUpdate();
    }
}

void PvPBattleInfoView::onExit()
{
    unscheduleUpdate();
    gui::Component::onExit();
}

void PvPBattleInfoView::update(float dt)
{
    updateActionPoint(dt);
}

void PvPBattleInfoView::setInfo(int point, int streak)
{
    m_targetPoint = point;
    m_targetStreak = streak;
}

void PvPBattleInfoView::startAnimation()
{
    runActionPoint();
    runActionWinningStreakCount();
}

void PvPBattleInfoView::show()
{
    if (isVisible()) {
        // Hiding changes the opacity and not the visible flag, so show still gets past its check
        // after a hide. Stopping the running actions keeps an opposite fade from working on the
        // same opacity.
        stopAllActions();
        runAction(engine::FadeTo::create(kShowHideSeconds, 255));
    }
}

void PvPBattleInfoView::hide()
{
    if (isVisible()) {
        stopAllActions();
        runAction(engine::FadeTo::create(kShowHideSeconds, 0));
    }
}

void PvPBattleInfoView::runActionPoint()
{
    if (m_point == m_targetPoint) {
        return;
    }
    m_pointTime = 0.0F;
    m_countingPoint = true;
    scheduleUpdate();
}

void PvPBattleInfoView::updateActionPoint(float dt)
{
    if (!m_countingPoint) {
        return;
    }
    m_pointTime += dt;
    if (m_pointTime < kPointCountSeconds) {
        // m_point keeps the starting value during the count: from 1000 to 1600, 0.6 s of the 1.2 s
        // shows 1300. The cast drops any fraction.
        const float shown = static_cast<float>(m_point) +
                            static_cast<float>(m_targetPoint - m_point) * m_pointTime / kPointCountSeconds;
        m_pPointView->setPoint(static_cast<int>(shown));
        return;
    }
    // The integer target is set directly, so neither float rounding nor a long last frame leaves
    // the display beside it.
    m_point = m_targetPoint;
    m_pointTime = 0.0F;
    m_countingPoint = false;
    unscheduleUpdate();
    m_pPointView->setPoint(m_targetPoint);
}

void PvPBattleInfoView::runActionWinningStreakCount()
{
    if (m_targetStreak == m_streak) {
        return;
    }
    // Unlike the points, the streak is taken over before its animation, so a repeated
    // startAnimation with the same target does nothing.
    m_streak = m_targetStreak;
    m_pWinningStreakCountView->setCount(m_streak);
    // A change from 1 to 2 or from 3 to 2 glows; one from 2 to 1 fades the view out unless it is
    // already transparent.
    if (m_streak < kFewestGlowingStreak) {
        if (m_pWinningStreakCountView->getOpacity() != 0) {
            m_pWinningStreakCountView->runAction(engine::FadeOut::create(kStreakFadeOutSeconds));
        }
        return;
    }
    glowWinningStreakCount();
}

void PvPBattleInfoView::glowWinningStreakCount()
{
    PvPWinningStreakCountView* pView = m_pWinningStreakCountView;
    const engine::Size size = pView->getContentSize();
    // Rendered after setCount, so the glowing copy carries the new number while the view itself
    // keeps its scale.
    engine::RefPtr<RenderSprite> pSnapshot = RenderSprite::create(pView, size, engine::Mat4());
    if (!pSnapshot) {
        return;
    }
    pSnapshot->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pSnapshot->setPosition(engine::Vec2(size.width / 2.0F, size.height / 2.0F));
    pView->addChild(pSnapshot.get());
    auto glow = [pSnapshot]() {
        auto* pScale = engine::Ease::create(
            engine::EaseKind::In, engine::ScaleTo::create(kGlowScaleSeconds, kGlowScale), kGlowEaseRate);
        auto* pRemove = engine::Call::create([pSnapshot]() { pSnapshot->removeFromParent(); });
        // Scaling and fading run together, so the copy is removed after the longer of the two, 0.5
        // s.
        pSnapshot->runAction(engine::Sequence::create(
            {engine::Spawn::create({pScale, engine::FadeOut::create(kGlowFadeSeconds)}), pRemove}));
    };
    // A transparent view fades in for 0.3 s first and glows after that.
    if (pView->getOpacity() == 0) {
        pView->runAction(engine::Sequence::create(
            {engine::FadeIn::create(kStreakFadeInSeconds), engine::Call::create(glow)}));
    } else {
        glow();
    }
}

} // namespace jqv
