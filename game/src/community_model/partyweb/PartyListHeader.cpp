/*
 * Copies the own party's leader id at the time of the call, or 0 when there is none.
 */
#include "community_model/partyweb/PartyListHeader.h"

#include "community_model/PartyManager.h"

namespace jqv::partyweb {

void PartyListHeader::updateInfo(const json11::Json& /*header*/)
{
    const std::shared_ptr<jqv::PartyInfo>& pOwnParty = PartyManager::getInstance()->getOwnParty();
    m_leaderCUID = pOwnParty ? pOwnParty->getLeaderCUID() : 0;
}

} // namespace jqv::partyweb
