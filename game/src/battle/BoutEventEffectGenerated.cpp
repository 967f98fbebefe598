/*
 * Starts extra productions in step with the production of the parent skill execution. On the first
 * run with a sequencer, generate either hooks each entry to a trigger of the parent's player or
 * plays the entries straight away. The entry list doubles as the count of outstanding work:
 * callBackgenerateBP removes an entry when its trigger fires, and execute completes once the list
 * is empty.
 */
#include "battle/BoutEventEffectGenerated.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEventExecuteSkill.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"

#include <algorithm>
#include <utility>

namespace jqv {

BoutEventEffectGenerated::BoutEventEffectGenerated(BoutSystem& bout, std::uint64_t eventUid,
                                                   std::uint64_t parentEventUid, std::uint64_t time,
                                                   Generation generation)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_generation(std::move(generation))
{
}

bool BoutEventEffectGenerated::execute(std::uint64_t, float)
{
    if (m_step == 0) {
        // generate uses the sequencer without a check, so the step is held back until there is
        // one.
        if (!getBout().getBoutSequencer()) {
            return false;
        }
        generate();
        m_step = 1;
    }
    if (m_step == 1 && m_generation.entries.empty()) {
        m_step = 2;
        return true;
    }
    return false;
}

std::vector<BoutCharacter*> BoutEventEffectGenerated::findTargets() const
{
    std::vector<BoutCharacter*> targets;
    const BoutCharacterManager* pManager = getBout().getCharacterManager();
    // Targets that have left the bout are skipped, so the result can be shorter than the uid list.
    for (const std::uint64_t uid : m_generation.targets) {
        if (BoutCharacter* pTarget = pManager ? pManager->getCharacterByCUID(uid) : nullptr) {
            targets.push_back(pTarget);
        }
    }
    return targets;
}

void BoutEventEffectGenerated::generate()
{
    const BoutCharacterManager* pManager = getBout().getCharacterManager();
    BoutCharacter* pSelf = pManager ? pManager->getCharacterByCUID(m_generation.self) : nullptr;
    const std::vector<BoutCharacter*> targets = findTargets();
    const auto* pParent = dynamic_cast<const BoutEventExecuteSkill*>(
        getBout().getBoutSequencer()->getEvent(getParentEventUID()));
    BattleProductionPlayer* pParentPlayer = pParent ? pParent->getProductionPlayer() : nullptr;
    if (pParentPlayer && pSelf) {
        // The players are made now but not started, and stored in the entries for the callback. An
        // entry whose player could not be made still has its handler, so it is removed in turn and
        // does not hold up the event.
        for (BPTriggerGenData& entry : m_generation.entries) {
            pParentPlayer->addTriggerHandler(entry.getTriggerName(), this,
                                             static_cast<BattleProductionPlayer::TriggerHandler>(
                                                 &BoutEventEffectGenerated::callBackgenerateBP));
            entry.setPlayer(BattleProductionPlayer::create(static_cast<int>(entry.getProductionID()), pSelf,
                                                           targets, {}, false));
        }
        return;
    }
    if (!pParentPlayer && pSelf) {
        for (const BPTriggerGenData& entry : m_generation.entries) {
            if (BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(
                    static_cast<int>(entry.getProductionID()), pSelf, targets, {}, false)) {
                pPlayer->play(0.0f);
            }
        }
    }
    // Reached without a parent player or without the character itself; in the latter case nothing
    // was played. Emptying the list lets execute finish in the same call.
    m_generation.entries.clear();
}

void BoutEventEffectGenerated::callBackgenerateBP(BattleProductionPlayer*, const std::string& name, float)
{
    const auto found =
        std::find_if(m_generation.entries.begin(), m_generation.entries.end(),
                     [&name](const BPTriggerGenData& entry) { return entry.getTriggerName() == name; });
    // One call uses up one entry, so two entries with the same trigger name need two calls.
    if (found == m_generation.entries.end()) {
        return;
    }
    // The erase invalidates found, so the player is taken and held first.
    const engine::RefPtr<BattleProductionPlayer> pPlayer(found->getPlayer());
    m_generation.entries.erase(found);
    if (pPlayer) {
        pPlayer->play(0.0f);
    }
}

} // namespace jqv
