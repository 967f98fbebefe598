/*
 * Pins the wire, JSON and validation behaviour of the quest types. Many wire tests give the fields
 * different numbers so that a position in the bytes identifies its field; others encode a default
 * value to check its size. Records that hold just one list are shown to encode as that list alone.
 * The validation tests plant a bad count or enum value inside a structure, mostly through get() or
 * value, and expect isValid on the outer type to throw.
 */
#include "protocol/battle_quest.h"
#include "protocol/tests/support/FormChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

TEST(AcceptableQuestTest, IsThirtyBytesWithItsTwoFlagsAsSingleBytes)
{
    const t_AcceptableQuest quest(t_QuestIssueUID(0, 1), 5, 0, 0, 0, false, true, 0);
    const Bytes bytes = encoded(quest);
    EXPECT_EQ(bytes, concat({words({0, 1, 5, 0, 0, 0}), {0, 1}, word(0)}));
    // Six words, two one-byte flags and a last word: 24 + 2 + 4. The flags get no padding, so the
    // last word starts at byte 26.
    EXPECT_EQ(bytes.size(), 30u);
}

TEST(QuestAcceptRequestTest, EmptyListsMakeFiftyTwoBytes)
{
    // Eleven words of plain fields and identifiers plus one count word for each of the two empty
    // lists make 13 words, or 52 bytes.
    EXPECT_EQ(encoded(t_QuestAcceptRequestParam()), Bytes(52, 0));
}

TEST(QuestAcceptRequestTest, FieldsFollowInDeclarationOrder)
{
    const t_QuestAcceptRequestParam request(
        1, t_QuestIssueUID(2, 3), t_FieldUID(4, 5), 6, t_CUID(7, 8),
        e_CommunityRelationKind(e_CommunityRelationKind::E_COMMUNITY_RELATION_KIND_CLAN), 9, 10,
        t_SelectMercenaryInfoArray({t_SelectMercenaryInfo(t_CUID(11, 12), 13)}),
        t_CUIDList({t_CUID(14, 15)}));
    EXPECT_EQ(encoded(request), words({1, 2, 3, 4, 5, 6, 7, 8, 2, 9, 10, 1, 11, 12, 13, 1, 14, 15}));
    EXPECT_NO_THROW(request.isValid());
}

TEST(QuestAcceptRequestTest, IsNotValidWithSixMercenariesOrAnUnnamedRelation)
{
    t_QuestAcceptRequestParam mercenaries;
    mercenaries.select_mercenary.get().resize(5);
    EXPECT_NO_THROW(mercenaries.isValid());
    // Five mercenaries are allowed; add takes the sixth without a check, and the request's isValid
    // finds it.
    mercenaries.select_mercenary.add(t_SelectMercenaryInfo());
    EXPECT_THROW(mercenaries.isValid(), tavol::ValidationErrorException);

    t_QuestAcceptRequestParam relation;
    relation.community_relation.value = 5;
    EXPECT_THROW(relation.isValid(), tavol::ValidationErrorException);

    t_QuestAcceptRequestParam nearby;
    nearby.nearby_location_characters.get().resize(129);
    EXPECT_THROW(nearby.isValid(), tavol::ValidationErrorException);
}

TEST(QuestBoardTest, EmptyQuestIdListIsAZeroCount)
{
    EXPECT_EQ(encoded(t_QuestIDArray()), word(0));
    EXPECT_EQ(encoded(t_QuestIDArray({3, -1})), words({2, 3, 0xFFFFFFFF}));
}

struct QuestFixedSize {
    const char* name;
    unsigned int bytes;
    std::function<Bytes()> encode;
};

TEST(QuestRecordTest, FixedRecordsTakeTheirWireSize)
{
    const QuestFixedSize cases[] = {
        {"t_QuestMarker", 16, [] { return encoded(t_QuestMarker()); }},
        {"t_GmQuestMinimap", 24, [] { return encoded(t_GmQuestMinimap()); }},
        {"t_QuestHistory", 16, [] { return encoded(t_QuestHistory()); }},
        {"t_QuestRewardItem", 44, [] { return encoded(t_QuestRewardItem()); }},
        {"t_QuestRewardRecord", 52, [] { return encoded(t_QuestRewardRecord()); }},
        {"t_QuestTrophyOpenItem", 28, [] { return encoded(t_QuestTrophyOpenItem()); }},
        {"t_QuestEnchantSrcData", 12, [] { return encoded(t_QuestEnchantSrcData()); }},
        {"t_QuestConditionMinMax", 12, [] { return encoded(t_QuestConditionMinMax()); }},
    };
    for (const QuestFixedSize& c : cases) {
        EXPECT_EQ(c.encode(), Bytes(c.bytes, 0)) << c.name;
    }
}

TEST(QuestRewardTest, RewardIsExactlyItsRecordList)
{
    EXPECT_EQ(encoded(t_QuestReward()), word(0));
    t_QuestReward reward;
    reward.records.add(t_QuestRewardRecord());
    // One record is 52 bytes, two words of its own and an item of 44, and it follows the list's
    // count.
    EXPECT_EQ(encoded(reward), concat({word(1), Bytes(52, 0)}));
}

TEST(QuestRewardTest, RewardItemLaysOutItsElementAfterTheRarity)
{
    const t_QuestRewardItem item(1, 2, t_ItemUID(3, 4), 5, 6, 7, element_type(element_type::ALL), 8, 9, 10);
    // The first 7 is the plain number before the element, and the second is ALL, whose value is
    // also 7.
    EXPECT_EQ(encoded(item), words({1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10}));
}

TEST(QuestRewardTest, ElementEightFailsTheItemAndItsReceipt)
{
    t_QuestRewardItem item;
    item.element.value = 8;
    EXPECT_THROW(item.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(t_QuestRewardRecord(1, 0, item).isValid(), tavol::ValidationErrorException);

    tavol::Buffer buffer(0);
    // A hand-made reward with one record: 8 bytes before the item, 28 bytes of item before the
    // element, the element 8, and 12 bytes after it, 52 in all. The zeros are acceptable values,
    // so the element alone causes the error.
    load(buffer, concat({word(1), Bytes(8 + 28, 0), word(8), Bytes(12, 0)}));
    t_QuestReward received;
    EXPECT_THROW(buffer.pop(received), tavol::ValidationErrorException);
}

TEST(QuestTrophyTest, BaseItemCarriesItsNameThirdOnTheWire)
{
    const t_QuestTrophyBaseItem trophy(1, 2, "ab", 3, 4, 5, 6, 7);
    const Bytes bytes = encoded(trophy);
    // The second 2 is the length of the name. Twelve bytes, two letters and five words give 34.
    EXPECT_EQ(bytes, concat({words({1, 2, 2}), {'a', 'b'}, words({3, 4, 5, 6, 7})}));
    EXPECT_EQ(bytes.size(), 34u);
    EXPECT_EQ(decoded<t_QuestTrophyBaseItem>(bytes).item_name, "ab");
}

TEST(QuestTrophyTest, OpenDataIsItsBaseItemThenItsItems)
{
    const t_QuestTrophyBaseItem trophy(5, 2, "x", 3, 1, 4, 0, 0);
    EXPECT_EQ(encoded(t_QuestTrophyOpenData(trophy, t_QuestTrophyOpenItemArray())),
              concat({encoded(trophy), word(0)}));
    const t_QuestTrophyOpenItem item(1, 2, t_ItemUID(3, 4), 5, 6, 7);
    EXPECT_EQ(encoded(t_QuestTrophyOpenData(trophy, t_QuestTrophyOpenItemArray({item}))),
              concat({encoded(trophy), word(1), words({1, 2, 3, 4, 5, 6, 7})}));
}

TEST(QuestSourceTest, JsonKeysKeepTheProtocolSpelling)
{
    // The index 17 counts from zero and is fixed at compile time, so inserting a field before
    // showDetail shifts it and breaks this line.
    EXPECT_STREQ(std::get<17>(t_QuestSrcData::fields()).name, "showDetail");
    const JSON::Value quest = t_QuestSrcData().toObject();
    EXPECT_EQ(quest.get(tavol::string("showDetail")).getType(), JSON::Value::BooleanType);
    EXPECT_EQ(quest.getObject().size(), 32u);
    EXPECT_EQ(t_QuestEnchantSrcData(1, 2, 3).toObject().get(tavol::string("iconid")).getNumber<int>(), 2);
    EXPECT_EQ(t_QuestString("line").toString(), "{ \"data\" : line}");
}

TEST(QuestSourceTest, NestedStringListsAreCheckedButScalarsAreNot)
{
    t_QuestSrcData quest;
    quest.id = -1;
    quest.energy_point = 0xFFFFFFFFu;
    // Sixteen default strings are still allowed; the extreme id and energy_point set above are not
    // looked at.
    quest.summary.get().resize(16);
    EXPECT_NO_THROW(quest.isValid());
    quest.summary.add(t_QuestString());
    EXPECT_THROW(quest.isValid(), tavol::ValidationErrorException);

    t_QuestSrcData conditions;
    conditions.release_condition.get().resize(17);
    EXPECT_THROW(conditions.isValid(), tavol::ValidationErrorException);
}

TEST(QuestSourceTest, RewardTablesAreCheckedDownToTheirItems)
{
    t_QuestRewardSrcBase given;
    given.item_info.element.value = 8;
    t_QuestRewardSrc entry;
    entry.rewards.add(given);
    t_QuestSrcData quest;
    // The bad element sits below stamp_rewards, its list, the entry, the entry's list and
    // item_info, so isValid has to descend through all of them.
    quest.stamp_rewards.rewards.add(entry);
    EXPECT_THROW(quest.isValid(), tavol::ValidationErrorException);

    t_QuestRewardSrc rule;
    rule.rule.values.get().resize(31);
    EXPECT_THROW(rule.isValid(), tavol::ValidationErrorException);
}

TEST(QuestSourceTest, RewardTableIsExactlyItsEntryList)
{
    const t_QuestRewardSrc entry(2, true, t_QuestRewardSrcRule(1, t_QuestRewardSrcRuleValue({3, 10})),
                                 t_QuestRewardSrcBaseArray({t_QuestRewardSrcBase(
                                     4, 5, t_QuestRewardSrcItemInfo(6, 7, 8, 9, element_type(1), 10))}));
    const t_QuestRewardSrcArray entries({entry});
    EXPECT_EQ(encoded(t_QuestRewardSrcData(entries)), encoded(entries));
    // Count 1, the 2, the flag as one byte, the rule as 1 and the values 3 and 10 behind their
    // count, then one reward behind its count: 4 to 9, element 1 and 10.
    EXPECT_EQ(encoded(entries),
              concat({words({1, 2}), {1}, words({1, 2, 3, 10, 1, 4, 5, 6, 7, 8, 9, 1, 10})}));
}

TEST(QuestEnumTest, TrophyCollectKindNamesItsChoice)
{
    EXPECT_STREQ(e_QuestTrophyCollectKind::getNameByValue(1), "QUEST_TROPHY_COLLECT_KIND_CHOICE");
}

TEST(QuestListTest, ReceivedListsOverTheirMaximumAreTakenAsTheyCome)
{
    // Each list is sent one element over its maximum and must come back at full length, so
    // decoding neither cuts it short nor throws.
    expectDecodedOverMaximum<t_AcceptableQuestArray>();
    expectDecodedOverMaximum<t_QuestStringArray>();
    expectDecodedOverMaximum<t_QuestTrophyOpenItemArray>();
}

} // namespace
} // namespace GmClProto::testing
