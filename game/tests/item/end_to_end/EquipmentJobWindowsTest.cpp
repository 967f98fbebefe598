// The equipment select screen opening the jobs' own change-job page and ability detail window.
#include "startup/adapters/item/ItemJobs.h"

#include "../../item_job_gui/JobScreensFixture.h"
#include "../../item_select/SelectEquipmentFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item_job_gui/ChangeJob.h"
#include "item_job_gui/JobAbilityDetailWindow.h"
#include "item_job_gui/JobBoardList.h"
#include "item_job_gui/JobBoardOne.h"
#include "item_job_gui/JobDetailWindow.h"
#include "item_select/SelectJobPage.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using State = SelectEquipment::State;

// The select screen over the jobs 3 (the own one) and 4, with the jobs' windows behind the port.
class EquipmentJobWindowsTest : public selecttest::SelectEquipmentFixture {
protected:
    // The three tables are created before gtest calls SetUp, because receiveJobs needs them there
    // and the opened screen reads the jobs from them.
    EquipmentJobWindowsTest()
    {
        JobInfoDictionary::initialize();
        JobAbilitySrcTable::initialize();
        JobAbilityDetailTable::initialize();
    }

    // The windows end first, while the tables they draw from still exist; the tables follow in the
    // reverse of their set-up order.
    ~EquipmentJobWindowsTest() override
    {
        gui::WindowManager::terminateAllWindowSync();
        JobAbilityStatusChangeTable::terminate();
        JobAbilityDetailTable::terminate();
        JobAbilitySrcTable::terminate();
        JobInfoDictionary::terminate();
    }

    void SetUp() override
    {
        for (const auto& [path, text] : jobtest::layoutFiles()) {
            m_extra.file(path, text);
        }
        startScreen();
        // Both jobs must be in before the screen opens: 3 is the job worn, 4 the one the change
        // page can offer.
        jobtest::receiveJobs({jobtest::job(3, 10), jobtest::job(4, 10)});
        m_pScreen = open();
        ASSERT_TRUE(m_pScreen);
    }

    // Touches the job page's change button and returns the page then stacked, or null if none
    // opened, so callers assert it. A second call can return the same page again.
    std::shared_ptr<ChangeJob> openChangeJob()
    {
        touch(m_pScreen->getJobPage()->getChangeJobButton());
        settle();
        return stacked<ChangeJob>();
    }

    // Set before the constructor's body and released after the destructor's, so the port answers
    // for as long as a window can ask.
    testkit::ScopedPort<EquipmentJobsPort> m_jobs{std::make_unique<ItemJobs>()};
    std::shared_ptr<SelectEquipment> m_pScreen;
};

TEST_F(EquipmentJobWindowsTest, AChosenBoardChangesTheShownDataSetsJob)
{
    const std::shared_ptr<ChangeJob> pPage = openChangeJob();
    ASSERT_TRUE(pPage);
    EXPECT_EQ(m_pScreen->getState(), State::ChangeJob);
    ASSERT_TRUE(pPage->getEvent());
    // The page works on the set the screen shows, so its event carries that set's job and
    // inventory.
    EXPECT_EQ(pPage->getEvent()->job, 3);
    EXPECT_EQ(pPage->getEvent()->inventory, m_pScreen->getNormalDataSet()->inventory);
    const auto& boards = pPage->getBoardList()->getBoards();
    ASSERT_FALSE(boards.empty());
    // The job already worn is left out: of 3 and 4 the first board is 4.
    EXPECT_EQ(boards[0]->getJobId(), 4);
    // The page's own selection shows before it closes.
    harness().runFor(0.5);
    touch(boards[0]->getTouchButton());
    harness().runFor(1.0);
    EXPECT_EQ(m_pScreen->getState(), State::Select);
    // The choice has to reach both the screen's data set and the one its status window holds.
    EXPECT_EQ(m_pScreen->getNormalDataSet()->jobID, 4);
    EXPECT_EQ(m_pScreen->getStatusWindow()->getDataSet()->jobID, 4);
}

TEST_F(EquipmentJobWindowsTest, LeavingThePageKeepsTheJobAndTheScreenCanOpenItAgain)
{
    const std::shared_ptr<ChangeJob> pPage = openChangeJob();
    ASSERT_TRUE(pPage);
    touch(pPage->getBackButton());
    settle();
    EXPECT_EQ(m_pScreen->getState(), State::Select);
    EXPECT_EQ(m_pScreen->getNormalDataSet()->jobID, 3);
    // The open page takes the next event and answers it once.
    EXPECT_EQ(openChangeJob(), pPage);
    EXPECT_EQ(m_pScreen->getState(), State::ChangeJob);
    touch(pPage->getBackButton());
    settle();
    EXPECT_EQ(m_pScreen->getState(), State::Select);
}

TEST_F(EquipmentJobWindowsTest, TheScreensRefreshRedrawsTheOpenPageFromANewJobTable)
{
    const std::shared_ptr<ChangeJob> pPage = openChangeJob();
    ASSERT_TRUE(pPage);
    jobtest::receiveJobs({jobtest::job(3, 10), jobtest::job(4, 10), jobtest::job(5, 10)});
    // The refresh is asked of the screen, not of the page; the open page must follow by itself.
    m_pScreen->needsRefresh(false);
    settle();
    std::vector<int> listed;
    for (const auto& pBoard : pPage->getBoardList()->getBoards()) {
        // A board may stand without a job, as -1; those are skipped, and job 3 is left out as the
        // worn one, which leaves 4 and 5.
        if (pBoard->getJobId() != -1) {
            listed.push_back(pBoard->getJobId());
        }
    }
    EXPECT_EQ(listed, (std::vector<int>{4, 5}));
}

TEST_F(EquipmentJobWindowsTest, TheJobPagesAbilityButtonOpensTheAbilityDetailOfTheShownJob)
{
    touch(m_pScreen->getJobPage()->getShowJobAbilityButton());
    settle();
    const auto pDetail = stacked<JobAbilityDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getJobName()->getText(), "Job3");
}

TEST_F(EquipmentJobWindowsTest, TheScreensLeavingClosesTheJobWindows)
{
    const std::shared_ptr<ChangeJob> pPage = openChangeJob();
    ASSERT_TRUE(pPage);
    // Job 4's detail goes on top of the change page, so two windows depend on the screen when it
    // leaves.
    pPage->openDetailWindow(4, m_pScreen->getNormalDataSet()->inventory);
    settle();
    ASSERT_TRUE(stacked<JobDetailWindow>());
    // Only the screen is removed here; the two windows above it have to go as a consequence.
    gui::WindowManager::removeWindow(m_pScreen);
    settle();
    EXPECT_FALSE(stacked<ChangeJob>());
    EXPECT_FALSE(stacked<JobDetailWindow>());
}

} // namespace
} // namespace jqv
