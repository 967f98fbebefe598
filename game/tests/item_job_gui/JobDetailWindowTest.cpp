/*
 * Opens the job detail window through the window manager and checks what it shows, what its
 * buttons open and how it closes. SetUp starts the screens, then fills the job and ability tables,
 * and only then do the tests open a window, look it up on the stack and read its parts. Creation
 * and button effects are checked after `settle()`. The layout suite swaps in a layout lacking one
 * part and expects no window and a given log line.
 */
#include "item_job_gui/JobDetailWindow.h"

#include "JobScreensFixture.h"

#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "item_job_gui/JobAbilityDetailWindow.h"
#include "item_job_gui/JobAbilityList.h"
#include "item_select/EquipmentCategoryIconList.h"

#include "engine/loop/Director.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

constexpr int kJob = 4;

class JobDetailWindowTest : public jobtest::JobScreensFixture {
protected:
    void SetUp() override
    {
        startJobs();
        // Job 4 gets its categories as 7, 2, 5, out of order on purpose: the first test expects 2,
        // 5, 7, so the window has to sort them.
        jobtest::receiveJobs({jobtest::job(kJob, 10, true, {7, 2, 5}), jobtest::job(5, 3, true, {1})});
        // Two abilities for job 4 fill rows 0 and 1 and leave row 2 hidden. Job 5 gets none.
        JobAbilitySrcTable::add(jobtest::abilities(kJob, {1, 20}));
        dataSet();
    }

    std::shared_ptr<JobDetailWindow> open(int job)
    {
        gui::WindowManager::createWindow<JobDetailWindow>(nullptr, job, m_pInventory);
        settle();
        return stacked<JobDetailWindow>();
    }

    // Keeps the records' order and skips those with a hidden image, so the result tells both which
    // categories show and in which sequence.
    static std::vector<item::category::ID> shownCategories(const JobDetailWindow& window)
    {
        std::vector<item::category::ID> shown;
        for (const auto& pRecord : window.getCategoryIcons()->getRecords()) {
            if (pRecord->image->isVisible()) {
                shown.push_back(pRecord->category);
            }
        }
        return shown;
    }
};

TEST_F(JobDetailWindowTest, TheWindowShowsTheJobItsAbilitiesAndItsCategoriesInOrder)
{
    const std::shared_ptr<JobDetailWindow> pWindow = open(kJob);
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->getRoot()->isVisible());
    EXPECT_EQ(pWindow->getJobName(), "Job4");
    EXPECT_EQ(pWindow->getInventory(), m_pInventory);
    // The mask picks four bits: 0x10000, 0x20 and 0x10 have to be set and 0x1 clear. Other
    // attribute bits are not tested.
    EXPECT_EQ(pWindow->getAttributes() & 0x10031U, 0x10030U);
    EXPECT_EQ(shownCategories(*pWindow), (std::vector<item::category::ID>{2, 5, 7}));
    const auto& rows = pWindow->getAbilityList()->getRecords();
    // The number of rows is fixed and does not follow the two abilities; rows without one are
    // hidden, not removed.
    ASSERT_EQ(rows.size(), JobDetailWindow::kAbilityRows);
    EXPECT_TRUE(rows[1]->getRoot()->isVisible());
    EXPECT_EQ(rows[1]->getLevelLabel()->getText(), "20");
    EXPECT_FALSE(rows[2]->getRoot()->isVisible());
    // The backdrop covers the screen in translucent black; the window sits on the target's top.
    const gui::Button& backdrop = *pWindow->getBackdrop();
    EXPECT_EQ(backdrop.getContentSize(), engine::Director::getInstance().getWinSize());
    const auto* pNormal = backdrop.getNormalComponent();
    ASSERT_NE(pNormal, nullptr);
    EXPECT_EQ(pNormal->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(pNormal->getOpacity(), JobDetailWindow::kBackdropAlpha);
    EXPECT_EQ(pWindow->getAnchorPoint(), engine::Vec2(0.5F, 1.0F));
    // A job missing from the dictionary leaves the window as it was.
    pWindow->openUI(40);
    EXPECT_EQ(pWindow->getJob(), kJob);
    pWindow->openUI(5);
    EXPECT_EQ(shownCategories(*pWindow), (std::vector<item::category::ID>{1}));
}

TEST_F(JobDetailWindowTest, TheAbilityButtonAndAnAbilityRowOpenTheAbilityDetailWindow)
{
    const std::shared_ptr<JobDetailWindow> pWindow = open(kJob);
    pWindow->getShowJobAbilityButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    settle();
    const auto pDetail = stacked<JobAbilityDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getJobName()->getText(), "Job4");
    pWindow->openUI(5);
    pWindow->getAbilityList()->getRecords()[0]->getDetailButton()->notifyEventHandlers(
        gui::kEvent_TouchUpInside, nullptr);
    settle();
    // The same pointer as before: the second opening refills the ability window already on the
    // stack, now for job 5.
    EXPECT_EQ(stacked<JobAbilityDetailWindow>(), pDetail);
    EXPECT_EQ(pDetail->getJobName()->getText(), "Job5");
}

TEST_F(JobDetailWindowTest, TheBackKeyClosesWithTheAnimationAndThenTheWindow)
{
    const std::shared_ptr<JobDetailWindow> pWindow = open(kJob);
    // Time for the opening to finish, so that the single running action counted below belongs to
    // the closing.
    harness().runFor(0.5);
    KeypadEventDispatcher::EventInfo menu{KeypadEventDispatcher::kKeyMenu};
    pWindow->onKeypadClicked(&menu);
    settle();
    EXPECT_TRUE(gui::WindowManager::isOnStack(pWindow));
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    // The back key only starts the closing. The window stays on the stack while the backdrop's
    // action runs and is gone 0.3 s later, whereas the menu key changes nothing.
    EXPECT_TRUE(gui::WindowManager::isOnStack(pWindow));
    EXPECT_EQ(pWindow->getBackdrop()->getNumberOfRunningActions(), 1U);
    harness().runFor(0.3);
    EXPECT_FALSE(gui::WindowManager::isOnStack(pWindow));
}

// The pair holds the part to leave out and the log line its absence has to produce.
class JobDetailWindowLayoutTest : public jobtest::JobScreensFixture,
                                  public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
};

TEST_P(JobDetailWindowLayoutTest, AMissingRequiredPartFailsTheCreationWithItsLine)
{
    startJobs({{"gui/job/job_detail.lua", jobtest::jobDetailLayout(jobtest::Layout(GetParam().first))}});
    gui::WindowManager::createWindow<JobDetailWindow>(nullptr, 1, nullptr);
    settle();
    EXPECT_FALSE(stacked<JobDetailWindow>());
    EXPECT_TRUE(log().contains(GetParam().second));
}

// A missing ability button is logged by its component name; the other three parts give the
// window's general failure line.
INSTANTIATE_TEST_SUITE_P(
    RequiredParts, JobDetailWindowLayoutTest,
    ::testing::Values(std::make_pair("CloseButton", "Failed to initialize JobDetailWindow."),
                      std::make_pair("Window", "Failed to initialize JobDetailWindow."),
                      std::make_pair("ShowJobAbilityButton",
                                     "[JobDetailWindow] Failed to find component ShowJobAbilityButton"),
                      std::make_pair("root", "Failed to initialize JobDetailWindow.")));

} // namespace
} // namespace jqv
