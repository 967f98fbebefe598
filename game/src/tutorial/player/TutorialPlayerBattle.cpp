/*
 * Runs the battle hints on both layers: an arrow that follows an enemy, a pair of arrows sharing
 * one tag on the field and UI layers, and two pop-up windows. The enemy arrow goes through start,
 * update and close, and the pair through startUseSkillButton and closeUseSkillButton. Only the two
 * start methods ask whether the topic is over.
 */
#include "tutorial/player/TutorialPlayerBattle.h"

#include "hud/DefaultFrontHUD.h"
#include "tutorial/overlay/TutorialArrow.h"
#include "tutorial/overlay/TutorialHUD.h"

namespace jqv {

namespace {

constexpr const char* kTexts = "equip_tutorial_texts";

} // namespace

void TutorialPlayerBattle::resetState()
{
    m_epHintShown = false;
}

void TutorialPlayerBattle::start(engine::Node* pEnemy)
{
    TutorialHUD* pLayer = fieldLayer();
    if (!pEnemy || isTutorialOver() || !pLayer) {
        return;
    }
    // Only a live arrow blocks a new one, so the next enemy gets its arrow while the old one is
    // still closing.
    if (!getLiveTutorialArrow(pLayer, kHitEnemyTag)) {
        pLayer->startTutorial(0.5F, TutorialArrow::kDirectionDown, 1, pEnemy, engine::Vec2(0, -10),
                              kHitEnemyTag);
    }
}

void TutorialPlayerBattle::update(engine::Node* pEnemy, float /*dt*/)
{
    if (TutorialArrow* pArrow = getLiveTutorialArrow(fieldLayer(), kHitEnemyTag)) {
        pArrow->setTraceTarget(pEnemy);
    }
}

void TutorialPlayerBattle::close()
{
    if (TutorialArrow* pArrow = getLiveTutorialArrow(fieldLayer(), kHitEnemyTag)) {
        pArrow->close();
    }
}

void TutorialPlayerBattle::startUseSkillButton(engine::Node* pIcon)
{
    if (isTutorialOver()) {
        return;
    }
    TutorialHUD* pField = fieldLayer();
    // Here a closing arrow blocks as well, so the pair is not started again before the old arrows
    // have left their layers.
    if (pField && pIcon && !getTutorialArrow(pField, kUseSkillTag)) {
        const engine::Size& size = pIcon->getContentSize();
        // For an icon of 80 x 80 the offset is (40, 120): the middle of its width and half a
        // height above its top.
        pField->startTutorial(0.5F, TutorialArrow::kDirectionUp, 11, pIcon,
                              engine::Vec2(size.width * 0.5F, size.height * 1.5F), kUseSkillTag);
    }
    TutorialHUD* pUI = uiLayer();
    DefaultFrontHUD* pFront = DefaultFrontHUD::getInstance();
    if (pUI && pFront && !getTutorialArrow(pUI, kUseSkillTag)) {
        pUI->startTutorial(0.5F, TutorialArrow::kDirectionDown, 12, pFront->getEPStatusBarPositionOnHUD(),
                           engine::Vec2(0, -40), kUseSkillTag);
    }
}

void TutorialPlayerBattle::closeUseSkillButton()
{
    // Either layer may be null here; the lookup then returns null and the other layer is still
    // handled.
    for (TutorialHUD* pLayer : {fieldLayer(), uiLayer()}) {
        if (TutorialArrow* pArrow = getLiveTutorialArrow(pLayer, kUseSkillTag)) {
            pArrow->close();
        }
    }
}

bool TutorialPlayerBattle::isShowingUseSkill() const
{
    // A closing arrow still counts as showing, and the UI layer's arrow is not looked at.
    return getTutorialArrow(fieldLayer(), kUseSkillTag) != nullptr;
}

void TutorialPlayerBattle::startUseEPToBattleHintWindow()
{
    if (m_epHintShown) {
        return;
    }
    // Holds until resetState clears it for another character.
    m_epHintShown = true;
    showWindow(localText(kTexts, "equip_tutorial_texts.tutorial_battle_1"));
}

void TutorialPlayerBattle::startChangeWeaponWindow()
{
    showWindow(localText(kTexts, "equip_tutorial_texts.tutorial_battle_2"));
    sendFlag(kFlagWeaponChangeShown, true);
}

} // namespace jqv
