/*
 * Answers chat's questions about the black list and the player's own party by asking the community
 * managers afresh on each call.
 */
#include "startup/ChatCommunity.h"

#include "community/model/BlackListMgr.h"
#include "community/model/PartyInfo.h"
#include "community/model/PartyManager.h"

namespace jqv {

bool ChatCommunity::isBlackListed(std::uint64_t cuid) const
{
    return BlackListMgr::getInstance()->isExist(cuid);
}

bool ChatCommunity::hasOwnParty() const
{
    return PartyManager::getInstance()->getOwnParty() != nullptr;
}

std::uint64_t ChatCommunity::getOwnPartyUID() const
{
    const auto& pParty = PartyManager::getInstance()->getOwnParty();
    // Without a party the answer is 0, not an error.
    return pParty ? pParty->getPartyUID() : 0;
}

int ChatCommunity::getOwnPartyMemberCount() const
{
    return PartyManager::getInstance()->getOwnPartyMemberCount();
}

} // namespace jqv
