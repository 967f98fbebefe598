#include "battle/BoutEventStartEnchantStatus.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"

#include <utility>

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
    pCharacter->prepareEnchant(m_enchant.enchantUid, m_enchant.name, m_enchant.status, m_enchant.productionId,
                               getTime(), getActivationSerial());
    if (!pCharacter->isArrived()) {
        // Its arrival starts the enchants.
        return true;
    }
    if (getParentEventUID() != 0) {
        const BoutSequencer* pSequencer = getBout().getBoutSequencer();
        if (!pSequencer || !pSequencer->getEvent(getParentEventUID())) {
            // The enchant waits on the character for its next start.
            return true;
        }
    }
    pCharacter->startEnchant();
    return true;
}

} // namespace jqv
