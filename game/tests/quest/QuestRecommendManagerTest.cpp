/*
 * Checks how recommended quests are sorted, how the web service's recent starts are asked for and
 * filtered, and how a quest is then chosen for the boards on show. The fixture loads chapters and
 * quests into QuestSrcManager, since difficulty and board come from there. A test then hands over
 * the scenario list and the two hunter lists, prepares a web answer, asks, and reads the result
 * back. The recommendation state is static and shared between tests, so the fixture has to
 * terminate it each time.
 */
#include "QuestTestMessages.h"

#include "network/webapi/BaseUrlSource.h"
#include "quest/QuestModelDataPort.h"
#include "quest/QuestRecommendManager.h"
#include "quest/QuestSrcManager.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest/t_QuestCategorySrcDataArray.h"
#include "protocol/battle_quest/t_QuestSrcDataArray.h"
#include "protocol/battle_quest/t_RecommendedQuestArray.h"
#include "testing/http/HttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::QuestRecommendManager;
using ::testing::ElementsAre;

class RecommendBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit RecommendBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType /*api*/) const override { return m_url; }

private:
    std::string m_url;
};

// Keeps the order given, so a test can pass the ids unsorted and see the manager sort them.
GmClProto::t_RecommendedQuestArray ids(const std::vector<int>& questIDs)
{
    GmClProto::t_RecommendedQuestArray array;
    for (int questID : questIDs) {
        array.add(questID);
    }
    return array;
}

// Quests 7, 9, 11, 12, 21 and 22 of difficulty 2, quest 8 of difficulty 1; chapter 1 on board 3
// holds 12, chapter 2 on board 5 holds the others.
class QuestRecommendManagerTest : public ::testing::Test {
protected:
    QuestRecommendManagerTest()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        GmClProto::t_QuestCategorySrcDataArray chapters;
        auto onBoard3 = questtest::chapter(1, 0);
        onBoard3.target_board = 3;
        auto onBoard5 = questtest::chapter(2, 0);
        onBoard5.target_board = 5;
        chapters.add(onBoard3);
        chapters.add(onBoard5);
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        GmClProto::t_QuestSrcDataArray quests;
        for (int id : {7, 8, 9, 11, 12, 21, 22}) {
            auto record = questtest::quest(id, id == 12 ? 1 : 2);
            record.difficulty = id == 8 ? 1 : 2;
            quests.add(record);
        }
        jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
    }

    ~QuestRecommendManagerTest() override
    {
        // Runs while the harness and the web server still exist, and drops lists and callbacks
        // that the next test would otherwise inherit.
        QuestRecommendManager::terminate();
        jqv::QuestSrcManager::getInstance().terminate();
    }

    // Asks and runs frames until the answer came.
    bool ask(std::vector<bool>& answers)
    {
        // Counting the answers instead of setting a flag lets a test notice a callback that was
        // called twice. A false result means that nothing was asked or that no answer came.
        const std::size_t before = answers.size();
        if (!QuestRecommendManager::requestRecentStartList([&answers](bool ok) { answers.push_back(ok); })) {
            return false;
        }
        return harness.runUntil([&] { return answers.size() > before; }, 100000);
    }

    void serve(const std::string& body, int status = 200)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        // Registered without the query string, so the same answer serves whatever ids are asked
        // for.
        web.answer("/community/quest/recent_start", answer);
    }

    engine::testing::Harness harness;
    testkit::HttpServer web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{
        std::make_unique<RecommendBaseUrls>(web.url("/community/"))};
};

TEST_F(QuestRecommendManagerTest, ListsSortByDifficultyThenIdAndUnknownQuestsGoLast)
{
    QuestRecommendManager::recvRecommendQuestList(ids({9, 404, 7, 8}), ids({22, 21}), ids({}));
    const auto& data = QuestRecommendManager::getRecommendQuest();
    // Quest 8 leads with difficulty 1, then 7 and 9 share difficulty 2 and go by id. 404 has no
    // master record, so it comes last.
    EXPECT_THAT(data.getScenarios(), ElementsAre(8, 7, 9, 404));
    EXPECT_THAT(data.getHunters(QuestRecommendManager::kHunterKind_First), ElementsAre(21, 22));
    EXPECT_FALSE(data.isHunter(QuestRecommendManager::kHunterKind_Second));
}

TEST_F(QuestRecommendManagerTest, TheRecentStartsAnsweredForTheIdsChooseTheScenarioOfTheShownBoards)
{
    QuestRecommendManager::recvRecommendQuestList(ids({11, 12}), ids({21}), ids({22}));
    serve(R"([{"questid": 12, "cuids": ["1001", "18446744073709551615"]},
              {"questid": 11, "cuids": ["1002", "18446744073709551616", "12a"]},
              {"questid": 9999, "cuids": ["5"]}])");
    std::vector<bool> answers;
    ASSERT_TRUE(ask(answers));
    EXPECT_THAT(answers, ElementsAre(true));
    ASSERT_EQ(web.requests().size(), 1U);
    EXPECT_EQ(web.requests()[0].method, "GET");
    // The ids of the scenarios and of the first hunter list are asked for, joined by commas that
    // are escaped as %2C. Quest 22 from the second hunter list is left out.
    EXPECT_EQ(web.requests()[0].target, "/community/quest/recent_start?questid=11%2C12%2C21");

    const auto& starts = QuestRecommendManager::getRecentStartInfoList();
    ASSERT_EQ(starts.size(), 2U);
    // 18446744073709551615 is 2^64 - 1, the largest 64-bit value, and is kept. One more no longer
    // fits and "12a" is not a number, so both are dropped while their entry stays with 1002. The
    // entry for 9999 is dropped whole.
    EXPECT_THAT(starts[0].cuids, ElementsAre(1001U, 18446744073709551615U));
    EXPECT_EQ(starts[0].targetBoard, 3);
    EXPECT_THAT(starts[1].cuids, ElementsAre(1002U));
    EXPECT_EQ(starts[1].targetBoard, 5);

    struct Case {
        std::vector<int> boards;
        int scenario;
        bool scenarioEmpty;
    };
    // Board 3 leads to quest 12 through chapter 1, and board 5 to quest 11 through chapter 2. A
    // board without a recent start, or no board at all, gives 0.
    for (const Case& c :
         std::vector<Case>{{{3}, 12, false}, {{5}, 11, false}, {{4}, 0, true}, {{}, 0, true}}) {
        EXPECT_EQ(QuestRecommendManager::getScenario(c.boards), c.scenario);
        EXPECT_EQ(QuestRecommendManager::isEmpty(0, c.boards), c.scenarioEmpty);
        EXPECT_TRUE(QuestRecommendManager::isEmpty(2, c.boards));
    }
}

TEST_F(QuestRecommendManagerTest, TheHunterFallsBackToTheSecondListAndEmptyCuidListsNeverMatch)
{
    QuestRecommendManager::recvRecommendQuestList(ids({}), ids({}), ids({22, 21}));
    // With the first list empty, the hunter is the lowest of the sorted second list. Neither a
    // matching board nor a recent start is needed, as no quest here is on board 1 and nothing was
    // asked.
    EXPECT_EQ(QuestRecommendManager::getHunter({1}), 21);
    EXPECT_FALSE(QuestRecommendManager::isEmpty(1, {}));

    QuestRecommendManager::recvRecommendQuestList(ids({11}), ids({21}), ids({}));
    serve(R"([{"questid": 21, "cuids": []}, {"questid": 11, "cuids": []}])");
    std::vector<bool> answers;
    ASSERT_TRUE(ask(answers));
    EXPECT_EQ(QuestRecommendManager::getRecentStartInfoList().size(), 2U);
    // Quests 21 and 11 are both on board 5, so the board matches. The 0 comes from the empty cuid
    // lists alone, although both entries are kept.
    EXPECT_EQ(QuestRecommendManager::getHunter({5}), 0);
    EXPECT_EQ(QuestRecommendManager::getScenario({5}), 0);
}

TEST_F(QuestRecommendManagerTest, BadAnswersEmptyTheListAndStillAnswerEachRequestInOrder)
{
    QuestRecommendManager::recvRecommendQuestList(ids({11}), ids({}), ids({}));
    struct Case {
        int status;
        std::string body;
        bool ok;
        std::size_t kept;
    };
    // The callback's value follows the HTTP status, not the body: unreadable JSON with status 200
    // still reports true. In the fourth case the bare 7 is skipped and quest 12 was not asked for,
    // which leaves one entry. 1e300 does not fit an int, so that entry is dropped.
    const std::vector<Case> cases = {
        {500, R"([{"questid": 11, "cuids": ["1"]}])", false, 0},
        {200, "not json", true, 0},
        {200, R"({"questid": 11})", true, 0},
        {200, R"([{"questid": 11, "cuids": ["1"]}, 7, {"questid": 12, "cuids": ["2"]}])", true, 1},
        {200, R"([{"questid": 1e300, "cuids": ["1"]}])", true, 0},
    };
    // The cases share one manager. The last one also shows that an answer replaces the list, since
    // the entry kept by the case before it is gone.
    for (const Case& c : cases) {
        serve(c.body, c.status);
        std::vector<bool> answers;
        ASSERT_TRUE(ask(answers)) << c.body;
        EXPECT_THAT(answers, ElementsAre(c.ok)) << c.body;
        EXPECT_EQ(QuestRecommendManager::getRecentStartInfoList().size(), c.kept) << c.body;
    }
    EXPECT_EQ(QuestRecommendManager::getPendingCallbackCount(), 0U);
}

TEST_F(QuestRecommendManagerTest, TheNetworksQuestDataPortHandsTheRecommendationsOver)
{
    jqv::QuestModelDataPort port;
    port.recvRecommendQuestList(ids({12, 11}), ids({21}), ids({22}));
    const auto& data = QuestRecommendManager::getRecommendQuest();
    EXPECT_THAT(data.getScenarios(), ElementsAre(11, 12));
    EXPECT_THAT(data.getHunters(QuestRecommendManager::kHunterKind_Second), ElementsAre(22));
}

TEST_F(QuestRecommendManagerTest, NothingIsAskedWithoutScenarioOrFirstHunterQuests)
{
    QuestRecommendManager::recvRecommendQuestList(ids({}), ids({}), ids({21}));
    bool called = false;
    // A false return is the only sign the caller gets, because the callback is neither kept nor
    // called.
    EXPECT_FALSE(QuestRecommendManager::requestRecentStartList([&called](bool) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(QuestRecommendManager::getPendingCallbackCount(), 0U);
    EXPECT_TRUE(web.requests().empty());
}

TEST_F(QuestRecommendManagerTest, TerminateDropsTheCallbacksInFlightUncalled)
{
    QuestRecommendManager::recvRecommendQuestList(ids({11}), ids({}), ids({}));
    serve("[]");
    bool called = false;
    ASSERT_TRUE(QuestRecommendManager::requestRecentStartList([&called](bool) { called = true; }));
    // Comes before any frame has run, so the request is still unanswered. The fixture's destructor
    // calls terminate again, which must therefore be repeatable.
    QuestRecommendManager::terminate();
    // The result is not checked, since the request may or may not reach the server after
    // terminate. The frames stepped afterwards give a late answer the chance to call back.
    harness.runUntil([&] { return !web.requests().empty(); }, 100000);
    harness.step(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(QuestRecommendManager::getRecommendQuest().isScenario());
}

} // namespace
