/*
 * Runs a small badge through pop-up, bounce and shrink animations. The actions run on the badge,
 * while the icon's own visibility is the state that hide looks at. Each show or hide first stops
 * what the badge is doing, so the last call wins, and a callback at the end of the sequence starts
 * the next phase.
 */
#include "gui/NotifyUpdateIcon.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Image.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

namespace jqv::gui {

namespace {

constexpr float kBounceRate = 2.5f;

// The two scales go opposite ways, wide and low or narrow and tall; with the anchor at the bottom
// centre the badge deforms against its standing point.
engine::Ease* bounceStep(float duration, float scaleX, float scaleY)
{
    return engine::Ease::create(engine::EaseKind::InOut, engine::ScaleTo::create(duration, scaleX, scaleY),
                                kBounceRate);
}

} // namespace

NotifyUpdateIcon::NotifyUpdateIcon() = default;

NotifyUpdateIcon::~NotifyUpdateIcon() = default;

NotifyUpdateIcon* NotifyUpdateIcon::create()
{
    auto* pIcon = new NotifyUpdateIcon();
    return engine::finishCreate(pIcon, pIcon->init());
}

bool NotifyUpdateIcon::init()
{
    if (!Component::init()) {
        return false;
    }
    // A missing picture does not fail init: the icon then lives without a badge, and show and hide
    // check for that.
    m_pBadge = cc_make_shared(Image::create(kBadgePath));
    if (m_pBadge) {
        m_pBadge->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        m_pBadge->setVisible(false);
        addChildComponent(m_pBadge.get());
    }
    return true;
}

void NotifyUpdateIcon::show()
{
    setVisible(true);
    if (!m_pBadge) {
        return;
    }
    // Also cancels a pending hide, whose callback would otherwise make the icon invisible again.
    m_pBadge->stopAllActions();
    m_pBadge->setScale(0.0f);
    // The icon stays alive until the pop-up has finished.
    m_pBadge->runAction(engine::Sequence::create({
        engine::Show::create(),
        engine::Ease::create(engine::EaseKind::SineIn, engine::ScaleTo::create(0.17f, 1.4f)),
        engine::Ease::create(engine::EaseKind::SineInOut, engine::ScaleTo::create(0.15f, 1.0f)),
        engine::Call::create(engine::weakCallback(this, &NotifyUpdateIcon::onPlayCompleteShowAction)),
    }));
}

void NotifyUpdateIcon::onPlayCompleteShowAction()
{
    // A separate action because an endless repeat cannot be a step of a sequence. One round lasts
    // 2.4 seconds, 0.9 of them bouncing, and ends at scale 1, where the next begins.
    m_pBadge->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::Delay::create(0.5f),
        bounceStep(0.25f, 1.2f, 0.65f),
        bounceStep(0.25f, 0.875f, 1.125f),
        bounceStep(0.2f, 1.15f, 0.8f),
        bounceStep(0.2f, 1.0f, 1.0f),
        engine::Delay::create(1.0f),
    })));
}

void NotifyUpdateIcon::hide(float delay)
{
    if (!m_pBadge) {
        // Without a badge there is nothing to animate, so the delay is not waited for.
        setVisible(false);
        return;
    }
    m_pBadge->stopAllActions();
    if (!isVisible()) {
        return;
    }
    // The bounce has already stopped, so during the delay the badge keeps the scale it had. A
    // delay of 2 hides the icon after 2.15 seconds.
    m_pBadge->runAction(engine::Sequence::create({
        engine::Delay::create(delay),
        engine::ScaleTo::create(0.15f, 0.0f),
        engine::Hide::create(),
        engine::Call::create(engine::weakCallback(this, &NotifyUpdateIcon::onPlayCompleteHideAction)),
    }));
}

void NotifyUpdateIcon::onPlayCompleteHideAction()
{
    setVisible(false);
}

} // namespace jqv::gui
