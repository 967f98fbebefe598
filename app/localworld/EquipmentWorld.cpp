/*
 * Plays the server's side of the equipment screen for a scripted client. Its state is a record for
 * each item, a map from item to the box that holds it, the last stored weapon set and the weapon
 * order. The login request must come first: it supplies the character id that addresses later box
 * changes, and sets off the job data and then the boxes. After that, requests and direct calls
 * such as receive or replace change the maps and send each change as an item message, where a
 * stack of 0 means the item left that box.
 */
#include "localworld/EquipmentWorld.h"

#include "item/ItemBoxType.h"
#include "item/status/BasicStatusRatio.h"
#include "item/status/PassiveSkillStatusEnhancement.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/shop_gift_avatar.h"

#include "localworld/AvatarPictures.h"
#include "localworld/DataTables.h"
#include "localworld/Procedure.h"
#include "localworld/ProcedureArguments.h"
#include "testing/peer/GameProcedureReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Every box the equipment screen waits for, in the order the server sends them.
constexpr std::array<jqv::e_ItemBoxType, 8> kBoxes = {jqv::ITEM_BOX_TYPE_INVENTORY,
                                                      jqv::ITEM_BOX_TYPE_WEAPON,
                                                      jqv::ITEM_BOX_TYPE_PROTECTOR,
                                                      jqv::ITEM_BOX_TYPE_AUXILIARY,
                                                      jqv::ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
                                                      jqv::ITEM_BOX_TYPE_ACCESSORY_AUXILIARY,
                                                      jqv::ITEM_BOX_TYPE_SHAPE,
                                                      jqv::ITEM_BOX_TYPE_UNNAMED};

// Every bit of the job mask is set, so no job is left out of an item's mask.
constexpr std::uint32_t kAllJobs = 0xFFFFFFFFU;
// The weapon hand: region 9, bit 512 of the equipment screens' masks.
constexpr std::uint32_t kWeaponRegion = 9;
// The weapon box's capacity as sendItems announces it; the weapon order likewise starts with five
// places.
constexpr std::size_t kWeaponSlots = 5;

// The world's swords grow stronger and feed a fusion more with their rarity: the bronze sword of
// rarity 2 has 100 attack and gives 20 experience, the iron sword of rarity 3 120 and 30.
constexpr std::int32_t swordAttack(int rarity)
{
    // The formula also serves gift swords of other rarities: rarity 4 gives 60 + 20 * 4 = 140
    // attack.
    return 60 + 20 * rarity;
}

constexpr std::uint32_t swordFusedExp(int rarity)
{
    // Rarity 4 would give 40 experience. The cast matches the unsigned field of the item record.
    return static_cast<std::uint32_t>(10 * rarity);
}

// The few values in which this world's items differ; firstRecord fills in the rest of the
// protocol's record. A region of 0 means the item is no weapon, so it gets no motion object and
// can't be grown.
struct Item {
    std::uint32_t uid;
    const char* name;
    int category;
    int rarity;
    std::uint32_t region;
    std::int32_t attack;
    // The experience the item gives the item it grows by fusion.
    std::uint32_t fusedExp;
};

// The items the world starts with, which are also the templates receiveNew copies. The uid doubles
// as item id and icon id, so a template is found by comparing an item id with its uid.
const std::array<Item, 3> kItems = {
    {{EquipmentWorld::kHeldSword, "Bronze Sword", EquipmentWorld::kSwordCategory, 2, kWeaponRegion,
      swordAttack(2), swordFusedExp(2)},
     {EquipmentWorld::kSpareSword, "Iron Sword", EquipmentWorld::kSwordCategory, 3, kWeaponRegion,
      swordAttack(3), swordFusedExp(3)},
     {EquipmentWorld::kGrowStone, "Grow Stone", EquipmentWorld::kGrowStoneCategory, 1, 0, 0, 150}}};

// The item as the server first gives it: at level 1 with no experience.
GmClProto::t_ItemInfoOne firstRecord(const Item& kept)
{
    GmClProto::t_ItemInfoOne item;
    // The number goes into the low half of the uid with 0 in the high half; lowWord relies on this
    // to get the map key back.
    item.uid = GmClProto::t_ItemUID(0, static_cast<std::int32_t>(kept.uid));
    item.id = static_cast<std::int32_t>(kept.uid);
    item.iIconID = static_cast<std::int32_t>(kept.uid);
    item.strName = kept.name;
    item.ulStack = 1;
    item.ulMaxStack = 1;
    item.iCategory = kept.category;
    item.iRarelity = kept.rarity;
    item.ulJob = kAllJobs;
    item.ulEquipRegion = kept.region;
    // A weapon moves the character in the hunters' motions.
    if (kept.region == kWeaponRegion) {
        // One motion object serves both the male and the female character.
        const auto motionObject = static_cast<std::uint32_t>(motionObjectNumber(kCharacterMotionObject));
        item.uMaleMotionObjectID = motionObject;
        item.uFemaleMotionObjectID = motionObject;
    }
    item.iPrefix = 1;
    item.level_cap = 20;
    item.required_exp_to_level = EquipmentWorld::kExpToLevelTwo;
    item.item_exp_to_earn_when_fused = kept.fusedExp;
    // Weapons can be grown; the grow stone only feeds them.
    item.available_for_fusion_target = kept.region == kWeaponRegion;
    // The base and the resulting status start out equal, since the neutral ratios and the
    // untransformed marker below change nothing.
    item.base_status.attack = kept.attack;
    item.status.attack = kept.attack;
    // An item without options carries neutral multipliers.
    const GmClProto::t_GmBasicStatusRatio neutral = common::gmcl::BasicStatusRatio().toProtocol();
    item.passive_status_enhancement.statusRatio = neutral;
    item.core_info.passive_status_enhancement.statusRatio = neutral;
    // A transform of 0 would fix each value at 0; the marker leaves them as they are.
    const GmClProto::t_GmBasicStatus untransformed =
        common::gmcl::PassiveSkillStatusEnhancement().transformStatus.toProtocol();
    item.passive_status_enhancement.transformStatus = untransformed;
    item.core_info.passive_status_enhancement.transformStatus = untransformed;
    item.aux_equipments_effect_ratio = neutral;
    item.core_info.uniform_bonus = 1.0F;
    return item;
}

// The item as a box change sends it; a stack of 0 takes it out of the box.
GmClProto::t_ItemInfoOne stacked(GmClProto::t_ItemInfoOne item, std::uint32_t stack)
{
    // The item came in by value, so the caller's kept record holds on to its own stack when a copy
    // with 0 is sent.
    item.ulStack = stack;
    return item;
}

GmClProto::e_ItemInfoDevideSendParam transferMark(int value)
{
    // sendItems sends 0 before a box's items and 1 after them.
    GmClProto::e_ItemInfoDevideSendParam mark;
    mark.value = value;
    return mark;
}

// A gift's item as the bag holds it once received: a sword is as strong as the world's swords of its
// rarity.
GmClProto::t_ItemInfoOne receivedRecord(std::uint32_t uid, const GmClProto::t_GiftItem& gift)
{
    // Only swords get a region, attack and fusion experience. Any other gift has 0 for all three,
    // so it can't be grown and gives nothing when fused.
    const bool sword = gift.iCategory == EquipmentWorld::kSwordCategory;
    const Item kept{uid,
                    "",
                    gift.iCategory,
                    gift.iRarity,
                    sword ? kWeaponRegion : 0,
                    sword ? swordAttack(gift.iRarity) : 0,
                    sword ? swordFusedExp(gift.iRarity) : 0};
    // firstRecord sets id and icon from the new uid, which matches no item kind, so the gift's own
    // id, icon and name have to replace them afterwards. The uid itself stays the new one.
    GmClProto::t_ItemInfoOne item = firstRecord(kept);
    item.id = gift.itemID;
    item.iIconID = gift.iIconID;
    item.strName = gift.strName;
    item.element = gift.element;
    return item;
}

std::uint32_t lowWord(const GmClProto::t_ItemUID& uid)
{
    // Undoes t_ItemUID(0, uid). The high half is dropped, which loses nothing as long as uids are
    // built with 0 there.
    return static_cast<std::uint32_t>(uid.low);
}

// The character's job table and own record, then the job abilities' enhancements: none, for the job
// and for the character.
void sendJobs(testkit::ScriptedPeer& peer, const GmClProto::t_CUID& owner, OwnRecord& record)
{
    // The job table and the character's record go out before the abilities' enhancements, which
    // refer to the hunter job.
    record.logIn(peer, owner);
    using Mark = GmClProto::e_JobAbilityStatusInfoDevideSendParam;
    Mark start;
    start.value = Mark::E_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_START;
    peer.sendGameProcedure(
        procedure(Ids::FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM, owner, start));
    GmClProto::t_JobAbilityStatusEnhancement none;
    // The ratio has to be the neutral one, as in firstRecord, for the character's enhancement to
    // count as none.
    none.statusRatio = common::gmcl::BasicStatusRatio().toProtocol();
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO, owner,
                                     OwnRecord::kHunterJob, GmClProto::t_arrJobAbilityItemStatusEnhancement(),
                                     none));
    Mark end;
    end.value = Mark::E_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_END;
    peer.sendGameProcedure(
        procedure(Ids::FUNCTION_ID_S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM, owner, end));
}

} // namespace

// One sword begins in the weapon box and the other two items in the bag. The weapon order has the
// held sword first and 0 in its four empty places.
EquipmentWorld::EquipmentWorld(std::shared_ptr<OwnRecord> pRecord)
    : m_pRecord(std::move(pRecord)), m_boxes{{kHeldSword, jqv::ITEM_BOX_TYPE_WEAPON},
                                             {kSpareSword, jqv::ITEM_BOX_TYPE_INVENTORY},
                                             {kGrowStone, jqv::ITEM_BOX_TYPE_INVENTORY}},
      m_weaponOrder{kHeldSword, 0, 0, 0, 0}
{
    // Each uid in m_boxes needs a record in m_records, because the sending code looks records up
    // with at, which throws when there is none. The reverse isn't required: an item taken from the
    // bag keeps its record without a box.
    for (const Item& item : kItems) {
        m_records[item.uid] = firstRecord(item);
    }
}

std::shared_ptr<EquipmentWorld> EquipmentWorld::serve(testkit::LocalLoginWorld& world,
                                                      std::shared_ptr<OwnRecord> pRecord)
{
    auto pEquipment = std::make_shared<EquipmentWorld>(std::move(pRecord));
    // The lambda holds its own shared pointer, so the equipment world lives as long as the
    // registered answer does, even if the caller drops the returned pointer. Both point to the
    // same state, so the caller's changes show up in later answers.
    world.addGameAnswers(
        testkit::answersOf([pEquipment](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
            pEquipment->answer(peer, unit);
        }));
    // The job web service's master list of abilities: the hunter's first one.
    world.web().answer("/job/ability/",
                       testkit::HttpAnswer::json(
                           R"([{"abilityid":1,"job":1,"typename":"Passive","name":"Keen Eye","level":1}])"));
    return pEquipment;
}

// Null for an unknown uid. An item taken by takeFromBag is still found here, so a record alone
// doesn't prove the item is in a box. The pointer refers to the kept record and must not be used
// after remove has erased it.
const GmClProto::t_ItemInfoOne* EquipmentWorld::record(std::uint32_t uid) const
{
    const auto found = m_records.find(uid);
    return found == m_records.end() ? nullptr : &found->second;
}

// Overwrites the item's record and sends it to the box the item is already in. The uid must be in
// a box, since at throws otherwise.
void EquipmentWorld::replace(testkit::ScriptedPeer& peer, const GmClProto::t_ItemInfoOne& item)
{
    const std::uint32_t uid = lowWord(item.uid);
    m_records[uid] = item;
    sendBoxChange(peer, m_boxes.at(uid), item);
}

void EquipmentWorld::remove(testkit::ScriptedPeer& peer, std::uint32_t uid)
{
    // The message needs both the box and the record, so it has to go out before the two entries
    // are erased. With the record gone, putInBag can't bring this item back.
    sendBoxChange(peer, m_boxes.at(uid), stacked(m_records.at(uid), 0));
    m_records.erase(uid);
    m_boxes.erase(uid);
}

// Gives a copy of the record, or nothing when the uid is unknown, sits in the weapon box or has
// been taken out of the bag.
std::optional<GmClProto::t_ItemInfoOne> EquipmentWorld::bagItem(std::uint32_t uid) const
{
    const auto held = m_boxes.find(uid);
    if (held == m_boxes.end() || held->second != jqv::ITEM_BOX_TYPE_INVENTORY) {
        return std::nullopt;
    }
    return m_records.at(uid);
}

void EquipmentWorld::takeFromBag(testkit::ScriptedPeer& peer, std::uint32_t uid)
{
    // Does nothing unless the item is in the bag. Only the box entry is erased; the record stays,
    // so putInBag can return the same item with its level and experience.
    if (bagItem(uid)) {
        sendBoxChange(peer, jqv::ITEM_BOX_TYPE_INVENTORY, stacked(m_records.at(uid), 0));
        m_boxes.erase(uid);
    }
}

void EquipmentWorld::receive(testkit::ScriptedPeer& peer, const GmClProto::t_GiftItem& gift)
{
    // The counter is raised before use, so each received item gets a uid of its own, even when two
    // gifts are alike.
    const std::uint32_t uid = ++m_lastUid;
    m_records[uid] = receivedRecord(uid, gift);
    m_boxes[uid] = jqv::ITEM_BOX_TYPE_INVENTORY;
    sendBoxChange(peer, jqv::ITEM_BOX_TYPE_INVENTORY, m_records.at(uid));
}

std::uint32_t EquipmentWorld::receiveNew(testkit::ScriptedPeer& peer, std::uint32_t itemID)
{
    // Looks among the starting templates, where the item id equals the uid. An id that matches
    // none of them gives 0 and sends nothing.
    const auto kept =
        std::find_if(kItems.begin(), kItems.end(), [itemID](const Item& item) { return item.uid == itemID; });
    if (kept == kItems.end()) {
        return 0;
    }
    const std::uint32_t uid = ++m_lastUid;
    m_records[uid] = firstRecord(*kept);
    // firstRecord wrote the template's uid, which would make the new item pass for the original.
    // Only the uid is replaced: a second Iron Sword keeps the template's item id and icon.
    m_records[uid].uid = GmClProto::t_ItemUID(0, static_cast<std::int32_t>(uid));
    m_boxes[uid] = jqv::ITEM_BOX_TYPE_INVENTORY;
    sendBoxChange(peer, jqv::ITEM_BOX_TYPE_INVENTORY, m_records.at(uid));
    return uid;
}

bool EquipmentWorld::putInBag(testkit::ScriptedPeer& peer, std::uint32_t uid)
{
    // Refuses an item without a record and one that already lies in a box, so a second call for
    // the same item returns false and sends nothing.
    if (m_records.count(uid) == 0 || m_boxes.count(uid) != 0) {
        return false;
    }
    m_boxes[uid] = jqv::ITEM_BOX_TYPE_INVENTORY;
    sendBoxChange(peer, jqv::ITEM_BOX_TYPE_INVENTORY, m_records.at(uid));
    return true;
}

void EquipmentWorld::sendBoxChange(testkit::ScriptedPeer& peer, std::uint32_t box,
                                   const GmClProto::t_ItemInfoOne& item) const
{
    // The procedure takes a list, so a single change travels as a list of one. The owner is the
    // character of the last login request, which must have been answered before this is called.
    GmClProto::t_arrItemInfoOne items;
    items.add(item);
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO,
                                     GmClProto::t_CUID(m_cuidHigh, m_cuidLow), static_cast<int>(box), items));
}

void EquipmentWorld::answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    // The reader moves forward through the payload: the procedure id comes first, then each
    // argument in the order it was sent. Procedures not named below get no answer here.
    testkit::GameProcedureReader reader(unit.payload);
    const std::uint32_t id = reader.procedureId();
    if (id == Ids::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ) {
        // The character id is stored before anything is sent, because sendItems and every later
        // box change build their owner from it.
        m_cuidHigh = reader.i32();
        m_cuidLow = reader.i32();
        sendJobs(peer, GmClProto::t_CUID(m_cuidHigh, m_cuidLow), *m_pRecord);
        sendItems(peer);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES) {
        storeSet(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES) {
        equipSet(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER) {
        storeWeaponOrder(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS) {
        // The duel set is kept as it is sent.
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_STORE_PVP_EQUIPMENTS_Response, reader.u32(),
                                         GmClProto::item_result(GmClProto::item_result::OK)));
    }
}

// The boxes, their capacities, each box's items between its start and end marks, and the weapon order.
void EquipmentWorld::sendItems(testkit::ScriptedPeer& peer) const
{
    const GmClProto::t_CUID owner(m_cuidHigh, m_cuidLow);
    GmClProto::t_arrItemBoxInfoOne boxes;
    for (const jqv::e_ItemBoxType type : kBoxes) {
        GmClProto::t_ItemBoxInfoOne box;
        box.iBoxType = static_cast<std::uint32_t>(type);
        boxes.add(box);
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_BOX_INFO, owner, boxes));
    // The bag holds 100, the weapon box 5, the protector box 2 and each of the others 10.
    for (const jqv::e_ItemBoxType type : kBoxes) {
        const unsigned capacity = type == jqv::ITEM_BOX_TYPE_INVENTORY   ? 100
                                  : type == jqv::ITEM_BOX_TYPE_WEAPON    ? kWeaponSlots
                                  : type == jqv::ITEM_BOX_TYPE_PROTECTOR ? 2
                                                                         : 10;
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_BOX_CAPACITY,
                                         static_cast<unsigned>(type), capacity, capacity));
    }
    // Sends the boxes as they stand now, so a second login sees earlier moves. An empty box still
    // gets its start and end marks, only without an item message between them. At first the bag
    // sends start, two items and end, while the shape box sends just start and end.
    for (const jqv::e_ItemBoxType type : kBoxes) {
        const int box = static_cast<int>(type);
        peer.sendGameProcedure(
            procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM, owner, box, transferMark(0)));
        GmClProto::t_arrItemInfoOne items;
        for (const auto& [uid, held] : m_boxes) {
            if (held == static_cast<std::uint32_t>(type)) {
                items.add(m_records.at(uid));
            }
        }
        if (!items.get().empty()) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO, owner, box, items));
        }
        peer.sendGameProcedure(
            procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM, owner, box, transferMark(1)));
    }
    // Sent at its stored length, with 0 for the places that hold no weapon.
    GmClProto::weapon_order order;
    for (const std::uint32_t uid : m_weaponOrder) {
        order.add(GmClProto::t_ItemUID(0, static_cast<std::int32_t>(uid)));
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_LOAD_WEAPON_ORDER, order));
}

void EquipmentWorld::storeSet(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    // Only the weapons of the set are kept, and the index isn't: a newly stored set replaces the
    // one before it, and equipSet wears that one.
    const auto [requestId, setIndex, set] =
        argumentsOf<std::uint32_t, std::uint32_t, GmClProto::fav_set>(unit);
    m_storedWeapons.clear();
    for (const GmClProto::t_ItemUID& uid : set.weapons.get()) {
        m_storedWeapons.push_back(lowWord(uid));
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, requestId,
                                     GmClProto::fav_result(GmClProto::fav_result::OK)));
}

// The stored set's weapons go into the weapon box and the others back into the bag; the boxes' changes
// come before the answer, as the server sends them.
void EquipmentWorld::equipSet(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const auto [requestId, setIndex] = argumentsOf<std::uint32_t, std::uint32_t>(unit);
    const GmClProto::t_CUID owner(m_cuidHigh, m_cuidLow);
    GmClProto::t_arrItemInfoOne leftWeapons;
    GmClProto::t_arrItemInfoOne enteredWeapons;
    GmClProto::t_arrItemInfoOne leftBag;
    GmClProto::t_arrItemInfoOne enteredBag;
    // Sorts each boxed item by whether the stored set names it. If the set names only the Iron
    // Sword, that sword joins enteredWeapons and, with stack 0, leftBag; the Bronze Sword joins
    // enteredBag and, with stack 0, leftWeapons. Stored uids that are in no box are passed over,
    // and with no set stored everything goes to the bag.
    for (auto& [uid, box] : m_boxes) {
        const bool held =
            std::find(m_storedWeapons.begin(), m_storedWeapons.end(), uid) != m_storedWeapons.end();
        const std::uint32_t now = held ? jqv::ITEM_BOX_TYPE_WEAPON : jqv::ITEM_BOX_TYPE_INVENTORY;
        // An item already in the right box needs no message, so wearing the same set twice sends
        // only the answer the second time.
        if (now == box) {
            continue;
        }
        (held ? enteredWeapons : enteredBag).add(m_records.at(uid));
        (held ? leftBag : leftWeapons).add(stacked(m_records.at(uid), 0));
        // The loop variable is a reference into m_boxes, so this moves the item. Only the value
        // changes, not the key, which keeps the iteration valid.
        box = now;
    }
    // Both boxes' departures come before the arrivals, so an item has left its old box when it
    // appears in the new one, and a full weapon box has room again. Empty lists are skipped.
    for (const auto& [type, items] : {std::make_pair(jqv::ITEM_BOX_TYPE_WEAPON, leftWeapons),
                                      std::make_pair(jqv::ITEM_BOX_TYPE_INVENTORY, leftBag),
                                      std::make_pair(jqv::ITEM_BOX_TYPE_WEAPON, enteredWeapons),
                                      std::make_pair(jqv::ITEM_BOX_TYPE_INVENTORY, enteredBag)}) {
        if (!items.get().empty()) {
            peer.sendGameProcedure(
                procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO, owner, static_cast<int>(type), items));
        }
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, requestId,
                                     GmClProto::fav_result(GmClProto::fav_result::OK),
                                     GmClProto::fav_items()));
}

void EquipmentWorld::storeWeaponOrder(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    // The order is replaced as a whole and sent back at the next login. The answer carries only
    // the result, without the request id the set procedures return.
    const auto [order] = argumentsOf<GmClProto::weapon_order>(unit);
    m_weaponOrder.clear();
    for (const GmClProto::t_ItemUID& uid : order.get()) {
        m_weaponOrder.push_back(lowWord(uid));
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER_Response,
                                     GmClProto::weapon_order_result(GmClProto::weapon_order_result::OK)));
}

} // namespace vardel::localworld
