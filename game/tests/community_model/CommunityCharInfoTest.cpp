/*
 * Checks how a character's detail answer is read into a record made of header, body and extra
 * parts. Most tests build one complete JSON answer, alter a single piece of it and read the record
 * back. Reading goes in a fixed order and writes as it goes, so a failure part of the way leaves
 * the earlier fields changed. Missing or mistyped numbers in the status become 0, while a missing
 * name or an id that is not a string throws.
 */
#include "community_model/CommunityCharInfo.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using jqv::CommunityCharInfo;

// Reports malformed test JSON with EXPECT because ASSERT cannot be used in a function that returns
// a value. The caller carries on with whatever the parser returned.
json11::Json parsed(const std::string& text)
{
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json;
}

// Builds a full answer in which the friend object and the status are raw JSON text, so a test can
// pass null, an object or mistyped values. Ids are strings as the reader requires. Other tests
// replace exact pieces of this text, so changing its spelling or spacing makes their find() miss
// and replace() throw std::out_of_range.
std::string detailAnswer(const std::string& friendship, const std::string& status = R"({"overall":1234,
    "hp":1,"atk":2,"def":3,"hit":4,"avoid":5,"critical":6,"magic_atk":7,"magic_def":8,"fire_atk":9,
    "water_atk":10,"wind_atk":11,"earth_atk":12,"light_atk":13,"dark_atk":14})")
{
    return R"({"header":{"target":"20","owner":"10"},"body":{"detail":{"cuid":"20","level":45,"job":3,
        "name":"Mio","hunterrank":9,"rank":4,"profile":"hello","system_number":1,"playercode":123456789,
        "party":{"skill":"Guard","leader_cuid":"20","uid":"77","size":2},"status":)" +
           status + R"(},"extra":{"clan_name":"Owls","friend":)" + friendship +
           R"(,"quest":[{"issueduid":"5","id":70}]}}})";
}

TEST(CommunityCharInfo, AFreshRecordIsEmpty)
{
    const CommunityCharInfo info;
    EXPECT_EQ(info.m_header.m_targetCUID, 0u);
    EXPECT_EQ(info.m_bodyInfo.m_level, 0u);
    EXPECT_EQ(info.m_bodyInfo.m_hunterID, jqv::HunterID());
    EXPECT_FALSE(info.m_bodyExtra.m_isFriend);
    EXPECT_FALSE(info.m_bodyExtra.m_isFavorite);
    EXPECT_TRUE(info.m_bodyExtra.m_questList.empty());
}

TEST(CommunityCharInfo, ReadsTheHeaderTheDetailAndTheExtra)
{
    CommunityCharInfo info;
    info.updateInfo(parsed(detailAnswer(R"({"favorite":1})")));
    EXPECT_EQ(info.m_header.m_targetCUID, 20u);
    EXPECT_EQ(info.m_header.m_ownerCUID, 10u);
    const auto& body = info.m_bodyInfo;
    EXPECT_EQ(body.m_cuid, 20u);
    EXPECT_EQ(body.m_level, 45u);
    EXPECT_EQ(body.m_jobID, 3);
    EXPECT_EQ(body.m_name, "Mio");
    EXPECT_EQ(body.m_hunterRank, 9);
    EXPECT_EQ(body.m_rank, 4);
    EXPECT_EQ(body.m_profile, "hello");
    // The hunter id is put together from two keys: system_number 1 and playercode 123456789.
    EXPECT_EQ(body.m_hunterID, jqv::HunterID(1, 123456789));
    EXPECT_EQ(body.m_party.m_skill, "Guard");
    EXPECT_EQ(body.m_party.m_uid, 77u);
    EXPECT_EQ(body.m_party.m_size, 2);
    // The leader id and the character's own id are both 20 in the default answer.
    EXPECT_TRUE(body.getIsPartyLeader());
    EXPECT_EQ(body.m_overallPower, 1234);
    EXPECT_EQ(body.m_status.hitPoint, 1);
    EXPECT_EQ(body.m_status.criticalRate, 6);
    EXPECT_EQ(body.m_status.darkAttack, 14);
    // The answer has no keys for energy points or resistances, so these stay 0.
    EXPECT_EQ(body.m_status.energyPoint, 0);
    EXPECT_EQ(body.m_status.fireResistance, 0);
    EXPECT_EQ(body.m_status.darkResistance, 0);
    EXPECT_EQ(info.m_bodyExtra.m_clanName, "Owls");
    ASSERT_EQ(info.m_bodyExtra.m_questList.size(), 1u);
    EXPECT_EQ(info.m_bodyExtra.m_questList[0].m_issuedUID, 5u);
    EXPECT_EQ(info.m_bodyExtra.m_questList[0].m_questID, 70);
}

// Gives the raw friend value of an answer and the two flags it has to produce.
struct FriendCase {
    const char* friendship;
    bool isFriend;
    bool isFavorite;
};

TEST(CommunityCharInfo, TheFriendObjectGivesTheTwoFlags)
{
    // A numeric "favorite" key is what makes a friend: 0 means friend only, and 3 shows that any
    // other number tried here also sets the favourite flag. An empty object or the string "1"
    // gives neither flag.
    const FriendCase cases[] = {{"null", false, false},
                                {"{}", false, false},
                                {R"({"favorite":0})", true, false},
                                {R"({"favorite":3})", true, true},
                                {R"({"favorite":"1"})", false, false}};
    for (const FriendCase& c : cases) {
        CommunityCharInfo info;
        info.updateInfo(parsed(detailAnswer(c.friendship)));
        EXPECT_EQ(info.m_bodyExtra.m_isFriend, c.isFriend) << c.friendship;
        EXPECT_EQ(info.m_bodyExtra.m_isFavorite, c.isFavorite) << c.friendship;
    }
}

TEST(CommunityCharInfo, ANullBodyFillsOnlyTheHeader)
{
    CommunityCharInfo info;
    info.updateInfo(parsed(detailAnswer("null")));
    // The second answer reuses the filled record. Its header moves the target from 20 to 30, while
    // the name and the clan from the first answer remain.
    info.updateInfo(parsed(R"({"header":{"target":"30","owner":"10"},"body":null})"));
    EXPECT_EQ(info.m_header.m_targetCUID, 30u);
    EXPECT_EQ(info.m_bodyInfo.m_name, "Mio");
    EXPECT_EQ(info.m_bodyExtra.m_clanName, "Owls");
}

TEST(CommunityCharInfo, AMissingTextThrowsAndKeepsWhatWasReadBefore)
{
    CommunityCharInfo info;
    info.updateInfo(parsed(detailAnswer("null")));
    // The altered answer lacks the name and has a new target and new hit points. The two changed
    // values show how far reading gets before the missing name stops it.
    std::string answer = detailAnswer("null");
    answer.replace(answer.find(R"("name":"Mio",)"), std::string(R"("name":"Mio",)").size(), "");
    answer.replace(answer.find(R"("target":"20")"), std::string(R"("target":"20")").size(),
                   R"("target":"21")");
    answer.replace(answer.find(R"("hp":1)"), std::string(R"("hp":1)").size(), R"("hp":99)");
    try {
        info.updateInfo(parsed(answer));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not string Type");
    }
    // The header and the status are read before the name, so they hold 21 and 99 after the
    // exception, and the name is still the one from the first answer. A caller that catches the
    // error is left with a mixed record.
    EXPECT_EQ(info.m_header.m_targetCUID, 21u);
    EXPECT_EQ(info.m_bodyInfo.m_status.hitPoint, 99);
    EXPECT_EQ(info.m_bodyInfo.m_name, "Mio");
    // The target is a number here, and an id that is not a string is refused in the same way as a
    // missing text.
    EXPECT_THROW(info.updateInfo(parsed(R"({"header":{"target":1,"owner":"2"}})")), std::invalid_argument);
}

TEST(CommunityCharInfo, AMistypedStatusKeyReadsAsZero)
{
    CommunityCharInfo info;
    // Mistyped numbers do not throw: "high" and "x" read as 0, attack is still read as 5, and the
    // absent defence is 0.
    info.updateInfo(parsed(detailAnswer("null", R"({"overall":"high","hp":"x","atk":5})")));
    EXPECT_EQ(info.m_bodyInfo.m_overallPower, 0);
    EXPECT_EQ(info.m_bodyInfo.m_status.hitPoint, 0);
    EXPECT_EQ(info.m_bodyInfo.m_status.attack, 5);
    EXPECT_EQ(info.m_bodyInfo.m_status.defense, 0);
}

TEST(CommunityCharInfo, TheOverallPowerIsTheAnswersUntilAStatusIsGiven)
{
    CommunityCharInfo info;
    info.updateInfo(parsed(detailAnswer("null")));
    EXPECT_EQ(info.m_bodyInfo.m_overallPower, 1234);
    common::gmcl::BasicStatus status;
    status.hitPoint = 500;
    status.attack = 80;
    // Giving a status replaces the power sent by the server, 1234, with the one calculated from
    // that status.
    info.updateStatus(status);
    EXPECT_EQ(info.m_bodyInfo.m_status, status);
    EXPECT_EQ(info.m_bodyInfo.m_overallPower, status.calcOverallPower());
}

TEST(CommunityCharInfo, KeepsAtMostThirtyTwoQuests)
{
    std::string answer = detailAnswer("null");
    std::string quests;
    // Builds 33 quests, one more than the record keeps. The comma goes before each entry except
    // the first, which keeps the array valid.
    for (int i = 0; i < 33; ++i) {
        quests += std::string(i == 0 ? "" : ",") + R"({"issueduid":"1","id":)" + std::to_string(i) + "}";
    }
    const std::string one = R"([{"issueduid":"5","id":70}])";
    answer.replace(answer.find(one), one.size(), "[" + quests + "]");
    CommunityCharInfo info;
    info.updateInfo(parsed(answer));
    EXPECT_EQ(info.m_bodyExtra.m_questList.size(), 32u);
}

TEST(CommunityCharInfo, TheLeaderFlagComparesTheBodysIdWithTheLeader)
{
    std::string answer = detailAnswer("null");
    const std::string leader = R"("leader_cuid":"20")";
    // With leader 21 and the character's own id 20 the flag has to be false, although the party
    // itself is present.
    answer.replace(answer.find(leader), leader.size(), R"("leader_cuid":"21")");
    CommunityCharInfo info;
    info.updateInfo(parsed(answer));
    EXPECT_FALSE(info.m_bodyInfo.getIsPartyLeader());
}

} // namespace
