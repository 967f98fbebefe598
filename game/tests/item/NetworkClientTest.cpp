/*
 * Checks how network data becomes item types and how protect and weapon order requests go out. The
 * JSON tests write a web-API item as text, change one piece and convert it with `toItemOne` or
 * `toItemSrcOne`; the record tests fill protocol structs instead. The request tests log in against
 * a scripted peer, send through `NetworkClient` and decode the bytes the peer received, so they
 * cover the wire layout as well as the return values. They also need `ItemBoxManager` running,
 * because the requests work on its boxes.
 */
#include "item/NetworkClient.h"

#include "../network/NetworkTestLog.h"
#include "base/utility/JsonUtility.h"
#include "item/ItemBoxEventHandler.h"
#include "item/ItemBoxManager.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace jqv {
namespace {

using item::NetworkClient;

json11::Json parsed(const std::string& text)
{
    json11::Json json;
    // Text that does not parse fails the test here, so a slip in a test's own JSON is not mistaken
    // for an item the converter refused.
    EXPECT_TRUE(json::json11Parse(json, std::string(text)));
    return json;
}

// Each figure is `base` plus its own offset, so a mixed-up field shows as a wrong number. With
// base 100 the vitality is 101, the physical `diffense` 106, the fire strength 111 and the dark
// resistance 126.
std::string status(int base)
{
    auto pair = [](const char* a, int x, const char* b, int y) {
        return "{\"" + std::string(a) + "\": " + std::to_string(x) + ", \"" + b + "\": " + std::to_string(y) +
               "}";
    };
    std::string elemental;
    int at = 0;
    for (const char* pName : {"fire", "water", "wind", "earth", "light", "dark"}) {
        ++at;
        elemental += std::string(at == 1 ? "" : ", ") + "\"" + pName +
                     "\": " + pair("strength", base + 10 + at, "resistance", base + 20 + at);
    }
    return "\"vitality\": " + std::to_string(base + 1) + ", \"hit_rate\": " + std::to_string(base + 2) +
           ", \"avoidance_rate\": " + std::to_string(base + 3) +
           ", \"critical_hit_rate\": " + std::to_string(base + 4) +
           ", \"physical\": " + pair("strength", base + 5, "diffense", base + 6) +
           ", \"magical\": " + pair("strength", base + 7, "defence", base + 8) + ", \"elemental\": {" +
           elemental + "}";
}

std::string core(const std::string& id, int base, const std::string& skills)
{
    // `skills` goes in as raw JSON, which lets a test pass an empty list or an element that cannot
    // be read.
    return R"({"id": ")" + id +
           R"(", "name": "Core", "rarelity": 3, "status_bonus": 1.5, "aux_bonus": 0.5, )" + status(base) +
           R"(, "skills": )" + skills + "}";
}

// A web-API item; `replace` swaps one "key": value text for another.
std::string jsonItem(const std::string& cores = "[]", const std::string& extra = "")
{
    // The uid is 2^32 + 2, written as text, so it does not fit in 32 bits. Two skill lists cannot
    // be read on purpose: `distributable` is a text and the `rewritable` element has no name.
    // `extra` lands just before the closing brace and has to begin with a comma.
    return R"({"id": "001_002_00003", "icon_id": "001_002_003", "name": "Blade", "ruby": "blade",
        "rarelity": 4, "category": 101, "element": "FIRE", "where_to_equip": 9,
        "uid": "4294967298", "quantity": 1, "level": 5, "level_cap": 20, "level_cap_step": 1, "exp": 7,
        "core_uniform_bonus": 1.25, "status": {)" +
           status(100) + R"(}, "cores": )" + cores +
           R"(, "skills": {"native": [{"id": "002_000_00001", "level": 2, "name": "Slash"}],
        "distributable": "none", "rewritable": [{"id": "002_000_00002", "level": 1}]})" +
           extra + "}";
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Without this check, a search text that no longer matches would leave the item unchanged, and
    // a test would run on the plain item without notice. Only the first match is replaced.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class NetworkClientJsonTest : public ::testing::Test {
protected:
    // The log is built from the harness, so the harness has to be declared first; it is then also
    // destroyed last.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
};

TEST_F(NetworkClientJsonTest, AWebApiItemConvertsWithItsMasterRecordCoresAndSkills)
{
    const std::optional<ItemOne> item = NetworkClient::toItemOne(parsed(jsonItem()));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemUID, 4294967298ULL);
    // The id is split at its underscores into the three parts of a `MultiID`, while the icon id is
    // read as one number without them: `001_002_003` gives 1002003.
    EXPECT_EQ(item->src->id, MultiID(1, 2, 3));
    EXPECT_EQ(item->src->iconID, 1002003);
    EXPECT_EQ(item->src->element, static_cast<int>(ItemElementType::kFire));
    // No rarity table: the sort priority is the rarity itself.
    EXPECT_EQ(item->src->raritySortPriority, 4);
    // The description, job, recommendation and power table are optional keys that this item lacks,
    // so the defaults remain and the conversion still succeeds.
    EXPECT_EQ(item->src->caption, "");
    EXPECT_EQ(item->src->job, 0U);
    EXPECT_FALSE(item->src->recommendEquip);
    EXPECT_TRUE(item->src->potentialPowerTable.empty());
    // `vitality` becomes the hit points. The JSON has no key for the energy points, so they are 0.
    EXPECT_EQ(item->status.hitPoint, 101);
    EXPECT_EQ(item->status.energyPoint, 0);
    EXPECT_EQ(item->status.defense, 106);
    EXPECT_EQ(item->status.darkResistance, 126);
    EXPECT_FLOAT_EQ(item->coreInfo.uniformBonus, 1.25F);
    ASSERT_EQ(item->nativeSkills.size(), 1U);
    EXPECT_EQ(item->nativeSkills[0].slotKind, SkillSlotKind::kNative);
    EXPECT_FALSE(item->nativeSkills[0].recastTime);
    // A list that is not an array, or has an element that cannot be read, is empty.
    EXPECT_TRUE(item->distributableSkills.empty());
    EXPECT_TRUE(item->rewritableSkills.empty());
    EXPECT_TRUE(item->skills.empty());
}

TEST_F(NetworkClientJsonTest, TheCoresAddTheirStatusesAndTheLastCoreWithSkillsGivesThem)
{
    const std::string first = R"([{"name": "Blaze", "id": "003_000_00001", "level": 2}])";
    // The first skill has no level and the second has a number for its name. The one without a
    // level is kept with level 0, and the other is skipped and logged.
    const std::string second = R"([{"name": "Gust", "id": "003_000_00002"}, {"name": 5, "id": "x"}])";
    const std::optional<ItemOne> both = NetworkClient::toItemOne(parsed(
        jsonItem("[" + core("004_000_00001", 0, first) + "," + core("004_000_00002", 1000, second) + "]")));
    ASSERT_TRUE(both);
    ASSERT_EQ(both->coreDetails.size(), 2U);
    EXPECT_EQ(both->coreDetails[1].id, MultiID(4, 0, 2));
    EXPECT_FLOAT_EQ(both->coreDetails[0].statusBonus, 1.5F);
    // Core statuses are summed, here 1 from the first core and 1001 from the second, but the
    // skills are not merged: those of the second core replace those of the first.
    EXPECT_EQ(both->coreInfo.status.hitPoint, 1 + 1001);
    ASSERT_EQ(both->coreInfo.skills.size(), 1U);
    EXPECT_EQ(both->coreInfo.skills[0].name, "Gust");
    EXPECT_EQ(both->coreInfo.skills[0].level, 0);
    EXPECT_TRUE(log.contains("[toCoreSkill]failed to itemInfo apply from json. error:Not string Type"));

    // The second core has an empty skill list, so it does not replace what the first one gave.
    const std::optional<ItemOne> onlyFirst = NetworkClient::toItemOne(
        parsed(jsonItem("[" + core("004_000_00001", 0, first) + "," + core("004_000_00002", 0, "[]") + "]")));
    ASSERT_TRUE(onlyFirst);
    ASSERT_EQ(onlyFirst->coreInfo.skills.size(), 1U);
    EXPECT_EQ(onlyFirst->coreInfo.skills[0].name, "Blaze");
    EXPECT_EQ(onlyFirst->coreInfo.skills[0].level, 2);
}

// `line` is text the log has to contain. Where it stops at `error:`, the rest of the message is
// left unchecked.
struct BadJsonCase {
    const char* what;
    std::string text;
    const char* line;
};

TEST_F(NetworkClientJsonTest, AnyBadValueFailsWithTheLogLineAndNoException)
{
    // Each case changes one thing in an item that converts, so the failure can only come from that
    // change.
    const std::string item = jsonItem();
    // The tag in the log line tells which converter gave up: `toItemSrcOne` for the master data
    // such as name, element and power table, `toItemOne` for the item's own values. The uid
    // 18446744073709551616 is 2^64, one more than 64 bits can hold.
    const BadJsonCase cases[] = {
        {"bonus as a text",
         replaced(item, R"("core_uniform_bonus": 1.25)", R"("core_uniform_bonus": "1.25")"),
         "[toItemOne]failed to itemInfo apply from json. error:Not number Type"},
        {"unknown element", replaced(item, R"("element": "FIRE")", R"("element": "WOOD")"),
         "[toItemSrcOne]failed to itemInfo apply from json. error:ValidationErrorException"},
        {"uid with a letter", replaced(item, R"("uid": "4294967298")", R"("uid": "12a")"),
         "[toItemOne]failed to itemInfo apply from json. error:"},
        {"uid past 64 bits", replaced(item, R"("uid": "4294967298")", R"("uid": "18446744073709551616")"),
         "[toItemOne]failed to itemInfo apply from json. error:"},
        {"name as a number", replaced(item, R"("name": "Blade")", R"("name": 3)"),
         "[toItemSrcOne]failed to itemInfo apply from json. error:Not string Type"},
        {"missing status key", replaced(item, R"("vitality": 101, )", ""),
         "[toItemOne]failed to itemInfo apply from json. error:Not number Type"},
        {"power level not a number",
         replaced(item, R"("where_to_equip": 9)",
                  R"("where_to_equip": 9, "potential_power_table": {"x1": "001_001_00001"})"),
         "[toItemSrcOne]failed to itemInfo apply from json. error:"},
    };
    for (const BadJsonCase& test : cases) {
        std::optional<ItemOne> result;
        // A failed conversion has to come back as an empty optional; an exception that got out
        // would be a failure in itself.
        EXPECT_NO_THROW(result = NetworkClient::toItemOne(parsed(test.text))) << test.what;
        EXPECT_FALSE(result) << test.what;
        EXPECT_TRUE(log.contains(test.line)) << test.what;
    }
    // A null JSON value is refused in the same way.
    EXPECT_FALSE(NetworkClient::toItemOne(json11::Json()));
}

TEST_F(NetworkClientJsonTest, OptionalMasterKeysFillWhenGiven)
{
    // The `where_to_equip` entry is only the place where the optional keys are added; its own
    // value stays 9.
    const std::string text = replaced(jsonItem(), R"("where_to_equip": 9)",
                                      R"("where_to_equip": 9, "description": "Sharp", "recommended_for": 2,
        "available_for": {"job": 6, "level": 30},
        "potential_power_table": {"10": "005_000_00001", "30": "005_000_00002"})");
    const std::optional<ItemSrcOne> src = NetworkClient::toItemSrcOne(parsed(text));
    ASSERT_TRUE(src);
    EXPECT_EQ(src->caption, "Sharp");
    EXPECT_TRUE(src->recommendEquip);
    EXPECT_EQ(src->job, 6U);
    EXPECT_EQ(src->level, 30U);
    // The keys of the table are levels written as text, so `30` gives an entry with level 30 and
    // the item id beside it.
    ASSERT_EQ(src->potentialPowerTable.size(), 2U);
    EXPECT_EQ(src->potentialPowerTable[1].level, 30U);
    EXPECT_EQ(src->potentialPowerTable[1].itemID, MultiID(5, 0, 2));
}

TEST(NetworkClientRecordTest, AProtocolItemAndAnImaginaryItemConvert)
{
    GmClProto::t_ItemInfoOne record;
    // The uid comes as a high and a low half: (1, 2) gives 1 x 2^32 + 2, which is 0x100000002.
    record.uid = GmClProto::t_ItemUID(1, 2);
    record.id = static_cast<int>(MultiID(1, 0, 7).getValue());
    record.ulStack = 3;
    // `iPrefix` is the field that ends up as the item's level.
    record.iPrefix = 4;
    record.iRarelity = 2;
    record.element = GmClProto::element_type(GmClProto::element_type::DARK);
    record.bIsProtected = true;
    GmClProto::t_PrefixSkillOne skill;
    skill.skill_id = 9;
    skill.recast_time = 5;
    record.skills.add(skill);
    record.native_skills.add(skill);
    GmClProto::skill_material_target_restriction_t restriction;
    // Code 0 becomes native and 2 distributable, while 1 and 5 become none. Such codes keep their
    // place in the list, so it still has four entries.
    for (const int code : {0, 1, 2, 5}) {
        restriction.value = code;
        record.skill_material_target_restrictions.add(restriction);
    }
    const ItemOne item = NetworkClient::toItemOne(record);
    EXPECT_EQ(item.itemUID, 0x100000002ULL);
    EXPECT_EQ(item.stackCount, 3U);
    EXPECT_EQ(item.level, 4);
    EXPECT_TRUE(item.isProtected);
    EXPECT_EQ(item.src->element, static_cast<int>(ItemElementType::kDark));
    EXPECT_EQ(item.src->raritySortPriority, 2);
    ASSERT_EQ(item.skills.size(), 1U);
    EXPECT_EQ(item.skills[0].slotKind, SkillSlotKind::kNative);
    EXPECT_EQ(item.skills[0].recastTime, 5);
    EXPECT_EQ(item.src->skillMaterialTargetRestrictions,
              (std::vector<SkillSlotKind>{SkillSlotKind::kNative, SkillSlotKind::kNone,
                                          SkillSlotKind::kDistributable, SkillSlotKind::kNone}));

    GmClProto::imaginary_item_t imaginary;
    imaginary.id = 77;
    imaginary.ulStack = 2;
    imaginary.iPrefix = 3;
    imaginary.base_status.hitPoint = 50;
    imaginary.native_skills.add(skill);
    // An imaginary item is not owned, so it has uid 0 and update time 0, and its group is 100, the
    // number of the inventory box.
    const ItemOne shown = NetworkClient::toItemOne(imaginary);
    EXPECT_EQ(shown.groupID, 100U);
    EXPECT_EQ(shown.itemUID, 0U);
    EXPECT_EQ(shown.src->id, MultiID(77));
    EXPECT_EQ(shown.status.hitPoint, 50);
    EXPECT_EQ(shown.stackCount, 2U);
    EXPECT_EQ(shown.nativeSkills.size(), 1U);
    EXPECT_EQ(shown.lastUpdate, 0);
}

TEST(NetworkClientRecordTest, SmallConversionsByTheirTables)
{
    GmClProto::e_ItemInfoDevideSendParam param;
    param.value = 0;
    EXPECT_EQ(NetworkClient::toItemInfoDevideSend(param), ItemInfoDevideSendParam::kBegin);
    param.value = 1;
    EXPECT_EQ(NetworkClient::toItemInfoDevideSend(param), ItemInfoDevideSendParam::kEnd);
    // 0 and 1 are begin and end; 4 stands for the remaining values, which give other.
    param.value = 4;
    EXPECT_EQ(NetworkClient::toItemInfoDevideSend(param), ItemInfoDevideSendParam::kOther);
    GmClProto::t_arrItemBoxInfoOne boxes;
    // The boxes are listed out of numeric order because the conversion has to keep the order it
    // was given.
    for (const unsigned type : {20100U, 100U, 20103U}) {
        GmClProto::t_ItemBoxInfoOne box;
        box.iBoxType = type;
        boxes.add(box);
    }
    EXPECT_EQ(
        NetworkClient::toItemBoxTypeArray(boxes),
        (std::vector<e_ItemBoxType>{ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_SHAPE}));
    // Going to the protocol form and back has to return the same uids. 0x300000001 has something
    // in both 32-bit halves, so losing or swapping one would show.
    EXPECT_EQ(
        NetworkClient::toWeaponOrder(NetworkClient::toProtocol(std::vector<uidItemUID>{5, 0x300000001ULL})),
        (std::vector<uidItemUID>{5, 0x300000001ULL}));
}

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Keeps a copy of each order it is told about, so a test can check how often the box announced a
// change as well as what it announced.
class OrderRecorder : public ItemBoxEventHandler {
public:
    void onItemOrderChanged(ItemBox&, const std::vector<uidItemUID>& order) override
    {
        orders.push_back(order);
    }

    std::vector<std::vector<uidItemUID>> orders;
};

// The protect request as the peer read it: request id, box and the (uid, flag) pairs.
struct ProtectRequest {
    std::uint32_t requestID = 0;
    std::uint32_t box = 0;
    std::vector<std::pair<uidItemUID, bool>> states;
};

ProtectRequest readProtect(const std::string& bytes)
{
    testkit::GameProcedureReader reader(bytes);
    ProtectRequest request;
    request.requestID = reader.u32();
    request.box = reader.u32();
    const std::uint32_t count = reader.u32();
    for (std::uint32_t at = 0; at < count; ++at) {
        // Each uid is sent as two signed 32-bit integers, high half first. The cast to unsigned
        // comes before the widening, since a negative low half would otherwise fill the upper 32
        // bits with ones. Separate statements fix the order of the reads, which function arguments
        // would not.
        const auto high = static_cast<std::uint32_t>(reader.i32());
        const auto low = static_cast<std::uint32_t>(reader.i32());
        request.states.emplace_back((static_cast<uidItemUID>(high) << 32) | low, reader.boolean());
    }
    // Bytes left over would mean that the layout read here differs from the one that was sent.
    EXPECT_TRUE(reader.atEnd());
    return request;
}

// The uids start at 2^32, so their high half is 1, and the flags alternate from true. A pair that
// was moved, or lost its high half, no longer compares equal.
std::vector<std::pair<uidItemUID, bool>> pairs(std::size_t count)
{
    std::vector<std::pair<uidItemUID, bool>> states;
    for (std::size_t at = 0; at < count; ++at) {
        states.emplace_back(0x100000000ULL + at, at % 2 == 0);
    }
    return states;
}

// The flag given here is the state as the server knows it, against which changed working copies
// are compared later.
std::shared_ptr<ItemOne> ownedItem(uidItemUID uid, bool isProtected)
{
    auto pItem = std::make_shared<ItemOne>(std::make_shared<ItemSrcOne>());
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->isProtected = isProtected;
    return pItem;
}

class NetworkClientRequestTest : public ::testing::Test {
protected:
    // `ItemBoxManager` is shared by the process, so it is started and ended with each test and no
    // boxes carry over.
    NetworkClientRequestTest() { ItemBoxManager::initialize(); }
    ~NetworkClientRequestTest() override { ItemBoxManager::terminate(); }

    void login() { m_game.login(); }

    std::vector<std::string> sent(std::uint32_t id) const { return m_game.peer().receivedGameProcedures(id); }

    // Waits for at least `expected` messages. A test that needs an exact number has to run on a
    // little and count again.
    bool received(std::uint32_t id, std::size_t expected)
    {
        return harness.runUntil([&] { return sent(id).size() >= expected; });
    }

    engine::testing::Harness harness;
    // The log and the game are built from the harness declared above them and are destroyed before
    // it.
    NetworkTestLog log{harness};
    testkit::LoggedInGame m_game{harness};
};

TEST_F(NetworkClientRequestTest, NothingIsSentOrRecordedWithoutAConnection)
{
    // There is no `login` in this test. A refused request leaves the id at 0, which is how a
    // caller can tell that nothing was sent.
    ItemRequestID requestID;
    EXPECT_FALSE(NetworkClient::requestItemMultipleProtect(ITEM_BOX_TYPE_INVENTORY, pairs(1), requestID));
    EXPECT_EQ(requestID.getValue(), 0U);
    EXPECT_FALSE(NetworkClient::sendStoreWeaponOrder({1, 2}));
    std::map<ItemRequestID, e_ItemBoxType> sentIDs;
    EXPECT_FALSE(NetworkClient::requestItemMultipleProtect({ITEM_BOX_TYPE_INVENTORY}, {}, sentIDs));
}

TEST_F(NetworkClientRequestTest, ASingleBoxProtectRequestHoldsAtMost400Pairs)
{
    login();
    ItemRequestID requestID;
    // One pair over the limit refuses the whole request; it is neither cut to 400 nor split.
    EXPECT_FALSE(NetworkClient::requestItemMultipleProtect(ITEM_BOX_TYPE_INVENTORY, pairs(401), requestID));
    EXPECT_EQ(requestID.getValue(), 0U);
    ASSERT_TRUE(NetworkClient::requestItemMultipleProtect(ITEM_BOX_TYPE_INVENTORY, pairs(400), requestID));
    EXPECT_NE(requestID.getValue(), 0U);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ, 1));
    // The extra time lets a wrongly sent first request arrive too, so that the count of one below
    // means something.
    harness.runFor(0.2);
    const std::vector<std::string> requests = sent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    ASSERT_EQ(requests.size(), 1U);
    const ProtectRequest request = readProtect(requests[0]);
    EXPECT_EQ(request.requestID, requestID.getValue());
    EXPECT_EQ(request.box, 100U);
    EXPECT_EQ(request.states, pairs(400));
}

TEST_F(NetworkClientRequestTest, TheMultiBoxFormSplitsEachBoxIntoRequestsOf400)
{
    login();
    // A listening inventory takes a working copy of each box and item as they arrive.
    auto pInventory =
        std::make_shared<WorkingItemInventory>(std::make_shared<ItemReturnStatusCalculator>(), true);
    // Both boxes are announced before their items are received, as the working copies are made
    // from what arrives.
    ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON});
    std::vector<std::shared_ptr<ItemOne>> items;
    for (uidItemUID uid = 1; uid <= 402; ++uid) {
        // Item 402 keeps its flag, so 401 flags change.
        items.push_back(ownedItem(uid, uid == 402));
    }
    ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_INVENTORY, std::move(items));
    ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_WEAPON, {ownedItem(900, true)});

    auto pBag = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_INVENTORY);
    auto pWeapons = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
    ASSERT_TRUE(pBag && pWeapons);
    ASSERT_EQ(pBag->getInfos().size(), 402U);
    // This changes only the working copies. The request is made from the items whose flag now
    // differs from the owned one, which is why item 402 is left out.
    for (const auto& pInfo : pBag->getInfos()) {
        pInfo->isProtected = true;
    }
    for (const auto& pInfo : pWeapons->getInfos()) {
        pInfo->isProtected = false;
    }
    // Each request that goes out is entered here under its id together with its box.
    std::map<ItemRequestID, e_ItemBoxType> sentIDs;
    ASSERT_TRUE(NetworkClient::requestItemMultipleProtect({ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_INVENTORY},
                                                          {pInventory, pInventory}, sentIDs));
    // The 401 changes in the bag make one request of 400 and one of 1, and the weapon box adds a
    // third.
    ASSERT_EQ(sentIDs.size(), 3U);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ, 3));
    const std::vector<std::string> requests = sent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    const ProtectRequest first = readProtect(requests[0]);
    const ProtectRequest second = readProtect(requests[1]);
    const ProtectRequest third = readProtect(requests[2]);
    // Ascending box order, no id twice although both inventories list them.
    EXPECT_EQ(first.box, 100U);
    EXPECT_EQ(first.states.size(), 400U);
    EXPECT_EQ(first.states.front(), std::make_pair(uidItemUID{1}, true));
    EXPECT_EQ(second.box, 100U);
    // The split follows the item order, so the one left over is uid 401.
    EXPECT_EQ(second.states, (std::vector<std::pair<uidItemUID, bool>>{{401, true}}));
    EXPECT_EQ(third.box, 20100U);
    EXPECT_EQ(third.states, (std::vector<std::pair<uidItemUID, bool>>{{900, false}}));
    std::vector<std::uint32_t> ids;
    for (const ProtectRequest& request : {first, second, third}) {
        ids.push_back(request.requestID);
        EXPECT_NE(request.requestID, 0U);
    }
    std::size_t bagIDs = 0;
    // The ids handed to the caller have to be the ones on the wire, and two of the three belong to
    // the bag.
    for (const auto& [id, box] : sentIDs) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id.getValue()), ids.end());
        bagIDs += box == ITEM_BOX_TYPE_INVENTORY ? 1 : 0;
    }
    EXPECT_EQ(bagIDs, 2U);
}

TEST_F(NetworkClientRequestTest, TheWeaponOrderIsSentAndAppliedToTheWeaponBoxAtOnce)
{
    login();
    // Without a weapon box the order is sent and nothing changes here.
    ASSERT_TRUE(NetworkClient::sendStoreWeaponOrder({3}));
    ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_WEAPON});
    OrderRecorder recorder;
    // The handler is added after the first order, so that one is not recorded.
    ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->addEventHandler(&recorder);
    // The 0 between the two uids keeps its place, both in the order given to the box and on the
    // wire.
    ASSERT_TRUE(NetworkClient::sendStoreWeaponOrder({0x200000001ULL, 0, 5}));
    ASSERT_EQ(recorder.orders.size(), 1U);
    EXPECT_EQ(recorder.orders[0], (std::vector<uidItemUID>{0x200000001ULL, 0, 5}));
    // Six ids are more than the protocol carries: refused, nothing sent or applied.
    EXPECT_FALSE(NetworkClient::sendStoreWeaponOrder({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(recorder.orders.size(), 1U);
    ASSERT_TRUE(received(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER, 2));
    // Time for the refused order to show up, which would make three messages instead of two.
    harness.runFor(0.2);
    const std::vector<std::string> orders = sent(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER);
    ASSERT_EQ(orders.size(), 2U);
    testkit::GameProcedureReader reader(orders[1]);
    // A count comes first, then the high and low half of each uid: 0x200000001 is read as 2 and 1,
    // 0 as 0 and 0, and 5 as 0 and 5.
    ASSERT_EQ(reader.u32(), 3U);
    EXPECT_EQ(reader.i32(), 2);
    EXPECT_EQ(reader.i32(), 1);
    EXPECT_EQ(reader.i32(), 0);
    EXPECT_EQ(reader.i32(), 0);
    EXPECT_EQ(reader.i32(), 0);
    EXPECT_EQ(reader.i32(), 5);
    EXPECT_TRUE(reader.atEnd());
    // The box was given a pointer to a local object, so the handler has to be removed before the
    // test returns.
    ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->removeEventHandler(&recorder);
}

} // namespace
} // namespace jqv
