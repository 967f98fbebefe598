#include "protocol/shop_gift_avatar.h"
#include "protocol/tests/shop_gift_avatar/FormHelpers.h"

#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

TEST(ShopListBoundsTest, ReceivedListsOverTheirMaximumDecodeAsTheyCame)
{
    expectDecodedOverMaximum<t_arrGachaList>();
    expectDecodedOverMaximum<box_gacha_item_groups_t>();
    expectDecodedOverMaximum<t_arrTicket>();
    expectDecodedOverMaximum<t_PreviewItem>();
}

TEST(ShopRecordTest, DefaultsTakeTheirWireSize)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t size;
    };
    const Case cases[] = {
        {"t_GachaList", encoded(t_GachaList()), 87},
        {"t_GachaItemInfo", encoded(t_GachaItemInfo()), 36 + 84 + 3 * 84 + 4},
        {"gacha_result", encoded(gacha_result()), 8 + 376 + 1 + 4},
        {"box_gacha_item_group_t", encoded(box_gacha_item_group_t()), 24},
        {"t_Ticket", encoded(t_Ticket()), 8},
        {"t_PaymentAutoHealPlan", encoded(t_PaymentAutoHealPlan()), 20},
        {"t_PaymentExpPlan", encoded(t_PaymentExpPlan()), 20},
        {"t_GmShopItemInfo", encoded(t_GmShopItemInfo()), 56},
        {"t_GmDepositBonusRow", encoded(t_GmDepositBonusRow()), 12},
        {"t_AdvertisedApplicationRewardInfo", encoded(t_AdvertisedApplicationRewardInfo()), 8 + 4 + 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes, Bytes(c.size, 0)) << c.name;
    }
}

TEST(GachaTypesTest, GachaLaysOutItsFlagsAsSingleBytes)
{
    t_GachaList gacha;
    gacha.iGachaId = 7;
    gacha.strGachaName = "g";
    gacha.eGachaPointType = 3;
    gacha.uEndTime = 0xFFFFFFFFu;
    gacha.isEnable = true;
    gacha.is_box_gacha = true;
    gacha.icons.add(box_gacha_icon_t(2, "i"));
    gacha.effect = 5;
    gacha.background = 6;
    gacha.production_effect = "p";
    const Bytes expected = concat({words({7, 0, 0, 1}),
                                   {'g'},
                                   words({0, 0, 0, 3, 0, 0, 0xFFFFFFFFu, 0, 0, 0}),
                                   {1},
                                   words({0, 0}),
                                   {0},
                                   word(0),
                                   {1},
                                   words({1, 2, 1}),
                                   {'i'},
                                   words({5, 6, 1}),
                                   {'p'}});
    EXPECT_EQ(encoded(gacha), expected);
    EXPECT_TRUE(decoded<t_GachaList>(expected).is_box_gacha);
}

TEST(GachaTypesTest, ThirtyOnePickupItemsInvalidateTheGachaAndItsList)
{
    t_GachaList gacha;
    gacha.arrPickupItemList.get().resize(30);
    EXPECT_NO_THROW(gacha.isValid());
    gacha.arrPickupItemList.add(t_GachaItemInfo());
    EXPECT_THROW(gacha.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(t_arrGachaList({gacha}), tavol::ValidationErrorException);
}

TEST(GachaTypesTest, OverlongIconsInvalidateTheGacha)
{
    t_GachaList gacha;
    gacha.icons.get().resize(101);
    EXPECT_THROW(gacha.isValid(), tavol::ValidationErrorException);
    t_arrGachaList list;
    EXPECT_THROW(list.set({gacha}), tavol::ValidationErrorException);
}

TEST(GachaTypesTest, PrizeItemChecksItsElementAndSkills)
{
    t_GachaItemInfo item;
    EXPECT_NO_THROW(item.isValid());
    item.eElement.value = 8;
    EXPECT_THROW(item.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(gacha_result(t_ItemUID(), item, false, 0).isValid(), tavol::ValidationErrorException);

    t_GachaItemInfo skilled;
    skilled.arrSkills.get().resize(97);
    EXPECT_THROW(skilled.isValid(), tavol::ValidationErrorException);
}

TEST(GachaTypesTest, AssignmentPassesTheElementThroughSetValue)
{
    t_GachaItemInfo source;
    source.iItemId = 9;
    source.eElement.value = 8;
    t_GachaItemInfo target;
    EXPECT_THROW(target = source, tavol::ValidationErrorException);
    EXPECT_EQ(target.iItemId, 9);
    EXPECT_EQ(target.eElement.value, 0);

    t_GachaItemInfo skilled;
    skilled.iItemId = 4;
    skilled.arrSkills.get().resize(97);
    EXPECT_THROW(target = skilled, tavol::ValidationErrorException);
    EXPECT_EQ(target.iItemId, 4);
    EXPECT_EQ(target.arrSkills.get().size(), 97u);
}

TEST(GachaTypesTest, DrawEnumsEndAtTheirLastName)
{
    expectRejectedValue<e_GmClGachaLotResult>(2, e_GmClGachaLotResult::E_GMCL_GACHA_LOT_RESULT_FAILURE);
    expectRejectedValue<gacha_requested_for>(6, gacha_requested_for::FOR_DEBUG_COMMAND);
    EXPECT_EQ(gacha_requested_for::FOR_POLO, 3);

    tavol::Buffer buffer(0);
    load(buffer, word(2));
    e_GmClGachaLotResult result;
    EXPECT_THROW(buffer.pop(result), tavol::ValidationErrorException);
}

TEST(GachaTypesTest, DrawnItemWithAnUnnamedElementFailsItsDecoding)
{
    gacha_result drawn;
    drawn.info.eElement = element_type::DARK;
    Bytes bytes = encoded(drawn);
    bytes[8 + 12] = 8;
    tavol::Buffer buffer(0);
    load(buffer, bytes);
    gacha_result back;
    EXPECT_THROW(buffer.pop(back), tavol::ValidationErrorException);
}

TEST(GachaTypesTest, DrawResultTextNestsTheItemIdThenTheItem)
{
    const gacha_result drawn(t_ItemUID(1, 2), t_GachaItemInfo(), true, 4);
    const tavol::string text = drawn.toString();
    const tavol::string head =
        "{ \"item_uid\" : { \"high\" : 1, \"low\" : 2}, \"info\" : { \"iItemId\" : 0, ";
    EXPECT_EQ(text.substr(0, head.size()), head);
    const tavol::string tail = "\"arrSkills\" : []}, \"was_sent_to_gift\" : 1, \"box_index\" : 4}";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(BoxGachaTypesTest, GroupPrintsItsOneItemInsideTheList)
{
    const box_gacha_item_group_t group(3, box_gacha_items_t({box_gacha_item_t(1001)}), 10, 4, 2, 0);
    EXPECT_EQ(
        group.toString(),
        "{ \"index\" : 3, \"item\" : [{ \"item_id\" : 1001},], \"max_\" : 10, \"left\" : 4, \"order\" : 2, "
        "\"category\" : 0}");
    EXPECT_EQ(keysOf(group.toObject()),
              (tavol::vector<tavol::string>{"category", "index", "item", "left", "max_", "order"}));
    EXPECT_EQ(encoded(group), words({3, 1, 1001, 10, 4, 2, 0}));
}

TEST(BoxGachaTypesTest, GroupNamingASecondItemInvalidatesTheBox)
{
    box_gacha_item_group_t group;
    EXPECT_NO_THROW(group.isValid());
    group.item.add(box_gacha_item_t(1));
    group.item.add(box_gacha_item_t(2));
    EXPECT_THROW(group.item.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(group.isValid(), tavol::ValidationErrorException);
    box_gacha_item_groups_t groups;
    groups.add(group);
    EXPECT_THROW(groups.isValid(), tavol::ValidationErrorException);
}

TEST(BoxGachaTypesTest, IconPrintsItsImageNameBare)
{
    EXPECT_EQ(box_gacha_icon_t(2, "icon_a").toString(), "{ \"category\" : 2, \"image_name\" : icon_a}");
}

TEST(TicketTypesTest, TicketAndPreviewItemText)
{
    EXPECT_EQ(t_Ticket(3, 10).toString(), "{ \"iPaymentPlanId\" : 3, \"iStackCount\" : 10}");
    EXPECT_EQ(t_PreviewItemOne(7, "Cap", 3).toString(),
              "{ \"iItemID\" : 7, \"itemName\" : Cap, \"ulEquipRegionMask\" : 3}");
    expectRejectedValue<e_GmClTicketUseResult>(2, e_GmClTicketUseResult::E_GMCL_TICKET_USE_FAILURE);
}

TEST(TicketTypesTest, JsonNumbersAreTruncatedAndClampedToTheField)
{
    const t_Ticket ticket = t_Ticket::createByObject(parsed("{\"iPaymentPlanId\":3.9,\"iStackCount\":-3.9}"));
    EXPECT_EQ(ticket.iPaymentPlanId, 3);
    EXPECT_EQ(ticket.iStackCount, -3);
    const t_PreviewItemOne item = t_PreviewItemOne::createByObject(
        parsed("{\"iItemID\":-1,\"itemName\":\"\",\"ulEquipRegionMask\":5e10}"));
    EXPECT_EQ(item.iItemID, 0u);
    EXPECT_EQ(item.ulEquipRegionMask, 4294967295u);
    EXPECT_THROW(t_Ticket::createByObject(parsed("{\"iPaymentPlanId\":3}")),
                 tavol::CantCreateByObjectException);
    EXPECT_THROW(t_Ticket::createByObject(parsed("[3,10]")), tavol::CantCreateByObjectException);
}

TEST(TicketTypesTest, PackedWriteStopsAtTheFieldThatDoesNotFit)
{
    PackArea area(7);
    EXPECT_THROW(t_Ticket(3, 10).toObject(area.pack), tavol::IProtocolPushFailedException);
    EXPECT_EQ(area.written(), word(3));
}

TEST(PreviewTypesTest, PackedTextNeedsItsNulBeforeTheEnd)
{
    PackArea whole(64, concat({word(7), {'C', 'a', 'p', 0}, word(3)}));
    EXPECT_EQ(t_PreviewItemOne::createByObject(whole.pack).itemName, "Cap");
    PackArea cut(7, concat({word(7), {'C', 'a', 'p'}}));
    EXPECT_THROW(t_PreviewItemOne::createByObject(cut.pack), tavol::IProtocolParseFailedException);
    EXPECT_EQ(t_PreviewItemOne(1, "a\", b", 2).toString(),
              "{ \"iItemID\" : 1, \"itemName\" : a\", b, \"ulEquipRegionMask\" : 2}");
}

TEST(GachaTypesTest, PackedFlagIsTrueOnlyForTheByteOne)
{
    const t_GachaList gacha;
    Bytes bytes = packed(gacha);
    // Three numbers, four empty texts as their NULs, six numbers; the empty pickup list takes no bytes.
    const std::size_t isEnable = 12 + 4 + 24;
    ASSERT_EQ(bytes[isEnable], 0);
    for (const unsigned char flag : {0x01, 0x02}) {
        bytes[isEnable] = flag;
        PackArea area(256, bytes);
        EXPECT_EQ(t_GachaList::createByObject(area.pack).isEnable, flag == 1) << int(flag);
    }
}

TEST(ShopItemTypesTest, RarityKeepsItsMisspelledLabelAndKey)
{
    t_GmShopItemInfo item;
    item.iRarelity = 4;
    EXPECT_NE(item.toString().find("\"iRarelity\" : 4"), tavol::string::npos);
    JSON::Value object = item.toObject();
    EXPECT_EQ(object.get(tavol::string("iRarelity")).getNumber<int>(), 4);
    EXPECT_EQ(t_GmShopItemInfo::createByObject(object).iRarelity, 4);

    JSON::Value renamed = object;
    renamed.getObject().erase("iRarelity");
    renamed.getObject()["iRarity"] = JSON::Value(4.0);
    EXPECT_THROW(t_GmShopItemInfo::createByObject(renamed), tavol::CantCreateByObjectException);
}

TEST(ShopItemTypesTest, ItemIdTravelsUnsigned)
{
    t_GmShopItemInfo item;
    item.iItemID = 4294967295u;
    EXPECT_EQ(item.toString().substr(0, 28), "{ \"iItemID\" : 4294967295, \"u");
    EXPECT_EQ(item.toObject().get(tavol::string("iItemID")).getNumber<double>(), 4294967295.0);
    const Bytes bytes = encoded(item);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), word(0xFFFFFFFFu));
    EXPECT_EQ(decoded<t_GmShopItemInfo>(bytes).iItemID, 4294967295u);
}

TEST(DepositBonusTypesTest, RowKeepsItsLowerCaseIconKey)
{
    const t_GmDepositBonusRow row(100, 5, "x");
    EXPECT_EQ(keysOf(row.toObject()), (tavol::vector<tavol::string>{"borderPoint", "explainText", "iconId"}));
    EXPECT_EQ(encoded(row), concat({words({100, 5, 1}), {'x'}}));
}

TEST(PurchaseTypesTest, PurchaseInfoIsItsTwoStringsInOrder)
{
    EXPECT_EQ(encoded(t_GmClInAppPurchaseInfoForAndroid("o1", "p")),
              concat({word(2), {'o', '1'}, word(1), {'p'}}));
    EXPECT_EQ(t_GmClInAppPurchaseInfoForIos("t", "p").toString(),
              "{ \"transactionId\" : t, \"productId\" : p}");
    expectNames<e_GmUserPointAfterPurchaseResult>({"E_SUCCESS", "E_FAILURE", "E_FAILURE_ALREADY_PROCESSED"});
}

TEST(CampaignCodeTypesTest, CodeSplitsIntoUpperThenLowerHalf)
{
    const campaign_code_t code = pairFromUInt64<campaign_code_t>(4294967296ull + 5);
    EXPECT_EQ(code.upper, 1u);
    EXPECT_EQ(code.lower, 5u);
    EXPECT_EQ(code.toString(), "{ \"upper\" : 1, \"lower\" : 5}");
    EXPECT_EQ(encoded(code), words({1, 5}));
    EXPECT_EQ(pairFromUInt64<campaign_code_t>(4294967295ull).upper, 0u);
    EXPECT_EQ(toUInt64(campaign_code_t(0xFFFFFFFFu, 0xFFFFFFFFu)), 0xFFFFFFFFFFFFFFFFull);
}

TEST(CampaignCodeTypesTest, UseRequestArgumentsTakeSixteenBytes)
{
    tavol::Buffer buffer(64);
    unsigned int written = buffer.push(0u);
    written += buffer.push(campaign_code_action(campaign_code_action::USE));
    written += buffer.push(campaign_code_t(1, 5));
    EXPECT_EQ(written, 16u);
    EXPECT_EQ(usedBytes(buffer), words({0, 1, 1, 5}));
}

TEST(CampaignCodeTypesTest, ResultsInMessageOrder)
{
    expectNames<campaign_code_result>({"OK", "BAD_REQUEST", "NOT_FOUND", "FORBIDDEN", "INTERNAL_SERVER_ERROR",
                                       "NOT_READY", "USED_CODE", "USED_CAMPAIGN"});
    expectRejectedValue<campaign_code_result>(8, campaign_code_result::USED_CAMPAIGN);
    expectRejectedValue<campaign_code_action>(-1, campaign_code_action::USE);
    EXPECT_NO_THROW(campaign_code_action(3).isValid());
    EXPECT_STREQ(campaign_code_action::getNameByValue(3), "DROP");
}

TEST(CollaborationTypesTest, RewardResultNames)
{
    expectNames<e_collabo_bryx_reward_result>({"UNKNOWN", "SUCCESS", "ALREADY", "INVALID"});
}

TEST(LoginBonusTypesTest, ContentHoldsAtMost128Bytes)
{
    const tavol::string longest(128, 'a');
    const tavol::string tooLong(129, 'a');
    EXPECT_NO_THROW(t_LoginBonusContent(longest).isValid());
    EXPECT_THROW(t_LoginBonusContent{tooLong}, tavol::ValidationErrorException);
    EXPECT_THROW(t_LoginBonusContent(tooLong.c_str()), tavol::ValidationErrorException);

    t_LoginBonusContent content("a");
    EXPECT_THROW(content.set(tooLong), tavol::ValidationErrorException);
    EXPECT_EQ(content.get(), tooLong);

    t_EverydayBonusInfo everyday;
    everyday.contents.add(t_LoginBonusContent(longest));
    EXPECT_NO_THROW(everyday.isValid());
    everyday.contents.get()[0].get() = tooLong;
    EXPECT_THROW(everyday.isValid(), tavol::ValidationErrorException);
}

TEST(LoginBonusTypesTest, ContentIsABareStringInJsonAndQuotedInText)
{
    const t_LoginBonusContent content("a\"b");
    EXPECT_EQ(content.toObject(), JSON::Value("a\"b"));
    EXPECT_EQ(content.toString(), "\"a\"b\"");
    EXPECT_EQ(t_LoginBonusContent::createByObject(JSON::Value("xy")).get(), "xy");
    EXPECT_THROW(t_LoginBonusContent::createByObject(JSON::Value(tavol::string(129, 'a'))),
                 tavol::CantCreateByObjectException);
    EXPECT_THROW(t_LoginBonusContent::createByObject(parsed("{\"value\":\"xy\"}")),
                 tavol::CantCreateByObjectException);
}

TEST(LoginBonusTypesTest, EventDayPrintsItsContentsQuoted)
{
    const t_EventLoginBonusOne day(2, 5, t_arrLoginBonusContents({t_LoginBonusContent("a")}));
    EXPECT_EQ(day.toString(), "{ \"day\" : 2, \"iconID\" : 5, \"contents\" : [\"a\",]}");
    EXPECT_EQ(encoded(day), concat({words({2, 5, 1, 1}), {'a'}}));
}

TEST(LoginBonusTypesTest, PackedContentIsItsBytesAndNul)
{
    EXPECT_EQ(packed(t_LoginBonusContent("ab")), (Bytes{'a', 'b', 0}));
    PackArea tooLong(256, concat({Bytes(129, 'a'), {0}}));
    EXPECT_THROW(t_LoginBonusContent::createByObject(tooLong.pack), tavol::ValidationErrorException);

    const t_EverydayBonusInfo everyday(
        t_arrLoginBonusContents({t_LoginBonusContent("a"), t_LoginBonusContent("b")}));
    EXPECT_EQ(packed(everyday), (Bytes{'a', 0, 'b', 0}));
    PackArea back(64, packed(everyday));
    EXPECT_TRUE(t_EverydayBonusInfo::createByObject(back.pack).contents.get().empty());
    EXPECT_EQ(back.used(), 0u);
}

TEST(LoginBonusTypesTest, EventsCheckTheirDaysAndTheDaysTheirContents)
{
    t_EventLoginBonusInfo event;
    event.description = tavol::string(1000, 'd');
    event.bonusList.get().resize(32);
    EXPECT_NO_THROW(event.isValid());
    event.bonusList.get()[31].contents.get().resize(11);
    EXPECT_THROW(event.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(t_arrEventLoginBonusInfo({event}), tavol::ValidationErrorException);
}

TEST(AdvertisedApplicationTypesTest, UnnamedElementInvalidatesTheRewardState)
{
    t_AdvertisedApplicationRewardInfo state;
    state.arrIconInfo.get().resize(3);
    EXPECT_NO_THROW(state.isValid());
    state.arrIconInfo.get()[2].tRewardItemIconInfo.element.value = 8;
    EXPECT_THROW(state.arrIconInfo.get()[2].isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(state.isValid(), tavol::ValidationErrorException);

    t_AdvertisedApplicationRewardInfo pickup;
    pickup.pickupIconInfo.tRewardItemIconInfo.element.value = -1;
    EXPECT_THROW(pickup.isValid(), tavol::ValidationErrorException);
}

TEST(AdvertisedApplicationTypesTest, ResponseReturnsTheRequestFirst)
{
    const t_AdvertisedApplicationResponseInfo response(t_AdvertisedApplicationRequestInfo(9, 2), -1);
    EXPECT_EQ(encoded(response), words({9, 2, 0xFFFFFFFFu}));
    EXPECT_EQ(response.toString(),
              "{ \"tRequestInfo\" : { \"uRequestId\" : 9, \"iKind\" : 2}, \"iResult\" : -1}");
}

} // namespace
} // namespace GmClProto::testing
