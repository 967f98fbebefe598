/*
 * Checks how item lists are ordered and how the sort types are named. The ordering tests build
 * lists of `ShallowItemInfo`, sort them with the comparison from `getFunc` or with `sort`, and
 * look at the resulting uids or test the result against the comparison. The naming tests run
 * `initialize`, which logs sort names that have no label, and then look up lines, types and icon
 * paths. Labels come from `LocalizeText`, so that has to be loaded before `initialize`.
 */
#include "item/ItemSortInfoTable.h"

#include "../system/LogCapture.h"
#include "ItemTablesFixture.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ShallowItemInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace jqv {
namespace {

using InfoPtr = std::shared_ptr<ShallowItemInfo>;

// Builds an info over a blank item. The kind id is 5 unless `setup` changes it, so two plain infos
// differ only by uid and end up in the last step of the tie-break.
InfoPtr info(uidItemUID uid, const std::function<void(ShallowItemInfo&)>& setup = nullptr)
{
    ItemOne item(std::make_shared<ItemSrcOne>());
    auto pInfo = std::make_shared<ShallowItemInfo>(item, ItemReturnStatusCalculator());
    pInfo->uid = uid;
    pInfo->id = MultiID(5);
    if (setup) {
        setup(*pInfo);
    }
    return pInfo;
}

std::vector<uidItemUID> sorted(std::vector<InfoPtr> infos, ItemSortInfoTable::SortType type)
{
    // The list was taken by value, so sorting leaves the caller's infos in their original order.
    std::sort(infos.begin(), infos.end(), ItemSortInfoTable::getFunc(type));
    std::vector<uidItemUID> uids;
    uids.reserve(infos.size());
    for (const InfoPtr& pInfo : infos) {
        uids.push_back(pInfo->uid);
    }
    return uids;
}

struct SortCase {
    const char* what;
    ItemSortInfoTable::SortType type;
    std::vector<InfoPtr> infos;
    std::vector<uidItemUID> order;
};

TEST(ItemSortTest, EachSortTypeOrdersByItsKeyThenTheTieBreak)
{
    // Priority and rarity run in opposite directions, which shows the field that was compared:
    // with (9, 1) and (3, 2), type 2 puts the second item first by priority, and type 40 the first
    // item first by rarity.
    const auto priority = [](int value, int rarity) {
        return [=](ShallowItemInfo& i) {
            i.raritySortPriority = value;
            i.rarity = rarity;
        };
    };
    // The elements not given get -100, below the figures passed in, so they cannot be the largest.
    // Of (-9, -8, -50) and (-20, -3, -60) the largest are -8 and -3, and descending order puts -3
    // first.
    const auto elements = [](int fire, int water, int dark) {
        return [=](ShallowItemInfo& i) {
            i.calculatedStatus.fireAttack = fire;
            i.calculatedStatus.waterAttack = water;
            i.calculatedStatus.darkAttack = dark;
            i.calculatedStatus.windAttack = i.calculatedStatus.earthAttack = i.calculatedStatus.lightAttack =
                -100;
        };
    };
    // Level decides between equal skill ids: 4, then 7 at level 0, then 7 at level 1. Descending
    // reverses these three, but the item without a skill stays last both ways.
    const auto native = [](std::uint32_t id, int level) {
        return [=](ShallowItemInfo& i) {
            SkillOne skill;
            skill.skillID = MultiID(id);
            skill.level = level;
            i.nativeSkills = {skill};
        };
    };
    // In the tie case, uid 4 has step 1 and uid 2 has kind 6, so they come after 3 and
    // 0x100000000, which share kind and step and fall back to the uid. The low 32 bits of
    // 0x100000000 are zero, so a uid cut to 32 bits would wrongly go before 3. The descending case
    // reverses the tie-break too. A cost of -1 compared unsigned is 4294967295 and goes after 5.
    const SortCase cases[] = {
        {"rarity by its sort priority", 2, {info(1, priority(9, 1)), info(2, priority(3, 2))}, {2, 1}},
        {"rarity id as received", 40, {info(1, priority(9, 1)), info(2, priority(3, 2))}, {1, 2}},
        {"rarity descending", 3, {info(1, priority(9, 1)), info(2, priority(3, 2))}, {1, 2}},
        {"ties by kind id, then step, then uid",
         0,
         {info(4, [](ShallowItemInfo& i) { i.levelCapStep = 1; }), info(3),
          info(2, [](ShallowItemInfo& i) { i.id = MultiID(6); }), info(0x100000000ULL)},
         {3, 0x100000000ULL, 4, 2}},
        {"ties reversed descending",
         1,
         {info(3), info(0x100000000ULL), info(2, [](ShallowItemInfo& i) { i.id = MultiID(6); })},
         {2, 0x100000000ULL, 3}},
        {"cost 0 first",
         42,
         {info(1, [](ShallowItemInfo& i) { i.cost = 5; }), info(2, [](ShallowItemInfo& i) { i.cost = 0; })},
         {2, 1}},
        {"cost compared unsigned",
         42,
         {info(1, [](ShallowItemInfo& i) { i.cost = -1; }), info(2, [](ShallowItemInfo& i) { i.cost = 5; })},
         {2, 1}},
        {"largest element attack, negatives too",
         37,
         {info(1, elements(-9, -8, -50)), info(2, elements(-20, -3, -60))},
         {2, 1}},
        {"skill id ascending, none last",
         34,
         {info(1), info(2, native(7, 1)), info(3, native(4, 9)), info(4, native(7, 0))},
         {3, 4, 2, 1}},
        {"skill id descending, none still last",
         35,
         {info(1), info(2, native(7, 1)), info(3, native(4, 9)), info(4, native(7, 0))},
         {2, 4, 3, 1}},
        {"attack descending",
         7,
         {info(1, [](ShallowItemInfo& i) { i.calculatedStatus.attack = 3; }),
          info(2, [](ShallowItemInfo& i) { i.calculatedStatus.attack = 8; })},
         {2, 1}},
        {"hit points ascending",
         38,
         {info(1, [](ShallowItemInfo& i) { i.calculatedStatus.hitPoint = 3; }),
          info(2, [](ShallowItemInfo& i) { i.calculatedStatus.hitPoint = 1; })},
         {2, 1}},
        {"overall power",
         32,
         {info(1, [](ShallowItemInfo& i) { i.overallPower = 30; }),
          info(2, [](ShallowItemInfo& i) { i.overallPower = 10; })},
         {2, 1}},
        {"no such type: the tie-break", 99, {info(9), info(3)}, {3, 9}},
    };
    for (const SortCase& test : cases) {
        EXPECT_EQ(sorted(test.infos, test.type), test.order) << test.what;
    }
}

// Many ties on every key, kinds, steps and UIDs past 32 bits, signed and unsigned extremes, and items
// without a native skill: the packed sort must give an order the comparison accepts, of the same infos.
TEST(ItemSortTest, TheKeyedSortOfEveryTypeGivesAnOrderTheComparisonAccepts)
{
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(19);
    // The two ends of the range catch a comparison that subtracts, since INT32_MIN - 1 overflows.
    const std::int32_t extremes[] = {INT32_MIN, -1, 0, 1, INT32_MAX};
    std::vector<InfoPtr> infos;
    for (uidItemUID uid = 1; uid <= 200; ++uid) {
        // Every third uid moves up by 33 bits, so 3 becomes 25769803776 with its low 32 bits zero.
        // The uids stay distinct.
        infos.push_back(info(uid % 3 == 0 ? uid << 33U : uid, [&random, &extremes](ShallowItemInfo& i) {
            const auto pick = [&random, &extremes] { return extremes[random() % 5]; };
            i.id = MultiID(static_cast<std::uint32_t>(random() % 3));
            i.levelCapStep = pick();
            i.lastUpdate = pick();
            i.raritySortPriority = pick();
            i.level = pick();
            i.rarity = pick();
            i.cost = pick();
            i.overallPower = pick();
            std::array<std::int32_t, common::gmcl::BasicStatus::kFieldCount> fields{};
            for (std::int32_t& field : fields) {
                field = pick();
            }
            i.calculatedStatus.setFields(fields);
            if (random() % 4 != 0) {
                SkillOne skill;
                skill.skillID = MultiID(static_cast<std::uint32_t>(random() % 3));
                skill.level = pick();
                i.nativeSkills = {skill};
            }
        }));
    }
    for (ItemSortInfoTable::SortType type = -1; type <= 45; ++type) {
        std::vector<InfoPtr> keyed = infos;
        ItemSortInfoTable::sort(keyed, type);
        // Infos with equal keys may stand in whatever order the comparison accepts. The
        // permutation check compares the shared pointers, so it finds a lost, doubled or copied
        // info.
        EXPECT_TRUE(std::is_sorted(keyed.begin(), keyed.end(), ItemSortInfoTable::getFunc(type))) << type;
        EXPECT_TRUE(std::is_permutation(keyed.begin(), keyed.end(), infos.begin(), infos.end())) << type;
    }
}

TEST(ItemSortTest, EvenTypesUpTo42AreAscending)
{
    // -2 and 44 are even but outside the range, so they test both limits.
    for (int type = -2; type <= 45; ++type) {
        EXPECT_EQ(ItemSortInfoTable::isLess(type), type >= 0 && type <= 42 && type % 2 == 0) << type;
    }
}

TEST(ItemSortInfoTableTest, NamesFromTheNameTableAndAnUnknownTextGivesLastUpdateDescending)
{
    LogCapture log;
    // No label table is loaded here, so the names looked up below come from the built-in list and
    // the missing label is logged.
    ItemSortInfoTable::initialize();
    EXPECT_TRUE(log.contains("Not exist sort setting. value : overallpower_Less"));
    EXPECT_EQ(ItemSortInfoTable::getNameFromType(32), "overallpower_Less");
    EXPECT_EQ(ItemSortInfoTable::getNameSelectedFromType(43), "cost_greater");
    // Type 40 can be sorted by, but it has no name.
    EXPECT_EQ(ItemSortInfoTable::getNameFromType(40), "");
    EXPECT_EQ(ItemSortInfoTable::getTypeFromName("cost_less"), 42);
    EXPECT_EQ(ItemSortInfoTable::getTypeFromName("zzz"), 1);
    EXPECT_EQ(ItemSortInfoTable::getIconPath(2), "");
    ItemSortInfoTable::terminate();
}

class ItemSortLabelTest : public itemtest::ItemTablesFixture {
protected:
    // Runs before the base destructor, so the sort table ends while the texts it was filled from
    // are still loaded.
    ~ItemSortLabelTest() override { ItemSortInfoTable::terminate(); }
};

TEST_F(ItemSortLabelTest, TheLabelTableGivesLinesSelectedLinesAndCheckedIconPaths)
{
    // One entry is complete, one lacks the selected line and has an absolute path, and one has
    // nothing but the selected line. `cost_greater` has no entry at all.
    installPatch(resourcetest::StorageContents().file("json_resource/equipment_sort_type_infos.json", R"json({
        "equipment_sort_type_labels": {
            "cost_less": {"line": "Cost up", "selected": "Cost up (on)", "path": "gui/sort/cost.png"},
            "level_greater": {"line": "Level down", "path": "/abs/level.png"},
            "attack_less":
{
    "selected" : "Attack up (on)"
}
}
})json"));
    // The fixture has already loaded its own texts, so `LocalizeText` is ended and started again
    // with the label table before the sort table reads it.
    jqv::LocalizeText::terminate();
    jqv::LocalizeText::initialize({"./json_resource/equipment_sort_type_infos.json"});
    ItemSortInfoTable::initialize();
    EXPECT_FALSE(m_log.contains("Not exist sort setting. value : cost_less"));
    EXPECT_FALSE(m_log.contains("Not exist sort setting. value : attack_less"));
    EXPECT_TRUE(m_log.contains("Not exist sort setting. value : cost_greater"));
    EXPECT_EQ(ItemSortInfoTable::getNameFromType(42), "Cost up");
    EXPECT_EQ(ItemSortInfoTable::getNameSelectedFromType(42), "Cost up (on)");
    EXPECT_EQ(ItemSortInfoTable::getIconPath(42), "gui/sort/cost.png");
    // A missing selected line is the line; a missing line is the name.
    EXPECT_EQ(ItemSortInfoTable::getNameSelectedFromType(5), "Level down");
    EXPECT_EQ(ItemSortInfoTable::getNameFromType(6), "attack_less");
    EXPECT_EQ(ItemSortInfoTable::getNameSelectedFromType(6), "Attack up (on)");
    // The absolute path from the label table is refused and comes back empty.
    EXPECT_EQ(ItemSortInfoTable::getIconPath(5), "");
    // The label line first, then the sort name; anything else is last update descending.
    EXPECT_EQ(ItemSortInfoTable::getTypeFromName("Level down"), 5);
    EXPECT_EQ(ItemSortInfoTable::getTypeFromName("cost_greater"), 43);
    // A selected line is not searched, so it counts as unknown text and gives type 1.
    EXPECT_EQ(ItemSortInfoTable::getTypeFromName("Cost up (on)"), 1);
}

} // namespace
} // namespace jqv
