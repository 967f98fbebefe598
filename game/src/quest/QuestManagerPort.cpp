/*
 * Hands each message that arrives through the network layer's quest port to the QuestManager
 * singleton. The adapter keeps no state and makes no checks of its own: null objects, unknown UIDs
 * and messages without an active quest are dealt with by the manager's methods.
 */
#include "quest/QuestManagerPort.h"

#include "network/field/QuestFieldInfo.h"
#include "network/quest/CommunityQuestWarp_Response.h"
#include "network/quest/QuestAcceptConditionCheckResponse.h"
#include "network/quest/QuestAcceptResponse.h"
#include "network/quest/QuestEnchantAdd.h"
#include "network/quest/QuestRetireResponse.h"
#include "network/quest/QuestStartVoyage.h"
#include "network/quest/QuestTrophyInfo.h"
#include "quest/QuestManager.h"

namespace jqv {

namespace {

// Fetched on each call, so the port holds no pointer to the manager.
QuestManager& manager()
{
    return QuestManager::getInstance();
}

} // namespace

void QuestManagerPort::recvQuestInfoBase(QuestInfoBase* info)
{
    manager().recvQuestInfoBase(info);
}

void QuestManagerPort::recvState(NetworkObject* info, int state)
{
    manager().recvState(info, state);
}

void QuestManagerPort::recvQuestStateProgressUpdate(QuestInfoStateProgressUpdate* info)
{
    manager().recvQuestStateProgressUpdate(info);
}

void QuestManagerPort::recvQuestTrophyInfo(QuestTrophyInfo* info)
{
    // The manager takes an engine::Ref pointer here and in the response methods below. The
    // implicit conversion needs the complete class, which is why the headers of these types are
    // included and not just declared.
    manager().recvQuestTrophyInfo(info);
}

void QuestManagerPort::recvQuestAccept_Response(QuestAcceptResponse* response)
{
    manager().recvQuestAccept_Response(response);
}

void QuestManagerPort::recvQuestAcceptConditionCheck_Response(QuestAcceptConditionCheckResponse* response)
{
    manager().recvQuestAcceptConditionCheck_Response(response);
}

void QuestManagerPort::recvQuestRetire_Response(QuestRetireResponse* response)
{
    manager().recvQuestRetire_Response(response);
}

void QuestManagerPort::recvQuestEnchantAdd_Response(QuestEnchantAdd* response)
{
    manager().recvQuestEnchantAdd_Response(response);
}

void QuestManagerPort::recvQuestStartVoyage(QuestStartVoyage* response)
{
    manager().recvQuestStartVoyage(response);
}

void QuestManagerPort::recvQuestCommunityQuestWarp_Response(CommunityQuestWarp_Response* response)
{
    manager().recvQuestCommunityQuestWarp_Response(response);
}

void QuestManagerPort::recvQuestFieldInfo_Response(QuestFieldInfo* info)
{
    manager().recvQuestFieldInfo_Response(info);
}

} // namespace jqv
