/*
 * Keeps three tagged child parts, of which at most one is the current hint, and animates the
 * switch between them. A status change picks the tag to show, rolls that part in and sends the
 * others out, while the remaining seconds go to whichever number label the status selects. Parts
 * are looked up by tag on each use, so one that could not be created is skipped. Position is
 * handled apart from status, by easing towards a target on each call.
 */
#include "battle/ui/CharacterTapHint.h"

#include "battle/ui/pvp/PvPCountDownLabel.h"
#include "battle/ui/pvp/PvPStandByLabel.h"
#include "gui/Image.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"

namespace jqv {

namespace {

constexpr float kRoll = 30.0f;
constexpr float kEaseRate = 0.5f;
constexpr int kStandByStart = 25;
constexpr int kCountdownStart = 10;
// Serves as both the opacity and each colour channel at the low point of the blink.
constexpr std::uint8_t kDim = 175;

} // namespace

CharacterTapHint* CharacterTapHint::create()
{
    auto* pHint = new CharacterTapHint();
    return engine::finishCreate(pHint, pHint->init());
}

// Only the base class can make this fail; a part that cannot be created is left out. The parts
// start hidden to match the initial kHintNone, for which setStatus does nothing.
bool CharacterTapHint::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    if (battlePvP::PvPStandByLabel* pStandBy = battlePvP::PvPStandByLabel::create()) {
        pStandBy->setNumber(kStandByStart);
        addChildComponent(pStandBy, 0, kStandByTag);
    }
    if (battlePvP::PvPCountDownLabel* pCountdown = battlePvP::PvPCountDownLabel::create()) {
        pCountdown->setNumber(kCountdownStart);
        addChildComponent(pCountdown, 0, kCountdownTag);
    }
    if (gui::Image* pSign = gui::Image::create(kTapSignPath)) {
        addChildComponent(pSign, 0, kTapSignTag);
    }
    for (const int tag : {kStandByTag, kCountdownTag, kTapSignTag}) {
        if (engine::Node* pPart = getChildByTag(tag)) {
            pPart->setVisible(false);
        }
    }
    return true;
}

void CharacterTapHint::setStatus(HintStatus status)
{
    if (status == m_status) {
        return;
    }
    m_status = status;
    // Zero matches none of the tags, so kHintNone rolls out every part.
    const int shown = status == kHintStandBy      ? kStandByTag
                      : status == kHintCountdown  ? kCountdownTag
                      : status == kHintTapToStart ? kTapSignTag
                                                  : 0;
    for (const int tag : {kStandByTag, kCountdownTag, kTapSignTag}) {
        engine::Node* pPart = getChildByTag(tag);
        if (!pPart) {
            continue;
        }
        if (tag == shown) {
            rollIn(*pPart);
        } else {
            rollOut(*pPart);
        }
    }
    // Must follow the loop, because rollIn stops all actions on the part and would end the blink.
    if (engine::Node* pSign = shown == kTapSignTag ? getChildByTag(kTapSignTag) : nullptr) {
        blink(*pSign);
    }
}

// The part drops from 30 above its resting height while unfolding from zero height. Stopping the
// old actions also cancels a roll-out in progress, whose final Hide would otherwise hide the part
// just shown.
void CharacterTapHint::rollIn(engine::Node& part)
{
    part.stopAllActions();
    part.setScaleX(1.0f);
    part.setScaleY(0.0f);
    part.setPositionY(kRoll);
    part.setVisible(true);
    part.runAction(engine::Ease::create(
        engine::EaseKind::Out,
        engine::Spawn::create({engine::ScaleTo::create(0.15f, 1.0f),
                               engine::MoveTo::create(0.25f, {part.getPositionX(), 0.0f})}),
        kEaseRate));
}

void CharacterTapHint::rollOut(engine::Node& part)
{
    part.stopAllActions();
    // Off the scene the roll would wait, holding the part, for a scene the hint never enters again
    // (the bout's end drops it): the part takes the roll's end at once.
    if (!part.isRunning()) {
        part.setScaleY(0.0f);
        part.setPositionY(-kRoll);
        part.setVisible(false);
        return;
    }
    // Leaves downwards to -30, the opposite side from where rollIn starts, and is hidden only once
    // the motion is over.
    part.runAction(engine::Sequence::create(
        {engine::Ease::create(
             engine::EaseKind::In,
             engine::Spawn::create({engine::ScaleTo::create(0.15f, 1.0f, 0.0f),
                                    engine::MoveTo::create(0.25f, {part.getPositionX(), -kRoll})}),
             kEaseRate),
         engine::Hide::create()}));
}

void CharacterTapHint::blink(engine::Node& part)
{
    // A roll-out may have stopped an earlier blink halfway, leaving the sign dimmed, so the
    // opacity is reset first. One full cycle takes 7 seconds: 2.5 down, 1 held, 2.5 up, 1 held.
    part.setOpacity(std::uint8_t{255});
    part.runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::Spawn::create({engine::FadeTo::create(2.5f, kDim),
                                                         engine::TintTo::create(2.5f, kDim, kDim, kDim)}),
                                  engine::Delay::create(1.0f),
                                  engine::Spawn::create({engine::FadeTo::create(2.5f, std::uint8_t{255}),
                                                         engine::TintTo::create(2.5f, 255, 255, 255)}),
                                  engine::Delay::create(1.0f)})));
}

void CharacterTapHint::setRemainingTime(int seconds)
{
    if (m_status == kHintStandBy) {
        // The cast also gives null when the child is absent, so a missing label is ignored.
        if (auto* pStandBy = dynamic_cast<battlePvP::PvPStandByLabel*>(getChildByTag(kStandByTag))) {
            pStandBy->setNumber(seconds);
        }
    } else if (m_status == kHintCountdown) {
        if (auto* pCountdown = dynamic_cast<battlePvP::PvPCountDownLabel*>(getChildByTag(kCountdownTag))) {
            pCountdown->setNumber(seconds);
        }
    }
}

// Each call halves the remaining distance, so the hint glides only if this is called repeatedly.
// With a rectangle at the origin 640 wide, point.y 200 and scale 2, the target is (270, 106.25);
// from (0, 0) the first call gives (135, 53.125). A scale of zero or less is refused because it
// divides point.y.
void CharacterTapHint::updatePosition(const engine::Vec2& point, const engine::Rect& rectangle, float scale)
{
    if (scale <= 0.0f) {
        return;
    }
    const engine::Vec2 target(rectangle.getMinX() + (rectangle.size.width - 100.0f) * 0.5f,
                              rectangle.getMinY() + point.y / scale + 6.25f);
    const engine::Vec2 position = getPosition();
    setPosition(position.x + (target.x - position.x) * 0.5f, position.y + (target.y - position.y) * 0.5f);
}

} // namespace jqv
