/*
 * Shows a damage or healing amount as animated digits over a plate, with optional special marks.
 * Creation loads everything hidden; when the base class reports that delay and loading are over,
 * onActivate places the pop-up, starts separate actions on the digits, plate and marks, and starts
 * the removal timer. The children are told apart by tag, and a mark's offset from kSpecialMarkTag
 * is also its place in the row. The number of digits sets both the drop height and the plate size.
 */
#include "battle/DamageEffectDamage.h"

#include "battle/BoutCharacterManager.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/BoutSystem.h"
#include "gui/BMFontLabelNumber.h"
#include "network/port/OwnPort.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"

#include <cstdio>

namespace jqv {

namespace {

// Draws the marks over the plate and the number, which are both added at z-order 0.
constexpr int kSpecialMarkZOrder = 10;
constexpr float kDigitLift = 10.0f;
constexpr float kLargeDigitScale = 7.0f;
constexpr float kDigitScale = 2.0f;
constexpr float kDigitScaleTime = 0.15f;
constexpr float kDigitFadeIn = 0.06f;
constexpr float kDigitFadeOutAfter = 1.0f;
constexpr float kDigitFadeOut = 0.5f;
constexpr float kDigitDrop = 0.4f;
constexpr float kPlateShrink = 0.05f;
constexpr float kPlateFadeIn = 0.06f;
constexpr float kPlateStay = 0.8f;
constexpr float kPlateFadeOut = 0.1f;
constexpr float kMarkSlide = 100.0f;
constexpr float kMarkStep = 25.0f;

const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kCriticalColor{255, 220, 118};
const engine::Color3B kHighColor{255, 61, 61};
const engine::Color3B kGreenColor{155, 222, 155};
const engine::Color3B kOwnSideColor{255, 148, 118};

} // namespace

DamageEffectDamage* DamageEffectDamage::create(std::int32_t type, int effectClass, int effectId,
                                               std::int32_t value,
                                               const std::vector<std::uint32_t>& specialIds,
                                               std::uint64_t target, float delay)
{
    auto* pEffect = new DamageEffectDamage();
    return engine::finishCreate(pEffect,
                                pEffect->init(type, effectClass, effectId, value, specialIds, target, delay));
}

std::string DamageEffectDamage::getNumberSheetPath(std::int32_t type)
{
    const char* word = type == BoutSkillEffectInfo::RECOVERY ? "heal" : "dam";
    char path[64];
    std::snprintf(path, sizeof(path), "gui/Battle/%s_num/%s_num.bss", word, word);
    return path;
}

std::string DamageEffectDamage::getSpecialMarkPath(std::uint32_t id)
{
    char path[64];
    std::snprintf(path, sizeof(path), "gui/Battle/dam_effect%02u.png", id);
    return path;
}

bool DamageEffectDamage::init(std::int32_t type, int effectClass, int effectId, std::int32_t value,
                              const std::vector<std::uint32_t>& specialIds, std::uint64_t target, float delay)
{
    if (!initEffect(target, type, delay, value)) {
        return false;
    }
    // The plate is optional: if its picture cannot be created the pop-up goes on without it,
    // whereas a missing number label makes init fail.
    addLoadingSprite(getBackgroundFilePath(effectClass, effectId), kPlateTag, 0);
    m_pNumber = gui::BMFontLabelNumber::create(value, getNumberSheetPath(type));
    if (!m_pNumber) {
        return false;
    }
    m_pNumber->setVisible(false);
    addChild(m_pNumber.get(), 0, kNumberTag);
    int marks = 0;
    for (const std::uint32_t id : specialIds) {
        // Skipped ids use up no tag, so the marks stay in consecutive places: ids 0, 5 and 7, with
        // both pictures present, give 5 the tag 3000 and 7 the tag 3001.
        if (id != 0 && ResourceManager::isExist<TextureResource>(getSpecialMarkPath(id))) {
            addLoadingSprite(getSpecialMarkPath(id), kSpecialMarkTag + marks, kSpecialMarkZOrder);
            ++marks;
        }
    }
    return true;
}

void DamageEffectDamage::onActivate()
{
    setupAnimation();
}

bool DamageEffectDamage::isLarge() const
{
    return getEffectType() == BoutSkillEffectInfo::CRITICAL ||
           getEffectType() == BoutSkillEffectInfo::OVER_CRITICAL;
}

// Uses the bout and its character manager unchecked, so the caller must have tested both, as
// calculateDamageNumericColor does.
bool DamageEffectDamage::isTargetOnOwnSide() const
{
    const BoutCharacterManager* pManager = bout()->getCharacterManager();
    return pManager->isSameGroup(getTarget(), FeaturePorts::get<OwnPort>().getLoginCUID());
}

engine::Color3B DamageEffectDamage::calculateDamageNumericColor() const
{
    BoutSystem* pBout = bout();
    if (!pBout || !pBout->getCharacterManager()) {
        return kWhite;
    }
    switch (getEffectType()) {
    case BoutSkillEffectInfo::CRITICAL:
    case BoutSkillEffectInfo::OVER_CRITICAL:
        // Criticals are coloured by value alone, whichever side the target is on: 99999 gets
        // kCriticalColor and 100000 gets kHighColor.
        return getValue() >= kHighValue ? kHighColor : kCriticalColor;
    case BoutSkillEffectInfo::GREEN_NUMBER:
        return kGreenColor;
    case BoutSkillEffectInfo::RECOVERY:
    case BoutSkillEffectInfo::BLOCK:
        return kWhite;
    default:
        // For the remaining types, only hits on the own side are coloured; damage to the other
        // side stays white however high it is.
        if (!isTargetOnOwnSide()) {
            return kWhite;
        }
        return getValue() >= kHighValue ? kHighColor : kOwnSideColor;
    }
}

void DamageEffectDamage::setupAnimation()
{
    setupDamageEffectPosition();
    runNumberAnimation(isLarge() ? kLargeLabelScale : kLabelScale, kDigitStep);
    removeAfterLifeTime();
    // Shown last, when position, scales and opacities already have their starting values.
    setVisible(true);
}

void DamageEffectDamage::runNumberAnimation(float labelScale, float digitStep)
{
    // Each digit adds 10 to the lift, so four digits give 40. The label goes down by this amount
    // and animateDigits raises the digits by the same amount inside it, so both must use the same
    // formula.
    const float lift = kDigitLift * static_cast<float>(m_pNumber->getDigitSprites().size());
    m_pNumber->setColor(calculateDamageNumericColor());
    m_pNumber->setScale(labelScale);
    m_pNumber->setPositionY(-lift);
    animateDigits(digitStep);
    engine::Vec2 reference;
    if (engine::Node* pPlate = getChildByTag(kPlateTag)) {
        // The size can be read here because activation waits for the pictures to load. A plate of
        // 200 by 80 with a lift of 40 puts the marks' reference at (50, -20).
        const engine::Size plate = pPlate->getContentSize();
        reference = engine::Vec2(plate.width * 0.25f, -lift + plate.height * 0.25f);
    }
    const auto& children = getChildren();
    for (auto pChild = children.rbegin(); pChild != children.rend(); ++pChild) {
        engine::Node& child = **pChild;
        child.setVisible(true);
        const int tag = child.getTag();
        if (tag == kNumberTag) {
            // The label passes its opacity down to its digits, which fade in by their own actions.
            continue;
        }
        child.setOpacity(std::uint8_t{0});
        if (tag == kPlateTag) {
            animatePlate(child, lift, labelScale);
        } else if (tag >= kSpecialMarkTag) {
            animateSpecialMark(child, tag - kSpecialMarkTag, reference);
        }
    }
}

// The digits drop in from the left, one step apart, from the large scale down to their own.
void DamageEffectDamage::animateDigits(float digitStep)
{
    const auto& digits = m_pNumber->getDigitSprites();
    const float lift = kDigitLift * static_cast<float>(digits.size());
    const float startScale = isLarge() ? kLargeDigitScale : kDigitScale;
    int index = 0;
    // Walking backwards gives the last sprite in the list the shortest wait. An empty entry still
    // advances the index, so it leaves a gap of one step in the timing.
    for (auto pDigit = digits.rbegin(); pDigit != digits.rend(); ++pDigit, ++index) {
        if (!*pDigit) {
            continue;
        }
        Sprite& digit = **pDigit;
        const float wait = digitStep * static_cast<float>(index);
        digit.stopAllActions();
        digit.setScale(startScale);
        digit.setOpacity(std::uint8_t{0});
        digit.setPositionY(digit.getPositionY() + lift);
        // The four sequences run in parallel. The digit at index 3 waits 0.15 s, reaches its own
        // scale at 0.3 s and lands at 0.55 s. The fade-out does not include the wait, so all
        // digits start fading at 1 s and vanish together at 1.5 s.
        digit.runAction(engine::Spawn::create(
            {engine::Sequence::create(
                 {engine::Delay::create(wait), engine::ScaleTo::create(kDigitScaleTime, 1.0f)}),
             engine::Sequence::create({engine::Delay::create(wait), engine::FadeIn::create(kDigitFadeIn)}),
             engine::Sequence::create(
                 {engine::Delay::create(kDigitFadeOutAfter), engine::FadeOut::create(kDigitFadeOut)}),
             engine::Sequence::create(
                 {engine::Delay::create(wait),
                  engine::Ease::create(engine::EaseKind::BounceOut,
                                       engine::MoveBy::create(kDigitDrop, engine::Vec2(0.0f, -lift)))})}));
    }
}

void DamageEffectDamage::animatePlate(engine::Node& plate, float lift, float labelScale) const
{
    const float digits = static_cast<float>(m_pNumber->getDigitSprites().size());
    // The plate widens with the number: four digits at label scale 0.4 give (0.5 + 2) * 0.4 = 1,
    // so it starts at 3 and shrinks to 1.
    const float scale = (0.5f + 0.5f * digits) * labelScale;
    plate.setScale(scale * 3.0f);
    plate.setPosition(0.0f, -lift);
    // Fading in, staying and fading out add up to 0.96 s, so the plate is gone just before the
    // digits begin to fade at 1 s.
    plate.runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kPlateShrink, scale),
         engine::Sequence::create({engine::FadeIn::create(kPlateFadeIn), engine::Delay::create(kPlateStay),
                                   engine::FadeOut::create(kPlateFadeOut)})}));
}

void DamageEffectDamage::animateSpecialMark(engine::Node& mark, int index, const engine::Vec2& reference)
{
    const auto k = static_cast<float>(index);
    // The mark starts 100 left of its resting place, and the MoveBy below brings it back. With the
    // reference at (50, -20), index 1 starts at (-48, 5) and ends at (52, 5).
    mark.setPosition(2.0f * k + reference.x - kMarkSlide, reference.y + kMarkStep * k);
    mark.setColor(engine::Color3B{255, 0, 0});
    mark.setScaleX(3.0f);
    mark.setScaleY(1.5f);
    // Each mark starts 0.1 s after the one before it. The first is gone after 1.4 s and the second
    // after 1.5 s, well within the 3 s life of the pop-up.
    mark.runAction(engine::Sequence::create(
        {engine::Delay::create(0.1f * k + 0.15f),
         engine::Spawn::create({engine::FadeIn::create(0.2f), engine::ScaleTo::create(0.15f, 0.75f),
                                engine::MoveBy::create(0.15f, engine::Vec2(kMarkSlide, 0.0f))}),
         engine::TintTo::create(0.5f, kWhite), engine::Delay::create(0.3f), engine::FadeOut::create(0.25f)}));
}

} // namespace jqv
