/*
 * Opens the job change page with an event, sends touches and keys to it, and checks both what the
 * page shows and what answer reaches the screen that opened it. The event carries the job, the
 * inventory and a target with a method to call; closing the page writes the answer into the same
 * object and calls that method once. Opening takes effect only after the harness settles, so the
 * page is looked up on the window stack after that. Time matters in the choice tests, because the
 * answer waits for the selection animation. The closing parameterised test leaves out one layout
 * part per run and expects no page.
 */
#include "item_job_gui/ChangeJob.h"

#include "JobScreensFixture.h"

#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowManager.h"
#include "item_job_gui/JobBoardList.h"
#include "item_job_gui/JobBoardOne.h"
#include "item_job_gui/JobDetailWindow.h"
#include "item_select/EquipmentExpGauge.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace jqv {
namespace {

// The equipment screen's side: counts the closing calls and keeps the event's answer.
class Screen : public engine::Ref {
public:
    // Copies the answer during the call, since the page lets go of its event when it closes and a
    // test can no longer ask the page for it.
    void onChangeJobClosed(const std::shared_ptr<ChangeJob::Event>& pEvent)
    {
        ++calls;
        decided = pEvent->decided;
        chosen = pEvent->chosenJob;
    }

    int calls = 0;
    bool decided = false;
    int chosen = -1;
};

class ChangeJobTest : public jobtest::JobScreensFixture {
protected:
    void SetUp() override
    {
        startJobs();
        // Job 0 is absent from the expected lists although its flag is true, and job 2 because its
        // flag is false, so 1 and 3 are the jobs that can be listed.
        jobtest::receiveJobs({jobtest::job(0, 1, true), jobtest::job(1, 5, true), jobtest::job(2, 7, false),
                              jobtest::job(3, 9, true)});
        dataSet();
    }

    std::shared_ptr<ChangeJob::Event> event(int job)
    {
        std::shared_ptr<ChangeJob::Event> pEvent = cc_make_shared(ChangeJob::Event::create());
        pEvent->job = job;
        pEvent->inventory = m_pInventory;
        pEvent->target = m_pScreen;
        // The cast turns a Screen method into the event's more general method type. It may be
        // called only on a real Screen, so target and method have to be set as a pair.
        pEvent->method = static_cast<ChangeJob::Event::Method>(&Screen::onChangeJobClosed);
        return pEvent;
    }

    // A second call gives back the same page, since a closed page stays on the stack and is opened
    // again.
    std::shared_ptr<ChangeJob> open(const std::shared_ptr<ChangeJob::Event>& pEvent)
    {
        OpenChangeJobUI(engine::Rect(0, 0, 720, 1104), pEvent);
        settle();
        return stacked<ChangeJob>();
    }

    static std::vector<int> listedJobs(const ChangeJob& page)
    {
        std::vector<int> jobs;
        for (const auto& pBoard : page.getBoardList()->getBoards()) {
            // Boards without a job stay in the list with the id -1, so they are left out here and
            // the order of the others is kept.
            if (pBoard->getJobId() != -1) {
                jobs.push_back(pBoard->getJobId());
            }
        }
        return jobs;
    }

    std::shared_ptr<Screen> m_pScreen = cc_make_shared(engine::finishCreate(new Screen(), true));
};

TEST_F(ChangeJobTest, TheListShowsTheOtherJobsToTakeAndTheOwnJobWithTheOwnValues)
{
    const std::shared_ptr<ChangeJob> pPage = open(event(1));
    ASSERT_TRUE(pPage);
    // Masking and comparing with the same value asks for all of these bits to be set and leaves
    // the other attributes open.
    EXPECT_EQ(pPage->getAttributes() & 0x10030U, 0x10030U);
    // The event's job goes to the target board and is left out of the list, so of 1 and 3 only 3
    // remains.
    EXPECT_EQ(listedJobs(*pPage), std::vector<int>{3});
    const JobBoardOne& own = *pPage->getBoardList()->getBoards()[0];
    // Job 3 was received at level 9, but it is the current job, and its board shows 22 and 750
    // instead of the received values. Job 1 below keeps its received level 5.
    EXPECT_EQ(own.getLevelLabel()->getText(), "22");
    EXPECT_EQ(own.getGauge()->getRemainValue()->getText(), "750");
    const JobBoardOne& target = *pPage->getTargetBoard();
    EXPECT_TRUE(target.getRoot()->isVisible());
    EXPECT_FALSE(target.getBackground()->isVisible());
    EXPECT_FLOAT_EQ(target.getJobIcon()->getScale(), 0.7F);
    EXPECT_EQ(target.getJobId(), 1);
    EXPECT_EQ(target.getLevelLabel()->getText(), "5");
    EXPECT_EQ(target.getGauge()->getRemainValue()->getText(), "300");
    EXPECT_TRUE(pPage->isCurrentJob(3));
    EXPECT_FALSE(pPage->isCurrentJob(1));

    pPage->openUI(event(3));
    EXPECT_EQ(listedJobs(*pPage), std::vector<int>{1});
    EXPECT_EQ(pPage->getTargetBoard()->getLevelLabel()->getText(), "22");
    // Job 9 was never received, so the target board has nothing to show and hides, and neither 1
    // nor 3 is left out of the list.
    pPage->openUI(event(9));
    EXPECT_FALSE(pPage->getTargetBoard()->getRoot()->isVisible());
    EXPECT_EQ(listedJobs(*pPage), (std::vector<int>{1, 3}));
}

TEST_F(ChangeJobTest, ReleasingABoardChoosesItsJobAfterTheSelectionWithTouchRefused)
{
    const std::shared_ptr<ChangeJob> pPage = open(event(1));
    harness().runFor(0.5);
    const auto pBoard = pPage->getBoardList()->getBoards()[0];
    pBoard->getTouchButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_pScreen->calls, 0);
    EXPECT_FALSE(pPage->getBoardList()->getScrollArea()->isEnabled());
    EXPECT_FALSE(pBoard->getTouchButton()->isTouchEnabled());
    // The answer must fall between 0.55 and 0.65 seconds after the release, which brackets the
    // list's 600 millisecond selection animation.
    harness().runFor(0.55);
    EXPECT_EQ(m_pScreen->calls, 0);
    harness().runFor(0.1);
    EXPECT_EQ(m_pScreen->calls, 1);
    EXPECT_TRUE(m_pScreen->decided);
    EXPECT_EQ(m_pScreen->chosen, 3);
    EXPECT_FALSE(pPage->getRoot()->isVisible());
    EXPECT_FALSE(pPage->getEvent());
    // The page stays, hidden; a later close answers nothing.
    EXPECT_TRUE(gui::WindowManager::isOnStack(pPage));
    pPage->closeUI();
    EXPECT_EQ(m_pScreen->calls, 1);
}

TEST_F(ChangeJobTest, TheBackButtonAndTheBackKeyLeaveWithoutAChoice)
{
    const auto pEvent = event(1);
    // An old answer is planted in the event. Leaving by the back button must set decided to false,
    // while chosenJob keeps its 2, so a caller has to read decided first.
    pEvent->chosenJob = 2;
    pEvent->decided = true;
    const std::shared_ptr<ChangeJob> pPage = open(pEvent);
    pPage->getBackButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_pScreen->calls, 1);
    EXPECT_FALSE(m_pScreen->decided);
    EXPECT_EQ(m_pScreen->chosen, 2);
    EXPECT_EQ(open(event(3)), pPage);
    EXPECT_TRUE(pPage->getRoot()->isVisible());
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pPage->onKeypadClicked(&back);
    EXPECT_EQ(m_pScreen->calls, 2);
    EXPECT_FALSE(m_pScreen->decided);
}

TEST_F(ChangeJobTest, HoldingTheTargetBoardOpensTheJobDetailWindowAndThePageStays)
{
    const std::shared_ptr<ChangeJob> pPage = open(event(1));
    pPage->getTargetBoard()->getTouchButton()->notifyEventHandlers(gui::kEvent_TouchHold, nullptr);
    settle();
    const auto pDetail = stacked<JobDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getJob(), 1);
    EXPECT_EQ(pDetail->getInventory(), m_pInventory);
    EXPECT_TRUE(pPage->getRoot()->isVisible());
    EXPECT_EQ(m_pScreen->calls, 0);
    // Holding a list board reopens the same window for that job.
    pPage->getBoardList()->getBoards()[0]->getTouchButton()->notifyEventHandlers(gui::kEvent_TouchHold,
                                                                                 nullptr);
    settle();
    EXPECT_EQ(stacked<JobDetailWindow>(), pDetail);
    EXPECT_EQ(pDetail->getJob(), 3);
}

TEST_F(ChangeJobTest, TheRefreshRunsOnceOnTheNextFrameAfterTheCreation)
{
    // The page is created directly and not settled, so its first refresh is still pending when the
    // job data changes below.
    const engine::RefPtr<ChangeJob> pPage(ChangeJob::create(engine::Rect(0, 0, 720, 1104), event(1)));
    ASSERT_TRUE(pPage);
    m_pWindows->addChildComponent(pPage.get());
    jobtest::receiveJobs({jobtest::job(1, 5, true), jobtest::job(2, 7, true), jobtest::job(3, 9, true)});
    // The list still comes from the data at creation. The next frame reads the new data, in which
    // job 2 can be taken, and gives 2 and 3.
    EXPECT_EQ(listedJobs(*pPage), std::vector<int>{3});
    harness().step(1);
    EXPECT_EQ(listedJobs(*pPage), (std::vector<int>{2, 3}));
    // Job 1 alone would empty the list if the refresh ran on every frame; the unchanged list shows
    // that it ran once.
    jobtest::receiveJobs({jobtest::job(1, 5, true)});
    harness().step(3);
    EXPECT_EQ(listedJobs(*pPage), (std::vector<int>{2, 3}));
    pPage->removeFromParent();
}

class ChangeJobLayoutTest : public jobtest::JobScreensFixture,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(ChangeJobLayoutTest, AMissingPartMakesNoPage)
{
    // The parameter names the part that the generated layout leaves out.
    startJobs({{"gui/job/job_change.lua", jobtest::changeLayout(jobtest::Layout(GetParam()))}});
    EXPECT_EQ(ChangeJob::create(engine::Rect(0, 0, 720, 1104), nullptr), nullptr);
    if (std::string(GetParam()) == "root") {
        EXPECT_TRUE(log().contains("Failed to load [page window] file. gui/job/job_change.lua"));
    }
}

INSTANTIATE_TEST_SUITE_P(RequiredParts, ChangeJobLayoutTest,
                         ::testing::Values("BackButton", "TargetBoardFrame", "ListScroll", "root"));

} // namespace
} // namespace jqv
