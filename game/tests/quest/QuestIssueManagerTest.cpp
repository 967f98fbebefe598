/*
 * Checks how quest issues received from the server become a sorted issue list with chapters, and
 * which clear count earns the next pick-up reward. The fixture loads master quests and chapters
 * into the real singletons and syncs the clock; its tests then hand records to the managers and
 * read the result back from them. The singletons are shared between tests, so the destructor
 * terminates them again. The pick-up count tests need no fixture: they compare a static function
 * with pinned values and with a slow search written from the rules.
 */
#include "QuestTestMessages.h"

#include "base/time/GameTimer.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/port/QuestOwnerPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace {

using jqv::QuestIssueManager;
using jqv::QuestRewardSrc;

constexpr int kNow = 1700000000;

class FixedOwner : public jqv::QuestOwnerPort {
public:
    explicit FixedOwner(std::uint32_t money) : m_money(money) {}
    std::uint64_t getLoginCUID() const override { return 101; }
    std::uint32_t getMoney() const override { return m_money; }

private:
    std::uint32_t m_money;
};

// Builds one issue record. The first uid part stays 0, so low alone decides uid equality and
// order. By default the period starts at 0 and ends an hour after kNow, which puts the issue in
// session at the fixture's clock.
GmClProto::t_AcceptableQuest issue(int low, int questID, bool expired = false, int start = 0,
                                   int end = kNow + 3600)
{
    GmClProto::t_AcceptableQuest record;
    record.issued_uid = GmClProto::t_QuestIssueUID(0, low);
    record.quest_id = questID;
    record.expite_time = end;
    record.next_period_start_time = start;
    record.is_expired = expired;
    record.is_acceptable = true;
    return record;
}

GmClProto::t_AcceptableQuestArray issues(const std::vector<GmClProto::t_AcceptableQuest>& records)
{
    GmClProto::t_AcceptableQuestArray array;
    for (const auto& record : records) {
        array.add(record);
    }
    return array;
}

GmClProto::t_QuestHistory history(int questID, int played, int cleared)
{
    GmClProto::t_QuestHistory record;
    record.id = questID;
    record.played_cnt = played;
    record.cleared_cnt = cleared;
    return record;
}

class QuestIssueManagerTest : public ::testing::Test {
protected:
    QuestIssueManagerTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        GmClProto::t_QuestSrcDataArray quests;
        for (const auto& [id, chapter, priority] : std::vector<std::tuple<int, int, int>>{
                 {1001, 10, 5}, {1002, 10, 5}, {1003, 10, 1}, {2001, 20, 9}}) {
            auto record = questtest::quest(id, chapter);
            record.priority = priority;
            record.difficulty = id == 1001 ? 2001 : 3000;
            GmClProto::t_QuestConditionMinMax money;
            money.kind = 3;
            money.condition_min = 5000;
            record.condition_min_max.add(money);
            quests.add(record);
        }
        jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
        GmClProto::t_QuestCategorySrcDataArray chapters;
        auto first = questtest::chapter(10, 1003);
        first.priority = 1;
        auto second = questtest::chapter(20, 2001);
        second.priority = 2;
        chapters.add(first);
        chapters.add(second);
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        // The event table is static and outlives the fixture, and the lambda captures this; the
        // destructor must therefore remove the listener under the same owner key.
        jqv::QuestManager::event[jqv::kQuestEventIssueList].addEventListener(
            this, [this](engine::Ref*) { ++lists; });
        jqv::QuestManager::event[jqv::kQuestEventCommunityJoinState].addEventListener(
            this, [this](engine::Ref*) { ++joins; });
    }

    ~QuestIssueManagerTest() override
    {
        jqv::QuestManager::event[jqv::kQuestEventIssueList].removeEventListener(this);
        jqv::QuestManager::event[jqv::kQuestEventCommunityJoinState].removeEventListener(this);
        manager.terminate();
        jqv::QuestHistoryManager::getInstance().terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::GameTimer::terminate();
    }

    std::vector<int> issueQuestIDs() const
    {
        std::vector<int> ids;
        for (const auto& pIssue : manager.getIssue()) {
            ids.push_back(pIssue->getQuestID());
        }
        return ids;
    }

    // Members are built before the constructor body and destroyed after the destructor body, so
    // the harness and the owner port are in place both while the singletons are set up and while
    // they are terminated.
    engine::testing::Harness harness;
    testkit::ScopedPort<jqv::QuestOwnerPort> owner{std::make_unique<FixedOwner>(5000)};
    QuestIssueManager& manager = QuestIssueManager::getInstance();
    int lists = 0;
    int joins = 0;
};

TEST_F(QuestIssueManagerTest, PartsMergeOnTheLastOneAndOnlyAnExpiredRecordRemoves)
{
    // The first argument is a set of part bits. Part 2 is only held back; part 4 completes the set
    // and merges everything, even when it carries no records itself. Passing 7, which is 1 | 2 |
    // 4, delivers and merges in one call.
    manager.recv(2, issues({issue(1, 1001), issue(2, 1002)}));
    EXPECT_TRUE(manager.getIssue().empty());
    manager.recv(4, issues({}));
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(manager.getIssue().size(), 2u);

    // Unknown and expired: added; known and expired: removed; unknown quest: dropped.
    manager.recv(7, issues({issue(3, 1003, true), issue(1, 1001, true), issue(4, 9999)}));
    // 1002 is not mentioned in this message and stays, so a complete delivery updates the list
    // instead of replacing it.
    EXPECT_THAT(issueQuestIDs(), ::testing::UnorderedElementsAre(1002, 1003));
    EXPECT_EQ(lists, 2);
}

TEST_F(QuestIssueManagerTest, IssuesSortByPriorityThenUidAndChaptersTakeTheLastPeriod)
{
    manager.recv(7, issues({issue(1, 1003, false, 0, kNow + 10), issue(2, 1001, false, 0, kNow + 20),
                            issue(3, 1002, false, 0, kNow + 30), issue(4, 2001)}));
    // Priority falls from 9 through 5 to 1. Within the tie at 5 the higher uid goes first: 1002
    // has uid 3 and 1001 has uid 2.
    EXPECT_THAT(issueQuestIDs(), ::testing::ElementsAre(2001, 1002, 1001, 1003));
    ASSERT_EQ(manager.getIssueChapter().size(), 2u);
    EXPECT_EQ(manager.getIssueChapter()[0]->getID(), 20);
    const auto pChapter = manager.getIssueChapterByID(10);
    // The period is that of 1003, the last issue of chapter 10 in sorted order, although 1001 and
    // 1002 end later, at kNow + 20 and kNow + 30.
    EXPECT_EQ(pChapter->getPeriodEndTime(), kNow + 10);

    manager.recv(7, issues({issue(4, 2001, true)}));
    EXPECT_EQ(manager.getIssueChapter().size(), 1u);
    EXPECT_EQ(manager.getIssueChapterByID(10), pChapter);
}

TEST_F(QuestIssueManagerTest, IssuesWithoutAMasterRecordSortAfterTheOthersInAStrictOrder)
{
    QuestIssueManager::IssueList list;
    std::mt19937 random(7);
    for (int low = 0; low < 40; ++low) {
        // Every third uid gets an id from 9000 up that has no master record; the rest alternate
        // between 1002 and 1003. For example, low 4 gives 1002, 5 gives 1003 and 6 gives 9006.
        const int questID = low % 3 == 0 ? 9000 + low : 1001 + low % 3;
        auto record = issue(low, questID);
        list.push_back(std::make_shared<jqv::QuestIssueOne>(record));
    }
    std::shuffle(list.begin(), list.end(), random);
    QuestIssueManager::sortIssue(list);
    const auto firstMissing =
        std::find_if(list.begin(), list.end(), [](const auto& p) { return !p->getSrcOne(); });
    EXPECT_TRUE(std::all_of(firstMissing, list.end(), [](const auto& p) { return !p->getSrcOne(); }));
    // Issues without a master record run by ascending uid, the reverse of the tie order among
    // issues of equal priority.
    EXPECT_TRUE(std::is_sorted(firstMissing, list.end(), [](const auto& a, const auto& b) {
        return a->getIssueUID() < b->getIssueUID();
    }));
}

TEST_F(QuestIssueManagerTest, AcceptableNeedsTheMoneyMinimum)
{
    manager.recv(7, issues({issue(1, 1001)}));
    EXPECT_TRUE(manager.getIssueByID(1001)->isAcceptable());
    // The inner port replaces the fixture's owner until the end of the test. The same issue now
    // answers differently without another recv, so isAcceptable reads the money at call time; the
    // record's own is_acceptable flag is not enough.
    testkit::ScopedPort<jqv::QuestOwnerPort> poorer{std::make_unique<FixedOwner>(4999)};
    EXPECT_FALSE(manager.getIssueByID(1001)->isAcceptable());
}

TEST_F(QuestIssueManagerTest, PeriodsIncludeBothEndsAndAStartOfZeroHasBegun)
{
    manager.recv(7, issues({issue(1, 1001, false, kNow, kNow + 2)}));
    const auto pChapter = manager.getIssueChapterByID(10);
    EXPECT_TRUE(pChapter->isEventInSession());
    EXPECT_FALSE(pChapter->isEventInPreparation());
    // Sixty frames make one second. After two seconds the clock equals the end, kNow + 2, which
    // still counts as in session with no time left; one more second closes it.
    harness.step(60 * 2);
    EXPECT_TRUE(pChapter->isEventInSession());
    EXPECT_EQ(pChapter->getPeriodRestTime(), 0);
    harness.step(60);
    EXPECT_FALSE(pChapter->isEventInSession());

    // Sending uid 1 again moves the period of the issue already held: a start 100 seconds ahead
    // means preparation, and a start of 0 counts as already begun.
    manager.recv(7, issues({issue(1, 1001, false, kNow + 100, kNow + 200)}));
    EXPECT_TRUE(manager.getIssueByID(1001)->isEventInPreparation());
    manager.recv(7, issues({issue(1, 1001, false, 0, kNow + 200)}));
    EXPECT_TRUE(manager.getIssueChapterByID(10)->isEventInSession());
}

TEST_F(QuestIssueManagerTest, CommunityAnswersSetIssueFlagsAndOrThemIntoTheChapter)
{
    manager.recv(7, issues({issue(1, 1001), issue(2, 1002)}));
    // The flag is a bit set: 1 is friend, 2 is clan, 4 is party, so 5 gives friend and party. The
    // chapter holds 5 | 2 = 7. An id outside the int range, an id given as a string and a missing
    // id are skipped without spoiling the valid entries; had the string entry counted, 1001 would
    // also be clan.
    manager.responseCommunityJoinState(200, R"([{"questid": 1001, "flag": 5}, {"questid": 1002, "flag": 2},
        {"questid": 1e300, "flag": 1}, {"questid": "1001", "flag": 7}, {"flag": 4}])");
    const auto pIssue = manager.getIssueByID(1001);
    EXPECT_TRUE(pIssue->isFriend());
    EXPECT_FALSE(pIssue->isClan());
    EXPECT_TRUE(pIssue->isParty());
    const auto pChapter = manager.getIssueChapterByID(10);
    EXPECT_TRUE(pChapter->isFriend() && pChapter->isClan() && pChapter->isParty());
    EXPECT_EQ(joins, 1);

    // A 404 status, text that does not parse and a body that is not an array each leave no flags
    // behind, not even those set by an earlier answer. The join event is dispatched for failures
    // too, which takes the count from 1 to 4.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {404, R"([{"questid": 1001, "flag": 1}])"}, {200, "not json"}, {200, R"({"questid": 1001})"}}) {
        manager.responseCommunityJoinState(status, body);
        EXPECT_FALSE(manager.getIssueByID(1001)->isFriend()) << body;
        EXPECT_FALSE(manager.getIssueChapterByID(10)->isClan()) << body;
    }
    EXPECT_EQ(joins, 4);
}

TEST_F(QuestIssueManagerTest, ChapterStatesComeFromTheHistory)
{
    manager.recv(7, issues({issue(1, 1001), issue(2, 1002), issue(3, 1003)}));
    auto& historyManager = jqv::QuestHistoryManager::getInstance();
    EXPECT_TRUE(manager.getIssueChapterByID(10)->isNew());
    EXPECT_EQ(manager.getDifficultyChapterForView(10), 2001);

    GmClProto::t_QuestHistoryArray records;
    records.add(history(1001, 1, 1));
    records.add(history(1002, 2, 1));
    records.add(history(1003, 0, 0));
    historyManager.recv(7, records);
    EXPECT_TRUE(manager.getIssueChapterByID(10)->isNew());
    // Two of the chapter's three quests are cleared: 200 / 3 is cut down to 66.
    EXPECT_EQ(historyManager.getClearedRatio(10), 66);
    EXPECT_EQ(manager.getDifficultyChapterForView(10), 3000);

    GmClProto::t_QuestHistoryArray update;
    update.add(history(1003, 1, 1));
    historyManager.recv(7, update);
    EXPECT_FALSE(manager.getIssueChapterByID(10)->isNew());
    EXPECT_TRUE(manager.getIssueChapterByID(10)->isClear());
    EXPECT_EQ(manager.getDifficultyChapterForView(10), 3000);
    EXPECT_EQ(historyManager.getHistory().front()->getQuestID(), 1001);
    EXPECT_EQ(manager.getDifficultyChapterForView(99), 0);
    EXPECT_EQ(manager.getChapterNum(0, {}), 1);
    EXPECT_EQ(manager.getChapterNum(0, {7}), 0);
}

TEST_F(QuestIssueManagerTest, HistoryRatiosAndStampCompletion)
{
    auto& historyManager = jqv::QuestHistoryManager::getInstance();
    EXPECT_EQ(historyManager.getClearedRatio(10), 0);
    EXPECT_FALSE(historyManager.isAllClear(10));
    EXPECT_EQ(historyManager.getClearedRatio(77), 0);
    GmClProto::t_QuestHistoryArray records;
    records.add(history(1001, 3, 3));
    historyManager.recv(1 | 2, records);
    EXPECT_EQ(historyManager.getHistoryClearCnt(1001), 0);
    historyManager.recv(4, {});
    EXPECT_EQ(historyManager.getHistoryClearCnt(1001), 3);
    // The ratio counts cleared quests and not clears: three clears of 1001 are still one quest of
    // three, so 33.
    EXPECT_EQ(historyManager.getClearedRatio(10), 33);
    // No stamp rewards: never stamp-complete.
    EXPECT_FALSE(historyManager.isStampComplete(1001));
    EXPECT_FALSE(historyManager.isStampAllComplete(10));
}

// What the pick-up count means: the smallest count above the clear count at which a special source
// pays, from the rules themselves (multiple rules whose step reaches the limit give no count).
int oracle(int clear, const std::vector<QuestRewardSrc>& sources)
{
    // Starting above the clear count excludes a reward already reached. The bound of 400 is ample
    // for the random test, whose rule values end at 120.
    for (int count = clear + 1; count <= 400; ++count) {
        for (const QuestRewardSrc& src : sources) {
            const std::vector<int>& v = src.ruleValues;
            bool pays = false;
            if (!src.isSpecial) {
                continue;
            }
            if (src.ruleKind == 1) {
                // The size and the positive step are tested before the remainder, which would
                // otherwise divide by zero. With {5, 12} only 5 and 10 pay; 15 is past the limit.
                pays = v.size() >= 2 && v[0] > 0 && v[0] < v[1] && count % v[0] == 0 && count <= v[1];
            } else if (src.ruleKind == 2) {
                pays = std::find(v.begin(), v.end(), count) != v.end();
            } else if (src.ruleKind == 3) {
                pays = !v.empty() && v.front() <= count && count <= v.back();
            }
            if (pays) {
                // The outer loop runs over counts, so the first hit is the smallest count
                // whichever source supplies it, and source order cannot matter.
                return count;
            }
        }
    }
    return 0;
}

QuestRewardSrc source(bool special, int kind, std::vector<int> values)
{
    QuestRewardSrc src;
    src.isSpecial = special;
    src.ruleKind = kind;
    src.ruleValues = std::move(values);
    return src;
}

TEST(QuestPickUpCountTest, PinnedCountsAndBothSourceOrders)
{
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(7, {source(true, 1, {5, 12})}), 10);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(10, {source(true, 1, {5, 12})}), 0);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(10, {source(true, 2, {3, 10, 30})}), 30);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(2, {source(true, 3, {5, 20})}), 5);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(7, {source(true, 3, {5, 20})}), 8);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(20, {source(true, 3, {5, 20})}), 0);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(2, {source(true, 2, {10}), source(true, 3, {5, 20})}),
              5);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(2, {source(true, 3, {5, 20}), source(true, 2, {10})}),
              5);
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(2, {source(false, 2, {3})}), 0);
    // A step of one up to the int limit answers at once.
    EXPECT_EQ(QuestIssueManager::nextPickUpRewardCount(INT_MAX - 1, {source(true, 1, {1, INT_MAX})}),
              INT_MAX);
}

TEST(QuestPickUpCountTest, AgreesWithTheDefinitionOverCountsZeroToTwoHundredInEitherOrder)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> value(0, 120);
    std::uniform_int_distribution<int> kind(0, 4);
    for (int round = 0; round < 200; ++round) {
        std::vector<QuestRewardSrc> sources;
        for (int i = 0; i < 3; ++i) {
            const int a = value(random);
            const int b = value(random);
            // The range rule reads its low end first, hence the sorted pair. The last source is
            // special only in even rounds, which brings ordinary sources into half of the mixes.
            sources.push_back(
                source(i != 2 || round % 2 == 0, kind(random), {std::min(a, b), std::max(a, b)}));
        }
        std::vector<QuestRewardSrc> reversed(sources.rbegin(), sources.rend());
        for (int clear = 0; clear <= 200; ++clear) {
            ASSERT_EQ(QuestIssueManager::nextPickUpRewardCount(clear, sources), oracle(clear, sources))
                << "round " << round << " clear " << clear;
            ASSERT_EQ(QuestIssueManager::nextPickUpRewardCount(clear, reversed), oracle(clear, sources));
        }
    }
}

TEST_F(QuestIssueManagerTest, TheNextPickUpRewardPrefersTheStampCard)
{
    auto record = questtest::quest(3001, 30);
    record.rewards.rewards.add(questtest::rewardSource(1, true, 1, {5, 20}, 2));
    record.rewards.rewards.add(questtest::rewardSource(2, false, 0, {}, 1));
    GmClProto::t_QuestSrcDataArray quests;
    quests.add(record);
    jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
    manager.recv(7, issues({issue(9, 3001)}));
    EXPECT_EQ(manager.nextPickUpReward(3001).rewards.at(0).kind, 2);
    EXPECT_TRUE(manager.nextPickUpRewardStamp(3001).rewards.empty());
    // An id without a quest gives a source with rule kind -1 instead of failing.
    EXPECT_EQ(manager.nextPickUpReward(4242).ruleKind, -1);
}

} // namespace
