/*
 * Checks a single job board and the scrolling list that fills, animates and reports such boards.
 * Set-up data goes into the boards first and a refresh makes it visible; boards are reused, and
 * surplus ones are hidden under the job id -1. A touch reaches the list with the board's position
 * and leaves it as a callback with the board and the event. With the selection animation on, a
 * release is held back until the animation ends, and touch is refused meanwhile. The tests step
 * the harness frame by frame, so the expected times depend on its frame length.
 */
#include "item_job_gui/JobBoardList.h"

#include "JobScreensFixture.h"

#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "item/job/JobInfo.h"
#include "item/port/JobIconPath.h"
#include "item_job_gui/JobBoardIndex.h"
#include "item_job_gui/JobBoardOne.h"
#include "item_select/EquipmentExpGauge.h"
#include "sprite/Sprite.h"

#include "engine/gfx/BlendFunc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace jqv {
namespace {

// The gauge is expected to show 300 for these values, which is 400 less 100.
JobInfo record(int job, int level = 10)
{
    return JobInfo(job, "Job" + std::to_string(job), level, 50, 100, 400, 0, true,
                   common::gmcl::BasicStatus(), {});
}

// Jobs count from 1 and boards from 0, so the board at position 1 holds job 2. The expected
// reports below rely on this shift.
std::vector<JobInfo> records(int count)
{
    std::vector<JobInfo> jobs;
    for (int job = 1; job <= count; ++job) {
        jobs.push_back(record(job));
    }
    return jobs;
}

class JobBoardListTest : public jobtest::JobScreensFixture {
protected:
    void SetUp() override
    {
        startJobs();
        m_pParent = cc_make_shared(gui::Component::create());
        auto* pScroll = gui::ScrollArea::create();
        // The list finds its scroll area by this name in the parent, so the area has to be added
        // before the list is created.
        pScroll->setName("ListScroll");
        pScroll->setContentSize(engine::Size(600, 800));
        m_pParent->addChildComponent(pScroll);
        m_pRoot->addChildComponent(m_pParent.get());
        m_pList = JobBoardList::create(m_pParent, engine::Size(720, 1280));
        ASSERT_TRUE(m_pList);
        m_pList->setBoardCallback([this](const std::weak_ptr<JobBoardOne>& pBoard, gui::GUIEvent event) {
            // The callback gets a weak pointer and has to lock it; a board that is already gone is
            // recorded as -1.
            const auto pReported = pBoard.lock();
            reports.emplace_back(pReported ? pReported->getJobId() : -1, event);
        });
    }

    void touch(std::size_t at, gui::GUIEvent event)
    {
        m_pList->getBoards()[at]->getTouchButton()->notifyEventHandlers(event, nullptr);
    }

    std::shared_ptr<gui::Component> m_pParent;
    std::shared_ptr<JobBoardList> m_pList;
    std::vector<std::pair<int, gui::GUIEvent>> reports;
};

TEST_F(JobBoardListTest, ABoardShowsItsJobAndHidesWithoutOne)
{
    const auto pBoard = JobBoardOne::create(m_pParent);
    ASSERT_TRUE(pBoard);
    pBoard->updateStatus(record(3, 17));
    // updateStatus stores the job's values, and refresh then applies them to the visible parts.
    pBoard->refresh();
    EXPECT_TRUE(pBoard->getRoot()->isVisible());
    EXPECT_EQ(pBoard->getJobNameLabel()->getText(), "Job3");
    EXPECT_EQ(pBoard->getLevelLabel()->getText(), "17");
    EXPECT_EQ(pBoard->getGauge()->getRemainValue()->getText(), "300");
    EXPECT_EQ(job::gui::generatePathFromJobID(3), "gui/common_base/icon/icon_job/jobicon003.png");
    pBoard->setJobIconScale(0.7F);
    EXPECT_FLOAT_EQ(pBoard->getJobIcon()->getScale(), 0.7F);
    // The id -1 means no job, and the next refresh hides the board.
    pBoard->setJobId(-1);
    pBoard->refresh();
    EXPECT_FALSE(pBoard->getRoot()->isVisible());
    EXPECT_FALSE(JobBoardOne::create(nullptr));
}

TEST_F(JobBoardListTest, BoardsGrowWithTheJobsAndSurplusBoardsHide)
{
    m_pList->setupDisplayJobs(records(5));
    // Going from five jobs to three removes no board. The last two lose their job and hide, and
    // the step to seven below adds only two new ones.
    m_pList->setupDisplayJobs(records(3));
    m_pList->refresh();
    ASSERT_EQ(m_pList->getBoards().size(), 5U);
    std::vector<int> jobs;
    std::vector<bool> shown;
    for (const auto& pBoard : m_pList->getBoards()) {
        jobs.push_back(pBoard->getJobId());
        shown.push_back(pBoard->getRoot()->isVisible());
    }
    EXPECT_EQ(jobs, (std::vector<int>{1, 2, 3, -1, -1}));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    m_pList->setupDisplayJobs(records(7));
    ASSERT_EQ(m_pList->getBoards().size(), 7U);
    // The added boards report their own positions.
    for (std::size_t at : {5U, 6U}) {
        touch(at, gui::kEvent_TouchHold);
    }
    EXPECT_EQ(reports, (std::vector<std::pair<int, gui::GUIEvent>>{{6, gui::kEvent_TouchHold},
                                                                   {7, gui::kEvent_TouchHold}}));
}

TEST_F(JobBoardListTest, BoardsStageInOneAfterAnotherEvery40Milliseconds)
{
    m_pList->setupDisplayJobs(records(4));
    m_pList->refresh();
    const auto started = [this] {
        std::vector<bool> fading;
        for (const auto& pBoard : m_pList->getBoards()) {
            // A board starts fully transparent, so any opacity above zero means that its fade has
            // begun.
            fading.push_back(pBoard->getTouchButton()->getOpacity() > 0);
        }
        return fading;
    };
    EXPECT_EQ(started(), (std::vector<bool>{false, false, false, false}));
    // Frames of 1/60 s: 0.033, 0.067, 0.100 and 0.133 s.
    const std::vector<std::vector<bool>> expected = {{true, false, false, false},
                                                     {true, true, false, false},
                                                     {true, true, true, false},
                                                     {true, true, true, true}};
    for (const auto& fading : expected) {
        harness().step(2);
        EXPECT_EQ(started(), fading);
    }
}

TEST_F(JobBoardListTest, WithoutTheAnimationAReleaseIsReportedAtOnceAndAHoldAlways)
{
    m_pList->setupDisplayJobs(records(2));
    // The selection animation is off unless it is set, so the release is reported within this call
    // and no board stays selected.
    touch(1, gui::kEvent_TouchUpInside);
    touch(0, gui::kEvent_TouchHold);
    EXPECT_EQ(reports, (std::vector<std::pair<int, gui::GUIEvent>>{{2, gui::kEvent_TouchUpInside},
                                                                   {1, gui::kEvent_TouchHold}}));
    EXPECT_FALSE(m_pList->getSelectedBoard());
    // A position beyond the boards is ignored.
    auto* pArgs = gui::EventArgs::create(gui::kEvent_TouchUpInside, JobBoardIndex::create(9));
    m_pList->onTouchUpInsideJobBoard(nullptr, pArgs);
    m_pList->onTouchHoldJobBoard(nullptr, pArgs);
    // Missing arguments carry no position and are ignored too, so the two reports from above
    // remain the only ones.
    m_pList->onTouchUpInsideJobBoard(nullptr, nullptr);
    EXPECT_EQ(reports.size(), 2U);
}

TEST_F(JobBoardListTest, TheSelectionAnimationReportsAfter600MillisecondsWithOneAdditiveCopy)
{
    m_pList->setupDisplayJobs(records(3));
    m_pList->refresh();
    // Thirty frames are half a second, enough for the three boards to stage in before one is
    // touched.
    harness().step(30);
    m_pList->setSelectionAnimation(1);
    // Counts the clears of render targets other than 0, which shows whether the copy was rendered
    // into its own target in the last frame.
    const auto countTargets = [this] {
        std::size_t count = 0;
        for (const auto& clear : harness().device().clears()) {
            count += clear.renderTarget != 0 ? 1 : 0;
        }
        return count;
    };
    touch(1, gui::kEvent_TouchUpInside);
    EXPECT_TRUE(reports.empty());
    // Touch is refused within the release itself, so a second board can't be chosen while the
    // animation runs.
    EXPECT_FALSE(m_pList->getScrollArea()->isEnabled());
    EXPECT_FALSE(m_pList->getBoards()[0]->getTouchButton()->isTouchEnabled());
    EXPECT_GT(m_pList->getBoards()[0]->getTouchButton()->getNumberOfRunningActions(), 0U);
    JobBoardOne& selected = *m_pList->getBoards()[1];
    EXPECT_EQ(m_pList->getSelectedBoard().get(), &selected);
    auto* pCopy = selected.getRoot()->findChildComponentByTag<gui::Image>(JobBoardList::kSelectionCopyTag);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getLocalZOrder(), JobBoardList::kSelectionCopyZOrder);
    EXPECT_EQ(pCopy->getSprite()->getBlendFunc(), engine::gfx::BlendFunc::kAdditive);
    // The device keeps one frame's clears: the copy is rendered in the next frame only.
    harness().step(1);
    EXPECT_EQ(countTargets(), 1U);
    harness().step(1);
    EXPECT_EQ(countTargets(), 0U);
    // With the two single steps before it this reaches about 0.53 seconds, short of the 0.6 at
    // which the report is due. The next 0.15 go past it.
    harness().runFor(0.5);
    EXPECT_TRUE(reports.empty());
    // The copy is hidden before the report goes out, so it has no part in the last moments of the
    // animation.
    EXPECT_FALSE(pCopy->isVisible());
    harness().runFor(0.15);
    EXPECT_EQ(reports, (std::vector<std::pair<int, gui::GUIEvent>>{{2, gui::kEvent_TouchUpInside}}));
    EXPECT_TRUE(m_pList->getScrollArea()->isEnabled());
    EXPECT_TRUE(m_pList->getBoards()[0]->getTouchButton()->isTouchEnabled());
    EXPECT_FALSE(m_pList->getSelectedBoard());
}

TEST_F(JobBoardListTest, AClearedCallbackDuringTheAnimationReportsNothingAndTouchComesBack)
{
    m_pList->setupDisplayJobs(records(2));
    m_pList->setSelectionAnimation(1);
    touch(0, gui::kEvent_TouchUpInside);
    // The callback is looked up when the animation ends and not when the touch arrives. Clearing
    // it drops the report, but touch must still be given back.
    m_pList->setBoardCallback(nullptr);
    harness().runFor(1.0);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(m_pList->getScrollArea()->isEnabled());
    EXPECT_TRUE(m_pList->getBoards()[1]->getTouchButton()->isTouchEnabled());
}

class JobBoardLayoutTest : public jobtest::JobScreensFixture {};

TEST_F(JobBoardLayoutTest, ABoardWithoutAPartIsStillMadeAndWithoutItsLayoutNot)
{
    // The level label is left out of the layout. The board is made anyway with a null label, and
    // filling it has to skip that label, so users of the getter must expect null.
    startJobs({{"gui/job/job_board.lua", jobtest::boardLayout(jobtest::Layout("LevelValue"))}});
    const auto pParent = cc_make_shared(gui::Component::create());
    const auto pBoard = JobBoardOne::create(pParent);
    ASSERT_TRUE(pBoard);
    EXPECT_EQ(pBoard->getLevelLabel(), nullptr);
    pBoard->updateStatus(record(2));
    pBoard->refresh();
    EXPECT_EQ(pBoard->getJobNameLabel()->getText(), "Job2");
    // This parent has no child named ListScroll, and unlike a board's label the scroll area is
    // required, so no list is made.
    EXPECT_FALSE(JobBoardList::create(pParent, engine::Size()));
    EXPECT_TRUE(log().contains("Can't find List Scroll."));
}

TEST_F(JobBoardLayoutTest, ABoardWithoutItsLayoutIsNotMade)
{
    // The text is no usable layout, so no gui can be built from it and the board isn't made at
    // all.
    startJobs({{"gui/job/job_board.lua", "broken"}});
    EXPECT_FALSE(JobBoardOne::create(cc_make_shared(gui::Component::create())));
    EXPECT_TRUE(log().contains("[JobBoardOne] Failed to create Gui."));
}

} // namespace
} // namespace jqv
