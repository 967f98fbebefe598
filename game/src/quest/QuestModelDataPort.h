#pragma once

#include "network/port/QuestDataPort.h"

namespace jqv {

// The master data and lists behind the network layer's quest data port. The recommendations keep
// the port's default until their manager exists.
class QuestModelDataPort : public QuestDataPort {
public:
    void setSrc(const GmClProto::t_QuestEnchantSrcDataArray& data) override;
    void recvSrcChapter(int paramBit, const GmClProto::t_QuestCategorySrcDataArray& data) override;
    void recvSrc(int paramBit, const GmClProto::t_QuestSrcDataArray& data) override;
    void recv(int paramBit, const GmClProto::t_AcceptableQuestArray& data) override;
    void recv(int paramBit, const GmClProto::t_QuestHistoryArray& data) override;
};

} // namespace jqv
