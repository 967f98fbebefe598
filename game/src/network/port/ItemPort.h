/*
 * Receives item boxes, item data, weapon order, skill details and the tables for experience and
 * skill deriving. Character-bound messages start with a t_CUID, so an implementation can tell
 * whose items they describe, while the tables come without one. Each default only logs the call,
 * which leaves the item model as it was.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class e_ItemInfoDevideSendParam;
class item_exp2level_table;
class skill_deriving_ratio_table;
class t_arrItemBoxInfoOne;
class t_arrItemInfoOne;
class t_CUID;
class t_SkillDetail;
class weapon_order;
} // namespace GmClProto

namespace jqv {

class GetItems_Response;

// The item model's receiving side: boxes and their contents, the weapon order, skill details,
// imaginary items and the server-sent item tables.
class ItemPort {
public:
    static constexpr const char* kName = "ItemPort";

    virtual ~ItemPort() = default;

    virtual void receiveItemBoxInfo(const GmClProto::t_CUID&, const GmClProto::t_arrItemBoxInfoOne&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveItemInfo(const GmClProto::t_CUID&, int, const GmClProto::t_arrItemInfoOne&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Starts with the same uid and integer as receiveItemInfo, but ends with a parameter object in
    // place of item data, so it can't be handled as one more item list.
    virtual void receiveDevideSendInfo(const GmClProto::t_CUID&, int,
                                       const GmClProto::e_ItemInfoDevideSendParam&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Three unnamed unsigned values in a row: the compiler won't catch a changed order, so caller
    // and override have to agree on it.
    virtual void receiveItemBoxCapacity(unsigned, unsigned, unsigned)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveLoadWeaponOrder(const GmClProto::weapon_order&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The integers and the bool convert into one another silently, so arguments in the wrong order
    // still compile.
    virtual void receiveSkillDetailResponse(int, int, bool, const GmClProto::t_SkillDetail&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The imaginary-item requester first, then the cache; each checks the request number.
    virtual void recv(GetItems_Response*) { FeaturePorts::logNotWired(kName, __func__); }
    // Takes the same pointer type as recv, so one answer can be passed to both; an override of
    // recv must therefore leave the object usable for this call.
    virtual void receiveItem(GetItems_Response*) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void setExpTable(const GmClProto::item_exp2level_table&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void setRatioTable(const GmClProto::skill_deriving_ratio_table&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
