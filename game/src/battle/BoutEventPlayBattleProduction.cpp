/*
 * Starts a list of productions on characters, but not before the event's bout has become the
 * active one. Until then execute() returns false and leaves the list untouched, so a later call
 * can still play all of it. Once the bout is active, the whole list is handled in one call and the
 * event is done.
 */
#include "battle/BoutEventPlayBattleProduction.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"

#include <utility>

namespace jqv {

BoutEventPlayBattleProduction::BoutEventPlayBattleProduction(BoutSystem& bout, std::uint64_t eventUid,
                                                             std::uint64_t parentEventUid, std::uint64_t time,
                                                             std::vector<Play> plays)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_plays(std::move(plays))
{
}

bool BoutEventPlayBattleProduction::execute(std::uint64_t, float)
{
    // A bout waiting behind an upcoming one plays nothing until it is the battle's bout.
    const BoutSystem* pActive = BattleSystem::getActiveBout();
    // The bouts are compared by UID; having no active bout also counts as waiting.
    if (!pActive || pActive->getUID() != getBout().getUID()) {
        return false;
    }
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    for (const Play& play : m_plays) {
        BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(play.character) : nullptr;
        // An absent character or a production that can't be created skips just this entry, and the
        // others still play.
        if (BattleProductionPlayer* pPlayer =
                pCharacter
                    ? BattleProductionPlayer::create(static_cast<int>(play.productionId), pCharacter, true)
                    : nullptr) {
            pPlayer->play(0.0f);
        }
    }
    return true;
}

} // namespace jqv
