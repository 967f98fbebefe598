/*
 * Shows a localized miss text that pops in, tilts, sinks slightly and fades out. init() builds the
 * label hidden, and onActivate() places the effect, starts the label's animation and arranges the
 * removal. A label that could not be made does not fail creation; the effect removes itself when
 * it is activated.
 */
#include "battle/DamageEffectMiss.h"

#include "battle/BattleRandom.h"
#include "battle/BoutSkillEffectInfo.h"
#include "gui/LabelEdge.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv {

namespace {

std::string missText()
{
    // The text table is not asked before localization is ready; that case and a value that is not
    // a string both give an empty text.
    if (!LocalizeText::isInitialized()) {
        return {};
    }
    const json11::Json& value =
        LocalizeText::get(DamageEffectMiss::kTextTable, std::string(DamageEffectMiss::kTextKey));
    return value.is_string() ? value.string_value() : std::string();
}

} // namespace

DamageEffectMiss* DamageEffectMiss::create(std::int32_t value, std::uint64_t target, float delay)
{
    auto* pEffect = new DamageEffectMiss();
    const bool ready =
        pEffect->initEffect(target, BoutSkillEffectInfo::MISS, delay, value) && pEffect->init();
    return engine::finishCreate(pEffect, ready);
}

bool DamageEffectMiss::init()
{
    gui::LabelEdge* pLabel = gui::LabelEdge::create(
        missText(), "Arial", kFontSize, engine::Color3B{215, 35, 35}, engine::Color3B{206, 214, 229});
    if (pLabel) {
        pLabel->setVisible(false);
        addChild(pLabel, 0, kMissTag);
    }
    return true;
}

void DamageEffectMiss::onActivate()
{
    setupDamageEffectPosition();
    runMissAnimation();
    removeAfterLifeTime();
    setVisible(true);
}

void DamageEffectMiss::runMissAnimation()
{
    engine::Node* pLabel = getChildByTag(kMissTag);
    if (!pLabel) {
        removeNow();
        return;
    }
    pLabel->setVisible(true);
    pLabel->setOpacity(std::uint8_t{0});
    pLabel->setScaleX(1.5f);
    pLabel->setScaleY(0.0f);
    pLabel->setPosition(0.0f, 0.0f);
    // The tilt is drawn from 0 to 20. For an enemy target it is negated, so 12 becomes -12, and
    // the label is anchored at its right edge to mirror the layout.
    float tilt = BattleRandom::uniform(0.0f, kMaxTilt);
    if (isTargetEnemy()) {
        pLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        tilt = -tilt;
    }
    // Two tracks run side by side: pop, tilt, hold and fade take 0.05 + 0.1 + 1.25 + 0.25 = 1.65
    // seconds, while the eased sink of 5 units is over after 0.5.
    pLabel->runAction(engine::Spawn::create(
        {engine::Sequence::create(
             {engine::Spawn::create({engine::FadeIn::create(0.05f), engine::ScaleTo::create(0.05f, 1.0f)}),
              engine::RotateBy::create(0.1f, tilt), engine::Delay::create(1.25f),
              engine::FadeOut::create(0.25f)}),
         engine::Ease::create(engine::EaseKind::In, engine::MoveBy::create(0.5f, engine::Vec2(0.0f, -5.0f)),
                              0.1f)}));
}

} // namespace jqv
