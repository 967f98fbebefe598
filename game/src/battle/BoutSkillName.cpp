/*
 * Pops up the name of a used skill on the bout field: a label, a plate behind it and a light that
 * sweeps across. init builds the parts and places the name by side, and onEnter schedules the
 * steps that run its states. These wait for both pictures, start the animation once and then idle.
 * From there the engine's actions keep the time, and the label's last one removes the name.
 */
#include "battle/BoutSkillName.h"

#include "battle/BattleSystem.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/math/Color3B.h"

#include <cstdio>

namespace jqv {

namespace {

constexpr float kFontSize = 28.0f;
constexpr const char* kFont = "Arial";
constexpr float kRaise = 50.0f;
constexpr float kPlayerShift = 100.0f;
constexpr float kPlatePadding = 48.0f;
constexpr float kSink = 7.5f;
constexpr float kSlide = 50.0f;

} // namespace

BoutSkillName* BoutSkillName::create(bool isEnemy, const std::string& text, float x, float y)
{
    auto* pName = new BoutSkillName();
    return engine::finishCreate(pName, pName->init(isEnemy, text, x, y));
}

std::string BoutSkillName::formatText(const std::string& name, int level)
{
    if (level == 0) {
        return name;
    }
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "  Lv.%d", level);
    return name + suffix;
}

bool BoutSkillName::init(bool isEnemy, const std::string& text, float x, float y)
{
    if (!BoutObject<BoutSkillName>::init()) {
        return false;
    }
    m_pLabel = gui::LabelEdge::create(text, kFont, kFontSize, engine::Color3B(255, 255, 255),
                                      engine::Color3B(40, 30, 5));
    // The label is required because its width places the name; the pictures may still be null
    // here, which stateWaitImageLoad checks.
    if (!m_pLabel) {
        return false;
    }
    m_pPlate = gui::Image::create(kPlatePath);
    m_pLight = gui::Image::create(kLightPath);
    m_pLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_pLabel.get(), 1);
    const float width = m_pLabel->getContentSize().width;
    // With x 300 and a label 200 wide, an enemy's name starts centred at 200 and a player's at 300
    // + 100 - 100 = 300; longer text shifts them left and right respectively.
    setPosition(isEnemy ? x - width / 2.0f : x + width / 2.0f - kPlayerShift, y + kRaise);
    changeState(&BoutSkillName::stateWaitImageLoad);
    BoutSystem* pBout = BattleSystem::getActiveBout();
    if (BoutField* pField = pBout ? pBout->getField() : nullptr) {
        pField->addObject(kDisplayPriority, this);
    }
    return true;
}

void BoutSkillName::onEnter()
{
    BoutObject<BoutSkillName>::onEnter();
    scheduleUpdate();
}

void BoutSkillName::onExit()
{
    unscheduleUpdate();
    BoutObject<BoutSkillName>::onExit();
}

// The pictures come from loaded sheets or textures when the name is made; one that is missing
// keeps the name waiting, unseen.
float BoutSkillName::stateWaitImageLoad(float time)
{
    if (!m_pPlate || !m_pLight) {
        return time;
    }
    m_pPlate->setOpacity(std::uint8_t{0});
    // A provisional place, like the light's below: popUpSkillName sets both again with the plate's
    // scale.
    m_pPlate->setPositionY(kRaise);
    m_pPlate->setVisible(false);
    addChild(m_pPlate.get(), 0);
    m_pLight->setOpacity(std::uint8_t{0});
    m_pLight->setPosition(-(m_pPlate->getContentSize().width / 2.0f), kRaise);
    m_pLight->setVisible(false);
    addChild(m_pLight.get(), 2);
    changeState(&BoutSkillName::stateSetupAnimation);
    return 0.0f;
}

float BoutSkillName::stateSetupAnimation(float time)
{
    popUpSkillName();
    changeState(&BoutSkillName::stateActive);
    return time;
}

float BoutSkillName::stateActive(float time)
{
    return time;
}

void BoutSkillName::popUpSkillName()
{
    stopAllActions();
    // Starts 7.5 lower; the 1.5 s move at the end of this method brings it back to the height set
    // in init.
    setPositionY(getPositionY() - kSink);
    m_pLabel->setScaleY(0.0f);
    m_pLabel->setOpacity(std::uint8_t{0});
    m_pLabel->setPositionY(0.0f);
    const float plateWidth = m_pPlate->getContentSize().width;
    // A label 192 wide on a plate 480 wide gives (192 + 48) / 480 = 0.5, and the light then sweeps
    // from -120 to 120. A plate without width keeps scale 1, which avoids dividing by zero.
    const float plateScale =
        plateWidth > 0.0f ? (m_pLabel->getContentSize().width + kPlatePadding) / plateWidth : 1.0f;
    m_pPlate->setVisible(true);
    m_pPlate->setOpacity(std::uint8_t{0});
    m_pPlate->setScaleX(plateScale);
    m_pPlate->setPosition(m_pLabel->getPosition());
    const float sweep = plateWidth / 2.0f * plateScale;
    m_pLight->setVisible(true);
    m_pLight->setOpacity(std::uint8_t{0});
    m_pLight->setPosition(-sweep, m_pPlate->getPositionY());

    // Fade-in, hold and fade-out add up to 0.25 s, the time of the crossing, so the light vanishes
    // as it reaches the far edge.
    m_pLight->runAction(engine::Spawn::create(
        {engine::Sequence::create(
             {engine::FadeIn::create(0.075f), engine::Delay::create(0.1f), engine::FadeOut::create(0.075f)}),
         engine::MoveTo::create(0.25f, engine::Vec2(sweep, m_pPlate->getPositionY()))}));
    // Slides the same 50 units as the label but 0.075 s ahead of it, so the two end up centred on
    // each other again.
    m_pPlate->runAction(engine::Sequence::create(
        {engine::Delay::create(0.075f),
         engine::Spawn::create(
             {engine::MoveBy::create(0.1f, engine::Vec2(kSlide, 0.0f)), engine::FadeIn::create(0.1f)}),
         engine::Delay::create(1.25f), engine::FadeOut::create(0.1f)}));
    // The label's action holds the name, which owns the label; this circle lasts until the action
    // is released after its final call.
    const engine::RefPtr<BoutSkillName> pKeep(this);
    // A spawn lasts as long as its longest part, so the times are 0.15 + 0.15 + 1.2 + 0.05 = 1.55
    // s, just after the plate is gone at 1.525 s.
    m_pLabel->runAction(engine::Sequence::create(
        {engine::Delay::create(0.15f),
         engine::Spawn::create({engine::MoveBy::create(0.1f, engine::Vec2(kSlide, 0.0f)),
                                engine::FadeIn::create(0.1f), engine::ScaleTo::create(0.15f, 1.0f)}),
         engine::Delay::create(1.2f),
         engine::Spawn::create(
             {engine::FadeOut::create(0.05f), engine::ScaleTo::create(0.05f, 1.75f, 1.25f)}),
         engine::Call::create([pKeep] { pKeep->removeFromParent(true); })}));
    runAction(engine::MoveBy::create(1.5f, engine::Vec2(0.0f, kSink)));
}

} // namespace jqv
