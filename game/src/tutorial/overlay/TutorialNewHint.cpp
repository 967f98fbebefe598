/*
 * Builds one small node for each entry of the letter table, with a bright label in front of a
 * dark, offset one, and moves them with engine actions. init tags each letter with its index and
 * both animations find the letters by that tag, so start and close need a hint whose init
 * succeeded. start runs a bounce that schedules its own next round, while close swaps it for a
 * fade that ends with the node leaving its parent. Both animations first stop what runs on the
 * hint and its letters, so a bounce and a fade never overlap.
 */
#include "tutorial/overlay/TutorialNewHint.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/text/TextLabel.h"

#include <array>

namespace jqv {

namespace {

// The space belongs to the last entry and sets the mark apart from the W, as the entries are
// placed at equal steps.
constexpr std::array<const char*, 4> kLetters = {"N", "E", "W", " !"};
constexpr float kFontSize = 24.0F;
constexpr float kLetterGap = 17.0F;
constexpr float kEaseRate = 0.25F;
constexpr float kFadeSeconds = 0.5F;

engine::TextLabel* letterLabel(const char* pText, const engine::Color3B& colour, const engine::Vec2& position)
{
    engine::TextLabel* pLabel = engine::TextLabel::create(pText, "Arial", kFontSize);
    if (pLabel) {
        pLabel->setColor(colour);
        // With the anchor at the left edge, kLetterGap is the distance between the starts of two
        // letters; the third one starts at 2 * 17 = 34.
        pLabel->setAnchorPoint(engine::Vec2(0.0F, 0.5F));
        pLabel->setPosition(position);
    }
    return pLabel;
}

} // namespace

TutorialNewHint* TutorialNewHint::create()
{
    auto* pHint = new TutorialNewHint();
    return engine::finishCreate(pHint, pHint->init());
}

bool TutorialNewHint::init()
{
    if (!Node::init()) {
        return false;
    }
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        engine::Node* pLetter = engine::Node::create();
        engine::TextLabel* pFront = letterLabel(kLetters[i], engine::Color3B(246, 246, 85), engine::Vec2());
        engine::TextLabel* pShadow =
            letterLabel(kLetters[i], engine::Color3B(25, 25, 25), engine::Vec2(2, -2));
        if (!pLetter || !pFront || !pShadow) {
            return false;
        }
        pShadow->setOpacity(175);
        pLetter->addChild(pFront, 5, kFrontLabelTag);
        pLetter->addChild(pShadow, 4, kShadowLabelTag);
        pLetter->setScaleX(1.0F);
        // A letter is flat until its first bounce scales it up, so nothing is seen before start.
        pLetter->setScaleY(0.0F);
        pLetter->setPositionX(kLetterGap * static_cast<float>(i));
        addChild(pLetter, 0, static_cast<int>(i));
    }
    return true;
}

void TutorialNewHint::start()
{
    refreshAnimation();
}

void TutorialNewHint::close()
{
    // Set before the fade, so that isClosing tells a fading hint, still a child of its layer, from
    // a live one.
    m_closing = true;
    fadeOutAnimation();
}

void TutorialNewHint::refreshAnimation()
{
    // Drops the pending repeat, so a second start does not leave two rounds scheduled.
    stopAllActions();
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        engine::Node* pLetter = getChildByTag(static_cast<int>(i));
        pLetter->stopAllActions();
        auto* pUp = engine::Ease::create(engine::EaseKind::In,
                                         engine::MoveBy::create(0.25F, engine::Vec2(0, 25)), kEaseRate);
        auto* pDown = engine::Ease::create(engine::EaseKind::Out,
                                           engine::MoveBy::create(0.25F, engine::Vec2(0, -25)), kEaseRate);
        // Letter i waits i * 0.05 s and then moves for 0.25 + 0.1 + 0.25 + 0.05 + 0.05 = 0.7 s, so
        // the last one rests after 0.85 s. The repeat time must stay above that: a round cut short
        // between the moves up and down would leave the letter off its line.
        pLetter->runAction(engine::Sequence::create(
            {engine::Delay::create(0.05F * static_cast<float>(i)),
             engine::Spawn::create({pUp, engine::ScaleTo::create(0.2F, 0.9F, 1.1F)}),
             engine::ScaleTo::create(0.1F, 1.0F),
             engine::Spawn::create({pDown, engine::ScaleTo::create(0.2F, 0.9F, 1.1F)}),
             engine::ScaleTo::create(0.05F, 1.25F, 0.75F), engine::ScaleTo::create(0.05F, 1.0F)}));
    }
    runAction(engine::Sequence::create(
        {engine::Delay::create(kRepeatSeconds),
         engine::Call::create(engine::weakCallback(this, &TutorialNewHint::refreshAnimation))}));
}

void TutorialNewHint::fadeOutAnimation()
{
    stopAllActions();
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        engine::Node* pLetter = getChildByTag(static_cast<int>(i));
        pLetter->stopAllActions();
        for (engine::Node* pLabel : pLetter->getChildren()) {
            pLabel->runAction(engine::FadeTo::create(kFadeSeconds, 0));
        }
    }
    // The wait equals the fade time, so the node is removed only when the labels have reached
    // opacity 0.
    runAction(engine::Sequence::create(
        {engine::Delay::create(kFadeSeconds),
         engine::Call::create(engine::weakCallback(this, &TutorialNewHint::onFadedOut))}));
}

void TutorialNewHint::onFadedOut()
{
    removeFromParent(true);
}

} // namespace jqv
