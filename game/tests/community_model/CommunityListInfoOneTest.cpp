/*
 * Checks one row of a community list, which can be filled from either of two JSON libraries. Both
 * readers give the same record for a complete row and stop at 32 quests, but they treat faulty
 * input differently. The json11 reader turns missing or mistyped keys into empty values. The core
 * reader throws when the quest list is missing or not an array, and by then it has already stored
 * the id.
 */
#include "community_model/CommunityListInfoOne.h"

#include "base/json11/Json.h"
#include "base/utility/CoreJsonUtility.h"
#include "corelib/exception/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::CommunityListInfoOne;

// A parse error is only reported, not fatal, since a function returning a value cannot use ASSERT.
json11::Json parsedInfo(const std::string& text)
{
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json;
}

tavol::JSON::Value coreParsed(const std::string& text)
{
    tavol::JSON::Value value;
    EXPECT_TRUE(jqv::json::parse(value, text)) << text;
    return value;
}

// The id is the largest 64-bit value and the first quest's issuer is 2^32 + 1, so a reader that
// went through a signed or 32-bit type would be caught. The login time is later than the logout
// time, which makes the row logged in.
const char* const kRow = R"({"cuid":"18446744073709551615","jobid":12,"joblevel":30,"name":"Aki",
    "logintime":200,"logouttime":100,"overallpower":900,"favorite_friend":2,"profile":"hi",
    "quest":[{"issueduid":"4294967297","id":7},{"issueduid":"2","id":8}]})";

TEST(CommunityListInfoOne, AFreshRecordIsEmpty)
{
    const CommunityListInfoOne record;
    EXPECT_EQ(record.getCUIDto64(), 0u);
    EXPECT_EQ(record.getName(), "");
    EXPECT_FALSE(record.isLogin());
    EXPECT_FALSE(record.getIsFavorite());
    EXPECT_FALSE(record.isQuest());
    EXPECT_EQ(record.getOverallPower(), 0);
}

TEST(CommunityListInfoOne, BothReadersFillEveryFieldOfARow)
{
    CommunityListInfoOne fromJson11;
    fromJson11.updateInfo(parsedInfo(kRow));
    CommunityListInfoOne fromCore;
    fromCore.updateInfo(coreParsed(kRow));
    // One set of checks runs over both records, so a field added to the row has to be supported by
    // both readers.
    for (const CommunityListInfoOne* pRecord : {&fromJson11, &fromCore}) {
        EXPECT_EQ(pRecord->getCUIDto64(), 18446744073709551615ull);
        EXPECT_EQ(pRecord->getJobID(), 12);
        EXPECT_EQ(pRecord->getJobLv(), 30);
        EXPECT_EQ(pRecord->getName(), "Aki");
        EXPECT_EQ(pRecord->getLoginTime(), 200u);
        EXPECT_EQ(pRecord->getLogoutTime(), 100u);
        EXPECT_TRUE(pRecord->isLogin());
        EXPECT_EQ(pRecord->getOverallPower(), 900);
        EXPECT_TRUE(pRecord->getIsFavorite());
        EXPECT_EQ(pRecord->getProfile(), "hi");
        ASSERT_TRUE(pRecord->isQuest());
        ASSERT_EQ(pRecord->getQuestList().size(), 2u);
        EXPECT_EQ(pRecord->getQuest().m_issuedUID, 4294967297ull);
        EXPECT_EQ(pRecord->getQuest().m_questID, 7);
        EXPECT_EQ(pRecord->getQuestList()[1].m_questID, 8);
    }
}

// Holds the two time keys as a JSON fragment that the test wraps into a row.
struct LoginCase {
    const char* times;
    bool loggedIn;
};

TEST(CommunityListInfoOne, IsLoggedInOnlyWhenTheLogoutIsBeforeTheLogin)
{
    // Equal times count as logged out. A login time of -1 counts as later than 100, as it does
    // once held in an unsigned type.
    const LoginCase cases[] = {{R"("logintime":100,"logouttime":100)", false},
                               {R"("logintime":100,"logouttime":99)", true},
                               {R"("logintime":99,"logouttime":100)", false},
                               {R"("logintime":-1,"logouttime":100)", true}};
    for (const LoginCase& c : cases) {
        CommunityListInfoOne record;
        record.updateInfo(parsedInfo(std::string("{") + c.times + ",\"quest\":[]}"));
        EXPECT_EQ(record.isLogin(), c.loggedIn) << c.times;
    }
}

TEST(CommunityListInfoOne, TheJson11ReaderTakesMissingAndMistypedKeysAsNothing)
{
    CommunityListInfoOne record;
    record.updateInfo(parsedInfo(kRow));
    // The record was filled before, so these checks show that old values are overwritten: a
    // numeric id becomes 0, a numeric name becomes empty, and an object in place of the quest
    // array leaves no quests.
    record.updateInfo(parsedInfo(R"({"cuid":12,"name":5,"quest":{"id":1},"favorite_friend":"1"})"));
    EXPECT_EQ(record.getCUIDto64(), 0u);
    EXPECT_EQ(record.getName(), "");
    EXPECT_FALSE(record.isQuest());
    EXPECT_FALSE(record.getIsFavorite());
    record.updateInfo(parsedInfo(R"({"quest":[]})"));
    EXPECT_FALSE(record.isQuest());
    // Digits are read up to the first other character, so "12abc" gives 12.
    record.updateInfo(parsedInfo(R"({"cuid":"12abc"})"));
    EXPECT_EQ(record.getCUIDto64(), 12u);
}

TEST(CommunityListInfoOne, TheCoreReaderRefusesAMissingQuestListAndKeepsOnAnEmptyOne)
{
    CommunityListInfoOne record;
    record.updateInfo(coreParsed(kRow));
    // An empty quest array leaves the two earlier quests in place, while the id becomes 5 and the
    // level given as a string reads as 0.
    record.updateInfo(coreParsed(R"({"cuid":"5","joblevel":"3","quest":[]})"));
    EXPECT_EQ(record.getCUIDto64(), 5u);
    EXPECT_EQ(record.getJobLv(), 0);
    EXPECT_EQ(record.getQuestList().size(), 2u);
    // The id is stored before the quest list is examined, so it is 6 after the exception. The next
    // answer, with a number as its list, fails the same way and leaves 7.
    EXPECT_THROW(record.updateInfo(coreParsed(R"({"cuid":"6"})")), tavol::JSONWrongTypeException);
    EXPECT_EQ(record.getCUIDto64(), 6u);
    EXPECT_THROW(record.updateInfo(coreParsed(R"({"cuid":"7","quest":3})")), tavol::JSONWrongTypeException);
    EXPECT_EQ(record.getCUIDto64(), 7u);
}

TEST(CommunityListInfoOne, TheCoreReaderReadsNothingFromAnEmptyValue)
{
    // null, false, 0 and an empty string all count as an empty value, for which the reader returns
    // without touching the record.
    for (const char* empty : {"null", "false", "0", "\"\""}) {
        CommunityListInfoOne record;
        record.updateInfo(coreParsed(kRow));
        record.updateInfo(coreParsed(empty));
        EXPECT_EQ(record.getName(), "Aki") << empty;
    }
}

TEST(CommunityListInfoOne, BothReadersKeepAtMostThirtyTwoQuests)
{
    std::string quests;
    for (int i = 0; i < 33; ++i) {
        quests += std::string(i == 0 ? "" : ",") + R"({"issueduid":"1","id":)" + std::to_string(i) + "}";
    }
    const std::string row = R"({"quest":[)" + quests + "]}";
    CommunityListInfoOne fromJson11;
    fromJson11.updateInfo(parsedInfo(row));
    CommunityListInfoOne fromCore;
    fromCore.updateInfo(coreParsed(row));
    EXPECT_EQ(fromJson11.getQuestList().size(), 32u);
    EXPECT_EQ(fromCore.getQuestList().size(), 32u);
    // The quests are numbered 0 to 32, so a last id of 31 shows that the first 32 are kept and the
    // surplus one is dropped.
    EXPECT_EQ(fromCore.getQuestList().back().m_questID, 31);
}

} // namespace
