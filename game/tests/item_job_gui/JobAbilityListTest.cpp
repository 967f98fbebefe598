/*
 * Checks the list of ability rows that lives in a scroll area: its order and colours by level, its
 * row count and its detail buttons. The list keeps its rows and reuses them: more abilities add
 * rows, and surplus rows are hidden. Explicit resizing also takes rows out of the area. When the
 * row layout is incomplete the list still exists but holds empty entries, which the set-up call
 * has to cope with.
 */
#include "item_job_gui/JobAbilityList.h"

#include "JobScreensFixture.h"

#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "sprite/color/JQVColor.h"

#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

engine::Color4B colorOf(const gui::LabelTTF* pLabel)
{
    return pLabel->getTextLabel()->getTextColor();
}

class JobAbilityListTest : public jobtest::JobScreensFixture {
protected:
    void SetUp() override { startJobs(); }

    // Keeps the area in the fixture as well, so a test can count the rows the list has put into
    // it.
    std::shared_ptr<JobAbilityList> create(unsigned rows)
    {
        m_pArea = cc_make_shared(gui::ScrollArea::create());
        m_pRoot->addChildComponent(m_pArea.get());
        return JobAbilityList::create(m_pArea, rows);
    }

    std::shared_ptr<gui::ScrollArea> m_pArea;
};

TEST_F(JobAbilityListTest, RowsBelowTheJobLevelAreNormalAndTheRestGray)
{
    // Two rows are made for three abilities, so setting them up has to add a third.
    const auto pList = create(2);
    ASSERT_TRUE(pList);
    // The levels come unsorted and the job's level is 10. The rows sort to 5, 10 and 20, and level
    // 10 itself still counts as reached.
    pList->setupDisplayAbilities(jobtest::abilities(4, {20, 5, 10}), 10);
    pList->refresh();
    ASSERT_EQ(pList->getRecords().size(), 3U);
    const engine::Color4B normal(JQVColor::getColor("text_normal"), 255);
    const engine::Color4B gray(JQVColor::getColor("gray"), 255);
    // If both names gave the same colour, the row checks below would pass without proving
    // anything.
    ASSERT_NE(normal, gray);
    const struct {
        const char* name;
        const char* level;
        engine::Color4B color;
    } rows[] = {{"Ability5", "5", normal}, {"Ability10", "10", normal}, {"Ability20", "20", gray}};
    for (std::size_t at = 0; at < 3; ++at) {
        SCOPED_TRACE(at);
        const JobAbilityList::Record& record = *pList->getRecords()[at];
        EXPECT_TRUE(record.getRoot()->isVisible());
        EXPECT_EQ(record.getNameLabel()->getText(), rows[at].name);
        EXPECT_EQ(record.getTypeNameLabel()->getText(), "Type");
        EXPECT_EQ(record.getLevelLabel()->getText(), rows[at].level);
        for (const gui::LabelTTF* pLabel :
             {record.getTypeNameLabel(), record.getNameLabel(), record.getLevelLabel()}) {
            EXPECT_EQ(colorOf(pLabel), rows[at].color);
        }
    }
}

TEST_F(JobAbilityListTest, FewerAbilitiesHideTheSurplusRowsAndNoListHidesAll)
{
    const auto pList = create(4);
    pList->setupDisplayAbilities(jobtest::abilities(4, {1, 2}), 10);
    const auto& records = pList->getRecords();
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ((std::vector<bool>{records[0]->getRoot()->isVisible(), records[1]->getRoot()->isVisible(),
                                 records[2]->getRoot()->isVisible(), records[3]->getRoot()->isVisible()}),
              (std::vector<bool>{true, true, false, false}));
    // A null list is accepted and hides the rows without removing them.
    pList->setupDisplayAbilities(nullptr, 10);
    for (const auto& pRecord : records) {
        EXPECT_FALSE(pRecord->getRoot()->isVisible());
    }
}

TEST_F(JobAbilityListTest, ADetailButtonReleaseCallsTheCallbackWhenSet)
{
    const auto pList = create(2);
    gui::Button* pButton = pList->getRecords()[1]->getDetailButton();
    // No callback is set yet, so this release must pass without effect. Of the two events after it
    // only the release counts, which makes one call.
    pButton->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    int calls = 0;
    pList->setDetailCallback([&calls](gui::Component*, gui::EventArgs*) { ++calls; });
    pButton->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    pButton->notifyEventHandlers(gui::kEvent_TouchDown, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(JobAbilityListTest, RowsLeaveTheAreaWithTheList)
{
    auto pList = create(3);
    EXPECT_EQ(m_pArea->getChildComponents()->size(), 3U);
    // Shrinking takes the surplus rows out of the area too, unlike setting up fewer abilities,
    // which only hides them.
    pList->resizeRecord(1);
    EXPECT_EQ(m_pArea->getChildComponents()->size(), 1U);
    EXPECT_FALSE(JobAbilityList::create(nullptr, 3));
}

class JobAbilityListRowTest : public jobtest::JobScreensFixture,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(JobAbilityListRowTest, ARowLayoutMissingAPartMakesNoRow)
{
    startJobs({{"gui/job/job_ability_row.lua", jobtest::abilityRowLayout(jobtest::Layout(GetParam()))}});
    auto pArea = cc_make_shared(gui::ScrollArea::create());
    EXPECT_FALSE(JobAbilityList::Record::create(pArea));
    const auto pList = JobAbilityList::create(pArea, 2);
    ASSERT_TRUE(pList);
    // The list is made with its two places, but both are empty, because no row could be built.
    EXPECT_EQ(pList->getRecords(), (std::vector<std::shared_ptr<JobAbilityList::Record>>(2)));
    // Passes if it returns: the empty entries have to be skipped and not used.
    pList->setupDisplayAbilities(jobtest::abilities(4, {1}), 10);
}

INSTANTIATE_TEST_SUITE_P(RequiredParts, JobAbilityListRowTest,
                         ::testing::Values("TypenameValue", "NameValue", "LevelValue", "AbilityDetail"));

} // namespace
} // namespace jqv
