/*
 * Checks how a ranking answer in JSON becomes a CharacterRankingInfo and its
 * CharacterRankingInfoOne records. Answers are built as text, parsed, and handed to the
 * constructor or setInfo(); the tests then read the public fields. They cover ordering, the
 * formatted update time, odd or oversized field values, the shown score and the limit on records.
 * The update time text is made from a format in the ranking texts, so the fixture has to be
 * started before an info is built.
 */
#include "RankingFixture.h"

#include "community/character/detail/CharacterRankingInfo.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using jqv::CharacterRankingInfo;
using jqv::CharacterRankingInfoOne;
using rankingtest::answer;
using rankingtest::entry;

// A parse error fails the test with the text in the message but doesn't stop it; the caller still
// gets the value the parser returned.
json11::Json parsed(const std::string& text)
{
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    EXPECT_EQ(error, "") << text;
    return json;
}

class CharacterRankingInfoTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override { startRanking(); }
};

TEST_F(CharacterRankingInfoTest, AnAnswerIsHeldSortedByRankWithItsLocalUpdateTime)
{
    // 2023-11-14 22:13:20 UTC.
    const CharacterRankingInfo info(parsed(answer(
        {entry(3, 30, 300), entry(1, 10, 900, "ranktop"), entry(2, 20, 600, "rookie", "hitrate")}, 7)));
    EXPECT_EQ(info.m_page, 7);
    EXPECT_EQ(info.m_duration, "week");
    EXPECT_EQ(info.m_updated, 1700000000);
    // 1700000000 becomes month, day, hour and minute, with year and seconds left out. The expected
    // text equals the UTC time, so the test relies on local time being UTC.
    EXPECT_EQ(info.m_updateTimeText, "Updated 11/14 22:13");
    ASSERT_EQ(info.m_records.size(), 3u);
    std::vector<int> ranks;
    for (const CharacterRankingInfoOne& record : info.m_records) {
        ranks.push_back(record.m_rank);
    }
    // The entries went in with ranks 3, 1, 2, so this order can only come from sorting.
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));
    // Index 1 after sorting is the entry given last, with rank 2, cuid 20 and score 600. Checking
    // its other fields shows that a record moves as a whole.
    const CharacterRankingInfoOne& rookie = info.m_records[1];
    EXPECT_EQ(rookie.m_cuid, 20u);
    EXPECT_EQ(rookie.m_name, "N20");
    EXPECT_EQ(rookie.m_partyUID, 5u);
    EXPECT_EQ(rookie.m_jobLevel, 3);
    EXPECT_EQ(rookie.m_score, 600);
    EXPECT_EQ(rookie.m_summaryType, "rookie");
    EXPECT_EQ(rookie.m_scoreKind, "hitrate");
}

TEST_F(CharacterRankingInfoTest, AnAnswerWithoutRecordsStillSetsItsPageAndTime)
{
    // Starts with one record, so the empty list checked below proves that setInfo() drops what was
    // held before.
    CharacterRankingInfo info(parsed(answer({entry(1, 1, 1)})));
    info.setInfo(parsed(R"({"page":2,"duration":"day","ranking":{"rank":1}})"));
    EXPECT_TRUE(info.m_records.empty()) << "a ranking that is not an array gives no records";
    EXPECT_EQ(info.m_page, 2);
    EXPECT_EQ(info.m_duration, "day");
    EXPECT_EQ(info.m_updateTimeText, "Updated 1/1 00:00") << "updated 0 is the epoch in local time";
    info.clear();
    EXPECT_EQ(info.m_updateTimeText, "");
    EXPECT_EQ(info.m_page, 0);
}

TEST_F(CharacterRankingInfoTest, RecordFieldsReadAsTheAnswerHoldsThem)
{
    struct Case {
        const char* json;
        std::uint64_t cuid;
        std::uint64_t partyUID;
        std::string name;
        int rank;
        int score;
    };
    // Ids are read from strings: "12ab" gives its leading digits, 12, a value past 64 bits stops
    // at the maximum, and "-3" gives 0. An id written as a JSON number gives 0 too. Rank and score
    // are the reverse: they need a number, so "1" and true give 0. Fractions are cut toward zero
    // (2.9 to 2, -7.5 to -7), and 1e40 stops at the limit of int.
    const std::vector<Case> cases{
        {R"({"rank":4,"score":5,"char":{"base":{"cuid":"18446744073709551615","partyuid":"12ab","name":"A"}}})",
         std::numeric_limits<std::uint64_t>::max(), 12, "A", 4, 5},
        {R"({"rank":4,"score":5,"char":{"base":{"cuid":"99999999999999999999999","partyuid":"-3"}}})",
         std::numeric_limits<std::uint64_t>::max(), 0, "", 4, 5},
        {R"({"rank":2,"score":9,"char":null})", 0, 0, "", 2, 9},
        {R"({"rank":2.9,"score":-7.5,"char":{"base":"x"}})", 0, 0, "", 2, -7},
        {R"({"rank":"1","score":true,"char":{"base":{"cuid":12,"partyuid":34,"name":5}}})", 0, 0, "", 0, 0},
        {R"({"rank":1e40,"score":-1e40})", 0, 0, "", std::numeric_limits<int>::max(),
         std::numeric_limits<int>::min()},
    };
    for (const Case& item : cases) {
        const CharacterRankingInfoOne record(parsed(item.json));
        EXPECT_EQ(record.m_cuid, item.cuid) << item.json;
        EXPECT_EQ(record.m_partyUID, item.partyUID) << item.json;
        EXPECT_EQ(record.m_name, item.name) << item.json;
        EXPECT_EQ(record.m_rank, item.rank) << item.json;
        EXPECT_EQ(record.m_score, item.score) << item.json;
    }
}

TEST_F(CharacterRankingInfoTest, TheShownScoreOfAHitRateIsTheScoreLessTheBaseNotBelowZero)
{
    struct Case {
        int score;
        const char* kind;
        int shown;
    };
    // The base is 1000: 1234 shows as 234, while 950 would be -50 and shows as 0. The smallest int
    // must also end at 0 and not wrap round to a large positive score. Other kinds pass through
    // unchanged, even when negative.
    for (const Case& item : std::vector<Case>{{950, "hitrate", 0},
                                              {1000, "hitrate", 0},
                                              {1234, "hitrate", 234},
                                              {std::numeric_limits<int>::min(), "hitrate", 0},
                                              {950, "power", 950},
                                              {-5, "", -5}}) {
        CharacterRankingInfoOne record;
        record.m_score = item.score;
        record.m_scoreKind = item.kind;
        EXPECT_EQ(record.getShownScore(), item.shown) << item.score << " " << item.kind;
    }
}

TEST_F(CharacterRankingInfoTest, AnAnswerReadsAtMostTheRecordCap)
{
    // Twenty entries over the cap, all alike. The size can only reach the cap if equal records are
    // kept and not merged.
    std::vector<std::string> entries(CharacterRankingInfo::kMaxRankingRecords + 20, entry(1, 1, 1));
    const CharacterRankingInfo info(parsed(answer(entries)));
    EXPECT_EQ(info.m_records.size(), CharacterRankingInfo::kMaxRankingRecords);
}

} // namespace

namespace {

// The texts with conversions that do not fit what they are filled with.
class CharacterRankingHostileTextsTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override
    {
        // The table has to be in place before startRanking(), as the base fixture's texts would
        // otherwise be the ones in use.
        addTable("ranking_texts", R"({"ranking_texts":{"updatetime_text":"%s%s%n %d"}})");
        startRanking();
    }
};

TEST_F(CharacterRankingHostileTextsTest, AnUpdateTimeFormatOfAnotherShapeIsShownUnfilledWithAnError)
{
    // Clears what the start logged, so the line found below must come from building this info.
    log().clear();
    const CharacterRankingInfo info(parsed(answer({})));
    EXPECT_EQ(info.m_updateTimeText, "%s%s%n %d");
    EXPECT_TRUE(log().contains("ranking_texts.updatetime_text")) << "one Error names the text";
}

} // namespace
