/*
 * Routes the screens' static tutorial calls to the object that handles them, through one manager
 * held in a static pointer. `initialize` builds the manager from the parts the installed factory
 * returns, and `terminate` destroys it. In between, `player`, `sealer` and `layers` look a part up
 * afresh for each call and give null when the manager or the part is absent, which is why the
 * screens need no readiness check. The factory has to be installed before `initialize`, the one
 * place that runs it.
 */
#include "quest/tutorial/TutorialManager.h"

namespace jqv {

// Owns the manager and doubles as the initialized flag, since `isInitialized` only tests it for
// null.
std::unique_ptr<TutorialManager> TutorialManager::s_pTutorialManager;
// Kept outside the manager, so it survives `terminate` and the next `initialize` can make a new
// set of parts from it.
TutorialManager::PartsFactory TutorialManager::s_partsFactory;

// Takes effect at the next `initialize`; a manager that already exists keeps the parts it was
// built with.
void TutorialManager::setPartsFactory(PartsFactory factory)
{
    s_partsFactory = std::move(factory);
}

bool TutorialManager::initialize()
{
    // The private constructor rules out `std::make_unique`. Without a factory, `Parts{}` has null
    // pieces and `incomplete` false, so this still succeeds and yields a manager whose calls do
    // nothing. On a repeated call the new parts are made before the old manager is destroyed, so
    // both sets exist for a moment.
    s_pTutorialManager.reset(new TutorialManager(s_partsFactory ? s_partsFactory() : Parts{}));
    // Tested once the manager is in place, so a partial set is torn down by `terminate` like a
    // full one, including the wipe of a sealer that was made.
    if (s_pTutorialManager->m_parts.incomplete) {
        terminate();
        return false;
    }
    return true;
}

void TutorialManager::terminate()
{
    // The sealer belongs to the manager, so its map has to be wiped before the reset destroys it.
    // Without a manager both steps do nothing, so a second call is harmless.
    if (TutorialSeals* pSealer = sealer()) {
        pSealer->wipeSealMap();
    }
    s_pTutorialManager.reset();
}

// The topic indexes the array unchecked, so it must be below `kTopicCount`. The pointer is
// borrowed and dangles after `terminate` or another `initialize`; fetch it for each call instead
// of storing it.
TutorialPlayer* TutorialManager::player(Topic topic)
{
    return s_pTutorialManager ? s_pTutorialManager->m_parts.players[topic].get() : nullptr;
}

TutorialSeals* TutorialManager::sealer()
{
    return s_pTutorialManager ? s_pTutorialManager->m_parts.pSealer.get() : nullptr;
}

TutorialLayers* TutorialManager::layers()
{
    return s_pTutorialManager ? s_pTutorialManager->m_parts.pLayers.get() : nullptr;
}

// Callers must be ready for null, which is what they get without layers, before adding the result
// to a scene.
engine::Node* TutorialManager::createTutorialLayer(bool flag)
{
    TutorialLayers* pLayers = layers();
    return pLayers ? pLayers->createTutorialLayer(flag) : nullptr;
}

void TutorialManager::removeTutorialLayer()
{
    if (TutorialLayers* pLayers = layers()) {
        pLayers->removeTutorialLayer();
    }
}

engine::Node* TutorialManager::createUITutorialLayer()
{
    TutorialLayers* pLayers = layers();
    return pLayers ? pLayers->createUITutorialLayer() : nullptr;
}

void TutorialManager::removeUITutorialLayer()
{
    if (TutorialLayers* pLayers = layers()) {
        pLayers->removeUITutorialLayer();
    }
}

// Nothing is remembered here: a mask set while there are no layers is lost and has to be set again
// once they exist.
void TutorialManager::setTutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha)
{
    if (TutorialLayers* pLayers = layers()) {
        pLayers->setTutorialMaskInfo(show, hole, alpha);
    }
}

void TutorialManager::setUITutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha)
{
    if (TutorialLayers* pLayers = layers()) {
        pLayers->setUITutorialMaskInfo(show, hole, alpha);
    }
}

void TutorialManager::startApproachEnemyTurtorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kApproachEnemy)) {
        pPlayer->start(pTarget);
    }
}

void TutorialManager::setApproachEnemyFieldScale(float scale)
{
    if (TutorialPlayer* pPlayer = player(kApproachEnemy)) {
        pPlayer->setFieldScale(scale);
    }
}

// The target is handed over again with each update, so the manager itself keeps no pointer to a
// node.
void TutorialManager::updateApproachEnemyTarget(engine::Node* pTarget, float dt)
{
    if (TutorialPlayer* pPlayer = player(kApproachEnemy)) {
        pPlayer->update(pTarget, dt);
    }
}

void TutorialManager::closeApproachEnemyTurtorial()
{
    if (TutorialPlayer* pPlayer = player(kApproachEnemy)) {
        pPlayer->close();
    }
}

void TutorialManager::startReceiveQuestTurtorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kReceiveQuest)) {
        pPlayer->start(pTarget);
    }
}

void TutorialManager::setReceiveQuestFieldScale(float scale)
{
    if (TutorialPlayer* pPlayer = player(kReceiveQuest)) {
        pPlayer->setFieldScale(scale);
    }
}

void TutorialManager::closeReceiveQuestTurtorial()
{
    if (TutorialPlayer* pPlayer = player(kReceiveQuest)) {
        pPlayer->close();
    }
}

// The battle player also serves the skill button, the hold and the two hint windows below, so one
// object sees all of these calls.
void TutorialManager::startHitEnemyTutorial(engine::Node* pEnemy)
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        pPlayer->start(pEnemy);
    }
}

void TutorialManager::updateHitEnemyTarget(engine::Node* pEnemy)
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        // This operation has no elapsed time to give, so the player gets zero and cannot advance a
        // timer from it.
        pPlayer->update(pEnemy, 0.0F);
    }
}

void TutorialManager::closeHitEnemyTutorial()
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        pPlayer->close();
    }
}

void TutorialManager::startUseSkillButtonTutorial(engine::Node* pIcon)
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        pPlayer->startUseSkillButton(pIcon);
    }
}

// Separate from `closeHitEnemyTutorial`: the same player gets `closeUseSkillButton` here and
// `close` there, so it can tell which part ends.
void TutorialManager::closeUseSkillButtonTutorial()
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        pPlayer->closeUseSkillButton();
    }
}

bool TutorialManager::isShowingUseSkill()
{
    const TutorialPlayer* pPlayer = player(kBattle);
    return pPlayer ? pPlayer->isShowingUseSkill() : false;
}

// A missing player reads as no hold, the same answer as the default body in `TutorialPlayer`.
bool TutorialManager::isBattleTutorialHold()
{
    const TutorialPlayer* pPlayer = player(kBattle);
    return pPlayer ? pPlayer->isHold() : false;
}

// A hold set without a player is dropped, and `isBattleTutorialHold` goes on returning false.
void TutorialManager::setBattleTutorialHold(bool hold)
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        pPlayer->setHold(hold);
    }
}

void TutorialManager::startUseEPToBattleHintWindow()
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        pPlayer->startUseEPToBattleHintWindow();
    }
}

void TutorialManager::startChangeWeaponWindow()
{
    if (TutorialPlayer* pPlayer = player(kBattle)) {
        pPlayer->startChangeWeaponWindow();
    }
}

void TutorialManager::startCommunityTutotial(engine::Node* pButton)
{
    if (TutorialPlayer* pPlayer = player(kCommunity)) {
        pPlayer->start(pButton);
    }
}

void TutorialManager::closeCommunityTutotial()
{
    if (TutorialPlayer* pPlayer = player(kCommunity)) {
        pPlayer->close();
    }
}

// The manager does not consult this flag before forwarding a step; honouring it is up to the
// player.
void TutorialManager::setCanShowEquipTutorial(bool canShow)
{
    if (TutorialPlayer* pPlayer = player(kEquip)) {
        pPlayer->setCanShow(canShow);
    }
}

// The four equipment starts reach one player and differ only in the step. Step numbers run on
// across topics: equipment has 0 to 3, fusion 4 to 8, so the first fusion step arrives as 4, not
// 0. The order of the steps is not checked here.
void TutorialManager::startEquipToMenuTutorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kEquip)) {
        pPlayer->startStep(kEquipToMenu, pTarget);
    }
}

void TutorialManager::startEquipToEquipTutorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kEquip)) {
        pPlayer->startStep(kEquipToEquip, pTarget);
    }
}

void TutorialManager::startEquipToToSlotTutorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kEquip)) {
        pPlayer->startStep(kEquipToSlot, pTarget);
    }
}

void TutorialManager::startEquipToToWeaponTutorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kEquip)) {
        pPlayer->startStep(kEquipToWeapon, pTarget);
    }
}

// Forwards `finish` alone, with no `close` after it; a caller that needs both makes both calls.
void TutorialManager::finishEquipTutorial()
{
    if (TutorialPlayer* pPlayer = player(kEquip)) {
        pPlayer->finish();
    }
}

void TutorialManager::closeEquipTutorial()
{
    if (TutorialPlayer* pPlayer = player(kEquip)) {
        pPlayer->close();
    }
}

void TutorialManager::startFusionIconNewHint(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kFusion)) {
        pPlayer->startStep(kFusionIconNew, pTarget);
    }
}

// Of all the steps, this one alone is ended by its own call, which names the step because the
// fusion player serves five.
void TutorialManager::endFusionIconNewHint()
{
    if (TutorialPlayer* pPlayer = player(kFusion)) {
        pPlayer->endStep(kFusionIconNew);
    }
}

void TutorialManager::startFusionChooseBaseEquipHint()
{
    if (TutorialPlayer* pPlayer = player(kFusion)) {
        // This hint and the next three point at no node, so a fusion player must accept a null
        // target for them.
        pPlayer->startStep(kFusionChooseBaseEquip, nullptr);
    }
}

void TutorialManager::startFusionChooseElemEquipHint()
{
    if (TutorialPlayer* pPlayer = player(kFusion)) {
        pPlayer->startStep(kFusionChooseElemEquip, nullptr);
    }
}

void TutorialManager::startFusionNeedPoroHint()
{
    if (TutorialPlayer* pPlayer = player(kFusion)) {
        pPlayer->startStep(kFusionNeedPoro, nullptr);
    }
}

void TutorialManager::startFusionGrowHint()
{
    if (TutorialPlayer* pPlayer = player(kFusion)) {
        pPlayer->startStep(kFusionGrow, nullptr);
    }
}

void TutorialManager::startHunterQuestTutorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kHunterQuest)) {
        pPlayer->start(pTarget);
    }
}

void TutorialManager::closeHunterQuestTutorial()
{
    if (TutorialPlayer* pPlayer = player(kHunterQuest)) {
        pPlayer->close();
    }
}

// Hunter and special quests have separate players, so closing one leaves the other untouched.
void TutorialManager::startSpecQuestTutorial(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kSpecialQuest)) {
        pPlayer->start(pTarget);
    }
}

void TutorialManager::closeSpecQuestTutorial()
{
    if (TutorialPlayer* pPlayer = player(kSpecialQuest)) {
        pPlayer->close();
    }
}

void TutorialManager::setCanShowDeviceCodeConfirmTutorial(bool canShow)
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeConfirm)) {
        pPlayer->setCanShow(canShow);
    }
}

// The three confirmation steps arrive as 9, 10 and 11, continuing the numbering after fusion.
void TutorialManager::startDeviceCodeConfirmToMenu(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeConfirm)) {
        pPlayer->startStep(kDeviceCodeConfirmToMenu, pTarget);
    }
}

void TutorialManager::startDeviceCodeConfirmToOption(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeConfirm)) {
        pPlayer->startStep(kDeviceCodeConfirmToOption, pTarget);
    }
}

void TutorialManager::startDeviceCodeConfirmToCode(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeConfirm)) {
        pPlayer->startStep(kDeviceCodeConfirmToCode, pTarget);
    }
}

void TutorialManager::finishDeviceCodeConfirmTutorial()
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeConfirm)) {
        pPlayer->finish();
    }
}

void TutorialManager::closeDeviceCodeConfirmTutorial()
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeConfirm)) {
        pPlayer->close();
    }
}

// False means either not finished or no player; the caller cannot tell these apart.
bool TutorialManager::isDeviceChangeConfirmTutorialFinished()
{
    const TutorialPlayer* pPlayer = player(kDeviceCodeConfirm);
    return pPlayer ? pPlayer->isFinished() : false;
}

// Goes to the code input player, which is a different object from the confirmation player above
// and shares no state with it through the manager.
void TutorialManager::popUpCodeInputWindow()
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeInput)) {
        pPlayer->popUpWindow();
    }
}

void TutorialManager::startDeviceCodeInputToCodeInput(engine::Node* pTarget)
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeInput)) {
        pPlayer->startStep(kDeviceCodeInputToCodeInput, pTarget);
    }
}

void TutorialManager::closeDeviceCodeInputTutorial()
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeInput)) {
        pPlayer->close();
    }
}

// This and `codeInputFailed` report the two outcomes of an entry to the same player; neither also
// closes the tutorial.
void TutorialManager::codeInputConfirmed()
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeInput)) {
        pPlayer->confirmed();
    }
}

void TutorialManager::codeInputFailed()
{
    if (TutorialPlayer* pPlayer = player(kDeviceCodeInput)) {
        pPlayer->failed();
    }
}

// Without a sealer the icon is left exactly as the screen made it. The overload below passes no
// cover picture and leaves that choice to the sealer.
void TutorialManager::checkIconSealByFlag(int flag, gui::Component* pIcon, const std::string& coverPicture)
{
    if (TutorialSeals* pSealer = sealer()) {
        pSealer->checkIconSealByFlag(flag, pIcon, coverPicture);
    }
}

void TutorialManager::checkIconSealByFlag(int flag, gui::Component* pIcon)
{
    if (TutorialSeals* pSealer = sealer()) {
        pSealer->checkIconSealByFlag(flag, pIcon);
    }
}

void TutorialManager::startPopUpUnsealWindow()
{
    if (TutorialSeals* pSealer = sealer()) {
        pSealer->startPopUpUnsealWindow();
    }
}

// Wipes the map while the manager lives on, so later icon checks reach the same sealer.
// `terminate` performs the same wipe itself.
void TutorialManager::wipeSealMap()
{
    if (TutorialSeals* pSealer = sealer()) {
        pSealer->wipeSealMap();
    }
}

} // namespace jqv
