/*
 * Answers the chat's questions about black list, party and friends from the community managers,
 * and opens the character popup. It holds no state: each call goes to the managers' current data,
 * and party listeners are kept by the party manager's event under the owner pointer, which is also
 * what removes them.
 */
#include "startup/adapters/chat/ChatCommunity.h"

#include "community/CommunityJoin.h"

#include "community_model/BlackListMgr.h"
#include "community_model/CommunityUtility.h"
#include "community_model/FriendInfo.h"
#include "community_model/FriendInfoListOne.h"
#include "community_model/FriendManager.h"
#include "community_model/PartyInfo.h"
#include "community_model/PartyManager.h"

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
    // Without a party the id is 0; hasOwnParty answers the same question directly.
    return pParty ? pParty->getPartyUID() : 0;
}

int ChatCommunity::getOwnPartyMemberCount() const
{
    return PartyManager::getInstance()->getOwnPartyMemberCount();
}

void ChatCommunity::addOwnPartyListener(const void* pOwner, const std::function<void()>& listener)
{
    // The listener is captured by copy, so it outlives the caller's argument, and the event's own
    // argument is dropped.
    PartyManager::event.addEventListener(pOwner, [listener](engine::Ref*) { listener(); });
}

void ChatCommunity::removeOwnPartyListeners(const void* pOwner)
{
    PartyManager::event.removeEventListener(pOwner);
}

void ChatCommunity::requestOwnFriendRows(const FriendRowsCallback& callback)
{
    // Turns the friend record into plain rows, so that chat needs none of the community's types.
    // The callback is copied into the lambda because the answer may come after this call has
    // returned.
    FriendManager::getInstance()->requestOwnFriendInfo(
        [callback](int status, const std::shared_ptr<FriendInfo>& pInfo) {
            std::vector<FriendRow> rows;
            if (pInfo) {
                for (const auto& pRow : pInfo->getFriendList()) {
                    if (!pRow) {
                        // Empty entries are left out, so there can be fewer rows than entries in
                        // the list.
                        continue;
                    }
                    const CommunityListInfoOne& info = pRow->getCommunityInfo();
                    rows.push_back(FriendRow{info.getCUID(), info.getName(), info.getShapeInfo()});
                }
            }
            // The flag separates a missing record from a friend list that is just empty, as rows
            // is empty in both cases.
            callback(status, pInfo != nullptr, rows);
        });
}

void ChatCommunity::openCharacterPopup(const engine::Rect& rect, std::uint64_t targetCuid, int communityType,
                                       std::uint32_t disableButtons)
{
    CommunityJoin::createOrOpen(
        rect, CommunityJoinOpenInfo::create(communityType, targetCuid, static_cast<int>(disableButtons)));
}

std::string ChatCommunity::createLoginStateString(std::uint64_t lastLoginTime,
                                                  std::uint64_t lastLogoutTime) const
{
    return community_utility::CreateLoginStateString(lastLoginTime, lastLogoutTime);
}

} // namespace jqv
