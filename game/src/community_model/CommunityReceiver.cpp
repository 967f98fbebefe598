/*
 * Passes the network session's community calls on to the code that handles them, with the
 * arguments unchanged. Party calls go to the PartyManager instance and black list calls to the
 * BlackListMgr instance, each fetched anew on every call, while location answers go to static
 * functions of GpsInfoController. The receiver keeps no state of its own, so what an answer
 * changes is decided entirely by its target.
 */
#include "community_model/CommunityReceiver.h"

#include "community_model/BlackListMgr.h"
#include "community_model/GpsInfoController.h"
#include "community_model/PartyManager.h"

namespace jqv {

void CommunityReceiver::receivePartySyncInfo(const GmClProto::t_GmPartySyncInfo& partySyncInfo)
{
    PartyManager::getInstance()->receivePartySyncInfo(partySyncInfo);
}

void CommunityReceiver::C_GMCL_INVITE_TO_PARTY_Response(unsigned requestId,
                                                        const GmClProto::dialog_result& status)
{
    PartyManager::getInstance()->C_GMCL_INVITE_TO_PARTY_Response(requestId, status);
}

void CommunityReceiver::C_GMCL_APPLY_TO_PARTY_Response(unsigned requestId,
                                                       const GmClProto::dialog_result& status)
{
    PartyManager::getInstance()->C_GMCL_APPLY_TO_PARTY_Response(requestId, status);
}

void CommunityReceiver::recvGmClBlackListHave(const GmClProto::t_BlackList& blackList)
{
    BlackListMgr::getInstance()->recvGmClBlackListHave(blackList);
}

void CommunityReceiver::recvGmClBlackListAppend(int result, const GmClProto::t_Black& black)
{
    BlackListMgr::getInstance()->recvGmClBlackListAppend(result, black);
}

void CommunityReceiver::recvGmClBlackListDelete(int result, const GmClProto::t_CUID& cuid)
{
    BlackListMgr::getInstance()->recvGmClBlackListDelete(result, cuid);
}

// The answer is neither kept nor deleted here; the pointer goes on just as it came.
void CommunityReceiver::receiveSubmitCharLocation(GpsSubmitCharLocation_Response* pAnswer)
{
    GpsInfoController::receiveSubmitCharLocation(pAnswer);
}

void CommunityReceiver::receiveSearchLocationBonus(GpsSearchLocationBonus_Response* pAnswer)
{
    GpsInfoController::receiveSearchLocationBonus(pAnswer);
}

} // namespace jqv
