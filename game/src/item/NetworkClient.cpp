/*
 * Translates between the wire records of the item protocol and the game's own item types, and
 * sends the item requests. Incoming messages are converted first and then passed to
 * ItemBoxManager. Owned and imaginary items arrive as different records, but both run through
 * fillCommonSrc and fillSrc for the data of their kind. Protection changes leave in batches of
 * limited size, each under its own request id, and takeProtectAnswer strikes the answered ids off
 * the caller's map until it is empty.
 */
#include "item/NetworkClient.h"

#include "base/logging/Log.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemElement.h"
#include "item/ItemRarityInfoTable.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/item/ItemMultipleProtect_Response.h"

#include "protocol/runtime/PairValue.h"

#include <algorithm>

namespace jqv::item {
namespace {

// The length comes from the iterators and not from a terminator, so a zero byte inside the text is
// kept.
template <class Text> std::string text(const Text& value)
{
    return std::string(value.begin(), value.end());
}

// A template because the two record types share these field names. A field that only one of them
// provides belongs in the matching toItemSrcOne, or the other instantiation will not compile.
template <class Record> void fillCommonSrc(ItemSrcOne& src, const Record& record)
{
    src.id = MultiID(static_cast<std::uint32_t>(record.id));
    src.iconID = record.iIconID;
    src.avatarItemID = record.avatarItemID;
    src.name = text(record.strName);
    src.kana = text(record.strKana);
    src.caption = text(record.strCaption);
    src.rarity = record.iRarelity;
    src.maxStack = record.ulMaxStack;
    src.category = static_cast<category::ID>(record.iCategory);
    // The wire has its own element type, so the value goes through the conversion before it is
    // stored as a client number.
    src.element = static_cast<std::int32_t>(convertElementType(record.element));
    src.npcShopBuy = record.ulNpcShopBuy;
    src.sixthSenseCoinsWhenSold = NetworkClient::toSixthSenseCoinSoldArray(
        record.sixth_sense_coins_those_are_received_when_the_item_was_sold);
    src.job = record.ulJob;
    src.level = record.ulLevel;
    src.equipRegion = record.ulEquipRegion;
    src.cost = record.cost;
    src.recommendEquip = record.bRecommendEquip;
    src.availableForPvp = record.available_for_pvp;
    src.baseStatus = common::gmcl::BasicStatus(record.base_status);
    src.avatarItemKind = NetworkClient::toAvatarItemKind(record.avatarItemKind);
    src.potentialPowerTable = NetworkClient::toPotentialPowerTable(record.potential_power_table);
}

// Holds the manager through a shared pointer while asking it, and answers false when there is no
// manager.
bool hasSession()
{
    const std::shared_ptr<NetworkManager> pManager = NetworkManager::getInstance();
    return pManager && pManager->hasSession();
}

// Sends the half-open range from begin up to, but not including, end as one request. The callers
// keep the range inside states and within kMaxProtectStatesPerRequest; an empty range still sends
// a request with an empty list.
void sendProtect(GmClContract& contract, e_ItemBoxType box,
                 const std::vector<std::pair<uidItemUID, bool>>& states, std::size_t begin, std::size_t end,
                 ItemRequestID& requestID)
{
    GmClProto::item_protection_states list;
    for (std::size_t at = begin; at < end; ++at) {
        GmClProto::item_protection_state state;
        state.uid = toProtocolItemUID(states[at].first);
        state.state = states[at].second;
        list.add(state);
    }
    // The reset has to come before getValue, so that the id handed back to the caller is the one
    // that went out with the request.
    requestID.reset();
    contract.C_GMCL_ITEM_MULTIPLE_PROTECT_REQ(requestID.getValue(), static_cast<unsigned>(box), list);
}

} // namespace

void NetworkClient::receiveItemBoxInfo(const GmClProto::t_CUID& cuid,
                                       const GmClProto::t_arrItemBoxInfoOne& boxes)
{
    ItemBoxManager::receiveItemBoxInfo(GmClProto::toUInt64(cuid), toItemBoxTypeArray(boxes));
}

// Each record becomes its own shared ItemOne, and the manager gets the list only after the whole
// message has been converted.
void NetworkClient::receiveItemInfo(const GmClProto::t_CUID& cuid, int boxType,
                                    const GmClProto::t_arrItemInfoOne& items)
{
    std::vector<std::shared_ptr<ItemOne>> converted;
    converted.reserve(items.get().size());
    for (const GmClProto::t_ItemInfoOne& record : items.get()) {
        converted.push_back(std::make_shared<ItemOne>(toItemOne(record)));
    }
    ItemBoxManager::receiveItemInfo(GmClProto::toUInt64(cuid), static_cast<e_ItemBoxType>(boxType),
                                    std::move(converted));
}

void NetworkClient::receiveDevideSendInfo(const GmClProto::t_CUID& cuid, int boxType,
                                          const GmClProto::e_ItemInfoDevideSendParam& param)
{
    ItemBoxManager::receiveDevideSendInfo(GmClProto::toUInt64(cuid), static_cast<e_ItemBoxType>(boxType),
                                          toItemInfoDevideSend(param));
}

void NetworkClient::receiveItemBoxCapacity(unsigned boxType, unsigned capacity, unsigned maxCapacity)
{
    ItemBoxManager::receiveItemBoxCapacity(static_cast<e_ItemBoxType>(boxType), capacity, maxCapacity);
}

void NetworkClient::receiveLoadWeaponOrder(const GmClProto::weapon_order& order)
{
    ItemBoxManager::receiveLoadWeaponOrder(toWeaponOrder(order));
}

// True means the order was handed to the contract, not that the server has confirmed it.
bool NetworkClient::sendStoreWeaponOrder(const std::vector<uidItemUID>& ids)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (pContract == nullptr) {
        return false;
    }
    // Too long a list is refused whole instead of being cut, and the local order then stays as it
    // was too.
    if (ids.size() > kMaxWeaponOrder) {
        log::push(log::Item, log::Error, "[item] weapon order of %u ids refused, at most %u are sent",
                  static_cast<unsigned>(ids.size()), static_cast<unsigned>(kMaxWeaponOrder));
        return false;
    }
    pContract->C_GMCL_STORE_WEAPON_ORDER(toProtocol(ids));
    // The new order takes effect locally at once, through the same entry point as an order loaded
    // from the server. A copy is passed, so the caller's list is left alone.
    ItemBoxManager::receiveLoadWeaponOrder(std::vector<uidItemUID>(ids));
    return true;
}

bool NetworkClient::requestItemMultipleProtect(e_ItemBoxType box,
                                               const std::vector<std::pair<uidItemUID, bool>>& states,
                                               ItemRequestID& requestID)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    // A list of exactly kMaxProtectStatesPerRequest entries still passes. This overload does not
    // split, so longer lists are refused here.
    if (!hasSession() || pContract == nullptr || states.size() > kMaxProtectStatesPerRequest) {
        return false;
    }
    // The id is written to the caller's variable only after sending; on a false return requestID
    // keeps its former value.
    ItemRequestID issued;
    sendProtect(*pContract, box, states, 0, states.size(), issued);
    requestID = issued;
    return true;
}

// Collects the infos whose protection differs from that of the owned item behind them and sends
// the differences box by box. False can mean that sending was impossible, in which case sent is
// untouched, or that nothing had changed, in which case sent is empty.
bool NetworkClient::requestItemMultipleProtect(
    const std::vector<e_ItemBoxType>& boxes,
    const std::vector<std::shared_ptr<WorkingItemInventory>>& inventories,
    std::map<ItemRequestID, e_ItemBoxType>& sent)
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!hasSession() || pContract == nullptr) {
        return false;
    }
    sent.clear();
    std::map<e_ItemBoxType, std::vector<std::pair<uidItemUID, bool>>> lists;
    for (const e_ItemBoxType box : boxes) {
        // Indexing creates an empty list for each requested box. The keys then serve as the filter
        // for parent boxes further down, and a list that stays empty sends nothing.
        lists[box];
    }
    for (const auto& pInventory : inventories) {
        for (const e_ItemBoxType box : boxes) {
            const std::shared_ptr<WorkingItemBox> pBox =
                pInventory ? pInventory->getWorkingItemBox(box) : nullptr;
            if (!pBox) {
                continue;
            }
            for (const auto& pInfo : pBox->getInfos()) {
                const std::shared_ptr<ItemOne> pOwned = pInfo ? pInfo->getItemOne() : nullptr;
                // The owned item holds the state to compare with, so a flag switched on and off
                // again matches it and causes no request.
                if (!pOwned || pOwned->isProtected == pInfo->isProtected) {
                    continue;
                }
                // The change is filed under the info's own parent box, not the box being walked,
                // and is dropped when that parent was not among the requested boxes.
                const auto found = lists.find(static_cast<e_ItemBoxType>(pInfo->parentBoxType));
                if (found == lists.end()) {
                    continue;
                }
                auto& list = found->second;
                // The same item can turn up in several inventories. The first state found for a
                // uid wins, and later ones are ignored even if they differ.
                const bool listed = std::any_of(list.begin(), list.end(),
                                                [&](const auto& state) { return state.first == pInfo->uid; });
                if (!listed) {
                    list.emplace_back(pInfo->uid, pInfo->isProtected);
                }
            }
        }
    }
    for (const auto& [box, list] : lists) {
        // A box with more changes than one request holds goes in several, each under its own id.
        for (std::size_t begin = 0; begin < list.size(); begin += kMaxProtectStatesPerRequest) {
            ItemRequestID requestID;
            // The min shortens the last batch. If the limit were 100, 250 changes would go out as
            // 0 to 100, 100 to 200 and 200 to 250.
            sendProtect(*pContract, box, list, begin,
                        std::min(list.size(), begin + kMaxProtectStatesPerRequest), requestID);
            // Keyed by request id because one box may have several requests under way, and the
            // answer is matched by that id.
            sent.emplace(requestID, box);
        }
    }
    return !sent.empty();
}

// Matches one answer against the requests still open in round. With three open ids, successful
// answers give Pending, Pending and Complete, in whatever order they arrive; a second answer to an
// id already struck off counts as NotOurs.
NetworkClient::ProtectAnswer NetworkClient::takeProtectAnswer(const ItemMultipleProtect_Response& answer,
                                                              std::map<ItemRequestID, e_ItemBoxType>& round)
{
    const auto found = std::find_if(round.begin(), round.end(), [&answer](const auto& entry) {
        return entry.first.getValue() == answer.requestId;
    });
    if (found == round.end()) {
        return ProtectAnswer::NotOurs;
    }
    // A failure leaves round as it is, with the failed id still in it, so the caller has to decide
    // what becomes of the remaining entries.
    if (answer.result.value != GmClProto::protect_result::OK) {
        return ProtectAnswer::Failed;
    }
    round.erase(found);
    return round.empty() ? ProtectAnswer::Complete : ProtectAnswer::Pending;
}

// Reads src.rarity, so it must run after fillCommonSrc has set it; before that it would look up
// the default rarity 0.
void NetworkClient::fillSrc(ItemSrcOne& src)
{
    const auto found = ItemRarityInfoTable::findRarityInfo(src.rarity);
    src.raritySortPriority = found ? (*found)->sortPriority : src.rarity;
}

// Adds what only the owned-item record supplies here, namely the sex and the fusion and skill
// material restrictions, between the shared fields and the sort priority.
ItemSrcOne NetworkClient::toItemSrcOne(const GmClProto::t_ItemInfoOne& record)
{
    ItemSrcOne src;
    fillCommonSrc(src, record);
    src.sex = record.ulSex;
    src.fusionTargetCategoryRestrictions =
        toFusionTargetCategoryRestrictionID(record.fusion_target_category_restrictions);
    src.skillMaterialTargetRestrictions =
        toSkillMaterialTargetRestrictions(record.skill_material_target_restrictions);
    src.skillMaterialLevelRestriction = record.skill_material_level_restriction;
    src.skillMaterialLevelingRatio = record.skill_material_leveling_ratio;
    src.extendStepRestriction = record.extend_step_restriction;
    src.skillMaterialRarityRestriction = record.skill_material_rality_restriction;
    fillSrc(src);
    return src;
}

// Sex and the restrictions are not filled for an imaginary item, so they keep the defaults of
// ItemSrcOne: zero values and empty lists.
ItemSrcOne NetworkClient::toItemSrcOne(const GmClProto::imaginary_item_t& record)
{
    ItemSrcOne src;
    fillCommonSrc(src, record);
    fillSrc(src);
    return src;
}

// Makes a new ItemSrcOne for each record, so two items of one kind converted here do not share
// their source object.
ItemOne NetworkClient::toItemOne(const GmClProto::t_ItemInfoOne& record)
{
    ItemOne item(std::make_shared<ItemSrcOne>(toItemSrcOne(record)));
    item.itemUID = toItemUID(record.uid);
    item.groupID = record.group;
    item.fusionGroupID = record.fusable_group;
    item.stackCount = record.ulStack;
    // The item's own level arrives in iPrefix. The record's ulLevel goes into the source's level
    // instead, so the two must not be swapped.
    item.level = record.iPrefix;
    item.levelCap = record.level_cap;
    item.levelCapStep = record.level_cap_step;
    item.exp = record.exp;
    item.absoluteExp = record.total_exp;
    item.nextLevelRequiredExp = record.required_exp_to_level;
    item.lastUpdate = record.iLastupdate;
    item.earlyEvolve = record.early_evolved;
    item.availableLotcoreCount = record.available_lotcore_count;
    item.maxLotcoreCount = record.max_lotcore_count;
    // The item's own status, kept apart from the base_status that fillCommonSrc stores in the
    // source.
    item.status = common::gmcl::BasicStatus(record.status);
    item.auxiliaryRatio = common::gmcl::BasicStatusRatio(record.aux_equipments_effect_ratio);
    item.passiveSkillStatusEnhancement =
        common::gmcl::PassiveSkillStatusEnhancement(record.passive_status_enhancement);
    item.skills = toSkillArray(record.skills);
    item.nativeSkills = toSkillArray(record.native_skills);
    item.distributableSkills = toSkillArray(record.distributable_skills);
    item.rewritableSkills = toSkillArray(record.rewritable_skills);
    item.coreDetails = toCoreDetailArray(record.arrCoreDetail);
    item.coreInfo = toCoreInfo(record.core_info);
    item.specificAntiBuffs = toSpecificAntiBuff(record.item_specific_antibuff);
    item.isProtected = record.bIsProtected;
    item.availableForFusionTarget = record.available_for_fusion_target;
    item.fusedExp = record.item_exp_to_earn_when_fused;
    item.models = toItemModelArray(record.arrModels);
    item.maleMotionObjectID = record.uMaleMotionObjectID;
    item.femaleMotionObjectID = record.uFemaleMotionObjectID;
    // Runs after the four skill arrays have been assigned, as it does in the other conversion.
    item.initSkillSlotKind();
    return item;
}

// No uid, experience, cores, protection flag or last update is assigned here, so those members
// keep what constructing ItemOne gives them. Code that looks items up by uid cannot count on this
// result.
ItemOne NetworkClient::toItemOne(const GmClProto::imaginary_item_t& record)
{
    ItemOne item(std::make_shared<ItemSrcOne>(toItemSrcOne(record)));
    // Set to a fixed number here, whereas an owned item takes its group from the record.
    item.groupID = 100;
    item.stackCount = record.ulStack;
    item.fusionGroupID = record.fusable_group;
    item.level = record.iPrefix;
    item.levelCap = record.level_cap;
    item.levelCapStep = record.level_cap_step;
    item.nextLevelRequiredExp = record.required_exp_to_level;
    item.fusedExp = record.item_exp_to_earn_when_fused;
    // The item's status and the source's baseStatus are filled from the same base_status here, so
    // both start out with equal values.
    item.status = common::gmcl::BasicStatus(record.base_status);
    item.auxiliaryRatio = common::gmcl::BasicStatusRatio(record.aux_equipments_effect_ratio);
    item.skills = toSkillArray(record.skills);
    item.nativeSkills = toSkillArray(record.native_skills);
    item.distributableSkills = toSkillArray(record.distributable_skills);
    item.rewritableSkills = toSkillArray(record.rewritable_skills);
    item.availableForFusionTarget = record.available_for_fusion_target;
    item.models = toItemModelArray(record.arrModels);
    item.initSkillSlotKind();
    return item;
}

SkillOne NetworkClient::toSkillOne(const GmClProto::t_PrefixSkillOne& skill)
{
    SkillOne one;
    one.name = text(skill.strName);
    one.skillID = MultiID(skill.skill_id);
    one.level = static_cast<std::int32_t>(skill.level);
    one.maxLevel = static_cast<std::int32_t>(skill.max_level);
    one.recastTime = skill.recast_time;
    one.skillType = skill.skill_type;
    one.effectShowKind = skill.effect_show_kind;
    return one;
}

// Keeps the order of the wire list, which matters to code that looks at the first skill only, as
// SkillIDSort does. An empty list gives an empty vector.
std::vector<SkillOne> NetworkClient::toSkillArray(const GmClProto::t_arrPrefixSkill& skills)
{
    std::vector<SkillOne> list;
    for (const auto& skill : skills.get()) {
        list.push_back(toSkillOne(skill));
    }
    return list;
}

CoreSkill NetworkClient::toCoreSkill(const GmClProto::t_CoreSkillDetail& skill)
{
    return CoreSkill{text(skill.strName), MultiID(skill.skill_id), static_cast<std::int32_t>(skill.level)};
}

std::vector<CoreSkill> NetworkClient::toCoreSkillArray(const GmClProto::t_arrCoreSkillDetail& skills)
{
    std::vector<CoreSkill> list;
    for (const auto& skill : skills.get()) {
        list.push_back(toCoreSkill(skill));
    }
    return list;
}

CoreDetail NetworkClient::toCoreDetail(const GmClProto::t_AttachCoreDetail& core)
{
    // The values are matched by position, so their order must follow CoreDetail; swapping two of
    // the same type would still compile and mix up the fields.
    return CoreDetail{MultiID(static_cast<std::uint32_t>(core.iItemID)),
                      text(core.strName),
                      core.iRarelity,
                      core.iCategory,
                      core.status_bonus,
                      core.aux_bonus};
}

std::vector<CoreDetail> NetworkClient::toCoreDetailArray(const GmClProto::t_arrAttachCoreDetail& cores)
{
    std::vector<CoreDetail> list;
    for (const auto& core : cores.get()) {
        list.push_back(toCoreDetail(core));
    }
    return list;
}

// The passive enhancement is converted in its two parts, flat status and ratio, while the uniform
// bonus is assigned directly.
CoreInfo NetworkClient::toCoreInfo(const GmClProto::t_GmCoreInfo& info)
{
    CoreInfo core;
    core.status = common::gmcl::BasicStatus(info.status);
    core.passiveSkillEnhancement.additionalStatus =
        common::gmcl::BasicStatus(info.passive_status_enhancement.additionalStatus);
    core.passiveSkillEnhancement.statusRatio =
        common::gmcl::BasicStatusRatio(info.passive_status_enhancement.statusRatio);
    core.skills = toCoreSkillArray(info.skills);
    core.uniformBonus = info.uniform_bonus;
    return core;
}

PotentialPower NetworkClient::toPotentialPower(const GmClProto::potential_power_t& power)
{
    return PotentialPower{power.level, MultiID(power.item_id)};
}

std::vector<PotentialPower>
NetworkClient::toPotentialPowerTable(const GmClProto::potential_power_table_t& table)
{
    std::vector<PotentialPower> list;
    for (const auto& power : table.get()) {
        list.push_back(toPotentialPower(power));
    }
    return list;
}

std::vector<category::ID> NetworkClient::toFusionTargetCategoryRestrictionID(
    const GmClProto::fusion_target_category_restrictions_t& restrictions)
{
    // The range constructor converts each element to category::ID and keeps order and count, so no
    // restrictions give an empty vector.
    return std::vector<category::ID>(restrictions.get().begin(), restrictions.get().end());
}

// Wire values other than 0 and 2 become kNone but keep their place, so the result is as long as
// the input: 0, 1, 2 gives kNative, kNone, kDistributable.
std::vector<SkillSlotKind> NetworkClient::toSkillMaterialTargetRestrictions(
    const GmClProto::skill_material_target_restrictions_t& restrictions)
{
    std::vector<SkillSlotKind> list;
    for (const auto& restriction : restrictions.get()) {
        list.push_back(restriction.value == 0   ? SkillSlotKind::kNative
                       : restriction.value == 2 ? SkillSlotKind::kDistributable
                                                : SkillSlotKind::kNone);
    }
    return list;
}

ItemModel NetworkClient::toItemModel(const GmClProto::t_ItemModel& model)
{
    return ItemModel{model.iSiteID, model.iShapeID};
}

std::vector<ItemModel> NetworkClient::toItemModelArray(const GmClProto::t_arrItemModel& models)
{
    std::vector<ItemModel> list;
    for (const auto& model : models.get()) {
        list.push_back(toItemModel(model));
    }
    return list;
}

std::vector<SpecificAntiBuff>
NetworkClient::toSpecificAntiBuff(const GmClProto::item_specific_antibuff_list_t& list)
{
    std::vector<SpecificAntiBuff> buffs;
    for (const auto& buff : list.get()) {
        buffs.push_back(SpecificAntiBuff{MultiID(buff.id), text(buff.name)});
    }
    return buffs;
}

std::pair<std::uint32_t, std::uint32_t>
NetworkClient::toSixthSenseCoinSold(const GmClProto::sixth_sense_coin_t& coin)
{
    return {coin.id, coin.count};
}

std::vector<std::pair<std::uint32_t, std::uint32_t>>
NetworkClient::toSixthSenseCoinSoldArray(const GmClProto::sixth_sense_coins_t& coins)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> list;
    for (const auto& coin : coins.get()) {
        list.push_back(toSixthSenseCoinSold(coin));
    }
    return list;
}

SkillDerivingRatio NetworkClient::toSkillDerivingRatio(const GmClProto::skill_deriving_ratio& ratio)
{
    return SkillDerivingRatio{ratio.rarelity, ratio.ratio};
}

// Keeps the order of the ids, which is the content of the message. Each id is joined from two
// signed halves: high 1 and low -1 give 0x1FFFFFFFF.
std::vector<uidItemUID> NetworkClient::toWeaponOrder(const GmClProto::weapon_order& order)
{
    std::vector<uidItemUID> ids;
    for (const auto& uid : order.get()) {
        ids.push_back(toItemUID(uid));
    }
    return ids;
}

// The reverse of toWeaponOrder, splitting 0x1FFFFFFFF back into high 1 and low -1. The length is
// not checked here; sendStoreWeaponOrder does that before calling.
GmClProto::weapon_order NetworkClient::toProtocol(const std::vector<uidItemUID>& ids)
{
    GmClProto::weapon_order order;
    for (const uidItemUID uid : ids) {
        order.add(toProtocolItemUID(uid));
    }
    return order;
}

// Takes only the type of each box; the capacities come in separately through
// receiveItemBoxCapacity.
std::vector<e_ItemBoxType> NetworkClient::toItemBoxTypeArray(const GmClProto::t_arrItemBoxInfoOne& boxes)
{
    std::vector<e_ItemBoxType> types;
    for (const auto& box : boxes.get()) {
        types.push_back(static_cast<e_ItemBoxType>(box.iBoxType));
    }
    return types;
}

ItemInfoDevideSendParam NetworkClient::toItemInfoDevideSend(const GmClProto::e_ItemInfoDevideSendParam& param)
{
    switch (param.value) {
    case GmClProto::e_ItemInfoDevideSendParam::E_ITEM_INFO_DEVIDE_SEND_START:
        return ItemInfoDevideSendParam::kBegin;
    case GmClProto::e_ItemInfoDevideSendParam::E_ITEM_INFO_DEVIDE_SEND_END:
        return ItemInfoDevideSendParam::kEnd;
    default:
        // A value that is neither start nor end is passed on as kOther, so the manager still hears
        // of the message.
        return ItemInfoDevideSendParam::kOther;
    }
}

ItemSrcOne::AvatarItemKind NetworkClient::toAvatarItemKind(const GmClProto::e_GmClAvatarItemKind& kind)
{
    // The cast goes by number, so what convertAvatarKind returns has to stay in step with the
    // values 0, 1 and 2 of AvatarItemKind.
    return static_cast<ItemSrcOne::AvatarItemKind>(convertAvatarKind(kind));
}

// Uses the same conversion as fillCommonSrc, so an element converted here agrees with the one
// stored in an item's source.
ItemElementType NetworkClient::toElementType(const GmClProto::element_type& element)
{
    return convertElementType(element);
}

ItemElementType NetworkClient::toElementType(const std::string& name)
{
    return convertElementType(name);
}

// The opposite direction, from the client's element to the wire type, for use when a message is
// built.
GmClProto::element_type NetworkClient::toProtocol(const ItemElementType& element)
{
    return convertProtoElementType(element);
}

} // namespace jqv::item
