#include "protocol/shop_gift_avatar.h"
#include "protocol/tests/shop_gift_avatar/FormHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

TEST(GiftListBoundsTest, ReceivedPagesOverTheirMaximumDecodeAsTheyCame)
{
    expectDecodedOverMaximum<t_arrGiftInfoList>();
    expectDecodedOverMaximum<gift_descriptions>();
}

TEST(GiftRecordTest, DefaultsTakeTheirWireSize)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t size;
    };
    const Case cases[] = {
        {"t_GiftUID", encoded(t_GiftUID()), 8},
        {"t_GiftItem", encoded(t_GiftItem()), 32},
        {"t_GiftInfo", encoded(t_GiftInfo()), 88},
        {"t_GiftPageInfo", encoded(t_GiftPageInfo()), 20},
        {"t_GiftAcceptInfo", encoded(t_GiftAcceptInfo()), 12},
        {"t_GiftReceiveInfo", encoded(t_GiftReceiveInfo()), 36},
        {"t_GiftHistoryInfo", encoded(t_GiftHistoryInfo()), 48},
        {"t_GiftHistoryPageInfo", encoded(t_GiftHistoryPageInfo()), 20},
        {"static_item_info", encoded(static_item_info()), 66},
        {"gift_description", encoded(gift_description()), 74},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes, Bytes(c.size, 0)) << c.name;
    }
}

TEST(GiftIdentifierTest, HighHalfComesFirstInEveryForm)
{
    const t_GiftUID uid(1, 2);
    EXPECT_EQ(uid.toString(), "{ \"high\" : 1, \"low\" : 2}");
    EXPECT_EQ(encoded(uid), words({1, 2}));
    EXPECT_EQ(uid.toObject(), parsed("{\"high\":1,\"low\":2}"));
    EXPECT_EQ(packed(uid), words({1, 2}));
    EXPECT_EQ(encoded(t_GiftUID(-1, 0)), words({0xFFFFFFFFu, 0}));
}

TEST(GiftInfoTest, GiftLaysOutItsItemAfterTheTexts)
{
    t_GiftInfo gift;
    gift.giftUID = t_GiftUID(1, 2);
    gift.strTitle = tavol::string("t");
    gift.item.itemID = 3;
    gift.item.element = element_type::FIRE;
    gift.item.ulNpcShopBuy = 4;
    gift.iMoney = 5;
    gift.giftIconID = 6;
    gift.giftType = e_GmClGiftType::E_GMCL_GIFT_TYPE_OTHER;
    gift.giftReceiveKind = e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_CHAR;
    gift.iExpireReceiveTime = 7;
    const Bytes expected =
        concat({words({1, 2, 0, 1}), {'t'}, words({0, 3, 0, 0, 0, 0, 1, 0, 4, 5, 0, 0, 6, 0, 5, 2, 0, 7})});
    EXPECT_EQ(encoded(gift), expected);
    EXPECT_EQ(decoded<t_GiftInfo>(expected).item.ulNpcShopBuy, 4u);
}

TEST(GiftInfoTest, ChecksTheItemElementAndBothKinds)
{
    struct Case {
        const char* name;
        std::function<void(t_GiftInfo&)> spoil;
    };
    const Case cases[] = {
        {"item element 8", [](t_GiftInfo& gift) { gift.item.element.value = 8; }},
        {"gift type 6", [](t_GiftInfo& gift) { gift.giftType.value = 6; }},
        {"receive kind 3", [](t_GiftInfo& gift) { gift.giftReceiveKind.value = 3; }},
        {"receive kind -1", [](t_GiftInfo& gift) { gift.giftReceiveKind.value = -1; }},
    };
    for (const Case& c : cases) {
        t_GiftInfo gift;
        c.spoil(gift);
        EXPECT_THROW(gift.isValid(), tavol::ValidationErrorException) << c.name;
        t_GiftPageInfo page;
        page.arrGiftInfoList.add(gift);
        EXPECT_THROW(page.isValid(), tavol::ValidationErrorException) << c.name;
    }
}

TEST(GiftInfoTest, AnyNumbersAndTextsPassWhenTheEnumsAreInRange)
{
    const t_GiftInfo gift(t_GiftUID(-1, 0x7FFFFFFF), "s", "t", "m",
                          t_GiftItem(-5, "n", -1, 2, 10005, element_type(element_type::ALL), -3, 0xFFFFFFFFu),
                          -1, -2, -3, -4, -5, e_GmClGiftType(e_GmClGiftType::E_GMCL_GIFT_TYPE_OTHER),
                          e_GmClGiftReceiveKind(e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_CHAR), -6,
                          -7);
    EXPECT_NO_THROW(gift.isValid());
    EXPECT_NO_THROW(t_GiftItem().isValid());
    EXPECT_EQ(t_GiftItem().itemID, 0);
}

TEST(GiftInfoTest, JsonReadingNeedsEveryMember)
{
    t_GiftInfo gift;
    gift.giftUID = t_GiftUID(1, 2);
    const JSON::Value object = gift.toObject();
    ASSERT_EQ(object.getObject().size(), 14u);
    EXPECT_EQ(object.get(tavol::string("giftUID")), parsed("{\"high\":1,\"low\":2}"));
    EXPECT_EQ(object.get(tavol::string("item")).getObject().size(), 8u);
    EXPECT_EQ(object.get(tavol::string("giftType")), parsed("{\"value\":\"E_GMCL_GIFT_TYPE_UNKNOWN\"}"));
    EXPECT_EQ(object.get(tavol::string("giftReceiveKind")),
              parsed("{\"value\":\"E_GMCL_GIFT_RECEIVE_KIND_UNKNOWN\"}"));
    EXPECT_EQ(t_GiftInfo::createByObject(object).giftUID.low, 2);

    for (const tavol::string& key : keysOf(object)) {
        JSON::Value missing = object;
        missing.getObject().erase(key);
        EXPECT_THROW(t_GiftInfo::createByObject(missing), tavol::CantCreateByObjectException) << key;
    }
    JSON::Value itemWithoutPrice = object;
    itemWithoutPrice.getObject()["item"].getObject().erase("ulNpcShopBuy");
    EXPECT_THROW(t_GiftInfo::createByObject(itemWithoutPrice), tavol::CantCreateByObjectException);
    JSON::Value bareKind = object;
    bareKind.getObject()["giftReceiveKind"] = JSON::Value("E_GMCL_GIFT_RECEIVE_KIND_UNKNOWN");
    EXPECT_THROW(t_GiftInfo::createByObject(bareKind), tavol::CantCreateByObjectException);
}

TEST(GiftPageOrderTest, ValueZeroCarriesTheReceiveKindName)
{
    expectNames<e_GmClGiftPageOrderKind>({"E_GMCL_GIFT_RECEIVE_KIND_UNKNOWN",
                                          "E_GMCL_GIFT_PAGE_ORDER_BY_INSERT_TIME",
                                          "E_GMCL_GIFT_PAGE_ORDER_BY_EXPIRATION"});
    const e_GmClGiftPageOrderKind unknown;
    EXPECT_EQ(unknown.toString(), "E_GMCL_GIFT_RECEIVE_KIND_UNKNOWN");
    EXPECT_EQ(unknown.toObject(), parsed("{\"value\":\"E_GMCL_GIFT_RECEIVE_KIND_UNKNOWN\"}"));
    EXPECT_EQ(
        e_GmClGiftPageOrderKind::createByObject(parsed("{\"value\":\"E_GMCL_GIFT_RECEIVE_KIND_UNKNOWN\"}"))
            .value,
        0);
    EXPECT_THROW(
        e_GmClGiftPageOrderKind::createByObject(parsed("{\"value\":\"E_GMCL_GIFT_PAGE_ORDER_UNKNOWN\"}")),
        tavol::CantCreateByObjectException);
}

TEST(GiftEnumTest, ValuesEndAtTheirLastName)
{
    expectRejectedValue<e_GmClGiftType>(6, e_GmClGiftType::E_GMCL_GIFT_TYPE_GUILD);
    expectRejectedValue<e_GmClGiftReceiveKind>(3, e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_ACCOUNT);
    expectRejectedValue<e_GmClGiftResultCode>(6, e_GmClGiftResultCode::E_GMCL_GIFT_RESULT_ERROR_UNKNOWN);
    expectRejectedValue<e_GmClGiftReceiveStatus>(3,
                                                 e_GmClGiftReceiveStatus::E_GMCL_GIFT_RECEIVE_STATUS_EXPIRED);
    EXPECT_EQ(e_GmClGiftResultCode::E_GMCL_GIFT_RESULT_ERROR_NOT_FOR_SELLING, 4);
}

TEST(GiftAcceptTest, ReferenceIsTheIdentifierThenTheKind)
{
    const t_GiftAcceptInfo accept(
        t_GiftUID(1, 2), e_GmClGiftReceiveKind(e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_CHAR));
    EXPECT_EQ(encoded(accept), words({1, 2, 2}));
    EXPECT_NO_THROW(t_GiftAcceptInfo().isValid());

    t_GiftAcceptInfo unnamed;
    unnamed.giftReceiveKind.value = 3;
    EXPECT_THROW(unnamed.isValid(), tavol::ValidationErrorException);
    tavol::Buffer buffer(0);
    load(buffer, words({1, 2, 3}));
    t_GiftAcceptInfo back;
    EXPECT_THROW(buffer.pop(back), tavol::ValidationErrorException);
}

TEST(GiftHistoryTest, ChecksTheKindThenTheStatus)
{
    t_GiftHistoryInfo entry(
        "s", "t", "m", "n", -1, -2, -3, -4, -5,
        e_GmClGiftReceiveKind(e_GmClGiftReceiveKind::E_GMCL_GIFT_RECEIVE_KIND_ACCOUNT), -6,
        e_GmClGiftReceiveStatus(e_GmClGiftReceiveStatus::E_GMCL_GIFT_RECEIVE_STATUS_EXPIRED));
    EXPECT_NO_THROW(entry.isValid());
    entry.receiveStatus.value = 3;
    EXPECT_THROW(entry.isValid(), tavol::ValidationErrorException);
    t_GiftHistoryPageInfo page;
    page.arrGiftHistoryInfoList.add(entry);
    EXPECT_THROW(page.isValid(), tavol::ValidationErrorException);
}

TEST(GiftReceiveTest, AnyNumbersPassWhenTheKindIsInRange)
{
    t_GiftReceiveInfo received(t_GiftUID(-1, -1), "n", -1, 0x7FFFFFFF, -3, -4, -5, e_GmClGiftReceiveKind());
    EXPECT_NO_THROW(received.isValid());
    received.giftReceiveKind.value = 3;
    EXPECT_THROW(received.isValid(), tavol::ValidationErrorException);
}

TEST(GiftDescriptionTest, ItemChecksItsElementAndAvatarKind)
{
    static_item_info badElement;
    badElement.element.value = 8;
    static_item_info badKind;
    badKind.avatarItemKind.value = 3;
    for (const static_item_info& item : {badElement, badKind}) {
        EXPECT_THROW(item.isValid(), tavol::ValidationErrorException);
        EXPECT_THROW(gift_description(item, 1, 2).isValid(), tavol::ValidationErrorException);
    }
    EXPECT_NO_THROW(gift_description().isValid());
}

TEST(GiftDescriptionTest, JsonHasEighteenMembersTwoOfThemBooleans)
{
    static_item_info item;
    item.isUseForgeNG = true;
    const JSON::Value object = item.toObject();
    EXPECT_EQ(object.getObject().size(), 18u);
    EXPECT_EQ(object.get(tavol::string("isUseForgeNG")), JSON::Value(true));
    EXPECT_EQ(object.get(tavol::string("available_for_fusion_target")), JSON::Value(false));
    EXPECT_EQ(object.get(tavol::string("iRarelity")), JSON::Value(0.0));
    EXPECT_TRUE(static_item_info::createByObject(object).isUseForgeNG);

    JSON::Value numbered = object;
    numbered.getObject()["isUseForgeNG"] = JSON::Value(1.0);
    EXPECT_THROW(static_item_info::createByObject(numbered), tavol::CantCreateByObjectException);
}

TEST(GiftDescriptionTest, PackedItemHoldsItsFlagsAsBytesBeforeTheAvatarItem)
{
    const static_item_info item(1, 2, 3, "", "", 4, 5, 6, 7, 8, element_type(element_type::WATER), 9, 10, 11,
                                true, false, 12,
                                e_GmClAvatarItemKind(e_GmClAvatarItemKind::AVATAR_ITEM_KIND_FORM));
    const Bytes expected =
        concat({words({1, 2, 3}), {0, 0}, words({4, 5, 6, 7, 8, 2, 9, 10, 11}), {1, 0}, words({12, 2})});
    EXPECT_EQ(packed(item), expected);
    PackArea back(128, expected);
    const static_item_info read = static_item_info::createByObject(back.pack);
    EXPECT_EQ(back.used(), expected.size());
    EXPECT_TRUE(read.isUseForgeNG);
    EXPECT_EQ(read.avatarItemKind.value, 2);
    EXPECT_EQ(encoded(item),
              concat({words({1, 2, 3, 0, 0, 4, 5, 6, 7, 8, 2, 9, 10, 11}), {1, 0}, words({12, 2})}));
}

} // namespace
} // namespace GmClProto::testing
