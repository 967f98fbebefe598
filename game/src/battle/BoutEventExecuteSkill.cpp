/*
 * Carries out one skill execution, from the end of its charge to the return to standby. The first
 * execute call with everything in place ends the charge event, collects the targets and starts the
 * production; the production's triggers then drive the rest, with the hit trigger applying status
 * and pop-ups and the finish trigger setting m_finished. Later execute calls see that flag and
 * wait for the computed end time before letting go of the player. Characters are kept as uids and
 * looked up at each use, since they can leave in between.
 */
#include "battle/BoutEventExecuteSkill.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BattleSystem.h"
#include "battle/BoutBG.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEPManager.h"
#include "battle/BoutEventChargeSkill.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillName.h"
#include "battle/BoutSystem.h"
#include "battle/DamageEffectBase.h"
#include "battle/DamageEffectFactory.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"
#include "character/OwnManager.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "quest/tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

namespace jqv {

namespace {

bool isAllMiss(const BoutSkillEffectInfo& target)
{
    // The check for an empty list is needed because all_of is true for one: a target without
    // effects is not a miss.
    return !target.effects.empty() && std::all_of(target.effects.begin(), target.effects.end(),
                                                  [](const BoutSkillEffectInfo::Effect& one) {
                                                      return one.type == BoutSkillEffectInfo::MISS;
                                                  });
}

} // namespace

BoutEventExecuteSkill::BoutEventExecuteSkill(BoutSystem& bout, std::uint64_t eventUid,
                                             std::uint64_t parentEventUid, std::uint64_t time,
                                             Execution execution)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_execution(std::move(execution))
{
}

BoutCharacter* BoutEventExecuteSkill::findCharacter(std::uint64_t uid) const
{
    const BoutCharacterManager* pManager = getBout().getCharacterManager();
    return pManager ? pManager->getCharacterByCUID(uid) : nullptr;
}

CommandSkillSelector* BoutEventExecuteSkill::findCommandSkillSelector() const
{
    const SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    return pManager ? pManager->getCommandSkillSelector() : nullptr;
}

std::vector<std::uint64_t> BoutEventExecuteSkill::getTargetUIDs() const
{
    std::vector<std::uint64_t> uids;
    uids.reserve(m_execution.targets.size());
    for (const BoutSkillEffectInfo& target : m_execution.targets) {
        uids.push_back(target.target);
    }
    return uids;
}

bool BoutEventExecuteSkill::execute(std::uint64_t time, float)
{
    // Checked on each call, not just the first: the event waits while a manager, the executor or
    // the command selector is missing.
    if (!getBout().getCharacterManager() || !getBout().getSkillSelectorManager()) {
        return false;
    }
    BoutCharacter* pExecutor = findCharacter(m_execution.executor);
    CommandSkillSelector* pSelector = findCommandSkillSelector();
    if (!pExecutor || !pSelector) {
        return false;
    }
    if (m_step == 0) {
        // Base for the end time; playProduction adds the play time to it, so it has to be set
        // first.
        m_endTime = time;
        startExecution(*pExecutor, *pSelector);
        m_step = 1;
    }
    if (m_step == 1) {
        if (m_finished) {
            m_step = 2;
        }
        // Returns false even when the production has just finished, so the ending happens on a
        // later call at the earliest.
        return false;
    }
    return m_step == 2 && endExecution(time, *pSelector);
}

void BoutEventExecuteSkill::startExecution(BoutCharacter& executor, CommandSkillSelector& selector)
{
    const BoutSequencer* pSequencer = getBout().getBoutSequencer();
    // The charge event may be gone or the sequencer missing; the cast of null is null and the step
    // is skipped.
    if (auto* pCharge = dynamic_cast<BoutEventChargeSkill*>(
            pSequencer ? pSequencer->getEvent(m_execution.chargeEvent) : nullptr)) {
        pCharge->chargeOver();
    }
    // EP and the bead concern only the character that the command selector belongs to.
    const bool isPlayers = selector.getExecutorCUID() == m_execution.executor;
    if (isPlayers) {
        if (const std::shared_ptr<BoutEPManager>& pEP = getBout().getBoutEPManager()) {
            pEP->calculateAdditionalEP(m_execution.executorStatus.iMaxEnergyPoint,
                                       m_execution.executorStatus.iNowEnergyPoint, executor);
        }
        if (!m_execution.targets.empty()) {
            // The bead springs from the first target, remembered here and used at the hit.
            m_beadCharacter = m_execution.targets.front().target;
        }
    }
    std::vector<BoutCharacter*> targets;
    std::vector<BoutCharacter*> missed;
    // missed is a subset of targets: a character whose effects are all misses is in both lists.
    // Characters that have left are in neither.
    for (const BoutSkillEffectInfo& target : m_execution.targets) {
        if (BoutCharacter* pTarget = findCharacter(target.target)) {
            targets.push_back(pTarget);
            if (isAllMiss(target)) {
                missed.push_back(pTarget);
            }
        }
    }
    playProduction(executor, targets, missed);
    if (isPlayers && m_execution.slotType == kCommandSlot) {
        startCommandSkill(selector);
    }
}

void BoutEventExecuteSkill::playProduction(BoutCharacter& executor,
                                           const std::vector<BoutCharacter*>& targets,
                                           const std::vector<BoutCharacter*>& missed)
{
    BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(
        static_cast<int>(m_execution.productionId), &executor, targets, missed, true);
    // With no production or a dead executor no hit trigger will come from here, so the results are
    // applied at once and the event is marked finished. The end time stays at the start time, so a
    // later call can end it.
    if (!pPlayer || executor.isDead()) {
        applyBoutCharStatus(0.0f);
        if (CommandSkillSelector* pSelector = findCommandSkillSelector()) {
            pSelector->setCharging(false);
        }
        finishEvent();
        return;
    }
    m_pPlayer = pPlayer;
    executor.changeExecuteSkillState(m_execution.skillName);
    // A negative play time counts as 0, which keeps the end time from falling before the start. A
    // start at 10000 with a play time of 1500 gives 11500.
    m_endTime += static_cast<std::uint64_t>(
        std::max(0, pPlayer->getBattleProdtionOneTime(executor.getMotionObjectID())));
    // Both handlers are registered before play, so triggers at the very start of the production
    // are not missed.
    pPlayer->addTriggerHandler(
        BattleProductionPlayer::SYS_TRIGGER_FINISH, this,
        static_cast<BattleProductionPlayer::TriggerHandler>(&BoutEventExecuteSkill::onFinishSkillEffect));
    pPlayer->addTriggerHandler(
        BattleProductionPlayer::SYS_TRIGGER_HIT, this,
        static_cast<BattleProductionPlayer::TriggerHandler>(&BoutEventExecuteSkill::onHitFrame));
    pPlayer->play(0.0f);
    showSkillName(executor);
    m_finished = false;
}

void BoutEventExecuteSkill::showSkillName(const BoutCharacter& executor) const
{
    if (!BattleSystem::getActiveBout()) {
        return;
    }
    const engine::Vec2& home = executor.getHomePosition();
    BoutSkillName::create(
        executor.isEnemyObject(),
        BoutSkillName::formatText(m_execution.skillName, static_cast<int>(m_execution.skillLevel)), home.x,
        home.y);
}

void BoutEventExecuteSkill::startCommandSkill(CommandSkillSelector& selector) const
{
    // The background is dimmed only for a command-slot skill of the selector's own character.
    tintBackground();
    selector.setCommandSkillSurplus(m_execution.skill, m_execution.usableRemaining, m_execution.usableMax);
    selector.hideUI(GmClProto::t_SkillUID());
}

void BoutEventExecuteSkill::tintBackground() const
{
    const BoutBG* pBackground = getBout().getBackground();
    // The sprite is found by its tag among the background's children; without it the skill runs
    // untinted.
    engine::Node* pSprite = pBackground ? pBackground->getChildByTag(BoutBG::s_tagBoutBG) : nullptr;
    if (!pSprite) {
        return;
    }
    // The second tint returns to 255 in all channels, which is the sprite's own colour, so nothing
    // has to be restored later.
    pSprite->runAction(
        engine::Sequence::create({engine::TintTo::create(kTintSeconds, kTintLevel, kTintLevel, kTintLevel),
                                  engine::TintTo::create(kTintBackSeconds, 255, 255, 255)}));
}

bool BoutEventExecuteSkill::endExecution(std::uint64_t time, CommandSkillSelector& selector)
{
    // The end time itself still counts as running: with 11500, a call at 11500 waits and one at
    // 11501 ends the event.
    if (m_endTime >= time) {
        return false;
    }
    if (selector.getExecutorCUID() == m_execution.executor) {
        selector.setCharging(false);
        const OwnManager* pOwn = OwnManager::isInitialized() ? OwnManager::getInstance() : nullptr;
        // The hint needs a command-slot skill, an existing OwnManager and a flag that is not yet
        // set.
        if (m_execution.slotType == kCommandSlot && pOwn &&
            !pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(kFlagUseEPHint))) {
            TutorialManager::startUseEPToBattleHintWindow();
        }
    }
    // Generated effects that look for this event's player from now on find none and play at once.
    m_pPlayer.reset();
    return true;
}

void BoutEventExecuteSkill::finishEvent()
{
    m_finished = true;
    BoutCharacter* pExecutor = findCharacter(m_execution.executor);
    // A dead executor keeps its state; standby would replace the dead state.
    if (pExecutor && !pExecutor->isDead()) {
        pExecutor->changeStandbyState();
    }
}

void BoutEventExecuteSkill::onFinishSkillEffect(BattleProductionPlayer*, const std::string&, float)
{
    finishEvent();
}

void BoutEventExecuteSkill::onHitFrame(BattleProductionPlayer*, const std::string&, float time)
{
    // Status goes first, so the enchantments start on characters that already have their new HP.
    applyBoutCharStatus(time);
    if (BattleSystem::getActiveBout()) {
        for (const BoutSkillEffectInfo& target : m_execution.targets) {
            if (BoutCharacter* pTarget = findCharacter(target.target)) {
                pTarget->startEnchant();
            }
        }
    }
    // A uid of 0 means no bead; a target that has left since the start gives none either.
    BoutCharacter* pBead = m_beadCharacter != 0 ? findCharacter(m_beadCharacter) : nullptr;
    const std::shared_ptr<BoutEPManager>& pEP = getBout().getBoutEPManager();
    if (pBead && pEP) {
        pEP->createEPBead(pBead->getPosition());
    }
}

void BoutEventExecuteSkill::applyBoutCharStatus(float)
{
    // Executor and targets are updated independently, so one that is missing does not keep the
    // others from getting their status.
    if (BoutCharacter* pExecutor = findCharacter(m_execution.executor)) {
        pExecutor->setStatus(m_execution.executorStatus.iNowHitPoint, m_execution.executorStatus.iMaxHitPoint,
                             getTime(), getActivationSerial());
    }
    for (const BoutSkillEffectInfo& target : m_execution.targets) {
        if (BoutCharacter* pTarget = findCharacter(target.target)) {
            pTarget->setStatus(target.nowHP, target.maxHP, getTime(), getActivationSerial());
            popUpEffects(target, *pTarget);
        }
    }
}

void BoutEventExecuteSkill::popUpEffects(const BoutSkillEffectInfo& target, BoutCharacter& character) const
{
    BoutField* pField = getBout().getField();
    // Without a field there is no place for a pop-up, but the reactions of the character below
    // still run.
    const auto addPopUp = [pField](DamageEffectBase* pEffect) {
        if (pField && pEffect) {
            pField->addObject(DamageEffectBase::kDisplayPriority, pEffect);
        }
    };
    // A complete miss shows a single pop-up however many effects there are, and returns before any
    // flare or rigidity.
    if (isAllMiss(target)) {
        addPopUp(DamageEffectFactory::createDamageEffect(
            BoutSkillEffectInfo::MISS, 1, 0, 0, {}, target.target, DamageEffectFactory::getPopUpDelay(0)));
        return;
    }
    // Counts only the pop-ups shown, so misses leave no gap in the delays: a hit, a miss and a
    // block use delay slots 0 and 1.
    int index = 0;
    for (const BoutSkillEffectInfo::Effect& effect : target.effects) {
        if (effect.type == BoutSkillEffectInfo::MISS) {
            continue;
        }
        addPopUp(DamageEffectFactory::createDamageEffect(
            effect.type, static_cast<int>(effect.hitEffectClass), static_cast<int>(effect.hitEffectId),
            effect.value, effect.specialIds, target.target, DamageEffectFactory::getPopUpDelay(index++)));
        // A block flares the character in addition to the rigidity that each effect other than a
        // miss passes on.
        if (effect.type == BoutSkillEffectInfo::BLOCK) {
            character.flareCharacter();
        }
        character.onTakeRigidity(effect.type);
    }
}

} // namespace jqv
