/*
 * Pins down the packed bytes, the JSON, the text and the enum names of the market, shop, guild,
 * party and quest types. Values are built with distinct small numbers, so that two swapped members
 * would change the expected result. The reading tests also check which exception a bad input
 * raises and, for some packs, how far the cursor moved before it.
 */
#include "protocol/tests/unreached/UnreachedForms.h"
#include "protocol/unreached.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

TEST(MarketTypesTest, AnUnnamedRackStateFailsTheList)
{
    MarketRackInfo rack;
    // The named states are 0 to 3, so 4 is the first value without a name. Writing to the member
    // directly avoids the enum constructor, which would refuse it.
    rack.state.value = 4;
    MarketRackInfoArray racks;
    // Adding accepts the rack as it is; the list's own check goes down into its elements and finds
    // the state.
    racks.add(rack);
    EXPECT_THROW(racks.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(MarketRackInfoArray(tavol::vector<MarketRackInfo>{rack}), tavol::ValidationErrorException);
}

TEST(MarketTypesTest, DefaultRackText)
{
    // An empty name leaves nothing between its colon and the comma, and the state is written as
    // its name without quotes.
    EXPECT_EQ(
        MarketRackInfo().toString(),
        "{ \"itemUID\" : { \"high\" : 0, \"low\" : 0}, \"itemName\" : , \"prefixLevel\" : 0, \"iconID\" : 0, "
        "\"rarelity\" : 0, \"rackNumber\" : 0, \"price\" : 0, \"saleCount\" : 0, \"exhibitLimit\" : 0, "
        "\"storageLimit\" : 0, \"state\" : MARKET_RACK_EMPTY}");
}

TEST(MarketTypesTest, RackAndPlanPackWithoutPadding)
{
    const MarketRackInfo rack(t_ItemUID(1, 2), "", 3, -4, 5, 6, 7, 8, 9, 10, e_MarketRackInfoState(2));
    // Two id words, one zero byte for the empty name and nine words make 8 + 1 + 36 = 45 bytes.
    // The words after the name start at offset 9, so nothing is inserted to align them. The price
    // of a rack may not be assumed to sit at a multiple of four.
    EXPECT_EQ(packed(rack), concat({words({1, 2}), {0}, words({3, 0xFFFFFFFCu, 5, 6, 7, 8, 9, 10, 2})}));
    EXPECT_EQ(packed(MarketRackInfo()).size(), 45u);
    EXPECT_EQ(packed(t_ExpandMarketPlan(1, -1)), words({1, 0xFFFFFFFFu}));
}

TEST(MarketTypesTest, RackJsonReadsTheStateByName)
{
    tavol::JSON::Value object = MarketRackInfo().toObject();
    // The state is an object whose value member holds the name. MARKET_RACK_SOLD_OUT is third in
    // the table and so reads as 2.
    object.getObject()["state"] = parsed("{\"value\":\"MARKET_RACK_SOLD_OUT\"}");
    EXPECT_EQ(MarketRackInfo::createByObject(object).state.value, 2);

    // A name outside the table is refused and not mapped to a default.
    object.getObject()["state"] = parsed("{\"value\":\"MARKET_RACK_GONE\"}");
    EXPECT_THROW(MarketRackInfo::createByObject(object), tavol::CantCreateByObjectException);

    tavol::JSON::Value textLevel = MarketRackInfo().toObject();
    textLevel.getObject()["prefixLevel"] = tavol::JSON::Value("1");
    EXPECT_THROW(MarketRackInfo::createByObject(textLevel), tavol::CantCreateByObjectException);
}

TEST(MarketTypesTest, RackJsonMembersComeInKeyOrder)
{
    // Keys are sorted by character code and do not follow the packed order: itemName precedes
    // itemUID because N sorts before U.
    EXPECT_EQ(
        keysOf(MarketRackInfo().toObject()),
        (tavol::vector<tavol::string>{"exhibitLimit", "iconID", "itemName", "itemUID", "prefixLevel", "price",
                                      "rackNumber", "rarelity", "saleCount", "state", "storageLimit"}));
}

TEST(MarketTypesTest, EnumNames)
{
    // The position of a name is its numeric value, so inserting or reordering names changes what
    // the numbers in existing data mean.
    expectNames<e_MarketRackInfoState>(
        {"MARKET_RACK_EMPTY", "MARKET_RACK_ON_SALE", "MARKET_RACK_SOLD_OUT", "MARKET_RACK_EXPIRATIONS"});
    expectNames<e_MarketRackItemState>({"MARKET_RACK_ITEM_ON_SALE", "MARKET_RACK_ITEM_SALE_END"});
    expectNames<e_MarketExhibitResult>({"MARKET_EXHIBIT_SUCCESS", "MARKET_EXHIBIT_FAILURE"});
    expectNames<e_MarketExhibitAbortResult>({"MARKET_EXHIBIT_ABORT_SUCCESS", "MARKET_EXHIBIT_ABORT_FAILURE"});
    expectNames<e_MarketBuyItemResult>({"MARKET_BUY_SUCCESS", "MARKET_BUY_FAILURE"});
    expectNames<e_MarketItemRecallResult>({"MARKET_RECALL_SUCCESS", "MARKET_RECALL_FAILURE"});
    expectNames<e_MarketPaybackResult>({"MARKET_PAYBACK_SUCCESS", "MARKET_PAYBACK_FAILURE"});
    expectNames<e_MarketRackExpandResult>({"MARKET_RACK_EXPAND_SUCCESS", "MARKET_RACK_EXPAND_FAILURE"});
}

TEST(ShopGuildPartyTypesTest, GachaTipPacksIconThenMessage)
{
    EXPECT_EQ(packed(t_GachaTips(7, "ab")), concat({word(7), {'a', 'b', 0}}));
    EXPECT_EQ(packed(t_GachaTips()).size(), 5u);
}

TEST(ShopGuildPartyTypesTest, MessageWithoutItsNulFailsThePackRead)
{
    // The area ends right after the b, so the search for the closing zero reaches the end. The
    // cursor stays at 4: the icon was consumed, the incomplete message was not.
    PackArea area(6, concat({word(7), {'a', 'b'}}));
    EXPECT_THROW(t_GachaTips::createByObject(area.pack), tavol::IProtocolParseFailedException);
    EXPECT_EQ(area.used(), 4u);
}

TEST(ShopGuildPartyTypesTest, GuildValuesPackTheirCountFirst)
{
    // Nine bytes are a zero count, a zero rank and the terminating zero of the empty name.
    EXPECT_EQ(packed(t_GmGuildInfo()), Bytes(9, 0));
    const t_GmGuildInfo guild(t_GmArrValue(tavol::vector<int>{1, 2}), 0, "");
    // The leading 2 is the count of the values 1 and 2; the 0 after them is the rank.
    EXPECT_EQ(packed(guild), concat({words({2, 1, 2, 0}), {0}}));
    EXPECT_EQ(t_GmGuildInfo().toString(),
              "{ \"arrValues\" : [], \"iRatingRank\" : 0, \"strRatingRankName\" : }");
    EXPECT_EQ(guild.toString(), "{ \"arrValues\" : [1,2,], \"iRatingRank\" : 0, \"strRatingRankName\" : }");
}

TEST(ShopGuildPartyTypesTest, GuildValuesReadFromAPack)
{
    // All 129 announced elements are really present, so the read can fail only on the list's bound
    // and not on missing bytes.
    Bytes overMaximum = word(129);
    for (int index = 0; index < 129; ++index) {
        const Bytes one = word(static_cast<unsigned int>(index));
        overMaximum.insert(overMaximum.end(), one.begin(), one.end());
    }
    PackArea area(overMaximum.size(), overMaximum);
    EXPECT_THROW(t_GmArrValue::createByObject(area.pack), tavol::ValidationErrorException);
    // The cursor has passed all 520 bytes, the count and 129 words, so the bound is checked after
    // the elements are read.
    EXPECT_EQ(area.used(), overMaximum.size());

    // Three ways a count can meet its data: more elements announced than present, none announced,
    // and two bytes that are too few for the count itself.
    EXPECT_THROW(unpacked<t_GmArrValue>(words({3, 1, 2})), tavol::IProtocolParseFailedException);
    EXPECT_TRUE(unpacked<t_GmArrValue>(word(0)).get().empty());
    EXPECT_THROW(unpacked<t_GmArrValue>({1, 0}), tavol::IProtocolParseFailedException);
}

TEST(ShopGuildPartyTypesTest, GuildValuesReadFromJsonNumbersOnly)
{
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(t_GmArrValue::createByObject(parsed("[2.9,-2.9]")).get(), (tavol::vector<int>{2, -2}));
    EXPECT_THROW(t_GmArrValue::createByObject(parsed("[1,\"2\"]")), tavol::CantCreateByObjectException);
    EXPECT_THROW(t_GmArrValue::createByObject(parsed("[1,{}]")), tavol::CantCreateByObjectException);
}

TEST(ShopGuildPartyTypesTest, ParamPartyDataKeepsItsSpelling)
{
    const t_ParamPartyData party(t_CUID(1, 2), t_CUID(3, 4), 5);
    // Both ids pack high before low, followed by the party number, with no separators.
    EXPECT_EQ(packed(party), words({1, 2, 3, 4, 5}));
    EXPECT_EQ(keysOf(party.toObject()), (tavol::vector<tavol::string>{"charUID", "readerUID", "ulPartyNum"}));
    EXPECT_EQ(party.toString(),
              "{ \"charUID\" : { \"high\" : 1, \"low\" : 2}, \"readerUID\" : { \"high\" : 3, \"low\" : 4}, "
              "\"ulPartyNum\" : 5}");
}

TEST(ShopGuildPartyTypesTest, QuestRecordPacksFourNumbersAndSortsItsKeys)
{
    const t_QuestRecord record(1, 2, 3, 4);
    EXPECT_EQ(packed(record), words({1, 2, 3, 4}));
    // These are the JSON keys in sorted order; the packed order is checked separately by the words
    // above.
    EXPECT_EQ(keysOf(record.toObject()),
              (tavol::vector<tavol::string>{"defeat_enemy", "gain_exp", "gain_money", "max_chain"}));
}

TEST(ShopGuildPartyTypesTest, TradeAndOptionIdsPutHighFirst)
{
    EXPECT_EQ(packed(t_TradeUID(1, 2)), words({1, 2}));
    EXPECT_EQ(packed(t_OptionUID(1, 2)), words({1, 2}));
    // The halves are signed, so -3 is kept and not raised to 0 as in the unsigned duration halves.
    const t_OptionUID option = t_OptionUID::createByObject(parsed("{\"high\":-3,\"low\":4}"));
    EXPECT_EQ(option.high, -3);
    EXPECT_EQ(option.low, 4);
    EXPECT_EQ(keysOf(t_TradeUID(1, 2).toObject()), (tavol::vector<tavol::string>{"high", "low"}));
}

TEST(ShopGuildPartyTypesTest, EnumNames)
{
    expectNames<e_GmClShopUnitType>({"E_GMCL_SHOP_UNIT_TYPE_GAME_MONEY", "E_GMCL_SHOP_UNIT_TYPE_GUILD_POINT",
                                     "E_GMCL_SHOP_UNIT_TYPE_LP_POINT"});
    expectNames<e_QuestDevideSendParam>(
        {"QUEST_DEVIDE_SEND_BEGIN", "QUEST_DEVIDE_SEND_DATA", "QUEST_DEVIDE_SEND_END"});
    expectNames<e_GmClBlackListDeleteResult>(
        {"E_GMCL_BLACKLIST_UNKNOWN", "E_GMCL_BLACKLIST_SUCCESS", "E_GMCL_BLACKLIST_ERROR"});
    // The first name is spelled UNNKOWN, unlike in the delete results. JSON carries names, so the
    // spelling is part of the format.
    expectNames<e_GmClBlackListAppendResult>({"E_GMCL_BLACKLIST_UNNKOWN", "E_GMCL_BLACKLIST_SUCCESS",
                                              "E_GMCL_BLACKLIST_ERROR_GM", "E_GMCL_BLACKLIST_ERROR_ALREADY",
                                              "E_GMCL_BLACKLIST_ERROR_LIMIT", "E_GMCL_BLACKLIST_ERROR"});
}

TEST(ShopGuildPartyTypesTest, BlackListResultsSpellTheirUnknownNamesApart)
{
    // The same JSON reads as 0 for the delete result and is refused by the append result, because
    // names must match exactly.
    const tavol::JSON::Value unknown = parsed("{\"value\":\"E_GMCL_BLACKLIST_UNKNOWN\"}");
    EXPECT_EQ(e_GmClBlackListDeleteResult::createByObject(unknown).value, 0);
    EXPECT_THROW(e_GmClBlackListAppendResult::createByObject(unknown), tavol::CantCreateByObjectException);
}

} // namespace
} // namespace GmClProto::testing
