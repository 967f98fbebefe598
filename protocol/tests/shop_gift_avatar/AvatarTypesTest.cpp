#include "protocol/shop_gift_avatar.h"
#include "protocol/tests/shop_gift_avatar/FormHelpers.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

TEST(AvatarListBoundsTest, ReceivedListsOverTheirMaximumDecodeAsTheyCame)
{
    expectDecodedOverMaximum<t_arrGmClAvatarCoordinateOne>();
    expectDecodedOverMaximum<t_arrGmClAvatarPieceOne>();
    expectDecodedOverMaximum<t_arrGmClAvatarItemRegistInfoResult>();
    expectDecodedOverMaximum<t_arrFittingItem>();
}

TEST(AvatarRecordTest, DefaultsTakeTheirWireSize)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t size;
    };
    const Case cases[] = {
        {"t_GmClAvatarPieceOne", encoded(t_GmClAvatarPieceOne()), 20},
        {"t_GmClAvatarLayer", encoded(t_GmClAvatarLayer()), 44 + 12},
        {"t_GmClAvatarCoordinateOne", encoded(t_GmClAvatarCoordinateOne()), 16 + 56},
        {"t_GmClAvatarItemOne", encoded(t_GmClAvatarItemOne()), 45},
        {"t_GmClFormAvatarItemOne", encoded(t_GmClFormAvatarItemOne()), 24},
        {"t_GmClAvatarItemRegistInfoOne", encoded(t_GmClAvatarItemRegistInfoOne()), 8},
        {"t_GmClAvatarItemRegistInfoResult", encoded(t_GmClAvatarItemRegistInfoResult()), 12},
        {"t_GmClAvatarItemRegistOne", encoded(t_GmClAvatarItemRegistOne()), 12},
        {"t_GmClAvatarItemRegistResult", encoded(t_GmClAvatarItemRegistResult()), 12},
        {"t_FittingItemOne", encoded(t_FittingItemOne()), 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes, Bytes(c.size, 0)) << c.name;
    }
}

TEST(AvatarLayerTest, DefaultPiecePrintsEmptyTextsAndNone)
{
    EXPECT_EQ(t_GmClAvatarPieceOne().toString(),
              "{ \"avatarItemID\" : 0, \"name\" : , \"group\" : NONE, \"depth\" : 0, \"path\" : }");
}

TEST(AvatarLayerTest, PieceGroupIsReadByItsExactName)
{
    JSON::Value object = t_GmClAvatarPieceOne().toObject();
    object.getObject()["group"] = parsed("{\"value\":\"EMOTION\"}");
    EXPECT_EQ(t_GmClAvatarPieceOne::createByObject(object).group.value, e_GmClAvatarLayerGroup::EMOTION);
    EXPECT_EQ(e_GmClAvatarLayerGroup::EMOTION, 12);

    object.getObject()["group"] = parsed("{\"value\":\"Emotion\"}");
    EXPECT_THROW(t_GmClAvatarPieceOne::createByObject(object), tavol::CantCreateByObjectException);
    object.getObject()["group"] = JSON::Value(12.0);
    EXPECT_THROW(t_GmClAvatarPieceOne::createByObject(object), tavol::CantCreateByObjectException);
}

TEST(AvatarLayerTest, EnumsEndAtTheirLastName)
{
    expectNames<e_GmClAvatarLayerGroup>({"NONE", "WEAPON", "HEAD", "UPPER", "ACCESSORY", "FRAME", "EFFECT",
                                         "OBJECT", "HAND", "LOWER", "FOOT", "BACKGROUND", "EMOTION"});
    expectRejectedValue<e_GmClAvatarLayerGroup>(13, e_GmClAvatarLayerGroup::EMOTION);
    expectRejectedValue<e_GmClAvatarCollectionSendType>(3, e_GmClAvatarCollectionSendType::UPDATE);
    expectRejectedValue<e_GmClAvatarCoordinateModifyResult>(3,
                                                            e_GmClAvatarCoordinateModifyResult::EQUIP_FAILED);
    expectRejectedValue<e_GmClFormAvatarType>(6, e_GmClFormAvatarType::EYE);
}

TEST(AvatarLayerTest, SeventeenShapeValuesInvalidateTheLayer)
{
    t_GmClAvatarLayer layer;
    layer.objects.add(
        t_GmClAvatarPieceOne(1, "p", e_GmClAvatarLayerGroup(e_GmClAvatarLayerGroup::HEAD), 0, "x"));
    layer.charshape.arrData.get().resize(16);
    EXPECT_NO_THROW(layer.isValid());
    layer.charshape.arrData.add(0);
    EXPECT_THROW(layer.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(t_GmClAvatarCoordinateOne(0, "", 0, 0, layer).isValid(), tavol::ValidationErrorException);
}

TEST(AvatarLayerTest, UnnamedPieceGroupFailsTheLayer)
{
    t_GmClAvatarLayer layer;
    layer.objects.add(t_GmClAvatarPieceOne());
    layer.objects.get()[0].group.value = 13;
    EXPECT_THROW(layer.isValid(), tavol::ValidationErrorException);

    tavol::Buffer buffer(0);
    load(buffer, concat({word(1), word(0), word(13), word(0), word(0)}));
    t_GmClAvatarPieceOne piece;
    EXPECT_THROW(buffer.pop(piece), tavol::ValidationErrorException);
}

TEST(AvatarLayerTest, LayerKeepsItsLowerCaseShapeKey)
{
    EXPECT_EQ(keysOf(t_GmClAvatarLayer().toObject()),
              (tavol::vector<tavol::string>{"charshape", "motionExeRule", "motionID", "objects"}));
    t_GmClAvatarLayer layer;
    layer.charshape.iSex = 1;
    layer.motionID = 2;
    layer.motionExeRule = 3;
    layer.objects.add(
        t_GmClAvatarPieceOne(4, "", e_GmClAvatarLayerGroup(e_GmClAvatarLayerGroup::FOOT), -1, ""));
    const Bytes bytes = encoded(layer);
    ASSERT_EQ(bytes.size(), 44u + 12 + 20);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), word(1));
    EXPECT_EQ(Bytes(bytes.begin() + 44, bytes.end()), words({2, 3, 1, 4, 0, 10, 0xFFFFFFFFu, 0}));
}

TEST(AvatarCollectionTest, ShapeListPacksACountAndItsValues)
{
    EXPECT_EQ(packed(t_arrItemShape({7, 9})), (Bytes{2, 0, 0, 0, 7, 0, 0, 0, 9, 0, 0, 0}));
    EXPECT_EQ(packed(t_arrItemShape()), (Bytes{0, 0, 0, 0}));
    PackArea back(64, packed(t_arrItemShape({7, 9})));
    EXPECT_EQ(t_arrItemShape::createByObject(back.pack).get(), (tavol::vector<unsigned int>{7, 9}));
    EXPECT_EQ(back.used(), 12u);
}

TEST(AvatarCollectionTest, PackedIdListIsCheckedForRoomAndMaximum)
{
    PackArea shortBlock(12, concat({word(3), word(1), word(2)}));
    EXPECT_THROW(t_arrGmClAvatarItemID::createByObject(shortBlock.pack),
                 tavol::IProtocolParseFailedException);

    Bytes overMaximum = word(65);
    for (unsigned int id = 0; id < 65; ++id) {
        const Bytes one = word(id);
        overMaximum.insert(overMaximum.end(), one.begin(), one.end());
    }
    PackArea full(overMaximum.size(), overMaximum);
    EXPECT_THROW(t_arrGmClAvatarItemID::createByObject(full.pack), tavol::ValidationErrorException);
}

TEST(AvatarCollectionTest, ShapeListTextAndJson)
{
    const t_arrItemShape shape({7, 9});
    EXPECT_EQ(shape.toString(), "[7,9,]");
    EXPECT_EQ(shape.toObject(), parsed("[7,9]"));
    EXPECT_EQ(t_arrItemShape::createByObject(parsed("[7,9]")).get(), (tavol::vector<unsigned int>{7, 9}));
    EXPECT_EQ(encoded(shape), words({2, 7, 9}));
}

TEST(AvatarCollectionTest, ItemChecksItsGroupThenItsShape)
{
    t_GmClAvatarItemOne item;
    EXPECT_NO_THROW(item.isValid());
    item.group.value = 13;
    EXPECT_THROW(item.isValid(), tavol::ValidationErrorException);

    t_GmClAvatarItemOne shaped;
    shaped.group = e_GmClAvatarLayerGroup::BACKGROUND;
    shaped.shape.get().resize(17);
    EXPECT_THROW(shaped.isValid(), tavol::ValidationErrorException);
}

TEST(AvatarCollectionTest, PackedItemKeepsItsShapeValues)
{
    const t_GmClAvatarItemOne item(1, "n", "k", "c", e_GmClAvatarLayerGroup(e_GmClAvatarLayerGroup::HAND), 2,
                                   "p", t_arrItemShape({7, 9}), true, 3, 4, 5);
    const Bytes expected = concat({word(1),
                                   {'n', 0, 'k', 0, 'c', 0},
                                   words({8, 2}),
                                   {'p', 0},
                                   words({2, 7, 9}),
                                   {1},
                                   words({3, 4, 5})});
    EXPECT_EQ(packed(item), expected);
    PackArea back(128, expected);
    const t_GmClAvatarItemOne read = t_GmClAvatarItemOne::createByObject(back.pack);
    EXPECT_EQ(read.shape.get(), (tavol::vector<unsigned int>{7, 9}));
    EXPECT_EQ(read.guild, 5u);
    EXPECT_EQ(back.used(), expected.size());
}

TEST(AvatarCollectionTest, FormItemReadsItsTypeByNameAndNeedsExactKeys)
{
    const JSON::Value object = t_GmClFormAvatarItemOne().toObject();
    JSON::Value hairColour = object;
    hairColour.getObject()["type"] = parsed("{\"value\":\"HAIRCOLOR\"}");
    EXPECT_EQ(t_GmClFormAvatarItemOne::createByObject(hairColour).type.value, 2);

    JSON::Value missing = object;
    missing.getObject().erase("maxstack");
    EXPECT_THROW(t_GmClFormAvatarItemOne::createByObject(missing), tavol::CantCreateByObjectException);
    missing.getObject()["maxStack"] = JSON::Value(1.0);
    EXPECT_THROW(t_GmClFormAvatarItemOne::createByObject(missing), tavol::CantCreateByObjectException);
}

TEST(AvatarFittingTest, FittingItemKeepsItsPrefixedName)
{
    const t_FittingItemOne item(-5);
    EXPECT_NO_THROW(item.isValid());
    EXPECT_EQ(item.toString(), "{ \"iItemID\" : -5}");
    EXPECT_EQ(item.toObject(), parsed("{\"iItemID\":-5}"));
    EXPECT_EQ(encoded(item), word(0xFFFFFFFBu));
}

TEST(AvatarRegistrationTest, RegistrationReadsTheIdentifierAsAnObject)
{
    const JSON::Value good = parsed("{\"itemUID\":{\"high\":1,\"low\":2},\"stack\":3}");
    const t_GmClAvatarItemRegistOne regist = t_GmClAvatarItemRegistOne::createByObject(good);
    EXPECT_EQ(regist.itemUID.low, 2);
    EXPECT_EQ(regist.stack, 3);
    EXPECT_EQ(encoded(regist), words({1, 2, 3}));

    const char* bad[] = {
        "{\"itemUID\":{\"high\":1,\"low\":2},\"stack\":\"3\"}",
        "{\"itemUID\":{\"high\":1},\"stack\":3}",
        "{\"itemUID\":[1,2],\"stack\":3}",
        "{\"stack\":3}",
    };
    for (const char* text : bad) {
        EXPECT_THROW(t_GmClAvatarItemRegistOne::createByObject(parsed(text)),
                     tavol::CantCreateByObjectException)
            << text;
    }
}

TEST(AvatarRegistrationTest, PackedResultListReadsBackEmpty)
{
    const t_arrGmClAvatarItemRegistResult results({t_GmClAvatarItemRegistResult(t_ItemUID(1, 2), 3)});
    EXPECT_EQ(packed(results), words({1, 2, 3}));
    PackArea back(64, packed(results));
    EXPECT_TRUE(t_arrGmClAvatarItemRegistResult::createByObject(back.pack).get().empty());
    EXPECT_EQ(back.used(), 0u);
}

} // namespace
} // namespace GmClProto::testing
