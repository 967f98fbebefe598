/*
 * Drives the job page against a fake jobs port that supplies fixed dictionary values and records
 * what the ability list is asked to show. SetUp starts the layouts and gives the own character job
 * 3 with live values that differ from the dictionary's, so a label tells which source it was read
 * from. The tests then create a page over a data set, change the set's job or a character flag,
 * and read back the labels, the gauge, the button or the recorded calls.
 */
#include "item_select/SelectJobPage.h"

#include "SelectPagesFixture.h"

#include "character/ObjectParam.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "item/port/EquipmentJobsPort.h"
#include "item_select/EquipmentExpGauge.h"
#include "item_select/JobMainPanel.h"
#include "protocol/login_social_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace jqv {
namespace {

using ::testing::ElementsAre;

// Keeps the (job, level) pairs in call order, so a test can check what the page asked for without
// drawing a list.
class AbilityList final : public EquipmentJobAbilityList {
public:
    void setupDisplayAbilities(int job, int level) override { shown.emplace_back(job, level); }
    std::vector<std::pair<int, int>> shown;
};

// Jobs 3 and 4 at level 10 of 50, 200 of 400 experience.
class Jobs final : public EquipmentJobsPort {
public:
    std::optional<EquipmentJobRecord> findJob(int jobID) const override
    {
        // Job 9 of the first test ends here: the page then keeps the old panel and asks the
        // ability list for level 0.
        if (jobID != 3 && jobID != 4) {
            return std::nullopt;
        }
        EquipmentJobRecord record;
        record.job = jobID;
        record.name = "Job" + std::to_string(jobID);
        record.level = 10;
        record.levelCap = 50;
        record.experience = 200;
        record.nextExperience = 400;
        // Unsorted and with 101 twice on purpose: the panel is expected to sort the categories but
        // keep the duplicate, giving 101, 101, 201, 301.
        record.categories = {301, 101, 201, 101};
        return record;
    }
    std::shared_ptr<EquipmentJobAbilityList> createAbilityList(gui::ScrollArea* pArea, unsigned rows) override
    {
        this->rows = rows;
        // Replaced at each call, so pList belongs to the page created last; without an area there
        // is no list.
        pList = pArea ? std::make_shared<AbilityList>() : nullptr;
        return pList;
    }

    unsigned rows = 0;
    std::shared_ptr<AbilityList> pList;
};

class SelectJobPageTest : public selecttest::SelectPagesFixture {
protected:
    void SetUp() override
    {
        startPages();
        GmClProto::t_ObjectParamOne record;
        // The mask names exactly the four fields filled in below.
        record.ulMask = ObjectParam::kMask_Job | ObjectParam::kMask_Level | ObjectParam::kMask_Exp |
                        ObjectParam::kMask_NextExp;
        record.eJob = 3;
        record.ulLevel = 22;
        record.ulExp = 250;
        record.ulNextExp = 1000;
        OwnManager::getInstance()->setPlayerParam(record);
    }

    // The cast holds only while m_jobs is the registered port. A test that puts another port over
    // it, as the last one does, must not call this.
    Jobs& jobs() { return static_cast<Jobs&>(FeaturePorts::get<EquipmentJobsPort>()); }

    // As a member it is in place before SetUp runs and before a page can ask for the port.
    testkit::ScopedPort<EquipmentJobsPort> m_jobs{std::make_unique<Jobs>()};
};

// A missing label gives "(none)", so the comparison fails with a readable text instead of a null
// dereference.
std::string textOf(gui::Label* pLabel)
{
    return pLabel ? pLabel->getText() : "(none)";
}

TEST_F(SelectJobPageTest, TheOwnJobShowsLiveValuesOtherJobsTheDictionarys)
{
    const auto pSet = dataSet();
    const engine::RefPtr<SelectJobPage> pPage(
        SelectJobPage::create(m_pRoot.get(), engine::Size(720, 1280), pSet));
    ASSERT_TRUE(pPage);
    EXPECT_EQ(jobs().rows, SelectJobPage::kAbilityRows);
    struct Case {
        int job;
        const char* name;
        const char* level;
        const char* exp;
        const char* next;
        const char* remain;
        float bar;
    };
    // Job 3 uses the live record: 1000 - 250 leaves 750, and 250 / 1000 scales the bar to 0.25.
    // Job 4 uses the dictionary: 400 - 200 leaves 200, and the bar is 0.5. The level cap comes
    // from the dictionary for both.
    const Case cases[] = {{3, "Job3", "22", "250", "1000", "750", 0.25F},
                          {4, "Job4", "10", "200", "400", "200", 0.5F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        pSet->jobID = c.job;
        pPage->refresh();
        const JobMainPanel& panel = *pPage->getMainPanel();
        EXPECT_EQ(textOf(panel.getJobNameLabel()), c.name);
        EXPECT_EQ(textOf(panel.getLevelLabel()), c.level);
        EXPECT_EQ(textOf(panel.getLevelCapLabel()), "50");
        EXPECT_EQ(textOf(panel.getExpLabel()), c.exp);
        EXPECT_EQ(textOf(panel.getExpNextLabel()), c.next);
        EXPECT_EQ(textOf(panel.getGauge()->getRemainValue()), c.remain);
        EXPECT_FLOAT_EQ(panel.getGauge()->getBar()->getScaleX(), c.bar);
        EXPECT_THAT(panel.getCategories(), ElementsAre(101U, 101U, 201U, 301U));
    }
    // The ability list always takes the dictionary's level; an unknown job keeps the panel and shows level 0.
    pSet->jobID = 9;
    pPage->refresh();
    EXPECT_EQ(textOf(pPage->getMainPanel()->getJobNameLabel()), "Job4");
    // Exactly three entries, one per refresh: creating the page asks for nothing, and job 3 is
    // asked at 10, not at the live 22.
    EXPECT_THAT(jobs().pList->shown,
                ElementsAre(std::make_pair(3, 10), std::make_pair(4, 10), std::make_pair(9, 0)));
}

TEST_F(SelectJobPageTest, FlagNinetyTwoDisablesTheJobChangeAndTheDetailCallbackIsForwarded)
{
    struct Case {
        bool flag;
        bool enabled;
    };
    // The unlocked case has to run first, because the loop does not clear the flag again once it
    // is on.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.flag);
        if (c.flag) {
            OwnManager::getInstance()->locallyOnFlag(SelectJobPage::kJobChangeLockedFlag);
        }
        const engine::RefPtr<SelectJobPage> pPage(
            SelectJobPage::create(m_pRoot.get(), engine::Size(720, 1280), dataSet()));
        EXPECT_EQ(pPage->getChangeJobButton()->isEnabled(), c.enabled);
        EXPECT_EQ(pPage->getChangeJobButton()->isTouchEnabled(), c.enabled);
        int details = 0;
        pPage->setDetailCallback([&details] { ++details; });
        // Called on the list handed to the page just created, so a count of 1 shows that the page
        // passed the call on to its own callback.
        jobs().pList->abilityDetailCallBack();
        EXPECT_EQ(details, 1);
    }
}

TEST_F(SelectJobPageTest, WithoutTheJobsTheAbilityListShowsNothingAndNoJobIsKnown)
{
    // The port's base class stands in for the fake during this test. It knows no job but still
    // yields an ability list, so the page can be created and its panel stays at job -1.
    testkit::ScopedPort<EquipmentJobsPort> absent{std::make_unique<EquipmentJobsPort>()};
    const engine::RefPtr<SelectJobPage> pPage(
        SelectJobPage::create(m_pRoot.get(), engine::Size(720, 1280), dataSet()));
    ASSERT_TRUE(pPage);
    pPage->refresh();
    EXPECT_EQ(pPage->getMainPanel()->getJob(), -1);
    EXPECT_TRUE(pPage->getAbilityList());
}

} // namespace
} // namespace jqv
