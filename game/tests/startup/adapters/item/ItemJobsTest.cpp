// The equipment screens' job page drawing the jobs' own ability list.
#include "startup/adapters/item/ItemJobs.h"

#include "../../../item_job_gui/JobScreensFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "item_job_gui/JobAbilityList.h"
#include "item_select/SelectJobPage.h"
#include "startup/adapters/item/ItemJobAbilityList.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// Gives the job page a player with jobs 3 and 4, both made with the value 10, and a master list in
// which only job 4 has abilities.
class ItemJobsTest : public jobtest::JobScreensFixture {
protected:
    void SetUp() override
    {
        startJobs();
        jobtest::receiveJobs({jobtest::job(3, 10), jobtest::job(4, 10)});
        JobAbilitySrcTable::add(jobtest::abilities(4, {5, 10, 20}));
    }

    testkit::ScopedPort<EquipmentJobsPort> m_jobs{std::make_unique<ItemJobs>()};
};

TEST_F(ItemJobsTest, TheJobPageListsTheJobsAbilitiesAndReportsTheirDetailButton)
{
    // The page and the test share this set, so changing its jobID and calling refresh() is enough
    // to switch the page to another job.
    const auto pSet = dataSet();
    pSet->jobID = 4;
    const engine::RefPtr<SelectJobPage> pPage(
        SelectJobPage::create(m_pRoot.get(), engine::Size(720, 1280), pSet));
    ASSERT_TRUE(pPage);
    int details = 0;
    pPage->setDetailCallback([&details] { ++details; });
    pPage->refresh();
    // The page knows the list through its port type. The cast reaches the adapter, and through it
    // the rows that are really drawn.
    const auto pAdapter = std::dynamic_pointer_cast<ItemJobAbilityList>(pPage->getAbilityList());
    ASSERT_TRUE(pAdapter);
    const auto& rows = pAdapter->getList()->getRecords();
    ASSERT_EQ(rows.size(), SelectJobPage::kAbilityRows);
    EXPECT_EQ(rows[0]->getNameLabel()->getText(), "Ability5");
    EXPECT_EQ(rows[2]->getLevelLabel()->getText(), "20");
    // Job 4 has three abilities, at 5, 10 and 20. They fill rows 0 to 2, and the fourth row exists
    // but stays hidden.
    EXPECT_FALSE(rows[3]->getRoot()->isVisible());
    rows[1]->getDetailButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(details, 1);
    // A job without abilities in the master list shows no row.
    pSet->jobID = 3;
    pPage->refresh();
    // The rows are still those read before the refresh, so this checks that the same row objects
    // are reused and hidden, not replaced.
    EXPECT_FALSE(rows[0]->getRoot()->isVisible());
    // Without a parent to draw into, the port answers with no list at all.
    EXPECT_FALSE(FeaturePorts::get<EquipmentJobsPort>().createAbilityList(nullptr, 3));
}

} // namespace
} // namespace jqv
