/*
 * Receiving interface for the active quest's messages and for the replies to quest requests. Each
 * handler's default body logs that nothing is wired and leaves the message untouched, so an
 * unconnected port loses messages but does not crash on them, even on a null pointer. An
 * implementation overrides the handlers it needs.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// Forward declarations are enough because the handlers here pass pointers on and read no member.
// An override that reads a message must include that class's header.
class CommunityQuestWarp_Response;
class NetworkObject;
class QuestAcceptConditionCheckResponse;
class QuestAcceptResponse;
class QuestEnchantAdd;
class QuestFieldInfo;
class QuestInfoBase;
class QuestInfoStateProgressUpdate;
class QuestRetireResponse;
class QuestStartVoyage;
class QuestTrophyInfo;

// The quest manager's receiving side: the active quest's messages and the answers to quest
// requests. A state message carries its quest state number (1 Init to 10 StampReward).
class QuestPort {
public:
    static constexpr const char* kName = "QuestPort";

    // Virtual so that an implementation deleted through a QuestPort pointer runs its own
    // destructor.
    virtual ~QuestPort() = default;

    virtual void recvQuestInfoBase(QuestInfoBase* pInfo) { FeaturePorts::logNotWired(kName, __func__); }
    // The state messages share this one entry through their common base, so the pointer's type
    // does not tell them apart; the state number does.
    virtual void recvState(NetworkObject* pInfo, int state) { FeaturePorts::logNotWired(kName, __func__); }
    // Progress within a state comes here with its concrete type and no state number.
    virtual void recvQuestStateProgressUpdate(QuestInfoStateProgressUpdate* pInfo)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvQuestTrophyInfo(QuestTrophyInfo* pInfo) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void recvQuestAccept_Response(QuestAcceptResponse* pResponse)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvQuestAcceptConditionCheck_Response(QuestAcceptConditionCheckResponse* pResponse)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvQuestRetire_Response(QuestRetireResponse* pResponse)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvQuestEnchantAdd_Response(QuestEnchantAdd* pResponse)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvQuestStartVoyage(QuestStartVoyage* pResponse)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvQuestCommunityQuestWarp_Response(CommunityQuestWarp_Response* pResponse)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvQuestFieldInfo_Response(QuestFieldInfo* pInfo)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
