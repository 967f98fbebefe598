/*
 * Brings a dead character back to life, together with its production, and frees the command menu
 * for new skill requests. The event is done after one call in every case, and does nothing at all
 * if the bout lacks its characters or its skill manager.
 */
#include "battle/BoutEventRevive.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"
#include "battle/ui/SkillSelectorManager.h"

namespace jqv {

BoutEventRevive::BoutEventRevive(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                 std::uint64_t time, std::uint64_t character, unsigned productionId)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_productionId(productionId)
{
}

bool BoutEventRevive::execute(std::uint64_t, float)
{
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    SkillSelectorManager* pManager = getBout().getSkillSelectorManager();
    if (!pCharacters || !pManager) {
        return true;
    }
    BoutCharacter* pCharacter = pCharacters->getCharacterByCUID(m_character);
    // A character already alive is left alone, with no production played.
    if (pCharacter && pCharacter->isDead()) {
        // The production is optional: if none can be created, the character is revived all the
        // same.
        if (BattleProductionPlayer* pPlayer =
                BattleProductionPlayer::create(static_cast<int>(m_productionId), pCharacter, true)) {
            pPlayer->play(0.0f);
        }
        pCharacter->revive();
    }
    // Runs even if the character was absent or alive.
    pManager->resetSkillRequestSent();
    return true;
}

} // namespace jqv
