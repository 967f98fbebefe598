/*
 * Drives the quest manager through its receive methods, as server messages would, and checks what
 * it does in response. Two vectors hold the outcome: the types of the events it dispatches and the
 * states it hands to the presenter port, both in order. A quest must first be opened with
 * recvQuestInfoBase; state messages then move it on, and state 9 ends it, after which it is kept
 * as the finished quest. Stepping the harness moves the clock for the tests of deadlines and
 * elapsed time.
 */
#include "QuestEventRecording.h"
#include "QuestTestMessages.h"

#include "base/time/GameTimer.h"
#include "network/quest/QuestTrophyInfo.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestStateIntermission.h"
#include "quest/QuestStateProgress.h"
#include "quest/QuestStateResult.h"
#include "quest/QuestStateSceneEvent.h"
#include "quest/port/QuestStatePresenterPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using jqv::QuestManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr int kManagerNow = 1700000000;

// Queues every presentation it is asked for, as the HUD's tasks would.
class RecordingPresenter : public jqv::QuestStatePresenterPort {
public:
    explicit RecordingPresenter(std::vector<int>& presented) : m_presented(presented) {}
    bool present(jqv::QuestOne& quest) override
    {
        m_presented.push_back(quest.getState());
        // Returning true reports the presentation as taken, so the manager does not ask for the
        // same state again until another message arrives.
        return true;
    }

private:
    std::vector<int>& m_presented;
};

class QuestManagerTest : public ::testing::Test {
protected:
    QuestManagerTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kManagerNow, 0);
        manager.initialize();
        questtest::recordQuestEvents(this, events);
    }

    ~QuestManagerTest() override
    {
        // The listeners keep a reference to events in a static table, so they must be gone before
        // the fixture's members are destroyed.
        questtest::stopRecordingQuestEvents(this);
        manager.terminate();
        jqv::QuestSrcManager::getInstance().terminate();
        jqv::GameTimer::terminate();
    }

    void receive(int state, int low = 900, unsigned deadline = kManagerNow + 100)
    {
        manager.recvState(questtest::stateMessage(state, low, deadline), state);
    }

    engine::testing::Harness harness;
    std::vector<int> events;
    std::vector<int> presented;
    // Declared after presented, whose reference it passes on, so the vector is built first and
    // destroyed last.
    testkit::ScopedPort<jqv::QuestStatePresenterPort> presenter{
        std::make_unique<RecordingPresenter>(presented)};
    QuestManager& manager = QuestManager::getInstance();
};

TEST_F(QuestManagerTest, EachStateHasItsStartAndEndEventsAndItsPresentation)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    ASSERT_TRUE(manager.isActiveQuest());
    // State 10 comes between 6 and 7. Start events run from 1 to 9 in this order and each end
    // event is its start plus 9, so state 10 starts with 7 and ends with 16, and state 7 starts
    // with 8. State 9 has no such pair and dispatches only 20, after 18 has ended state 8.
    for (int state : {1, 2, 3, 4, 5, 6, 10, 7, 8, 9}) {
        receive(state);
    }
    EXPECT_THAT(events, ElementsAre(1, 10, 2, 11, 3, 12, 4, 13, 5, 14, 6, 15, 7, 16, 8, 17, 9, 18, 20));
    EXPECT_THAT(presented, ElementsAre(2, 3, 4, 5, 6, 10, 7, 8));
    EXPECT_FALSE(manager.isActiveQuest());
    ASSERT_NE(manager.getFinishQuest(), nullptr);
    EXPECT_EQ(manager.getFinishQuest()->getQuestUID().low, 900);
    EXPECT_EQ(manager.getEventTypeStateStart(), jqv::kQuestEventNone);
}

TEST_F(QuestManagerTest, ARepeatedStateIsPresentedAndStartedAgainWithoutAnEnd)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(2, 900, kManagerNow + 50);
    jqv::QuestStateBase* pFirst = manager.getActiveQuestOne()->getQuestState();
    pFirst->setSent(true);
    receive(2, 900, kManagerNow + 80);

    EXPECT_THAT(events, ElementsAre(2, 2));
    EXPECT_THAT(presented, ElementsAre(2, 2));
    // The repeat updates the held state object in place: a pointer taken earlier stays valid and
    // shows the new deadline. A different state replaces the object, after which pFirst may only
    // be compared.
    EXPECT_EQ(manager.getActiveQuestOne()->getQuestState(), pFirst);
    EXPECT_FALSE(pFirst->isSent());
    EXPECT_EQ(pFirst->getDeadline(), static_cast<unsigned>(kManagerNow + 80));

    receive(4);
    EXPECT_NE(manager.getActiveQuestOne()->getQuestState(), pFirst);
    EXPECT_EQ(manager.getActiveQuestOne()->getState(), 4);
    const auto* pScene =
        static_cast<jqv::QuestStateSceneEvent*>(manager.getActiveQuestOne()->getQuestState());
    EXPECT_EQ(pScene->getEventSceneName(), "sc002");
}

TEST_F(QuestManagerTest, APresentationAlreadyQueuedIsNotQueuedAgain)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(3);
    manager.questStateChangeStartDisplay();
    EXPECT_THAT(presented, ElementsAre(3));
}

TEST_F(QuestManagerTest, WithoutTheHudAStateStaysUndisplayedForALaterFadeIn)
{
    // The plain port takes the place of the recording one for this test. The state is still
    // received and held, but isDisplayed stays false because nothing took its presentation.
    testkit::ScopedPort<jqv::QuestStatePresenterPort> absent{
        std::make_unique<jqv::QuestStatePresenterPort>()};
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(3);
    EXPECT_FALSE(manager.getActiveQuestOne()->isDisplayed());
}

TEST_F(QuestManagerTest, TheEndOfAnotherQuestLeavesTheActiveQuestAndItsEventsAlone)
{
    manager.recvQuestInfoBase(questtest::base(800, 1000));
    // The latest base information becomes the active quest, which leaves 800 held but inactive.
    // Its end removes it and makes it the finished quest without dispatching events.
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(3, 900);
    events.clear();

    receive(9, 800);

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager.getActiveQuestUID().low, 900);
    EXPECT_FALSE(manager.isQuestOne(questtest::uid(800)));
    EXPECT_EQ(manager.getFinishQuest()->getQuestUID().low, 800);
    EXPECT_TRUE(manager.getActiveQuestOne()->isStateProgress());
}

TEST_F(QuestManagerTest, StateMessagesWithoutAnActiveQuestAreDropped)
{
    receive(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(presented.empty());
}

TEST_F(QuestManagerTest, ABaseInformationForAHeldUidChangesNothing)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    manager.recvQuestInfoBase(questtest::base(900, 2002));
    EXPECT_EQ(manager.getQuestCount(), 1u);
    EXPECT_EQ(manager.getActiveQuestOne()->getQuestID(), 1001);
    EXPECT_EQ(manager.getActiveQuestOne()->getTelopIDBeigin().toString(), "001_001_00001");
}

TEST_F(QuestManagerTest, ProgressUpdatesReachOnlyTheProgressState)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(3, 900, kManagerNow + 300);
    auto* pUpdate = jqv::QuestInfoStateProgressUpdate::create();
    pUpdate->uid = questtest::uid(900);
    pUpdate->progress = questtest::strings({"2/3"});
    pUpdate->using_enchant_bit = 6;
    events.clear();
    manager.recvQuestStateProgressUpdate(pUpdate);
    EXPECT_THAT(events, ElementsAre(19));
    EXPECT_THAT(manager.getActiveQuestOne()->getProgressTelop(), ElementsAre("2/3"));
    EXPECT_EQ(manager.getActiveQuestOne()->getUsingEnchantBit(), 6);

    pUpdate->uid = questtest::uid(1);
    events.clear();
    manager.recvQuestStateProgressUpdate(pUpdate);
    EXPECT_TRUE(events.empty());

    receive(6);
    pUpdate->uid = questtest::uid(900);
    // The uid matches again, but the quest has left the progress state, so the update is ignored
    // and there is no progress text to return.
    manager.recvQuestStateProgressUpdate(pUpdate);
    EXPECT_TRUE(manager.getActiveQuestOne()->getProgressTelop().empty());
}

TEST_F(QuestManagerTest, ProgressTimesFollowTheServerClock)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    auto* pStart = jqv::QuestInfoStateProgressStart::create();
    pStart->uid = questtest::uid(900);
    // The start is 10 seconds ahead, so elapsed time is held at 0, while the rest is measured from
    // now to the end: 310 seconds against a play time of 300. Fifteen seconds later, 15 - 10 = 5
    // have elapsed.
    pStart->start_time = kManagerNow + 10;
    pStart->end_time = kManagerNow + 310;
    manager.recvState(pStart, 3);
    const auto* pProgress =
        static_cast<jqv::QuestStateProgress*>(manager.getActiveQuestOne()->getQuestState());
    EXPECT_EQ(pProgress->getPlayTime(), 300);
    EXPECT_EQ(pProgress->getElapsedTime(), 0);
    EXPECT_EQ(pProgress->getSoundID().toString(), "100_001_00000");
    EXPECT_EQ(pProgress->getTelopID().toString(), "001_001_00001");
    EXPECT_EQ(pProgress->getRestTime(), 310);
    harness.step(60 * 15);
    EXPECT_EQ(pProgress->getElapsedTime(), 5);
}

struct IntermissionCase {
    int offset;
    unsigned remain;
    unsigned count;
    unsigned deadline;
};

TEST_F(QuestManagerTest, TheIntermissionEndsAfterItsCountOrFourSecondsBeforeTheServerLimit)
{
    // The deadline is the smaller of now + count and remain - 4. With remain at now + 50 that is
    // now + 10 against now + 46; with now + 5 it is now + 10 against now + 1. In the last case 3 -
    // 4 becomes 4294967295, so the count decides.
    const std::vector<IntermissionCase> cases{
        {0, kManagerNow + 50, 10, kManagerNow + 10},
        {0, kManagerNow + 5, 10, kManagerNow + 1},
        // A limit below 4 wraps in the server's own unsigned minimum.
        {0, 3, 10, kManagerNow + 10},
    };
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    for (const IntermissionCase& test : cases) {
        auto* pInfo = jqv::QuestInfoStateIntermission::create();
        pInfo->uid = questtest::uid(900);
        pInfo->remain_time = test.remain;
        pInfo->count = test.count;
        manager.recvState(pInfo, 5);
        EXPECT_EQ(manager.getActiveQuestOne()->getQuestState()->getDeadline(), test.deadline) << test.remain;
    }
}

TEST_F(QuestManagerTest, SkipTapsBringTheIntermissionEndNearerAndThePastRestsZero)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    auto* pInfo = jqv::QuestInfoStateIntermission::create();
    pInfo->uid = questtest::uid(900);
    pInfo->remain_time = kManagerNow + 50;
    pInfo->count = 10;
    manager.recvState(pInfo, 5);
    auto* pState = static_cast<jqv::QuestStateIntermission*>(manager.getActiveQuestOne()->getQuestState());
    // Each tap takes one second off the deadline of now + 10, leaving 7.
    for (int tap = 0; tap < 3; ++tap) {
        pState->addUserAddTimeCnt();
    }
    EXPECT_EQ(pState->getRestTime(), 7);
    harness.step(60 * 6);
    EXPECT_FALSE(pState->isTimeOut());
    // The state times out at the moment the clock equals the deadline: not at 6 seconds, but at 7.
    // Beyond it the rest stays at 0 and does not turn negative.
    harness.step(60);
    EXPECT_TRUE(pState->isTimeOut());
    harness.step(60 * 20);
    EXPECT_EQ(pState->getRestTime(), 0);
}

TEST_F(QuestManagerTest, TheIntermissionSoundTellsTheChapterEndFromAnotherClearAndAFailure)
{
    GmClProto::t_QuestSrcDataArray quests;
    quests.add(questtest::quest(1001, 10));
    quests.add(questtest::quest(1002, 10));
    GmClProto::t_QuestCategorySrcDataArray chapters;
    chapters.add(questtest::chapter(10, 1002));
    jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
    jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);

    // Reason 2 is the failure. 1002 is the quest named by the chapter record, so clearing it gives
    // the chapter end sound, while 1001 gives the ordinary clear sound. 3003 has no master record
    // to place it in a chapter.
    const struct {
        int quest;
        int reason;
        const char* sound;
    } cases[] = {{1001, 1, "100_001_00001"},
                 {1002, 3, "100_001_00004"},
                 {1001, 2, "100_001_00006"},
                 {3003, 1, "000_000_00000"}};
    for (const auto& test : cases) {
        // Each round reuses uid 900, mostly with another quest id; without the clear the new base
        // information would be ignored and the first quest would remain.
        manager.clear();
        manager.recvQuestInfoBase(questtest::base(900, test.quest));
        auto* pInfo = jqv::QuestInfoStateIntermission::create();
        pInfo->uid = questtest::uid(900);
        pInfo->reason = test.reason;
        manager.recvState(pInfo, 5);
        const auto* pState =
            static_cast<jqv::QuestStateIntermission*>(manager.getActiveQuestOne()->getQuestState());
        EXPECT_EQ(pState->getSoundID().toString(), test.sound) << test.quest << " " << test.reason;
        EXPECT_EQ(pState->getTelopID().toString(), test.reason == 2 ? "001_001_00003" : "001_001_00002");
    }
}

TEST_F(QuestManagerTest, ABaseStateAndADeadlineOfZeroAreTimedOut)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    EXPECT_TRUE(manager.getActiveQuestOne()->isStateNone());
    // No state message has arrived, so the quest still holds its base state, which counts as timed
    // out with no time left.
    EXPECT_TRUE(manager.getActiveQuestOne()->getQuestState()->isTimeOut());
    EXPECT_EQ(manager.getActiveQuestOne()->getQuestState()->getRestTime(), 0);
}

TEST_F(QuestManagerTest, TrophyCollectAnswersSplitOrMarkTheResultItems)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(6);
    auto* pResult = static_cast<jqv::QuestStateResult*>(manager.getActiveQuestOne()->getQuestState());
    // The sixth value is the item count and the last the collect mark. Two separate entries of
    // item 71 allow a check that an answer reaches both.
    pResult->getAryTrophyItem() = {
        {5, 70, "Box", 1, 2, 5, 0}, {5, 71, "Orb", 1, 2, 1, 0}, {5, 71, "Orb", 1, 2, 1, 0}};

    // Taking 2 of the 5 splits the entry: 3 stay unmarked and a new entry of 2, marked 1, follows
    // directly behind.
    manager.getActiveQuestOne()->recvQuestTrophyCollect(jqv::QuestStateResult::kCollectChoice, 70, 2, 1);
    ASSERT_EQ(pResult->getAryTrophyItem().size(), 4u);
    EXPECT_EQ(pResult->getAryTrophyItem()[0].itemCount, 3);
    EXPECT_EQ(pResult->getAryTrophyItem()[0].collect, 0);
    EXPECT_EQ(pResult->getAryTrophyItem()[1].itemCount, 2);
    EXPECT_EQ(pResult->getAryTrophyItem()[1].collect, 1);

    // Now the 3 asked for are the whole remaining entry, so it is marked without a split and the
    // size stays at 4.
    manager.getActiveQuestOne()->recvQuestTrophyCollect(jqv::QuestStateResult::kCollectChoice, 70, 3, 1);
    EXPECT_EQ(pResult->getAryTrophyItem().size(), 4u);
    // Collecting all marks both entries of item 71 despite the count of 0. The later deleteItem
    // removes both of them, leaving the two entries of item 70.
    manager.getActiveQuestOne()->recvQuestTrophyCollect(jqv::QuestStateResult::kCollectAll, 71, 0, 1);
    EXPECT_EQ(pResult->getItem(71, 0), nullptr);
    manager.getActiveQuestOne()->recvQuestTrophyCollect(jqv::QuestStateResult::kCollectAll, 70, 0, 0);
    pResult->deleteItem(71, 1);
    EXPECT_EQ(pResult->getAryTrophyItem().size(), 2u);
}

TEST_F(QuestManagerTest, AnswersAreDispatchedAsTheirEventsWithTheMessage)
{
    auto* pInfo = jqv::QuestInfoStateReturn::create();
    // Lambdas, not member pointers: unoptimised, GCC 12's alignment check reports a call through a member
    // pointer on the fixture's manager although no access is misaligned.
    const std::vector<std::pair<std::function<void()>, int>> answers{
        {[&] { manager.recvQuestFieldInfo_Response(pInfo); }, 21},
        {[&] { manager.recvQuestRetire_Response(pInfo); }, 22},
        {[&] { manager.recvQuestAccept_Response(pInfo); }, 23},
        {[&] { manager.recvQuestAcceptConditionCheck_Response(pInfo); }, 24},
        {[&] { manager.recvQuestCommunityQuestWarp_Response(pInfo); }, 28},
        {[&] { manager.recvQuestEnchantAdd_Response(pInfo); }, 29},
        {[&] { manager.recvQuestStartVoyage(pInfo); }, 36},
    };
    std::vector<int> expected;
    for (const auto& [answer, event] : answers) {
        answer();
        expected.push_back(event);
    }
    EXPECT_THAT(events, ElementsAreArray(expected));
}

TEST_F(QuestManagerTest, WithoutAConnectionNothingIsSentAndTheSentFlagStaysClear)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    receive(2);
    // A failed send must leave the flags clear, since a set flag would claim a request that never
    // left.
    EXPECT_FALSE(manager.sendNextQuestState());
    EXPECT_FALSE(manager.getActiveQuestOne()->getQuestState()->isSent());
    EXPECT_FALSE(manager.sendQuestInfo({}));
    EXPECT_FALSE(manager.m_isAllQuestSrcRequested);
    EXPECT_FALSE(manager.sendQuestRetire());
}

TEST_F(QuestManagerTest, ClearDropsEveryQuestAndTheMasterDataRequest)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    // State 9 moves 900 to the finished quest and 901 then becomes active, so clear has both kinds
    // to drop. The request flag is set by hand because no connection exists through which a
    // request could set it.
    receive(9);
    manager.recvQuestInfoBase(questtest::base(901, 1001));
    manager.m_isAllQuestSrcRequested = true;
    manager.clear();
    EXPECT_FALSE(manager.isActiveQuest());
    EXPECT_EQ(manager.getFinishQuest(), nullptr);
    EXPECT_EQ(manager.getQuestCount(), 0u);
    EXPECT_FALSE(manager.m_isAllQuestSrcRequested);
}

TEST_F(QuestManagerTest, TrophyListsReplaceTheQuestsListAndAreAnnouncedForAnyUid)
{
    manager.recvQuestInfoBase(questtest::base(900, 1001));
    auto* pInfo = jqv::QuestTrophyInfo::create();
    pInfo->uid = questtest::uid(900);
    GmClProto::t_QuestTrophyBaseItem item;
    item.item_id = 8001;
    item.item_cnt = 2;
    pInfo->data.add(item);
    manager.recvQuestTrophyInfo(pInfo);
    ASSERT_EQ(manager.getActiveQuestOne()->getQuestTrophyInfoArray().size(), 1u);
    EXPECT_EQ(manager.getActiveQuestOne()->getQuestTrophyInfoArray()[0].itemID, 8001);

    // An unknown uid still dispatches event 26, though no quest takes the list. A message of
    // another type and a null one are dropped, so four calls leave two events.
    pInfo->uid = questtest::uid(1);
    manager.recvQuestTrophyInfo(pInfo);
    manager.recvQuestTrophyInfo(jqv::QuestInfoStateReturn::create());
    manager.recvQuestTrophyInfo(nullptr);
    EXPECT_THAT(events, ElementsAre(26, 26));
}

TEST_F(QuestManagerTest, TheFieldsWeakNavigationExpiresWithTheQuestsOnClear)
{
    auto* pBase = questtest::base(900, 1001);
    pBase->markers.add(GmClProto::t_QuestMarker(9, 5, 10, 12));
    manager.recvQuestInfoBase(pBase);
    // Only a weak pointer is kept: a shared one would hold the navigation alive and the final
    // check would fail. The lock below is a temporary that ends with its statement.
    const std::weak_ptr<jqv::QuestMarkerHolder> pNavigation = manager.getActiveQuestOne()->getNavigation();
    ASSERT_FALSE(pNavigation.expired());
    EXPECT_EQ(pNavigation.lock()->getDestinations().get().at(0).area_id, 5);
    manager.clear();
    harness.step();
    EXPECT_TRUE(pNavigation.expired());
}

} // namespace
