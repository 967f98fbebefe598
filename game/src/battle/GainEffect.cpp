/*
 * Shows a gained amount as a type picture followed by a number, which hop in, drift upward and
 * fade away. init() creates both parts hidden and puts the effect on the bout field, if there is
 * one. The states then run once in sequence: the waiting state passes straight on, setup lays out
 * the parts and starts their actions, and the active state idles. From there the actions alone
 * control the timing, up to the final call that removes the effect.
 */
#include "battle/GainEffect.h"

#include "battle/BattleSystem.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <cstdio>

namespace jqv {

namespace {

constexpr float kLabelGap = 10.0f;
constexpr float kLabelScale = 0.6f;
constexpr float kRightMargin = 30.0f;
constexpr float kNameDuration = 0.25f;
constexpr float kNameHeight = 25.0f;
constexpr float kDigitDuration = 0.3f;
constexpr float kDigitHeight = 35.0f;
constexpr float kDigitStagger = 0.05f;
constexpr float kPopFadeIn = 0.25f;
constexpr float kPopScale = 0.15f;
constexpr float kDriftX = 15.0f;
constexpr float kEaseRate = 0.25f;
constexpr float kRiseTime = 4.0f;
constexpr float kRiseHeight = 30.0f;
constexpr float kFinishAfter = 3.0f;
constexpr float kFadeOut = 0.35f;

const char* typeWord(GainEffect::Type type)
{
    switch (type) {
    case GainEffect::Poro:
        return "poro";
    case GainEffect::Bp:
        return "bp";
    // Any type other than the two above uses the exp picture.
    default:
        return "exp";
    }
}

engine::Rect visibleRect()
{
    BoutSystem* pBout = BattleSystem::getActiveBout();
    // Without an active bout the full bout resolution stands in, so the layout still has limits to
    // work with.
    return pBout ? pBout->getVisibleRect()
                 : engine::Rect(0.0f, 0.0f, BoutSystem::BOUT_RESOLUTION_X, BoutSystem::BOUT_RESOLUTION_Y);
}

} // namespace

GainEffect* GainEffect::create(Type type, std::int32_t value, float x, float y, float delay)
{
    auto* pEffect = new GainEffect();
    return engine::finishCreate(pEffect, pEffect->init(type, value, x, y, delay));
}

std::string GainEffect::getNamePath(Type type)
{
    char path[64];
    // File numbers start at 1, so a type with the value 0 uses bat_drop01.
    std::snprintf(path, sizeof(path), "gui/Battle/bat_drop%02d_%s.dds", static_cast<int>(type) + 1,
                  typeWord(type));
    return path;
}

std::string GainEffect::getFontPath(Type type)
{
    const int number = static_cast<int>(type) + 1;
    char path[64];
    std::snprintf(path, sizeof(path), "gui/Battle/bat_drop%02d/bat_drop%02d.bss", number, number);
    return path;
}

bool GainEffect::init(Type type, std::int32_t value, float x, float y, float delay)
{
    if (!BoutObject<GainEffect>::init()) {
        return false;
    }
    m_type = type;
    m_delay = delay;
    // A picture or number that cannot be created is left out and the effect still runs; later code
    // looks the parts up by tag and checks for null.
    if (gui::Image* pName = gui::Image::create(getNamePath(type))) {
        pName->setVisible(false);
        addChild(pName, 0, kNameTag);
    }
    if (gui::BMFontLabelNumber* pNumber = gui::BMFontLabelNumber::create(value, getFontPath(type))) {
        pNumber->setVisible(false);
        addChild(pNumber, 0, kNumberTag);
    }
    setPosition(x, y);
    BoutSystem* pBout = BattleSystem::getActiveBout();
    if (BoutField* pField = pBout ? pBout->getField() : nullptr) {
        pField->addObject(kDisplayPriority, this);
    }
    changeState(&GainEffect::stateWaitLoadImage);
    return true;
}

void GainEffect::onEnter()
{
    BoutObject<GainEffect>::onEnter();
    scheduleUpdate();
}

void GainEffect::onExit()
{
    unscheduleUpdate();
    BoutObject<GainEffect>::onExit();
}

// The pictures come from loaded sheets or textures when the effect is made, so nothing is pending.
float GainEffect::stateWaitLoadImage(float)
{
    changeState(&GainEffect::stateSetupAnimation);
    // Reports no time as used, which leaves the whole frame time to the setup state.
    return 0.0f;
}

float GainEffect::stateSetupAnimation(float time)
{
    // Layout comes first: it fixes the resting positions that the relative moves in
    // initAnimation() start from.
    initPosition(m_type);
    initAnimation();
    changeState(&GainEffect::stateActive);
    return time;
}

float GainEffect::stateActive(float time)
{
    return time;
}

void GainEffect::initPosition(Type type)
{
    float nameWidth = 0.0f;
    if (engine::Node* pName = getChildByTag(kNameTag)) {
        pName->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pName->setPosition(0.0f, type == Bp ? -5.0f : 0.0f);
        pName->setVisible(true);
        nameWidth = pName->getContentSize().width;
    }
    // Width is measured from the centre of the name, where the effect's origin lies. This value
    // holds when there is no number.
    float width = nameWidth * 0.5f + kLabelGap;
    if (engine::Node* pNumber = getChildByTag(kNumberTag)) {
        const float labelY = type == Poro ? 5.0f : (type == Bp ? -5.0f : 0.0f);
        pNumber->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pNumber->setPosition(nameWidth * 0.5f + kLabelGap, labelY);
        pNumber->setVisible(true);
        pNumber->setScale(kLabelScale);
        // With a name 60 wide and a number 100 wide, the number starts at 30 + 10 = 40 and the
        // width is 40 + 100 * 0.6 = 100.
        width = pNumber->getPositionX() + pNumber->getContentSize().width * kLabelScale;
    }
    setContentSize(engine::Size(width, getContentSize().height));
    const engine::Rect visible = visibleRect();
    float x = getPositionX();
    // Continuing that example, a visible right edge at 640 limits x to 640 - 100 - 30 = 510. The
    // left limit is applied second, so it wins when the space is too narrow for both.
    x = std::min(x, visible.getMaxX() - width - kRightMargin);
    x = std::max(x, visible.getMinX());
    setPositionX(x);
}

void GainEffect::initAnimation()
{
    if (engine::Node* pName = getChildByTag(kNameTag)) {
        setupParamAnimation(*pName, m_delay, 1.0f, kNameDuration, kNameHeight);
    }
    if (auto* pNumber = dynamic_cast<gui::BMFontLabelNumber*>(getChildByTag(kNumberTag))) {
        const auto& digits = pNumber->getDigitSprites();
        int k = 1;
        // Walks the digits from the back, so the last sprite in the list hops first. With three
        // digits the extra delays are 0.05 for the last, 0.10 for the middle and 0.15 for the
        // first; an empty slot still takes up its step.
        for (auto pDigit = digits.rbegin(); pDigit != digits.rend(); ++pDigit, ++k) {
            if (*pDigit) {
                setupParamAnimation(**pDigit, m_delay + kDigitStagger * static_cast<float>(k), 1.0f,
                                    kDigitDuration, kDigitHeight);
            }
        }
    }
    setupSelfAnimation();
}

void GainEffect::setupParamAnimation(engine::Node& node, float delay, float scale, float duration,
                                     float height)
{
    // Zero scale and opacity keep the node unseen while the delay runs.
    node.setScale(0.0f);
    node.setOpacity(std::uint8_t{0});
    node.stopAllActions();
    using engine::EaseKind;
    // One full hop and one of half the height and duration. The moves cancel out, so the node ends
    // at the height it started from.
    auto* pBounce = engine::Sequence::create(
        {engine::Ease::create(EaseKind::In, engine::MoveBy::create(duration, engine::Vec2(0.0f, height)),
                              kEaseRate),
         engine::Ease::create(EaseKind::Out, engine::MoveBy::create(duration, engine::Vec2(0.0f, -height)),
                              kEaseRate),
         engine::Ease::create(EaseKind::In,
                              engine::MoveBy::create(duration * 0.5f, engine::Vec2(0.0f, height * 0.5f)),
                              kEaseRate),
         engine::Ease::create(EaseKind::Out,
                              engine::MoveBy::create(duration * 0.5f, engine::Vec2(0.0f, -height * 0.5f)),
                              kEaseRate)});
    node.runAction(engine::Sequence::create(
        {engine::Delay::create(delay),
         engine::Spawn::create({engine::FadeIn::create(kPopFadeIn), engine::ScaleTo::create(kPopScale, scale),
                                engine::MoveBy::create(duration * 3.0f, engine::Vec2(kDriftX, 0.0f)),
                                pBounce})}));
}

void GainEffect::setupSelfAnimation()
{
    stopAllActions();
    const engine::RefPtr<GainEffect> pKeep(this);
    // The 3 seconds count from setup and include m_delay, so a longer delay leaves less time on
    // screen. Fading and the wait after it add 0.7, so removal at about 3.7 seconds comes before
    // the 4-second rise is complete.
    runAction(engine::Spawn::create(
        {engine::MoveBy::create(kRiseTime, engine::Vec2(0.0f, kRiseHeight)),
         engine::Sequence::create({engine::Delay::create(kFinishAfter),
                                   engine::Call::create([pKeep] { pKeep->onFinishAnimation(); })})}));
}

void GainEffect::onFinishAnimation()
{
    const auto& children = getChildren();
    // With neither part present there is nothing to carry the closing action, so the effect
    // finishes directly.
    if (children.empty()) {
        onFinishFadeOut();
        return;
    }
    const engine::RefPtr<GainEffect> pKeep(this);
    // Stops before the last child, which gets the longer sequence below, so onFinishFadeOut() is
    // called once and not per child. Writing i + 1 < size avoids subtracting from an unsigned
    // count.
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        children[i]->runAction(engine::FadeOut::create(kFadeOut));
    }
    children.back()->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFadeOut), engine::Delay::create(kFadeOut),
                                  engine::Call::create([pKeep] { pKeep->onFinishFadeOut(); })}));
}

void GainEffect::onFinishFadeOut()
{
    // Holds the effect until the function returns, since leaving the parent may release other
    // references to it.
    const engine::RefPtr<GainEffect> pKeep(this);
    setVisible(false);
    removeFromParent(true);
}

} // namespace jqv
