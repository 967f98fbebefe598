/*
 * Checks the shop, bank, imaginary item and garage records against literal words, text and JSON.
 * One shared list of field names drives both the JSON member check and the text order check of the
 * imaginary item, so a new field has to be added there in its wire position. Other cases show how
 * each reader treats bad input: list lengths are not limited in binary, yet unknown result values
 * are refused there too. Packed lists behave differently again, since lists of plain numbers
 * survive the trip and lists of records come back empty.
 */
#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/tests/support/FormChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

// Holds the encoding as a function so that differently typed records fit in one array, with the
// name shown when a row fails.
struct ShopWireSize {
    const char* name;
    std::size_t bytes;
    std::function<Bytes()> encode;
};

// Every field of an imaginary item in wire order.
const char* const kImaginaryItemFields[] = {"id",
                                            "ulStack",
                                            "ulMaxStack",
                                            "strName",
                                            "strKana",
                                            "strCaption",
                                            "iIconID",
                                            "ulEquipRegion",
                                            "arrModels",
                                            "iCategory",
                                            "ulJob",
                                            "ulLevel",
                                            "bRecommendEquip",
                                            "iPrefix",
                                            "element",
                                            "required_exp_to_level",
                                            "level_cap",
                                            "item_exp_to_earn_when_fused",
                                            "iRarelity",
                                            "ulNpcShopBuy",
                                            "isUseForgeNG",
                                            "available_for_fusion_target",
                                            "fusable_group",
                                            "avatarItemID",
                                            "avatarItemKind",
                                            "base_status",
                                            "skills",
                                            "native_skills",
                                            "distributable_skills",
                                            "rewritable_skills",
                                            "aux_equipments_effect_ratio",
                                            "potential_power_table",
                                            "level_cap_step",
                                            "sixth_sense_coins_those_are_received_when_the_item_was_sold",
                                            "available_for_pvp",
                                            "cost"};

TEST(ShopBankGarageRecordTest, DefaultRecordsTakeTheirWireSize)
{
    const ShopWireSize cases[] = {
        {"t_GmBuyItemInfo", 24, [] { return encoded(t_GmBuyItemInfo()); }},
        {"t_GmSellItemInfo", 20, [] { return encoded(t_GmSellItemInfo()); }},
        {"t_OperateBankItem", 12, [] { return encoded(t_OperateBankItem()); }},
        {"t_ExpandBankPlan", 12, [] { return encoded(t_ExpandBankPlan()); }},
        {"item_id_and_count", 12, [] { return encoded(item_id_and_count()); }},
        // 20 four-byte values, 4 bools, 3 string and 7 list counts, two status blocks.
        {"imaginary_item_t", 20 * 4 + 4 + 10 * 4 + 2 * 84, [] { return encoded(imaginary_item_t()); }},
    };
    for (const ShopWireSize& c : cases) {
        // Both length and content are compared: a default that is not zero fails even when the
        // size is right. For the imaginary item the expected run is 292 bytes.
        EXPECT_EQ(c.encode(), Bytes(c.bytes, 0)) << c.name;
    }
}

// One entry past each maximum, 8 and 20, must still decode from binary without being cut or
// refused.
TEST(ShopBankGarageListTest, ReceivedListsOverTheirMaximumDecodeWhole)
{
    expectDecodedOverMaximum<t_ExpandBankPlanList>(9);
    expectDecodedOverMaximum<imaginary_items_with_result>(21);
}

// A line is 20 bytes: an eight-byte uid and three words. With the list count and the script uid in
// front, a one-line sale is 8 + 4 + 20 = 32 bytes. An empty list is still sent as a zero count.
TEST(ShopTest, SellLineIsTheUidAndThreeWords)
{
    const t_GmSellItemInfo line(t_ItemUID(1, 2), 1, 100, 0);
    EXPECT_EQ(encoded(line), words({1, 2, 1, 100, 0}));
    const t_GmSellItemInfoArray lines({line});
    EXPECT_EQ(encoded(t_ScriptUID()).size() + encoded(lines).size(), 32u);
    EXPECT_EQ(encoded(t_GmSellItemInfoArray()), word(0));
}

// Six different values make any exchange of two fields visible.
TEST(ShopTest, BuyLineKeepsItsFieldOrder)
{
    EXPECT_EQ(encoded(t_GmBuyItemInfo(1, 2, 3, 4, 5, 6)), words({1, 2, 3, 4, 5, 6}));
}

// In JSON a result is an object whose "value" holds the name, not the number. The bad inputs cover
// a missing member, a number in place of the name, an unknown name and a bare string, and all must
// raise the same exception.
TEST(ShopTest, SellResultReadsFromItsName)
{
    EXPECT_EQ(e_GmClSellResult::createByObject(
                  parsed("{\"value\":\"E_GMCL_SELL_RESULT_CAN_NOT_BUY_PROTECTED_ITEM\"}"))
                  .value,
              3);
    const char* const badObjects[] = {"{}", "{\"value\":3}", "{\"value\":\"E_GMCL_SELL_RESULT_OTHER\"}",
                                      "\"x\""};
    for (const char* text : badObjects) {
        EXPECT_THROW(e_GmClSellResult::createByObject(parsed(text)), tavol::CantCreateByObjectException)
            << text;
    }
}

// The operation line is 12 bytes, and with a four-byte count and the eight-byte t_CUID the total
// is 24. In the plan, -2 checks that a signed field is sent as its two's complement word.
TEST(BankTest, OperationLineIsTheUidAndTheCount)
{
    EXPECT_EQ(encoded(t_OperateBankItem(t_ItemUID(1, 2), 3)), words({1, 2, 3}));
    const t_OperateBankItemList lines({t_OperateBankItem(t_ItemUID(1, 2), 3)});
    EXPECT_EQ(encoded(t_CUID()).size() + encoded(lines).size(), 24u);
    EXPECT_EQ(encoded(t_ExpandBankPlan(1, -2, 3)), words({1, 0xFFFFFFFEu, 3}));
}

// The element does not survive the packed form, so code that needs the operations back has to use
// another form.
TEST(BankTest, PackedOperationListReadsBackEmpty)
{
    const t_OperateBankItemList lines({t_OperateBankItem(t_ItemUID(1, 2), 3)});
    EXPECT_TRUE(packedAndRead(lines).get().empty());
}

// Nine plans can be stored and written, and the limit is applied when the JSON is read.
TEST(BankTest, PlanListOverItsMaximumFailsTheJsonReader)
{
    t_ExpandBankPlanList plans;
    plans.get().resize(9);
    EXPECT_THROW(t_ExpandBankPlanList::createByObject(plans.toObject()), tavol::CantCreateByObjectException);
}

// Comparing the member count as well as the names means a field added to the item but not to
// kImaginaryItemFields fails here. Checking for null shows that empty strings, false flags and
// empty lists are still written out.
TEST(ImaginaryItemTest, DefaultItemIsValidAndEmptyInEveryForm)
{
    const imaginary_item_t item;
    EXPECT_NO_THROW(item.isValid());
    const JSON::Value object = item.toObject();
    EXPECT_EQ(object.getObject().size(), std::size(kImaginaryItemFields));
    for (const char* field : kImaginaryItemFields) {
        EXPECT_NE(object.get(tavol::string(field)).getType(), JSON::Value::NullType) << field;
    }
    EXPECT_FALSE(object.get(tavol::string("available_for_pvp")).getBoolean());
    EXPECT_EQ(object.get(tavol::string("strName")).getString(), "");
    EXPECT_TRUE(packedAndRead(item).strName.empty());
}

// Each search starts just after the previous match, so a field printed too early is not found and
// the test stops at its name. The quotes and the " : " in the pattern keep a short name such as
// "id" from matching inside a longer one.
TEST(ImaginaryItemTest, TextListsTheFieldsInWireOrder)
{
    const tavol::string text = imaginary_item_t().toString();
    std::size_t from = 0;
    for (const char* field : kImaginaryItemFields) {
        const std::size_t at = text.find("\"" + tavol::string(field) + "\" : ", from);
        ASSERT_NE(at, tavol::string::npos) << field;
        from = at + 1;
    }
    // The cost must close the text: the searched ending is 11 characters long, so its last
    // occurrence has to start 11 before the end.
    EXPECT_EQ(text.rfind("\"cost\" : 0}"), text.size() - 11);
}

// Each object has exactly one bad field, so every throw proves that this field is checked: 17
// models, avatar kind 3, 21 coin entries and 101 uids. Putting the faults together would let one
// check hide the absence of another.
TEST(ImaginaryItemTest, ItemChecksItsNamedFields)
{
    imaginary_item_t models;
    models.arrModels.get().resize(17);
    EXPECT_THROW(models.isValid(), tavol::ValidationErrorException);
    imaginary_item_t kind;
    kind.avatarItemKind.value = 3;
    EXPECT_THROW(kind.isValid(), tavol::ValidationErrorException);
    imaginary_item_t coins;
    coins.sixth_sense_coins_those_are_received_when_the_item_was_sold.get().resize(21);
    EXPECT_THROW(coins.isValid(), tavol::ValidationErrorException);
    imaginary_item_with_uids held;
    held.uids.get().resize(101);
    EXPECT_THROW(held.isValid(), tavol::ValidationErrorException);
}

// 10 has no name in this enum, so the entry fails validation and also fails while being popped
// from the buffer. This differs from overlong lists, which binary decoding lets through.
TEST(ImaginaryItemTest, UnnamedEntryResultFailsEveryReader)
{
    imaginary_item_with_result entry;
    entry.result.value = 10;
    EXPECT_THROW(entry.isValid(), tavol::ValidationErrorException);
    tavol::Buffer buffer(0);
    // The result word comes first, followed by a complete default item, so the bad value is the
    // only thing wrong with the bytes.
    load(buffer, concat({word(10), encoded(imaginary_item_t())}));
    imaginary_item_with_result read;
    EXPECT_THROW(buffer.pop(read), tavol::ValidationErrorException);

    JSON::Value object = imaginary_item_with_result().toObject();
    // "GONE" is a name in fusion_result but not in this enum, so names are not shared between
    // result types.
    object.getObject()[tavol::string("result")] = parsed("{\"value\":\"GONE\"}");
    EXPECT_THROW(imaginary_item_with_result::createByObject(object), tavol::CantCreateByObjectException);
}

// Binary and packed forms are identical here: a count and then the ids. 4294967295 checks that the
// full unsigned range survives the packed and JSON readers, and a quoted number is refused.
TEST(ImaginaryItemTest, IdsAreCountedNumbersInEveryForm)
{
    const item_ids ids({5, 4294967295u});
    EXPECT_EQ(encoded(ids), words({2, 5, 4294967295u}));
    EXPECT_EQ(ids.toString(), "[5,4294967295,]");
    PackArea area(64);
    ids.toObject(area.pack);
    EXPECT_EQ(area.written(), words({2, 5, 4294967295u}));
    EXPECT_EQ(packedAndRead(ids).get(), ids.get());
    EXPECT_TRUE(packedAndRead(item_ids()).get().empty());
    EXPECT_EQ(item_ids::createByObject(parsed("[5,4294967295]")).get(), ids.get());
    EXPECT_THROW(item_ids::createByObject(parsed("[5,\"6\"]")), tavol::CantCreateByObjectException);
}

// Contrast with item_ids: both lists hold one entry when packed, and both read back with none.
TEST(ImaginaryItemTest, RecordListsReadBackEmptyFromThePackedForm)
{
    EXPECT_TRUE(packedAndRead(item_uids({t_ItemUID(1, 2)})).get().empty());
    imaginary_items_with_result entries;
    entries.add(imaginary_item_with_result());
    EXPECT_TRUE(packedAndRead(entries).get().empty());
}

// An entry is three words with no uid, since the garage counts items by id and step. An empty list
// is only its count.
TEST(GarageTest, EntryIsTheIdTheStepAndTheCount)
{
    EXPECT_EQ(encoded(item_id_and_count(1, 2, 3)), words({1, 2, 3}));
    EXPECT_EQ(encoded(item_id_and_counts()), word(0));
}

// OK and NO_SPACE_LEFT are sent as 0 and 8 after the count of 2. The list validates its elements
// one by one, so a single unnamed value at the end is enough to fail it, both in memory and during
// decoding.
TEST(GarageTest, ResultsCheckEveryValue)
{
    item_results results({item_result(item_result::OK), item_result(item_result::NO_SPACE_LEFT)});
    EXPECT_NO_THROW(results.isValid());
    EXPECT_EQ(encoded(results), words({2, 0, 8}));
    results.get().back().value = 10;
    EXPECT_THROW(results.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(decoded<item_results>(words({1, 10})), tavol::ValidationErrorException);
}

// INSERTED is 0, so it is also what a zeroed word means; only REMOVED needs a nonzero value. Any
// other name is refused by the reader and does not fall back to either.
TEST(GarageTest, OperationReadsFromItsName)
{
    EXPECT_EQ(accomplished_item_garage_operation_t::createByObject(parsed("{\"value\":\"INSERTED\"}")).value,
              0);
    EXPECT_EQ(accomplished_item_garage_operation_t::createByObject(parsed("{\"value\":\"REMOVED\"}")).value,
              1);
    EXPECT_THROW(accomplished_item_garage_operation_t::createByObject(parsed("{\"value\":\"MOVED\"}")),
                 tavol::CantCreateByObjectException);
}

} // namespace
} // namespace GmClProto::testing
