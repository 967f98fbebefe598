/*
 * Hands an enchant to its character and decides who starts it. execute prepares it on the
 * character, then either calls startEnchant itself or leaves the start to the character's arrival
 * or the parent skill's hit. It returns true on every path, so the event is not retried and
 * whatever still waits does so on the character, not here.
 */
#include "battle/BoutEventStartEnchantStatus.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEventExecuteSkill.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace jqv {

BoutEventStartEnchantStatus::BoutEventStartEnchantStatus(BoutSystem& bout, std::uint64_t eventUid,
                                                         std::uint64_t parentEventUid, std::uint64_t time,
                                                         Enchant enchant)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_enchant(std::move(enchant))
{
}

bool BoutEventStartEnchantStatus::execute(std::uint64_t, float)
{
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(m_enchant.character) : nullptr;
    if (!pCharacter) {
        return true;
    }
    // This comes before the checks below, because their early returns rely on the enchant already
    // being on the character.
    pCharacter->prepareEnchant(m_enchant.enchantUid, m_enchant.name, m_enchant.status, m_enchant.productionId,
                               getTime(), getActivationSerial());
    if (!pCharacter->isArrived()) {
        // Its arrival starts the enchants.
        return true;
    }
    // A parent UID of 0 means no parent, and the enchant of an arrived character starts at once.
    if (getParentEventUID() != 0) {
        const BoutSequencer* pSequencer = getBout().getBoutSequencer();
        const BoutEvent* pParent = pSequencer ? pSequencer->getEvent(getParentEventUID()) : nullptr;
        if (!pParent) {
            // The enchant waits on the character for its next start.
            return true;
        }
        if (isTargetOfExecution(*pParent)) {
            // The execution's hit frame starts it.
            return true;
        }
    }
    pCharacter->startEnchant();
    return true;
}

bool BoutEventStartEnchantStatus::isTargetOfExecution(const BoutEvent& parent) const
{
    const auto* pExecution = dynamic_cast<const BoutEventExecuteSkill*>(&parent);
    // The executor is ruled out even when it is among its own targets, so an enchant that a skill
    // puts on its own user does not wait for the hit.
    if (!pExecution || pExecution->getExecutorUID() == m_enchant.character) {
        return false;
    }
    const std::vector<std::uint64_t> targets = pExecution->getTargetUIDs();
    return std::find(targets.begin(), targets.end(), m_enchant.character) != targets.end();
}

} // namespace jqv
