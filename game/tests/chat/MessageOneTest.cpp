/*
 * Feeds JSON texts through parse into the three message kinds and checks which fields they take
 * and what a missing key or a wrong type leaves behind. It then checks how the result of an answer
 * and an update from another message change one that already exists. Messages are built anew for
 * each case, so no state passes between the tests.
 */
#include "chat/DialogMessageOne.h"
#include "chat/NormalMessageOne.h"
#include "chat/StampMessageOne.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::chat::DialogMessageOne;
using jqv::chat::Group;
using jqv::chat::MessageID;
using jqv::chat::NormalMessageOne;
using jqv::chat::StampMessageOne;

// A parse error is recorded as a failed expectation but does not stop the test, so the caller goes
// on with the null value json11 returns.
json11::Json parse(const std::string& text)
{
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json;
}

TEST(MessageOneTest, TheCommonKeysReadAsTextsAndDefaultWhenMissing)
{
    const NormalMessageOne full(parse(R"({"id":"17.3","from":"1.5","to":"9.77","time":"1234",)"
                                      R"("body":{"type":"message","text":"hi"}})"));
    EXPECT_EQ(MessageID(17, 3), full.id);
    EXPECT_EQ(Group({1, 5}), full.from);
    EXPECT_EQ(Group({9, 77}), full.to);
    EXPECT_EQ(1234U, full.time);
    EXPECT_EQ("hi", full.text);
    EXPECT_FALSE(full.updated);

    // Numbers where texts are expected count as missing: from 5 gives the empty group and time 99
    // gives 0. The missing id reads as 0.0, which is a valid id.
    const NormalMessageOne bare(parse(R"({"from":5,"time":99,"body":"text"})"));
    EXPECT_EQ(MessageID(0, 0), bare.id);
    EXPECT_EQ(Group(), bare.from);
    EXPECT_EQ(0U, bare.time);
    EXPECT_EQ("", bare.text);
}

TEST(MessageOneTest, EachKindReadsItsBody)
{
    const StampMessageOne stamp(parse(R"({"body":{"type":"stamp","id":42}})"));
    EXPECT_EQ(2, stamp.type());
    EXPECT_EQ(42U, stamp.stampId);
    // The stamp id works the other way round from the common keys: it has to be a JSON number, and
    // the text "42" gives 0.
    EXPECT_EQ(0U, StampMessageOne(parse(R"({"body":{"id":"42"}})")).stampId);

    // The dialog id is 2^33 + 1, which 32 bits would cut down to 1. The number among the
    // candidates keeps its place as an empty text, so the indexes of later answers do not shift.
    const DialogMessageOne dialog(parse(R"({"body":{"type":"select","id":"8589934593","title":"Go?",)"
                                        R"("candidates":["yes",3,"no"],"expired":"77"}})"));
    EXPECT_EQ(1, dialog.type());
    EXPECT_EQ(8589934593ULL, dialog.dialogId);
    EXPECT_EQ("Go?", dialog.title);
    EXPECT_EQ((std::vector<std::string>{"yes", "", "no"}), dialog.candidates);
    EXPECT_EQ(77U, dialog.expired);
    EXPECT_EQ(0U, dialog.requestState);

    // A lone text counts as a list of one, while a number gives no candidates.
    EXPECT_EQ(std::vector<std::string>{"only"},
              DialogMessageOne(parse(R"({"body":{"candidates":"only"}})")).candidates);
    EXPECT_TRUE(DialogMessageOne(parse(R"({"body":{"candidates":5}})")).candidates.empty());
}

TEST(MessageOneTest, ADialogKeepsAtMostSixteenCandidates)
{
    std::string candidates;
    for (int i = 0; i < 40; ++i) {
        candidates += (i == 0 ? "\"c" : ",\"c") + std::to_string(i) + "\"";
    }
    const DialogMessageOne dialog(parse(R"({"body":{"candidates":[)" + candidates + "]}}"));
    ASSERT_EQ(DialogMessageOne::kMaxCandidates, dialog.candidates.size());
    EXPECT_EQ("c15", dialog.candidates.back());
}

TEST(MessageOneTest, AnAnswerEndsInTheStateOfItsResult)
{
    // Results outside 0 to 5, here 6 and -1, end in state 1. The request id is cleared whatever
    // the result.
    const std::pair<int, std::uint32_t> cases[] = {{0, 2}, {1, 3}, {2, 3}, {3, 3},
                                                   {4, 3}, {5, 4}, {6, 1}, {-1, 1}};
    for (const auto& [result, state] : cases) {
        DialogMessageOne dialog(parse("{}"));
        dialog.startRequest(9);
        EXPECT_EQ(9U, dialog.requestId);
        dialog.endRequest(result);
        EXPECT_EQ(state, dialog.requestState) << result;
        EXPECT_EQ(0U, dialog.requestId);
    }
}

TEST(MessageOneTest, AnUpdateTakesTheCommonFieldsAndOnlyTheSameKindsOwn)
{
    NormalMessageOne held(MessageID(1, 1), Group({1, 5}), Group({1, 6}), 10, "old");
    const NormalMessageOne newer(MessageID(1, 1), Group({1, 7}), Group({1, 8}), 20, "new");
    held.update(newer);
    EXPECT_EQ(Group({1, 7}), held.from);
    EXPECT_EQ(Group({1, 8}), held.to);
    EXPECT_EQ(20U, held.time);
    EXPECT_EQ("new", held.text);
    EXPECT_TRUE(held.updated);

    const StampMessageOne stamp(parse(R"({"id":"1.1","time":"30","body":{"id":4}})"));
    held.update(stamp);
    EXPECT_EQ(30U, held.time);
    // The stamp has no text to give, so "new" stays while the time moves to 30. The two compare
    // equal although their kinds differ; both carry id 1.1.
    EXPECT_EQ("new", held.text);
    EXPECT_TRUE(held == stamp);
}

} // namespace
