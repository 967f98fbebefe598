/*
 * Routes a change of lives to one of two displays, chosen by whether the character is the
 * logged-in player's. The player's own counts go to the battle-wide counter and need no bout,
 * while another character's counts need that character in the active bout. Both paths clamp the
 * counts first, and the event is done after one call even if nobody was found.
 */
#include "battle/BoutEventRemainLife.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"
#include "network/port/OwnPort.h"

#include <algorithm>

namespace jqv {

namespace {

// A negative count from the server is no count.
std::uint32_t count(int value)
{
    // The clamp comes before the cast: -1 becomes 0, where a bare cast would give 4294967295.
    return static_cast<std::uint32_t>(std::max(value, 0));
}

} // namespace

BoutEventRemainLife::BoutEventRemainLife(BoutSystem& bout, std::uint64_t eventUid,
                                         std::uint64_t parentEventUid, std::uint64_t time,
                                         std::uint64_t character, int maximum, int remaining)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_maximum(maximum),
      m_remaining(remaining)
{
}

bool BoutEventRemainLife::execute(std::uint64_t, float)
{
    if (m_character == FeaturePorts::get<OwnPort>().getLoginCUID()) {
        // The remaining count comes first here, the reverse of the constructor's order.
        BattleSystem::stepRemainingLivesCounter(count(m_remaining), count(m_maximum));
        return true;
    }
    const BoutSystem* pBout = BattleSystem::getActiveBout();
    const BoutCharacterManager* pCharacters = pBout ? pBout->getCharacterManager() : nullptr;
    if (BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(m_character) : nullptr) {
        pCharacter->updateRemainingLives(count(m_remaining), count(m_maximum));
    }
    return true;
}

} // namespace jqv
