// The redeem task on the field's presentation queue against the desktop SDK: the day's redeem, its
// records, the point update at the scripted game server, the card list and the chained notices, and
// every way the task ends early.
#include "../ShopFixture.h"

#include "hud/task/FieldEffectController.h"
#include "shop/monthly_card/MonthlyCardRedeemTask.h"

#include "engine/loop/Director.h"

#include <gmock/gmock.h>

namespace {

using jqv::FieldEffectController;
using jqv::FieldEffectTask;
using jqv::MonthlyCardRedeemTask;
using ::testing::ElementsAre;

// A presentation that only notes that its turn came, and ends.
class NextTask : public FieldEffectTask {
public:
    static NextTask* create() { return engine::finishCreate(new NextTask(), true); }
    bool begun = false;

protected:
    NextTask() : FieldEffectTask(0) {}
    // Ends inside its own begin, so it never holds the queue. The flag stays readable afterwards
    // because the fixture keeps a shared pointer to the task.
    bool begin() override
    {
        begun = true;
        changeStateEnd();
        return true;
    }
};

// The presentation queue is static state, so the fixture sets it up in its constructor and takes
// it down in its destructor. Tests watch two things: the redeem task's own state, and whether the
// task queued behind it got its turn.
class MonthlyCardRedeemTaskTest : public ShopFixture {
protected:
    MonthlyCardRedeemTaskTest()
    {
        FieldEffectController::initialize();
        FieldEffectController::setStateFlg(FieldEffectController::kState_Running);
        m_web.answer("/rebate_card",
                     answerOf(200, R"({"rebate_card_products":[{"id":101,"name":"Bronze"}]})"));
        startShop();
        // The clock takes milliseconds. The records hold seconds, so a redeem answered at this
        // moment is stored with last_at 1700000000.
        harness().clock().setWallClock(1700000000LL * 1000);
        // The queue advances only through this callback, once per scheduler update. It is
        // registered under `this`, and the destructor uses the same key to remove it before
        // terminate, so no update reaches a terminated controller.
        engine::Director::getInstance().getScheduler().scheduleUpdate(
            this, 0, false, [](float dt) { FieldEffectController::update(dt); });
    }
    ~MonthlyCardRedeemTaskTest() override
    {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
        FieldEffectController::terminate();
    }

    // Puts the redeem task in front and a fresh NextTask behind it, then runs two frames so that
    // the first can begin. Each call replaces m_pNext, so its begun flag speaks only for the
    // latest queueing.
    std::shared_ptr<MonthlyCardRedeemTask> queueTask()
    {
        auto pTask = jqv::cc_make_shared(MonthlyCardRedeemTask::create());
        FieldEffectController::addTask(pTask);
        m_pNext = jqv::cc_make_shared(NextTask::create());
        FieldEffectController::addTask(m_pNext);
        harness().step(2);
        return pTask;
    }

    // Returns the stored record as raw JSON text, so the tests compare key order and spacing too.
    // Callers read an empty text as nothing recorded.
    static std::string stored()
    {
        std::string text;
        jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, text);
        return text;
    }

    std::shared_ptr<NextTask> m_pNext;
};

TEST_F(MonthlyCardRedeemTaskTest, TwoRedeemedCardsGiveTwoNoticesInTurnAndTheTaskEndsWithTheSecond)
{
    logInToGameServer();
    // Counted after the login, so that only an update sent from here on can satisfy the wait
    // below.
    const std::size_t updates = pointUpdates().size();
    // The last number of an item is its remaining days: 29 and 5 return in both the records and
    // the notices, while the 30 shows up in neither.
    m_sdk.setRedeem(0, {{101, 30, 29}, {102, 30, 5}});
    const auto pTask = queueTask();
    EXPECT_EQ(pTask->getState(), FieldEffectTask::kTaskState_Play);
    EXPECT_TRUE(log().contains("after login Redeem"));
    EXPECT_THAT(m_pJava->callsOf("redeem").back().arguments.at(0), standin::JValue::integer(0));

    // Until this call the SDK's answer is held back, which is why the task could be seen in its
    // Play state above.
    deliver();
    EXPECT_EQ(stored(), R"([{"last_at": 1700000000, "rebate_id": 101, "remaining_days": 29}, )"
                        R"({"last_at": 1700000000, "rebate_id": 102, "remaining_days": 5}])");
    ASSERT_TRUE(harness().runUntil([&] { return pointUpdates().size() == updates + 1; }, 100000));
    EXPECT_EQ(pointUpdates().back(), pointUpdateBytes());
    ASSERT_TRUE(settle([&] { return !popUps(NotifyWindow::kNotifyWindowType_Normal).empty(); }));
    EXPECT_THAT(m_web.requestLines(), ElementsAre("GET /rebate_card"));
    EXPECT_EQ(jqv::billing::InAppPurchase::getInstance()->getRebateCardProductList().size(), 1u);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("29 days left"));
    pressOk(NotifyWindow::kNotifyWindowType_Normal);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("5 days left"));
    // The first notice is closed but the second is open, so the task must still hold the queue.
    EXPECT_FALSE(m_pNext->begun);
    pressOk(NotifyWindow::kNotifyWindowType_Normal);
    EXPECT_EQ(pTask->getState(), FieldEffectTask::kTaskState_End);
    // The task ends with the press itself, but the queue hands over the turn only in its update,
    // hence the extra frames.
    harness().step(2);
    EXPECT_TRUE(m_pNext->begun);
}

TEST_F(MonthlyCardRedeemTaskTest, NothingToRedeemOrACardListAnswerOtherThan200EndsTheTaskWithoutNotices)
{
    logInToGameServer();
    struct Case {
        int flag;
        std::vector<standin::DesktopPublisherSdk::RedeemItem> items;
        int cardListStatus;
        bool recorded;
        std::size_t cardLists;
    };
    // Flag 0 without items has nothing to redeem. Flag 1 drops the answer although it carries an
    // item. In the last case the redeem succeeds and is recorded before the list is asked for, so
    // the 201 costs only the notices.
    const Case cases[] = {
        {0, {}, 200, false, 0},
        {1, {{101, 30, 29}}, 200, false, 0},
        {0, {{101, 30, 29}}, 201, true, 1},
    };
    for (const Case& c : cases) {
        // Storage outlives a round of the loop, so it is emptied to make sure a record found below
        // comes from this case.
        jqv::LocalStorageUserAccessor::set(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, std::string());
        m_web.answer("/rebate_card", answerOf(c.cardListStatus, "{}"));
        m_sdk.setRedeem(c.flag, c.items);
        const std::size_t updates = pointUpdates().size();
        // Requests and updates pile up over the rounds, so each case is measured against its own
        // starting counts.
        const std::size_t lists = m_web.requestCount();
        const auto pTask = queueTask();
        deliver();
        EXPECT_TRUE(settle([&] { return pTask->getState() == FieldEffectTask::kTaskState_End; }))
            << c.flag << c.items.size();
        harness().step(2);
        EXPECT_TRUE(m_pNext->begun);
        EXPECT_EQ(m_web.requestCount() - lists, c.cardLists) << c.flag;
        EXPECT_EQ(!stored().empty(), c.recorded) << c.flag;
        if (c.recorded) {
            ASSERT_TRUE(harness().runUntil([&] { return pointUpdates().size() == updates + 1; }, 100000));
        }
        EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty()) << c.flag;
    }
}

TEST_F(MonthlyCardRedeemTaskTest, ASilentSdkEndsTheTaskAfterFifteenSecondsAndALateAnswerIsStillRecorded)
{
    logInToGameServer();
    const std::size_t updates = pointUpdates().size();
    m_sdk.setRedeem(0, {{101, 30, 29}});
    const auto pTask = queueTask();
    // 14 seconds stay under the limit and the further 1.5 make 15.5, which is past it.
    harness().runFor(14.0);
    EXPECT_EQ(pTask->getState(), FieldEffectTask::kTaskState_Play);
    EXPECT_FALSE(m_pNext->begun);
    harness().runFor(1.5);
    EXPECT_EQ(pTask->getState(), FieldEffectTask::kTaskState_End);
    harness().step(2);
    EXPECT_TRUE(m_pNext->begun);

    // The answer comes a little over 15.5 seconds after the start, and whole seconds are kept:
    // 1700000000 + 15.
    deliver();
    // Recorded at the second it arrived.
    EXPECT_EQ(stored(), R"([{"last_at": 1700000015, "rebate_id": 101, "remaining_days": 29}])");
    ASSERT_TRUE(harness().runUntil([&] { return pointUpdates().size() == updates + 1; }, 100000));
    // Gives a wrongly started card list request time to show up. After the timeout the answer
    // still leads to the record and the point update, but to no list and no notice.
    harness().runFor(0.5);
    EXPECT_EQ(m_web.requestCount(), 0u);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
}

} // namespace
