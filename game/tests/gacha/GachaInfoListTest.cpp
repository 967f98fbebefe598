/*
 * Checks how gacha records from the server become the client's own data, without a fixture or a
 * network. The helpers build protocol records and items with a few fields set; each test feeds
 * them to a list, a gacha or a prize description and reads the result back through the getters.
 * The list tests cover order and lookup, the others text conversion, the condition for showing
 * information, the store of fetched items and the making of a prize item.
 */
#include "gacha/GachaInfoList.h"

#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/NetworkClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Fields not named here keep their protocol defaults, so a test sets whatever else it relies on.
GmClProto::t_GachaList record(int gachaID, int priority, const char* name = "")
{
    GmClProto::t_GachaList one;
    one.iGachaId = gachaID;
    one.iPriority = priority;
    one.strGachaName = name;
    return one;
}

GmClProto::t_arrGachaList listOf(const std::vector<GmClProto::t_GachaList>& records)
{
    GmClProto::t_arrGachaList list;
    for (const auto& one : records) {
        list.add(one);
    }
    return list;
}

// Makes a new object at each call, so two items with the same master id are equal by id and not by
// pointer.
std::shared_ptr<jqv::ItemOne> itemOf(std::uint32_t masterID)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(masterID);
    return std::make_shared<jqv::ItemOne>(pSrc);
}

// The sort must be descending and stable. With priorities 7, 7, 9, 7 for the gachas 4, 5, 6, 7,
// gacha 6 comes first and 4, 5, 7 keep their order. Negative priorities count as numbers, so 0
// comes before -1, and an empty list gives an empty array.
TEST(GachaInfoList, SortsByDisplayOrderHigherFirstKeepingTheWireOrderOfEqualOnes)
{
    struct Case {
        std::vector<std::pair<int, int>> idAndPriority;
        std::vector<int> sorted;
    };
    const Case cases[] = {
        {{{1, 5}, {2, 20}, {3, 10}}, {2, 3, 1}},
        {{{4, 7}, {5, 7}, {6, 9}, {7, 7}}, {6, 4, 5, 7}},
        {{{8, -1}, {9, 0}}, {9, 8}},
        {{}, {}},
    };
    for (const Case& test : cases) {
        std::vector<GmClProto::t_GachaList> records;
        for (const auto& [id, priority] : test.idAndPriority) {
            records.push_back(record(id, priority));
        }
        jqv::GachaInfoList list;
        list.setList(listOf(records));
        EXPECT_EQ(list.getSortedGachaIDArray(), test.sorted);
    }
}

// Duplicates are not merged: priorities 3, 2, 1 give 7, 8, 7, and both entries for 7 resolve to
// the record named "first". An unknown id gives null.
TEST(GachaInfoList, ListsAnIdReceivedTwiceTwiceLeadingToItsFirstRecord)
{
    jqv::GachaInfoList list;
    list.setList(listOf({record(7, 3, "first"), record(8, 2), record(7, 1, "second")}));

    EXPECT_EQ(list.getSortedGachaIDArray(), (std::vector<int>{7, 8, 7}));
    ASSERT_NE(list.getInfoByGachaID(7), nullptr);
    EXPECT_EQ(list.getInfoByGachaID(7)->getGachaName(), "first");
    EXPECT_EQ(list.getInfoByGachaID(99), nullptr);

    // A new list replaces the old one instead of adding to it, so gacha 7 can no longer be found.
    list.setList(listOf({record(9, 0)}));
    EXPECT_EQ(list.getInfoByGachaID(7), nullptr);
    list.clear();
    EXPECT_TRUE(list.getSortedGachaIDArray().empty());
}

// The limits and the enabled flag are passed through unchanged, up to the largest signed 32-bit
// number. Point type 1 makes a payment gacha; the untouched default does not.
TEST(GachaInfoOne, HoldsTheDefaultsOfAnEmptyRecordAndTurnsEscapedLineBreaks)
{
    GmClProto::t_GachaList empty;
    empty.iMaxLotCount = 1;
    empty.iRemainLotCount = 2147483647;
    empty.isEnable = true;
    const jqv::GachaInfoOne defaults(empty);
    EXPECT_EQ(defaults.getMaxLotCount(), 1);
    EXPECT_EQ(defaults.getRemainLotCount(), 2147483647);
    EXPECT_TRUE(defaults.getEnable());
    EXPECT_FALSE(defaults.isPaymentGacha());
    EXPECT_FALSE(defaults.isExistGachaInfo());

    GmClProto::t_GachaList one = record(3, 1);
    // In the source "\\n" is a backslash followed by the letter n, two characters as received.
    // Each such pair becomes one line feed, also when two pairs follow each other.
    one.strGachaListExplainText = "a\\nb";
    one.strGachaDetailExplainText = "c\\n\\nd";
    one.eGachaPointType = 1;
    const jqv::GachaInfoOne gacha(one);
    EXPECT_EQ(gacha.getGachaListExplainText(), "a\nb");
    EXPECT_EQ(gacha.getGachaDetailExplaintText(), "c\n\nd");
    EXPECT_TRUE(gacha.isPaymentGacha());
}

// The three strings are joined by "and": the first row has them all, and each later row empties
// one of them, which is enough to hide the information.
TEST(GachaInfoOne, ShowsInformationOnlyWithUrlButtonImageAndDescriptionImage)
{
    struct Case {
        const char* url;
        const char* button;
        const char* description;
        bool exists;
    };
    const Case cases[] = {
        {"https://h/i", "btn", "desc", true},
        {"", "btn", "desc", false},
        {"https://h/i", "", "desc", false},
        {"https://h/i", "btn", "", false},
    };
    for (const Case& test : cases) {
        GmClProto::t_GachaList one;
        one.strInformationURL = test.url;
        one.strInformationButtonImage = test.button;
        one.strInformationDescriptionImage = test.description;
        EXPECT_EQ(jqv::GachaInfoOne(one).isExistGachaInfo(), test.exists) << test.url << test.button;
    }
}

// Four calls leave two items. The third brings a different object with a known master id and is
// dropped, null is ignored, and the rest stay in order of arrival, so index 1 is 0x01000002.
TEST(GachaInfoOne, KeepsOneFetchedItemPerMasterId)
{
    jqv::GachaInfoOne gacha(record(1, 0));
    gacha.applyItem(itemOf(0x01000001));
    gacha.applyItem(itemOf(0x01000002));
    gacha.applyItem(itemOf(0x01000001));
    gacha.applyItem(nullptr);

    ASSERT_EQ(gacha.getFetchedItems().size(), 2u);
    EXPECT_EQ(gacha.getFetchedItems()[1]->src->id.getValue(), 0x01000002u);
}

TEST(GachaItemInfoOne, MakesAPrizeItemWithTheZeroUidAndSkillsWithoutMaximumOrRecast)
{
    GmClProto::t_GachaItemInfo info;
    info.iItemId = 0x01000010;
    info.iRarelity = 4;
    info.eElement.value = 2;
    info.strItemName = "Blade";
    info.ulLevelCap = 50;
    GmClProto::t_PrefixSkillOne skill;
    skill.strName = "Slash";
    skill.skill_id = 0x02000001;
    skill.level = 3;
    skill.max_level = 9;
    skill.recast_time = 12;
    info.arrSkills.add(skill);

    // The element is checked by a round trip: wire value 2 becomes the client's element and must
    // convert back to 2.
    const jqv::GachaItemInfoOne description(info);
    EXPECT_EQ(jqv::item::NetworkClient::toProtocol(description.getElement()).value, 2);

    const std::shared_ptr<jqv::ItemOne> pItem = jqv::GachaItemInfoOne::createItemOne(info);
    ASSERT_NE(pItem, nullptr);
    // A prize on display is not owned by the player yet, so it has no uid of its own.
    EXPECT_EQ(pItem->getItemUID(), jqv::uidItemUID(0));
    ASSERT_NE(pItem->src, nullptr);
    EXPECT_EQ(pItem->src->id.getValue(), 0x01000010u);
    EXPECT_EQ(pItem->getRarity(), 4);
    EXPECT_EQ(pItem->getLevelCap(), 50u);
    ASSERT_EQ(pItem->getNativeSkills().size(), 1u);
    EXPECT_EQ(pItem->getNativeSkills()[0].name, "Slash");
    EXPECT_EQ(pItem->getNativeSkills()[0].level, 3);
    // The record says 9 for the maximum level and 12 for the recast time, but the prize item
    // carries 0 for both, while name and level are kept.
    EXPECT_EQ(pItem->getNativeSkills()[0].maxLevel, 0);
    // The -1 tells an optional without a value from one that holds 0; the item must hold 0.
    EXPECT_EQ(pItem->getNativeSkills()[0].recastTime.value_or(-1), 0);
}

} // namespace
