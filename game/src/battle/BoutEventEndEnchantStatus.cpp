/*
 * Ends one enchantment on a character and then writes the HP and EP that the event carries. It
 * completes in one call, also when the character has already left.
 */
#include "battle/BoutEventEndEnchantStatus.h"

#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEPManager.h"
#include "battle/BoutSystem.h"

namespace jqv {

BoutEventEndEnchantStatus::BoutEventEndEnchantStatus(BoutSystem& bout, std::uint64_t eventUid,
                                                     std::uint64_t parentEventUid, std::uint64_t time,
                                                     std::uint64_t character, std::uint64_t enchantUid,
                                                     const Status& status)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_enchantUid(enchantUid),
      m_status(status)
{
}

bool BoutEventEndEnchantStatus::execute(std::uint64_t, float)
{
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    if (BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(m_character) : nullptr) {
        pCharacter->stopEnchant(m_enchantUid);
        // Stamped with this event's time and activation serial, as the skill execution does for
        // its own status.
        pCharacter->setStatus(m_status.nowHP, m_status.maxHP, getTime(), getActivationSerial());
        if (const std::shared_ptr<BoutEPManager>& pEP = getBout().getBoutEPManager()) {
            // The maximum comes first here, unlike in setStatus: HP 30 of 100 and EP 2 of 5 are
            // passed as 30, 100 and then 5, 2.
            pEP->setCurrentEPStatus(m_status.maxEP, m_status.nowEP, *pCharacter);
        }
    }
    return true;
}

} // namespace jqv
