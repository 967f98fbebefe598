/*
 * Lets the network layer deliver quest messages through an interface, without depending on
 * QuestManager, which installs an instance in initialize().
 */
#pragma once

#include "network/port/QuestPort.h"

namespace jqv {

// The quest manager behind the network layer's quest port.
class QuestManagerPort : public QuestPort {
public:
    void recvQuestInfoBase(QuestInfoBase* info) override;
    // The object's class must be the one that belongs to the state number, because the manager
    // casts by that number.
    void recvState(NetworkObject* info, int state) override;
    void recvQuestStateProgressUpdate(QuestInfoStateProgressUpdate* info) override;
    void recvQuestTrophyInfo(QuestTrophyInfo* info) override;
    void recvQuestAccept_Response(QuestAcceptResponse* response) override;
    void recvQuestAcceptConditionCheck_Response(QuestAcceptConditionCheckResponse* response) override;
    void recvQuestRetire_Response(QuestRetireResponse* response) override;
    void recvQuestEnchantAdd_Response(QuestEnchantAdd* response) override;
    void recvQuestStartVoyage(QuestStartVoyage* response) override;
    void recvQuestCommunityQuestWarp_Response(CommunityQuestWarp_Response* response) override;
    void recvQuestFieldInfo_Response(QuestFieldInfo* info) override;
};

} // namespace jqv
