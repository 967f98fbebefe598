/*
 * Checks that an avatar's appearance survives conversion to and from the protocol record and two
 * JSON representations, and how it is built for enemies from the motion table. A sample with
 * distinct site values is pushed through each form and compared with equals, which looks at values
 * and not at change marks. Other cases feed short, gappy or wrongly typed input and pin the
 * fallback values. The fixture has to load its part and motion files before a test body runs,
 * because the enemy lookups read shared tables.
 */
#include "AvatarFixture.h"

#include "field_avatar/ShapeInfo.h"

#include "base/json11/Json.h"
#include "corelib/json/JSON.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using jqv::AvatarTrippleID;
using jqv::ShapeInfo;

GmClProto::arrCharShape sitesOf(const std::vector<int>& numbers)
{
    GmClProto::arrCharShape sites;
    for (int number : numbers) {
        sites.add(number);
    }
    return sites;
}

// The web API's form of an appearance.
json11::Json webForm(const ShapeInfo& shape, const std::string& objectName)
{
    std::map<std::string, json11::Json> sites;
    // Sites are keyed by their index as text, \"0\" to \"15\" for a full set, because the web form
    // holds an object and not an array.
    for (std::size_t i = 0; i < shape.getSites().size(); ++i) {
        sites[std::to_string(i)] = shape.getSites()[i].getID();
    }
    return json11::Json(json11::Json::object{{"sex", shape.getSex().getID()},
                                             {"motionObjectName", objectName},
                                             {"skincolor", shape.getSkinColor().getID()},
                                             {"haircolor", shape.getHairColor().getID()},
                                             {"eyecolor", shape.getEyeColor().getID()},
                                             {"body", shape.getBody().getID()},
                                             {"hair", shape.getHair().getID()},
                                             {"eye", shape.getEye().getID()},
                                             {"scale", static_cast<double>(shape.getScale())},
                                             {"shape", json11::Json(sites)}});
}

// An appearance every form can carry: hair and eye once each, all sixteen sites.
ShapeInfo sample()
{
    ShapeInfo shape;
    // The web form has one hair and one eye field, so each pair must hold equal values (8, 8 and
    // 9, 9) to come back equal. The scale 1.25 is exact in binary, so the trip through double and
    // text loses nothing.
    shape.setShapeInfo(1, avatartest::kHuman, 4, 5, 6, 7, 8, 8, 9, 9, 1.25f);
    for (std::size_t i = 0; i < shape.getSites().size(); ++i) {
        // Site 0 becomes 1002003 and site 15 becomes 16002003. No two sites match, so a swapped or
        // shifted order would fail the comparison.
        shape.getSites()[i].setID(static_cast<int>(i) + 1, 2, 3);
    }
    return shape;
}

class ShapeInfoTest : public avatartest::AvatarFixture {
protected:
    ShapeInfoTest() { start(avatartest::partFiles()); }
};

TEST_F(ShapeInfoTest, TheProtocolRecordRoundTrips)
{
    const ShapeInfo shape = sample();
    GmClProto::t_CharShape record;
    record.strMotionObjectName = "human";
    shape.toCharShape(record);
    ASSERT_EQ(record.arrData.get().size(), ShapeInfo::kSiteCount);
    EXPECT_EQ(record.arrData.get()[15], 16002003);
    EXPECT_EQ(record.iMotionObjectID, avatartest::kHuman);

    // Going through the object form tests the record's own writing and reading as well as the
    // conversion to and from ShapeInfo.
    const GmClProto::t_CharShape received = GmClProto::t_CharShape::createByObject(record.toObject());
    const ShapeInfo back(received);
    EXPECT_TRUE(back.equals(shape));
    EXPECT_EQ(back.getWeaponCategory(), 5);
}

TEST_F(ShapeInfoTest, TheJson11AndCoreJsonFormsRoundTrip)
{
    const ShapeInfo shape = sample();
    const json11::Json json = webForm(shape, "human");

    ShapeInfo fromJson11;
    fromJson11.setShapeInfo(json);
    EXPECT_TRUE(fromJson11.equals(shape));

    tavol::JSON::Value value;
    tavol::string error;
    // The same document is dumped to text and parsed by the second JSON library, so both overloads
    // of setShapeInfo are held to one input.
    const std::string text = json.dump();
    ASSERT_TRUE(tavol::JSON::parse(value, tavol::string(text.begin(), text.end()), error));
    ShapeInfo fromCore;
    fromCore.setShapeInfo(value);
    EXPECT_TRUE(fromCore.equals(shape));
}

TEST_F(ShapeInfoTest, AShapeObjectSetsItsNumberedSitesAndZeroesTheGaps)
{
    std::string error;
    // The highest key is 2, so the missing key 1 reads as 0, while site 3 and later keep the empty
    // ID and the count stays at sixteen. A scale that is not a number reads as 0.
    const json11::Json json = json11::Json::parse(R"({"shape":{"0":5,"2":7},"scale":"big"})", error);
    ShapeInfo shape;
    shape.setShapeInfo(json);
    EXPECT_EQ(shape.getSites()[0].getID(), 5);
    EXPECT_EQ(shape.getSites()[1].getID(), 0);
    EXPECT_EQ(shape.getSites()[2].getID(), 7);
    EXPECT_EQ(shape.getSites()[3].getID(), AvatarTrippleID::kEmptySite);
    EXPECT_EQ(shape.getSites().size(), ShapeInfo::kSiteCount);
    EXPECT_FLOAT_EQ(shape.getScale(), 0.0f);

    tavol::JSON::Value value;
    tavol::string coreError;
    // An array in place of the shape object is rejected with an exception, whereas the number 0
    // further down is accepted and leaves the sites empty.
    ASSERT_TRUE(tavol::JSON::parse(value, R"({"shape":[1,2]})", coreError));
    ShapeInfo wrong;
    EXPECT_THROW(wrong.setShapeInfo(value), tavol::JSONWrongTypeException);
    // The text given for sex reads as 0 and does not stop the body from being taken.
    ASSERT_TRUE(tavol::JSON::parse(value, R"({"shape":0,"sex":"f","body":3})", coreError));
    ShapeInfo none;
    none.setShapeInfo(value);
    EXPECT_EQ(none.getSex().getID(), 0);
    EXPECT_EQ(none.getBody().getID(), 3);
    EXPECT_EQ(none.getSites()[0].getID(), AvatarTrippleID::kEmptySite);
}

TEST_F(ShapeInfoTest, ARecordGivesBothHairsAndEyesAndKeepsItsSiteCount)
{
    GmClProto::t_CharShape record;
    record.iHair = 3;
    record.iEye = 4;
    // Reading does not pad: two sites in the record give two sites in the shape.
    record.arrData = sitesOf({1002003, 2});
    const ShapeInfo shape(record);
    EXPECT_EQ(shape.getHair().getID(), 3);
    EXPECT_EQ(shape.getHair2().getID(), 3);
    EXPECT_EQ(shape.getEye().getID(), 4);
    EXPECT_EQ(shape.getEye2().getID(), 4);
    EXPECT_EQ(shape.getSites().size(), 2u);

    ShapeInfo twelve;
    // Writing does pad, up to sixteen. Index 11 is the last real site and holds 5, and 12 to 15
    // are filled with 0, not with the empty ID.
    twelve.assignSites(std::vector<AvatarTrippleID>(12, AvatarTrippleID(5)));
    GmClProto::t_CharShape written;
    twelve.toCharShape(written);
    ASSERT_EQ(written.arrData.get().size(), 16u);
    EXPECT_EQ(written.arrData.get()[11], 5);
    EXPECT_EQ(written.arrData.get()[12], 0);
    EXPECT_EQ(written.arrData.get()[15], 0);
}

TEST_F(ShapeInfoTest, SitesBeyondAShortRecordReadAsEmpty)
{
    for (const std::vector<int>& numbers : {std::vector<int>{}, std::vector<int>{12003001}}) {
        GmClProto::t_CharShape record;
        record.arrData = sitesOf(numbers);
        const ShapeInfo shape(record);
        EXPECT_EQ(shape.getSites().size(), numbers.size());
        // Index 11 lies past the end of both the empty and the one-site list, so getSite must
        // answer with an empty ID instead of indexing the vector. The same holds for -1 below.
        const AvatarTrippleID& beyond = shape.getSite(static_cast<jqv::PSID>(11));
        EXPECT_EQ(beyond.getID(), AvatarTrippleID::kEmptySite);
        EXPECT_TRUE(beyond.isEmptySite());
        EXPECT_TRUE(shape.getSite(static_cast<jqv::PSID>(-1)).isEmptySite());
    }
}

TEST_F(ShapeInfoTest, AnEnemyTakesItsBodyFromItsStandbyMotionName)
{
    ShapeInfo shape;
    shape.setEnemyShape(avatartest::kEnemy);
    EXPECT_EQ(shape.getMotionObject().getID(), avatartest::kEnemy);
    EXPECT_EQ(shape.getBody().getID(), 1);
    EXPECT_FLOAT_EQ(shape.getScale(), 1.0f);
    ASSERT_EQ(shape.getSites().size(), ShapeInfo::kSiteCount);
    // The number groups in the motion name become the three parts of one ID, which is given to all
    // the sites; the body takes the first group, 1.
    for (const AvatarTrippleID& site : shape.getSites()) {
        EXPECT_EQ(site.toString(), "001_002_003");
    }
}

TEST_F(ShapeInfoTest, AShortEnemyMotionNameGivesZeroForItsMissingGroups)
{
    motionTbl::data::Root root;
    root.set_version(1);
    testkit::addMotionType(root, "B_STANDBY", 8);
    // The name has one number group, 07, so the body is 7 and the middle and lower parts of each
    // site fall back to 0.
    root.add_paths("enm_07");
    testkit::addMotionElement(testkit::addMotionObject(root, "stub", 0, 0, jqv::MotionTbl::kEnemyCategory), 0,
                              0);
    // The fixture's constructor has already started the resource manager with the standard files.
    // It must go before one serving this motion table can be started, and the table is loaded
    // after that.
    jqv::ResourceManager::terminate();
    startWith(resourcetest::StorageContents().file("system/motion.tbl",
                                                   resourcetest::textOf(testkit::serializeMessage(root))));
    jqv::MotionTbl::initialize("./");

    ShapeInfo shape;
    shape.setEnemyShape(0);
    EXPECT_EQ(shape.getBody().getID(), 7);
    EXPECT_EQ(shape.getSites()[0].toString(), "007_000_000");
    ShapeInfo unknown;
    // No motion object 5 exists in this table. The sites then hold 0, not the kEmptySite value of
    // a fresh shape.
    unknown.setEnemyShape(5);
    EXPECT_EQ(unknown.getSites()[0].getID(), 0);
}

TEST_F(ShapeInfoTest, CopiesMarkWhatDiffersAndEqualityIgnoresTheMarks)
{
    ShapeInfo shape = sample();
    // The setters in sample leave marks, so they are cleared to give a known starting point.
    shape.apply();
    EXPECT_FALSE(shape.isDirty());
    // A copy constructed from an unmarked shape is dirty, yet equals still holds because it
    // compares values alone.
    const ShapeInfo copy(shape);
    EXPECT_TRUE(copy.isDirty());
    EXPECT_TRUE(copy.equals(shape));

    ShapeInfo same = sample();
    same.apply();
    // Assignment marks differences only. Both sides hold the sample values, so nothing is marked.
    same = shape;
    EXPECT_FALSE(same.isDirty());
    // Site 3 already holds 4, 2, 3 from sample, so setting it again is no change; the 9, 9, 9 that
    // follows is.
    same.getSites()[3].setID(4, 2, 3);
    EXPECT_FALSE(same.isDirty());
    same.getSites()[3].setID(9, 9, 9);
    EXPECT_TRUE(same.isDirty());
    EXPECT_FALSE(same.equals(shape));
    EXPECT_EQ(shape.getSexStr(), "f");
    EXPECT_EQ(ShapeInfo().getSexStr(), "m");
}

} // namespace
