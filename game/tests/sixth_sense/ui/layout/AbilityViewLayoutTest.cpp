/*
 * Checks the view that lists a sixth sense's abilities in rows beside an animated line. start()
 * loads a page with the ability group and binds an AbilityViewLayout to it; refresh() then takes
 * an entry and sets row colours, labels and level icons at once. The line's seek and the burst run
 * on over the following frames, so tests call frames() before they look at players or the burst.
 * The getLineMotion() values make the computed seek visible without reading the animation.
 */
#include "SixthSensePageFixture.h"

#include "sixth_sense/ui/layout/AbilityViewLayout.h"
#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/layout/LevelIcon.h"

#include "base/object/CCMakeShared.h"
#include "flash/player/FlashPlayer.h"
#include "gui/FlashAnimation.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using jqv::sixth_sense::AbilityViewLayout;
using jqv::sixth_sense::ListItem;
using sixthsenseview::entry;
using sixthsenseview::shared;

constexpr const char* kAbilityFile = "gui/sixth_sense/test_ability_view.lua";
// Taken off each computed seek target, so that the line stops just short of the exact position,
// its very end included.
constexpr float kMargin = 1.1920929e-7f;
// Length of the whole line in seconds. The three rows share it evenly, two thirds of a second
// each.
constexpr float kLineLength = 2.0f;

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kDisabled(100, 110, 120);

// Rows at levels 1, 5 and 10, the last being the highest level the tests use. The uneven gaps make
// a fraction within a row easy to tell apart.
std::vector<GmClProto::sixth_sense_ability_t> threeAbilities()
{
    return {sixthsensetest::ability(1, 1, 0.0f, "Spark"), sixthsensetest::ability(5, 1, 0.0f, "Flare"),
            sixthsensetest::ability(10, 1, 0.0f, "Nova")};
}

class AbilityViewLayoutTest : public sixthsensepage::SixthSensePageFixture {
protected:
    // Parts named in `missing` are left out of the ability group. The log is cleared after the
    // layout is built, so tests see just the messages of their own steps.
    void start(const std::set<std::string>& missing = {})
    {
        resourcetest::StorageContents package;
        package.file(kAbilityFile, equipmenttest::layout(equipmenttest::root(
                                       {sixthsensepage::abilityGroup(missing)}, 640, 480)));
        startPages(package);
        m_pView =
            jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(kAbilityFile));
        ASSERT_NE(m_pView, nullptr);
        m_pRoot->addChildComponent(m_pView.get());
        m_pWorkbench = makeWorkbench();
        m_pLayout = std::make_unique<AbilityViewLayout>(engine::RefPtr<jqv::gui::Group>(
            m_pView->findChildComponentByName<jqv::gui::Group>("group_ability")));
        log().captureEverySeverity();
        log().clear();
    }

    // The layout goes before the view whose components it uses. The view is null in a test that
    // builds its own page and does not call start().
    ~AbilityViewLayoutTest() override
    {
        m_pLayout = nullptr;
        if (m_pView) {
            m_pView->removeFromParent();
        }
    }

    std::shared_ptr<jqv::gui::Component> m_pView;
    std::shared_ptr<jqv::sixth_sense::Workbench> m_pWorkbench;
    std::unique_ptr<AbilityViewLayout> m_pLayout;
};

// Expected line for one level. The sum counts passed rows, with a fraction for the one in
// progress; an empty seekTo means that the line does not move, and seekDuration is then not
// compared.
struct LineCase {
    jqv::sixth_sense::Level level;
    float sum;
    std::optional<float> seekTo;
    float seekDuration;
    std::optional<std::size_t> burstGroup;
    bool complete;
    std::vector<bool> reached;
};

TEST_F(AbilityViewLayoutTest, TheLineFollowsTheLevelThroughTheRowsAndBurstsAtTheLastReachedRow)
{
    start();
    // Level 7 has passed the first row (1) and lies (7 - 5) / (10 - 5) = 0.4 into the second. The
    // sum 1.4 times 2 / 3 puts the line at about 0.933 s.
    const float seventh = 1.4f * kLineLength / 3.0f - kMargin;
    // At level 10 all three rows count in full, so the line runs to 2.0 s less the margin.
    const float capped = 3.0f * kLineLength / 3.0f - kMargin;
    const std::vector<LineCase> cases = {
        {0, 0.0f, std::nullopt, 0.0f, std::nullopt, false, {false, false, false}},
        {7, 1.4f, seventh, seventh * sixthsensepage::kNormalTimeScale, 1, false, {true, true, false}},
        // At the cap the seek lasts the complete animation's length less 1.5 s and nothing bursts.
        {10, 3.0f, capped, 2.0f - 1.5f, std::nullopt, true, {true, true, true}},
    };
    for (const LineCase& row : cases) {
        SCOPED_TRACE(row.level);
        m_pLayout->refresh(entry(8, row.level, shared(3, 4), threeAbilities()), *m_pWorkbench);
        // Held by reference on purpose: burstGroup is compared after the frames below have run,
        // when the burst has had time to be recorded.
        const AbilityViewLayout::LineMotion& motion = m_pLayout->getLineMotion();
        EXPECT_FLOAT_EQ(motion.sum, row.sum);
        ASSERT_EQ(motion.seekTo.has_value(), row.seekTo.has_value());
        if (row.seekTo) {
            EXPECT_FLOAT_EQ(*motion.seekTo, *row.seekTo);
            EXPECT_FLOAT_EQ(motion.seekDuration, row.seekDuration);
        }
        EXPECT_EQ(motion.complete, row.complete);
        EXPECT_EQ(m_pLayout->getCompleteAnimation()->isVisible(), row.complete);
        // A reached row is drawn in white without its level icon; an unreached one is greyed and
        // shows the level it needs. Level 7 reaches the rows of 1 and 5 but not that of 10.
        for (std::size_t index = 0; index < row.reached.size(); ++index) {
            const engine::Color3B expected = row.reached[index] ? kWhite : kDisabled;
            EXPECT_EQ(m_pLayout->getAbilityImages()[index]->getColor(), expected);
            EXPECT_EQ(m_pLayout->getBaseImages()[index]->getColor(), expected);
            EXPECT_EQ(m_pLayout->getLabels()[index]->getColor(), expected);
            EXPECT_EQ(m_pLayout->getLevelIcons()[index]->isVisible(), !row.reached[index]);
        }
        // Gives the seek time to finish, since the burst and the player's position are checked at
        // the end of the line's movement.
        frames(60);
        EXPECT_EQ(motion.burstGroup, row.burstGroup);
        EXPECT_EQ(m_pLayout->getEffectAnimation()->isVisible(), row.burstGroup.has_value());
        if (row.seekTo) {
            EXPECT_NEAR(m_pLayout->getLineAnimation()->getPlayer()->getSeekTime(), *row.seekTo, 1e-4f);
        }
    }
    // The last case hid this icon, yet it still holds the level of its row.
    EXPECT_EQ(m_pLayout->getLevelIcons()[2]->getLevel(), 10U);
}

TEST_F(AbilityViewLayoutTest, TheBurstTakesTheReachedIconGroupsPlaceAndUnreachedRowsShowTheirLevels)
{
    start();
    // At level 0 no row is reached, so all three icons show their levels and the item icon is
    // greyed as well.
    m_pLayout->refresh(entry(8, 0, shared(3, 4), threeAbilities()), *m_pWorkbench);
    std::vector<jqv::sixth_sense::Level> badges;
    for (const auto& pBadge : m_pLayout->getLevelIcons()) {
        badges.push_back(pBadge->getLevel());
    }
    EXPECT_EQ(badges, (std::vector<jqv::sixth_sense::Level>{1, 5, 10}));
    EXPECT_EQ(m_pLayout->getItemIcon()->getColor(), kDisabled);

    m_pLayout->refresh(entry(8, 7, shared(3, 4), threeAbilities()), *m_pWorkbench);
    EXPECT_EQ(m_pLayout->getItemIcon()->getColor(), kWhite);
    frames(60);
    // Level 7 last reached the row of level 5, which has index 1, so the burst has to sit on that
    // icon group.
    EXPECT_EQ(m_pLayout->getEffectAnimation()->getAnchorRect().left,
              m_pLayout->getIconGroups()[1]->getAnchorRect().left);
    EXPECT_EQ(m_pLayout->getLabels()[0]->getText(), "Spark");
}

TEST_F(AbilityViewLayoutTest, AbilitiesOfOneLevelShareARowAndJobAbilitiesListTheStatusFormats)
{
    start();
    // The two level 1 abilities share the first row, their names joined by a slash. The one of
    // level 4 gets the second row, where the statuses appear in place of its name.
    const std::vector<GmClProto::sixth_sense_ability_t> abilities = {
        sixthsensetest::ability(1, 1, 0.0f, "Spark"), sixthsensetest::ability(1, 1, 0.0f, "Ember"),
        sixthsensetest::ability(4, 20, 0.0f, "Job")};
    ListItem item = entry(8, 4, shared(3, 4), abilities);
    // Hit points, attack and a defence kind without a format.
    item.join(jqv::sixth_sense::makeSrcItem(sixthsensetest::source(
                  8, {{80, 3, 4, true}}, {{3, 12.0f}, {4, 30.0f}, {5, 5.0f}}, abilities)),
              item.getSharedData());
    m_pLayout->refresh(item, *m_pWorkbench);
    EXPECT_EQ(m_pLayout->getLabels()[0]->getText(), "Spark/Ember");
    EXPECT_EQ(m_pLayout->getLabels()[1]->getText(), "HP +12/30 atk");
    EXPECT_TRUE(log().contains("Not found ability status setting."));
    // Row 0 runs to the job row at 4 (1), the job row is the last and wraps (1).
    EXPECT_FLOAT_EQ(m_pLayout->getLineMotion().sum, 2.0f);
}

TEST_F(AbilityViewLayoutTest, ARowWithoutAHigherNextLevelCountsAsPassedAndNoIconGroupsMeansNoSeek)
{
    start({"group_ability_icon"});
    // The single row at level 3 has no next level to measure against, so at level 5 it counts as
    // one whole row. The sum is worked out even though the icon groups are left out; the seek and
    // the burst are what fall away.
    m_pLayout->refresh(entry(8, 5, shared(3, 4), {sixthsensetest::ability(3, 1, 0.0f, "Only")}),
                       *m_pWorkbench);
    EXPECT_FLOAT_EQ(m_pLayout->getLineMotion().sum, 1.0f);
    EXPECT_FALSE(m_pLayout->getLineMotion().seekTo.has_value());
    EXPECT_FALSE(m_pLayout->getLineMotion().burstGroup.has_value());
}

TEST_F(AbilityViewLayoutTest, ACompleteAnimationShorterThanOneAndAHalfSecondsSeeksAtOnce)
{
    // The test brings its own file for the complete animation, and the path is entered before
    // startPages so that it is known when the page is set up.
    m_ownLayouts.insert(sixthsensepage::kCompleteFlash);
    resourcetest::StorageContents package;
    package.file(sixthsensepage::kCompleteFlash, sixthsensepage::flashFile(30));
    package.file(kAbilityFile,
                 equipmenttest::layout(equipmenttest::root({sixthsensepage::abilityGroup()}, 640, 480)));
    startPages(package);
    auto pView =
        jqv::cc_make_shared(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(kAbilityFile));
    m_pRoot->addChildComponent(pView.get());
    // Declared after pView, so it is destroyed first, while the components it uses still exist.
    AbilityViewLayout layout(
        engine::RefPtr<jqv::gui::Group>(pView->findChildComponentByName<jqv::gui::Group>("group_ability")));
    layout.refresh(entry(8, 10, shared(3, 4), threeAbilities()), *makeWorkbench());
    // The seek time is the animation's length less 1.5 s. A shorter animation would make it
    // negative, so it is held at 0 and the line stands at its end within two frames.
    EXPECT_FLOAT_EQ(layout.getLineMotion().seekDuration, 0.0f);
    frames(2);
    EXPECT_NEAR(layout.getLineAnimation()->getPlayer()->getSeekTime(), 2.0f - kMargin, 1e-4f);
    pView->removeFromParent();
}

TEST_F(AbilityViewLayoutTest, WithoutAGroupTheViewAssertsAndDrawsNothing)
{
    start();
    // The missing group is logged by the constructor. A later refresh must still get through
    // without any parts to draw on.
    AbilityViewLayout layout{engine::RefPtr<jqv::gui::Group>()};
    EXPECT_TRUE(log().contains("Assert failed: group ability is null."));
    layout.refresh(entry(8, 7, shared(3, 4), threeAbilities()), *m_pWorkbench);
    EXPECT_EQ(layout.getItemIcon(), nullptr);
    EXPECT_TRUE(layout.getIconGroups().empty());
}

} // namespace
