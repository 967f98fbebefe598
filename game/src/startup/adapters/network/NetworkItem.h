#pragma once

#include "network/port/ItemPort.h"

namespace jqv {

// The network's item answers into the item model: the box relays to the network client, the two
// server tables to their singletons, the imaginary answers to the requester and then the cache, the
// skill details to the skill detail table.
class NetworkItem final : public ItemPort {
public:
    void receiveItemBoxInfo(const GmClProto::t_CUID& cuid,
                            const GmClProto::t_arrItemBoxInfoOne& boxes) override;
    void receiveItemInfo(const GmClProto::t_CUID& cuid, int boxType,
                         const GmClProto::t_arrItemInfoOne& items) override;
    void receiveDevideSendInfo(const GmClProto::t_CUID& cuid, int boxType,
                               const GmClProto::e_ItemInfoDevideSendParam& param) override;
    void receiveItemBoxCapacity(unsigned boxType, unsigned capacity, unsigned maxCapacity) override;
    void receiveLoadWeaponOrder(const GmClProto::weapon_order& order) override;
    void receiveSkillDetailResponse(int requestId, int skillId, bool success,
                                    const GmClProto::t_SkillDetail& detail) override;
    void recv(GetItems_Response* pResponse) override;
    void receiveItem(GetItems_Response* pResponse) override;
    void setExpTable(const GmClProto::item_exp2level_table& table) override;
    void setRatioTable(const GmClProto::skill_deriving_ratio_table& table) override;
};

} // namespace jqv
