#pragma once

#include "item/CoreDetail.h"
#include "item/CoreInfo.h"
#include "item/CoreSkill.h"
#include "item/ItemBoxType.h"
#include "item/ItemInfoDevideSendParam.h"
#include "item/ItemModel.h"
#include "item/ItemOne.h"
#include "item/ItemRequestID.h"
#include "item/ItemSrcOne.h"
#include "item/ItemUID.h"
#include "item/PotentialPower.h"
#include "item/SkillOne.h"
#include "item/SkillSlotKind.h"
#include "item/SpecificAntiBuff.h"
#include "item/category/ID.h"
#include "item/status/BasicStatus.h"
#include "quest/port/ItemElementType.h"

#include "base/json11/Json.h"
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

class ItemMultipleProtect_Response;
class WorkingItemInventory;

// One rarity's chance that a skill is passed on in a skill fusion; 1.0 is certain.
struct SkillDerivingRatio {
    std::uint32_t rarity = 0;
    float ratio = 0.0F;
};

namespace item {

// The bridge between the protocol and the item model: converts the server's and the web API's item
// records, relays the item messages to the box manager and sends the item requests.
class NetworkClient {
public:
    // The protocol's maxima, checked before anything is sent or recorded.
    static constexpr std::size_t kMaxWeaponOrder = 5;
    static constexpr std::size_t kMaxProtectStatesPerRequest = 400;
    static constexpr std::size_t kMaxJsonCores = 3;
    static constexpr std::size_t kMaxJsonCoreSkills = 8;
    static constexpr std::size_t kMaxJsonSkills = 96;
    static constexpr std::size_t kMaxJsonPotentialPowers = 200;

    NetworkClient() = default;
    virtual ~NetworkClient() = default;

    static void receiveItemBoxInfo(const GmClProto::t_CUID& cuid,
                                   const GmClProto::t_arrItemBoxInfoOne& boxes);
    static void receiveItemInfo(const GmClProto::t_CUID& cuid, int boxType,
                                const GmClProto::t_arrItemInfoOne& items);
    static void receiveDevideSendInfo(const GmClProto::t_CUID& cuid, int boxType,
                                      const GmClProto::e_ItemInfoDevideSendParam& param);
    static void receiveItemBoxCapacity(unsigned boxType, unsigned capacity, unsigned maxCapacity);
    static void receiveLoadWeaponOrder(const GmClProto::weapon_order& order);

    // false without a connection or with more than 5 ids (nothing is sent or applied); otherwise the
    // order is also applied to the weapon box at once and the result is true.
    static bool sendStoreWeaponOrder(const std::vector<uidItemUID>& ids);
    // false, with the id untouched, without a session or connection or with more than 400 pairs;
    // true when sent under a fresh id.
    static bool requestItemMultipleProtect(e_ItemBoxType box,
                                           const std::vector<std::pair<uidItemUID, bool>>& states,
                                           ItemRequestID& requestID);
    // One request per 400 changed flags of each requested box, in ascending box order; true when any
    // was sent, false when none was or without a session or connection.
    static bool
    requestItemMultipleProtect(const std::vector<e_ItemBoxType>& boxes,
                               const std::vector<std::shared_ptr<WorkingItemInventory>>& inventories,
                               std::map<ItemRequestID, e_ItemBoxType>& sent);
    // Where an `ItemMultipleProtect_Response` leaves a round of protect requests sent together.
    enum class ProtectAnswer { NotOurs, Failed, Pending, Complete };
    // A refusal fails the round; an accepted answer leaves the round, which is complete once empty.
    static ProtectAnswer takeProtectAnswer(const ItemMultipleProtect_Response& answer,
                                           std::map<ItemRequestID, e_ItemBoxType>& round);

    static ItemOne toItemOne(const GmClProto::t_ItemInfoOne& record);
    static ItemOne toItemOne(const GmClProto::imaginary_item_t& record);
    static std::optional<ItemOne> toItemOne(const json11::Json& json);
    static ItemSrcOne toItemSrcOne(const GmClProto::t_ItemInfoOne& record);
    static ItemSrcOne toItemSrcOne(const GmClProto::imaginary_item_t& record);
    static std::optional<ItemSrcOne> toItemSrcOne(const json11::Json& json);
    static SkillOne toSkillOne(const GmClProto::t_PrefixSkillOne& skill);
    static std::vector<SkillOne> toSkillArray(const GmClProto::t_arrPrefixSkill& skills);
    static std::optional<SkillOne> toSkillOne(const json11::Json& json);
    static std::optional<std::vector<SkillOne>> toSkillArray(const json11::Json& json);
    static CoreSkill toCoreSkill(const GmClProto::t_CoreSkillDetail& skill);
    static std::vector<CoreSkill> toCoreSkillArray(const GmClProto::t_arrCoreSkillDetail& skills);
    static std::optional<CoreSkill> toCoreSkill(const json11::Json& json);
    static CoreDetail toCoreDetail(const GmClProto::t_AttachCoreDetail& core);
    static std::vector<CoreDetail> toCoreDetailArray(const GmClProto::t_arrAttachCoreDetail& cores);
    static CoreInfo toCoreInfo(const GmClProto::t_GmCoreInfo& info);
    static PotentialPower toPotentialPower(const GmClProto::potential_power_t& power);
    static std::vector<PotentialPower> toPotentialPowerTable(const GmClProto::potential_power_table_t& table);
    static std::vector<category::ID>
    toFusionTargetCategoryRestrictionID(const GmClProto::fusion_target_category_restrictions_t& restrictions);
    static std::vector<SkillSlotKind>
    toSkillMaterialTargetRestrictions(const GmClProto::skill_material_target_restrictions_t& restrictions);
    static ItemModel toItemModel(const GmClProto::t_ItemModel& model);
    static std::vector<ItemModel> toItemModelArray(const GmClProto::t_arrItemModel& models);
    static std::vector<SpecificAntiBuff>
    toSpecificAntiBuff(const GmClProto::item_specific_antibuff_list_t& list);
    static std::pair<std::uint32_t, std::uint32_t>
    toSixthSenseCoinSold(const GmClProto::sixth_sense_coin_t& coin);
    static std::vector<std::pair<std::uint32_t, std::uint32_t>>
    toSixthSenseCoinSoldArray(const GmClProto::sixth_sense_coins_t& coins);
    static SkillDerivingRatio toSkillDerivingRatio(const GmClProto::skill_deriving_ratio& ratio);
    static std::vector<uidItemUID> toWeaponOrder(const GmClProto::weapon_order& order);
    static GmClProto::weapon_order toProtocol(const std::vector<uidItemUID>& ids);
    static std::vector<e_ItemBoxType> toItemBoxTypeArray(const GmClProto::t_arrItemBoxInfoOne& boxes);
    static ItemInfoDevideSendParam toItemInfoDevideSend(const GmClProto::e_ItemInfoDevideSendParam& param);
    static ItemSrcOne::AvatarItemKind toAvatarItemKind(const GmClProto::e_GmClAvatarItemKind& kind);
    static ItemElementType toElementType(const GmClProto::element_type& element);
    static ItemElementType toElementType(const std::string& name);
    static GmClProto::element_type toProtocol(const ItemElementType& element);
    // Throws std::invalid_argument on a missing or mistyped key.
    static common::gmcl::BasicStatus toBasicStatus(const json11::Json& json);

private:
    static void fillSrc(ItemSrcOne& src);
    static ItemSrcOne readSrc(const json11::Json& json);
    static ItemOne readItem(const json11::Json& json);
    static void readCores(const json11::Json& json, ItemOne& item);
};

} // namespace item
} // namespace jqv
