/*
 * Reads the own character's versus team id; without a character or versus information, teamId
 * stays as it was.
 */
#include "startup/adapters/chat/ChatOwnVersus.h"

#include "character/OwnManager.h"

namespace jqv {

bool ChatOwnVersus::getVersusTeamId(std::uint64_t& teamId) const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    const auto pVersus = pOwn ? pOwn->getPvPInfo() : nullptr;
    if (!pVersus) {
        return false;
    }
    teamId = pVersus->getTeamUID();
    return true;
}

} // namespace jqv
