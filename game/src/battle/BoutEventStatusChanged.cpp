/*
 * Applies a character's new HP and EP and spawns its pop-ups, either at once or from a trigger of
 * the parent skill's production. The first execute looks for a parent with a production player: if
 * there is one, applyStatusInfo is registered as its hit handler, otherwise it is called directly.
 * Both routes end in PhaseApplied, and the execute after that reports the event finished.
 */
#include "battle/BoutEventStatusChanged.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEPManager.h"
#include "battle/BoutEventExecuteSkill.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/DamageEffectBase.h"
#include "battle/DamageEffectFactory.h"

#include <utility>

namespace jqv {

BoutEventStatusChanged::BoutEventStatusChanged(BoutSystem& bout, std::uint64_t eventUid,
                                               std::uint64_t parentEventUid, std::uint64_t time,
                                               Change change)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_change(std::move(change))
{
}

bool BoutEventStatusChanged::execute(std::uint64_t, float)
{
    if (m_phase == PhaseNew) {
        if (waitForParentHit()) {
            m_phase = PhaseWaitingForHit;
        } else {
            applyStatusInfo(nullptr, std::string(), 0.0f);
        }
        // False keeps the event in the sequencer's queue, whose reference keeps it alive while the
        // hit handler is pending.
        return false;
    }
    return m_phase == PhaseApplied;
}

bool BoutEventStatusChanged::waitForParentHit()
{
    const BoutSequencer* pSequencer = getBout().getBoutSequencer();
    auto* pParent = dynamic_cast<BoutEventExecuteSkill*>(
        pSequencer ? pSequencer->getEvent(getParentEventUID()) : nullptr);
    // No parent, one already gone from the queue, one that is not a skill execution and one
    // without a player all end up as null here.
    BattleProductionPlayer* pPlayer = pParent ? pParent->getProductionPlayer() : nullptr;
    if (!pPlayer) {
        return false;
    }
    pPlayer->addTriggerHandler(
        BattleProductionPlayer::SYS_TRIGGER_HIT, this,
        static_cast<BattleProductionPlayer::TriggerHandler>(&BoutEventStatusChanged::applyStatusInfo));
    return true;
}

void BoutEventStatusChanged::applyStatusInfo(BattleProductionPlayer*, const std::string&, float)
{
    // Set before the lookups, so the event still ends when the character is gone.
    m_phase = PhaseApplied;
    const BoutCharacterManager* pManager = getBout().getCharacterManager();
    BoutCharacter* pCharacter = pManager ? pManager->getCharacterByCUID(m_change.character) : nullptr;
    if (!pCharacter) {
        return;
    }
    pCharacter->setStatus(m_change.nowHP, m_change.maxHP, getTime(), getActivationSerial());
    if (const std::shared_ptr<BoutEPManager>& pEP = getBout().getBoutEPManager()) {
        // The maximum goes first here but second in setStatus above; both are plain integers, so a
        // swap would compile.
        pEP->setCurrentEPStatus(m_change.maxEP, m_change.nowEP, *pCharacter);
    }
    BoutField* pField = getBout().getField();
    int index = 0;
    for (const ValueChangeInfo& change : m_change.changes) {
        // The index grows for each change, even one that yields no effect: three changes ask for
        // the delays of 0, 1 and 2.
        DamageEffectBase* pEffect = DamageEffectFactory::createDamageEffect(
            change.effectType, static_cast<int>(change.hitEffectClass), static_cast<int>(change.hitEffectId),
            change.value, {}, m_change.character, DamageEffectFactory::getPopUpDelay(index++));
        if (pField && pEffect) {
            pField->addObject(DamageEffectBase::kDisplayPriority, pEffect);
        }
    }
}

} // namespace jqv
