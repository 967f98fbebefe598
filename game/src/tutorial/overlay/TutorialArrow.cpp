/*
 * Builds a tutorial arrow and drives it through chained actions. The container holds the normal
 * and the pressed picture, while the caption is a separate child with actions of its own. Entering
 * the scene or calling start plays the fade-in, whose last step begins the pointing loop; each
 * round ends in a callback that starts the next. Closing replaces the loop with a fade-out that
 * removes the node. These phases go through resetAnimation first, except the loop's first round,
 * which follows straight on the fade-in. Meanwhile update moves the whole node after its target,
 * independently of the container's bounce.
 */
#include "tutorial/overlay/TutorialArrow.h"

#include "sprite/Sprite.h"
#include "tutorial/overlay/TutorialPictures.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"
#include "engine/loop/Director.h"

#include <array>
#include <cmath>

namespace jqv {

namespace {

constexpr const char* kArrowPicture = "gui/tutorial/tutorial_parts01.png";
constexpr const char* kPressedPicture = "gui/tutorial/tutorial_parts02.png";
// Above the caption, which is added at z 0.
constexpr int kPicturesZ = 5;
constexpr float kPictureScale = 0.9F;
// The screen width at which the arrow has its plain size.
constexpr float kScreenUnit = 720.0F;
constexpr float kCaptionLag = 0.15F;
constexpr float kPi = 3.1415927F;

// Labels 3 and 4 share a picture, as do 9 and 10. A label outside 0 to 12 gives null, which makes
// initCaption and so the whole creation fail.
const char* captionPicture(int label)
{
    static constexpr std::array<const char*, 13> kPictures = {
        "gui/tutorial/tutorial_font01.png", "gui/tutorial/tutorial_font02.png",
        "gui/tutorial/tutorial_font03.png", "gui/tutorial/tutorial_font04.png",
        "gui/tutorial/tutorial_font04.png", "gui/tutorial/tutorial_font05.png",
        "gui/tutorial/tutorial_font06.png", "gui/tutorial/tutorial_font07.png",
        "gui/tutorial/tutorial_font08.png", "gui/tutorial/tutorial_font09.png",
        "gui/tutorial/tutorial_font09.png", "gui/tutorial/tutorial_font10.png",
        "gui/tutorial/tutorial_font11.png"};
    return label >= 0 && label < static_cast<int>(kPictures.size())
               ? kPictures[static_cast<std::size_t>(label)]
               : nullptr;
}

// Degrees for the pictures; radians() feeds the same angle to the caption placement and the push.
// An unknown direction counts as down.
float rotationOf(int direction)
{
    switch (direction) {
    case TutorialArrow::kDirectionUp:
        return 180.0F;
    case TutorialArrow::kDirectionLeft:
        return 270.0F;
    case TutorialArrow::kDirectionRight:
        return 90.0F;
    default:
        return 0.0F;
    }
}

// The bounce in: a push along the arrow with a squash, the way back, and a short wobble.
std::vector<engine::FiniteTimeAction*> bounceIn(const engine::Vec2& push)
{
    // The squash takes 0.2 s inside the 0.3 s push, so the whole bounce lasts 0.3 + 0.3 + 0.1 =
    // 0.7 s. The actions are made anew on each call because the container and the caption each run
    // their own set.
    auto* pPushOut = engine::Ease::create(engine::EaseKind::BackOut, engine::MoveBy::create(0.3F, push));
    auto* pSquash = engine::Sequence::create(
        {engine::ScaleTo::create(0.1F, 0.15F, 1.25F), engine::ScaleTo::create(0.1F, 1.0F)});
    // The opposite move brings the node back to where the push began.
    auto* pBack = engine::Ease::create(engine::EaseKind::BackIn, engine::MoveBy::create(0.3F, -push));
    auto* pWobble = engine::Sequence::create(
        {engine::ScaleTo::create(0.05F, 1.1F, 0.8F), engine::ScaleTo::create(0.05F, 1.0F)});
    return {engine::Spawn::create({pPushOut, pSquash}), pBack, pWobble};
}

} // namespace

TutorialArrow* TutorialArrow::create(float delay, int direction, int label, engine::Node* pTarget,
                                     const engine::Vec2& offset)
{
    auto* pArrow = new TutorialArrow();
    return engine::finishCreate(pArrow, pArrow->init(delay, direction, label, pTarget, offset));
}

bool TutorialArrow::init(float delay, int direction, int label, engine::Node* pTarget,
                         const engine::Vec2& offset)
{
    if (!Node::init()) {
        return false;
    }
    // Set before initCaption, which reads it through radians().
    m_rotation = rotationOf(direction);
    m_pContainer = engine::Node::create();
    // Lets the fade-out of the container reach both pictures.
    m_pContainer->setCascadeOpacityEnabled(true);
    addChild(m_pContainer, kPicturesZ, kContainerTag);
    m_pArrow = TutorialPictures::create(kArrowPicture);
    m_pPressed = TutorialPictures::create(kPressedPicture);
    if (!m_pArrow || !m_pPressed) {
        return false;
    }
    for (engine::Sprite* pPicture : {m_pArrow, m_pPressed}) {
        pPicture->setRotation(m_rotation);
        pPicture->setScale(kPictureScale);
        m_pContainer->addChild(pPicture);
    }
    m_pPressed->setVisible(false);
    if (label != kLabelNone && !initCaption(label)) {
        return false;
    }
    m_delay = delay;
    m_offset = offset;
    setTraceTarget(pTarget);
    // Must be known before setScale, which multiplies by it: a 1080-wide screen gives 1.5.
    m_sizeFactor = engine::Director::getInstance().getWinSize().width / kScreenUnit;
    setScale(1.0F);
    return true;
}

bool TutorialArrow::initCaption(int label)
{
    const char* pPath = captionPicture(label);
    m_pCaption = pPath ? TutorialPictures::create(pPath) : nullptr;
    if (!m_pCaption) {
        return false;
    }
    // Hidden until the fade-in scales it up. resetAnimation computes the position anew before
    // that.
    m_pCaption->setScale(0.0F);
    const float r = radians();
    const float a = m_pArrow->getContentSize().height;
    const float y = m_pArrow->getPositionY();
    const engine::Size& caption = m_pCaption->getContentSize();
    m_pCaption->setPosition(15.0F * std::cos(r) + (a / 2 - caption.width / 2 - 10.0F) * std::sin(r),
                            (y - a / 2 - caption.height / 2 - 10.0F) * std::cos(r) - 15.0F * std::sin(r));
    // These captions sit off centre: an anchor of 0.75 puts three quarters of the picture to the
    // left of its position, and 0.15 puts most of it to the right.
    if (label == 2 || label == 3 || label == 9) {
        m_pCaption->setAnchorPoint(engine::Vec2(0.75F, 0.5F));
    } else if (label == 4 || label == 11) {
        m_pCaption->setAnchorPoint(engine::Vec2(0.15F, 0.5F));
    }
    addChild(m_pCaption, 0);
    return true;
}

float TutorialArrow::radians() const
{
    return m_rotation * kPi / 180.0F;
}

void TutorialArrow::setTraceTarget(engine::Node* pTarget)
{
    m_pTraceTarget = pTarget;
}

// Takes effect at once even without a target: changing the offset from (10, 0) to (30, 0) moves
// the arrow 20 to the right. With a target, update then steers by the new offset.
void TutorialArrow::setOffset(const engine::Vec2& offset)
{
    setPosition(getPosition() + (offset - m_offset));
    m_offset = offset;
}

// The node's real scale includes the screen factor, so 0.75 on a 1080-wide screen becomes 1.125,
// and update scales the offset by that product.
void TutorialArrow::setScale(float scale)
{
    Node::setScale(scale * m_sizeFactor);
}

// May follow an onEnter that has already begun the fade-in: the reset inside restarts it, delay
// included, instead of stacking a second one.
void TutorialArrow::start()
{
    m_closing = false;
    fadeInAnimation();
}

// The flag stops update from following the target while the arrow fades; the node stays in the
// tree until the fade-out's last step.
void TutorialArrow::close()
{
    m_closing = true;
    fadeOutAnimation();
}

void TutorialArrow::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
    fadeInAnimation();
}

void TutorialArrow::onExit()
{
    // Gives up the reference to the target, so an arrow that enters again stays put until
    // setTraceTarget is called.
    m_pTraceTarget = nullptr;
    unscheduleUpdate();
    Node::onExit();
}

void TutorialArrow::update(float /*dt*/)
{
    if (m_closing || !m_pTraceTarget || !getParent()) {
        return;
    }
    const engine::Vec2 world = m_pTraceTarget->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 desired = getParent()->convertToNodeSpace(world) + m_offset * getScale();
    // Covers half of the remaining distance per call, whatever the frame time: 100 units away
    // becomes 50, then 25. The arrow glides to its target instead of jumping.
    setPosition(getPosition() + (desired - getPosition()) * 0.5F);
}

// Returns to the resting pose from any point of an animation. Stopping the container's actions
// comes first, since an interrupted push would leave it displaced and squashed.
void TutorialArrow::resetAnimation()
{
    m_pContainer->stopAllActions();
    m_pContainer->setPosition(engine::Vec2());
    m_pContainer->setScale(1.0F);
    m_pArrow->setVisible(true);
    m_pPressed->setVisible(false);
    if (!m_pCaption) {
        return;
    }
    const float r = radians();
    const float a = m_pArrow->getContentSize().height;
    const float y = m_pArrow->getPositionY();
    const engine::Size& caption = m_pCaption->getContentSize();
    m_pCaption->setScale(1.0F);
    // Places the caption beyond the arrow's tail or tip according to the angle. With an arrow
    // height of 100, a caption of 60 by 20 and the picture at 0, down gives (15, -70) and right
    // gives about (-90, -20).
    m_pCaption->setPosition((m_pContainer->getPositionX() - a / 2 - caption.width / 2 - 10.0F) * std::sin(r) +
                                15.0F * std::cos(r),
                            (y - a / 2 - caption.height / 2 - 10.0F) * std::cos(r) - 20.0F * std::sin(r));
    m_pCaption->stopAllActions();
}

void TutorialArrow::fadeInAnimation()
{
    resetAnimation();
    // Keeps the pictures invisible during the delay; the squash is the first step to give them a
    // size.
    m_pContainer->setScale(0.0F);
    const float r = radians();
    // 25 units along the angle: down gives (0, 25) and right gives about (25, 0).
    const engine::Vec2 push(25.0F * std::sin(r), 25.0F * std::cos(r));
    std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(m_delay)};
    for (engine::FiniteTimeAction* pStep : bounceIn(push)) {
        steps.push_back(pStep);
    }
    // Starts the loop once the bounce is over, m_delay + 0.7 s after the fade-in began.
    steps.push_back(engine::Call::create(engine::weakCallback(this, &TutorialArrow::startAnimation)));
    m_pContainer->runAction(engine::Sequence::create(steps));
    if (m_pCaption) {
        m_pCaption->setScale(0.0F);
        std::vector<engine::FiniteTimeAction*> captionSteps{engine::Delay::create(m_delay + kCaptionLag)};
        for (engine::FiniteTimeAction* pStep : bounceIn(push)) {
            captionSteps.push_back(pStep);
        }
        m_pCaption->runAction(engine::Sequence::create(captionSteps));
    }
}

// One round of 0.75 + 0.1 + 0.1 + 0.25 = 1.2 s. The pressed picture appears at 0.75 s, as the
// container shrinks, and stays until the reset at the end of the round.
void TutorialArrow::startAnimation()
{
    m_pContainer->stopAllActions();
    m_pContainer->runAction(engine::Sequence::create(
        {engine::Delay::create(0.75F),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.1F, 0.9F),
              engine::Call::create(engine::weakCallback(this, &TutorialArrow::switchHintArrow))}),
         engine::ScaleTo::create(0.1F, 1.0F), engine::Delay::create(0.25F),
         engine::Call::create(engine::weakCallback(this, &TutorialArrow::onSingleAnimationFinish))}));
    // The caption's actions are not stopped here, because on the first round its bounce still has
    // 0.15 s to run. The 0.9 s delay keeps the two apart, and the pulse ends at 1.1 s, before the
    // round does.
    if (m_pCaption) {
        m_pCaption->runAction(
            engine::Sequence::create({engine::Delay::create(0.9F), engine::ScaleTo::create(0.1F, 1.05F),
                                      engine::ScaleTo::create(0.1F, 1.0F)}));
    }
}

void TutorialArrow::switchHintArrow()
{
    m_pArrow->setVisible(false);
    m_pPressed->setVisible(true);
}

// The reset brings the normal picture back before the next round. The loop lives only in this
// callback, so stopping the container's actions ends it.
void TutorialArrow::onSingleAnimationFinish()
{
    resetAnimation();
    startAnimation();
}

void TutorialArrow::fadeOutAnimation()
{
    resetAnimation();
    const engine::WeakRef<TutorialArrow> pWeak(this);
    m_pContainer->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeOut::create(0.1F), engine::ScaleTo::create(0.1F, 1.5F)}),
         engine::Call::create([pWeak] {
             // The locked reference keeps the arrow alive while it removes itself; if it is
             // already gone, nothing happens.
             if (const engine::RefPtr<TutorialArrow> pSelf = pWeak.lock()) {
                 pSelf->removeFromParent(true);
             }
         })}));
    // The caption is outside the container, so it needs a matching fade of its own.
    if (m_pCaption) {
        m_pCaption->runAction(
            engine::Spawn::create({engine::FadeOut::create(0.1F), engine::ScaleTo::create(0.1F, 1.5F)}));
    }
}

} // namespace jqv
