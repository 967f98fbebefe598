#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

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
    virtual ~QuestPort() = default;

    virtual void recvQuestInfoBase(QuestInfoBase* info)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestInfoBase");
    }
    virtual void recvState(NetworkObject* info, int state)
    {
        FeaturePorts::logNotWired("QuestPort::recvState");
    }
    virtual void recvQuestStateProgressUpdate(QuestInfoStateProgressUpdate* info)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestStateProgressUpdate");
    }
    virtual void recvQuestTrophyInfo(QuestTrophyInfo* info)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestTrophyInfo");
    }
    virtual void recvQuestAccept_Response(QuestAcceptResponse* response)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestAccept_Response");
    }
    virtual void recvQuestAcceptConditionCheck_Response(QuestAcceptConditionCheckResponse* response)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestAcceptConditionCheck_Response");
    }
    virtual void recvQuestRetire_Response(QuestRetireResponse* response)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestRetire_Response");
    }
    virtual void recvQuestEnchantAdd_Response(QuestEnchantAdd* response)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestEnchantAdd_Response");
    }
    virtual void recvQuestStartVoyage(QuestStartVoyage* response)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestStartVoyage");
    }
    virtual void recvQuestCommunityQuestWarp_Response(CommunityQuestWarp_Response* response)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestCommunityQuestWarp_Response");
    }
    virtual void recvQuestFieldInfo_Response(QuestFieldInfo* info)
    {
        FeaturePorts::logNotWired("QuestPort::recvQuestFieldInfo_Response");
    }
};

} // namespace jqv
