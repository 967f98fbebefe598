/*
 * Sends ranking requests to a test web server and checks both the exact target that arrives there
 * and the answer that comes back. A request takes a sink, a handler and a ranking type; the type
 * selects a path from the ranking texts, and the parameters follow it. The result reaches
 * AnswerSink::receive() in a later frame, so tests step or wait before reading it. A path that
 * isn't sendable never reaches the server and is answered with status 0 and an empty body.
 */
#include "RankingFixture.h"

#include "community/character/detail/CharacterRankingRequester.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::CharacterRankingRequester;
using rankingtest::kListPath;
using rankingtest::kOwnCUID;
using rankingtest::kSummaryPath;

// Stands in for a screen: keeps every answer it is handed.
class AnswerSink : public engine::Ref {
public:
    static AnswerSink* create() { return engine::finishCreate(new AnswerSink(), true); }
    void receive(int status, const std::string& body) { answers.emplace_back(status, body); }
    // Kept in order of arrival, so a test can check the number of answers as well as their
    // content.
    std::vector<std::pair<int, std::string>> answers;

protected:
    AnswerSink() = default;
    ~AnswerSink() override = default;
};

class CharacterRankingRequesterTest : public rankingtest::RankingFixture {
protected:
    void SetUp() override
    {
        startRanking();
        m_web.answer(kListPath, rankingtest::answered(200, "{}"));
        m_web.answer(kSummaryPath, rankingtest::answered(200, "{}"));
        // The "attack" type sends to "/api/" itself, not to the list or summary path, and needs an
        // answer there as well.
        m_web.answer("/api/", rankingtest::answered(200, "{}"));
    }

    // The target the server received for one request.
    std::string sent(const std::function<bool(AnswerSink*)>& request)
    {
        const std::size_t before = m_web.requestCount();
        EXPECT_TRUE(request(m_pSink.get()));
        // Counted after the request call has returned. An answer delivered inside that call would
        // already be included, and the wait below would fail, so this also checks that answers
        // come later.
        const std::size_t answered = m_pSink->answers.size();
        EXPECT_TRUE(runUntil([&] { return m_pSink->answers.size() > answered; }));
        const auto requests = m_web.requests();
        // Anything but exactly one new request gives a text that matches no target, which makes
        // the caller's comparison fail with the count in view. It also keeps back() from being
        // called on an empty list.
        if (requests.size() != before + 1) {
            return "<" + std::to_string(requests.size() - before) + " requests>";
        }
        EXPECT_EQ(requests.back().method, "GET");
        return requests.back().target;
    }

    engine::RefPtr<AnswerSink> m_pSink{AnswerSink::create()};
};

TEST_F(CharacterRankingRequesterTest, EachRequestNamesTheRequesterFirstOnThePathOfItsType)
{
    const std::string requester = "requester_cuid=" + std::to_string(kOwnCUID);
    using Sink = AnswerSink;
    const auto handler = &Sink::receive;
    // Each pair holds a request and the full target expected for it. A range is given as last,
    // then first: {20, 11} skips the 10 places before 11 and asks for 20 - 11 + 1 = 10 records. In
    // the summary types the comma arrives as %2C, because parameter values are percent-encoded.
    const std::vector<std::pair<std::function<bool(Sink*)>, std::string>> cases{
        {[&](Sink* p) { return CharacterRankingRequester::requestTopHunters(p, handler, "overall", 30); },
         std::string(kListPath) + "?" + requester + "&offset=0&limit=30"},
        {[&](Sink* p) { return CharacterRankingRequester::requestMyselfPage(p, handler, "overall"); },
         std::string(kListPath) + "?" + requester + "&page=myself"},
        {[&](Sink* p) {
             return CharacterRankingRequester::requestRange(p, handler, "overall", {20, 11});
         },
         std::string(kListPath) + "?" + requester + "&offset=10&limit=10"},
        {[&](Sink* p) { return CharacterRankingRequester::requestPage(p, handler, "overall", 4); },
         std::string(kListPath) + "?" + requester + "&page=4"},
        {[&](Sink* p) { return CharacterRankingRequester::requestMyself(p, handler, "overall"); },
         std::string(kSummaryPath) + "?" + requester + "&types=myself"},
        {[&](Sink* p) { return CharacterRankingRequester::requestPagePickUp(p, handler, "overall"); },
         std::string(kSummaryPath) + "?" + requester + "&types=ranktop%2Cmyself%2Crookie"},
        {[&](Sink* p) { return CharacterRankingRequester::requestPage(p, handler, "attack", 0); },
         "/api/?" + requester + "&page=0"},
    };
    // Runs one request to its end before the next, as sent() takes the newest request on the
    // server to be its own.
    for (const auto& [request, target] : cases) {
        EXPECT_EQ(sent(request), target);
    }
    EXPECT_EQ(m_pSink->answers.back(), (std::pair<int, std::string>{200, "{}"}))
        << "the body reaches the target";
}

TEST_F(CharacterRankingRequesterTest, RangesAreCountedWithoutOverflow)
{
    // Joins name and value in the order returned, so a swapped order of offset and limit fails
    // too.
    const auto parameters = [](int last, int first) {
        std::vector<std::string> texts;
        for (const jqv::webapi::Parameter& parameter :
             CharacterRankingRequester::rangeParameters({last, first})) {
            texts.push_back(parameter.name + "=" + parameter.value);
        }
        return texts;
    };
    EXPECT_EQ(parameters(20, 11), (std::vector<std::string>{"offset=10", "limit=10"}));
    EXPECT_EQ(parameters(1, 1), (std::vector<std::string>{"offset=0", "limit=1"}));
    // The widest range two ints can span. The offset is -2147483648 - 1 and the limit is
    // 2147483647 + 2147483648 + 1 = 4294967296; neither fits in 32 bits, so the sums have to be
    // done in a wider type.
    EXPECT_EQ(parameters(2147483647, -2147483648),
              (std::vector<std::string>{"offset=-2147483649", "limit=4294967296"}));
}

TEST_F(CharacterRankingRequesterTest, OnlyEmptyOrRelativePathsAreSendable)
{
    // Dots are fine inside a name, but a segment that is just "." or ".." is refused. A colon
    // passes after the first slash ("a/b:c") and not in the first segment, where it would read as
    // a scheme. A percent sign needs two hex digits after it: "a%2Fb" passes, "a%2" and "100%"
    // don't. The NUL case passes its length, since the string would otherwise end at "a".
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true},
        {"ranking/overall/list", true},
        {"ranking/over-all_1.v2~/list/", true},
        {"a/b:c", true},
        {"../x", false},
        {"ranking/../x", false},
        {"ranking/./x", false},
        {".", false},
        {"/ranking", false},
        {"//evil.example/x", false},
        {"http://h/x", false},
        {"javascript:alert", false},
        {"a\\b", false},
        {"a b", false},
        {"a\tb", false},
        {std::string("a\0b", 3), false},
        {"a\x7f", false},
        {"a?b=1", false},
        {"a#frag", false},
        {"a%2Fb", true},
        {"a%s", false},
        {"100%", false},
        {"a%2", false},
    };
    for (const auto& [path, sendable] : cases) {
        EXPECT_EQ(jqv::isSendableRankingPath(path), sendable) << path;
    }
}

// The types whose path formats lead away from the ranking API.
class CharacterRankingHostilePathsTest : public CharacterRankingRequesterTest {
protected:
    void SetUp() override
    {
        // Added before the base SetUp(), which starts the ranking and so needs the table to be
        // there already.
        addTable("ranking_texts", R"({"ranking_type_infos":{
          "overall":{"public":true,"typename":"overall","requestactionforlist":"../%s",
            "requestactionforsummary":"http://h/%s"},
          "pvp":{"public":true,"typename":"pvp","requestactionforlist":"%s/%s%n",
            "requestactionforsummary":"ranking/%s"}}})");
        CharacterRankingRequesterTest::SetUp();
    }
};

TEST_F(CharacterRankingHostilePathsTest, AHostilePathSendsNothingAndAnswersStatusZeroOnTheNextFrame)
{
    const auto handler = &AnswerSink::receive;
    // The three calls fail for different reasons: the list format of "overall" begins with "..",
    // its summary format has a scheme, and the list format of "pvp" stays unfilled, leaving "%s",
    // which is no complete escape. False tells the caller that nothing was sent, yet the handler
    // is still called later.
    EXPECT_FALSE(CharacterRankingRequester::requestPage(m_pSink.get(), handler, "overall", 0));
    EXPECT_FALSE(CharacterRankingRequester::requestPagePickUp(m_pSink.get(), handler, "overall"));
    EXPECT_FALSE(CharacterRankingRequester::requestPage(m_pSink.get(), handler, "pvp", 0))
        << "a format of another shape is not filled, and its text is no path";
    EXPECT_TRUE(m_pSink->answers.empty()) << "not in the same call";
    harness().step(1);
    // One step delivers all three refusals, one answer for each call.
    EXPECT_EQ(m_pSink->answers, (std::vector<std::pair<int, std::string>>(3, {0, ""})));
    EXPECT_TRUE(log().contains("[Ranking] a request path from the texts is refused"));

    // The summary format of the same "pvp" type is sound, so refusing its list path must not block
    // the type as a whole. It fills to "ranking/pvp" below "/api/".
    m_web.answer("/api/ranking/pvp", rankingtest::answered(200, "{}"));
    EXPECT_TRUE(CharacterRankingRequester::requestMyself(m_pSink.get(), handler, "pvp"));
    // Three refusals plus this answer make four.
    ASSERT_TRUE(runUntil([this] { return m_pSink->answers.size() == 4; }));
    const auto requests = m_web.requests();
    ASSERT_EQ(requests.size(), 1u) << "only the sound path went out";
    EXPECT_EQ(requests[0].path(), "/api/ranking/pvp");
}

} // namespace
