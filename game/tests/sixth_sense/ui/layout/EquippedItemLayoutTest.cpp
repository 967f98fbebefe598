/*
 * Checks the panel that shows the equipped sixth sense with its item icon, skill line, level meter
 * and one element icon per held item. SetUp builds a layout, a model with hand bonuses and a
 * workbench, then puts the panel on the scene. Most tests go through show(), which hands over the
 * workbench, an entry and a hand and then redraws. Others let the workbench's change flags reach
 * the panel, which it follows while it is on the scene. Element icons appear some frames after a
 * redraw, so they are waited for.
 */
#include "SixthSenseEntries.h"
#include "SixthSenseViewFixture.h"

#include "sixth_sense/GroupList.h"
#include "sixth_sense/HandBonusTable.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SrcCache.h"
#include "sixth_sense/Workbench.h"
#include "sixth_sense/ui/layout/EquippedItemLayout.h"
#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/layout/LevelIcon.h"

#include "base/object/CCMakeShared.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/TiledImage.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::EquippedItemLayout;
using jqv::sixth_sense::HandBonus;
using jqv::sixth_sense::Workbench;
using sixthsenseview::entry;
using sixthsenseview::shared;

// Size of the meter at the maximum level. The width stays the same while the height follows the
// level.
constexpr int kMeterWidth = 12;
constexpr int kMeterHeight = 80;

// The panel's layout with three element icons; `missing` names a part left out.
std::string panelLayout(const std::string& missing = "")
{
    using namespace equipmenttest;
    std::vector<std::string> parts;
    // The two top-level parts are kept by name so that either can be left out. Dropping
    // "interface" takes everything inside it along: the backgrounds, the label, the icon frame,
    // the meter and the element icons.
    const std::vector<std::pair<std::string, std::string>> named = {
        {"sealed_background", image("sealed_background", sixthsenseview::kIconBase)},
        {"interface",
         group("interface",
               {image("normal_background", sixthsenseview::kIconBackground),
                image("available_skill_background", sixthsenseview::kSelected), label("label"),
                group("icon_frame", {}, ", isEnabledContentSize = true, contentSize = {100, 100}"),
                "{ guiType = gui.kGUI_TiledImage, name = \"meter\", resource = \"" +
                    std::string(sixthsenseview::kElementZero) +
                    "\", isEnabledContentSize = true, contentSize = {" + std::to_string(kMeterWidth) + ", " +
                    std::to_string(kMeterHeight) + "} }",
                image("element_icon_0"), image("element_icon_1"), image("element_icon_2")})},
    };
    for (const auto& [name, part] : named) {
        // The default empty name equals neither part, so both are kept.
        if (name != missing) {
            parts.push_back(part);
        }
    }
    return layout(root(parts, 300, 160));
}

// Three sixth-sense abilities: distributable skills from level 1, one more from level 2.
std::vector<GmClProto::sixth_sense_ability_t> skillAbilities()
{
    // Both abilities start at or below level 3, the level of the entries they are used with, so
    // both are in force there.
    return {sixthsensetest::ability(1, 22, 0.0f), sixthsensetest::ability(2, 13, 1.0f)};
}

class EquippedItemLayoutTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    void SetUp() override
    {
        // The views and their settings are started first, then the model, then the workbench made
        // from the model's parts, and last the panel. Each step uses what the one before it set
        // up.
        resourcetest::StorageContents package;
        package.file(EquippedItemLayout::kLayoutFile, panelLayout());
        startViews(package);
        jqv::sixth_sense::initialize();
        // Pairs of hand and bonus. Hand 3 is left out so that a gap between two entries can be
        // tested, and hand 1 has an entry whose bonus is 0, which is not the same as having none.
        for (const auto& [hand, count] : std::vector<std::pair<unsigned, unsigned>>{{1, 0}, {2, 2}, {4, 3}}) {
            jqv::sixth_sense::getHandBonusTable().add(HandBonus(hand, count));
        }
        m_pWorkbench = Workbench::create(
            nullptr, 0, jqv::sixth_sense::EquippedRegion::Default, jqv::sixth_sense::getSharedItemContainer(),
            jqv::sixth_sense::getSharedSrcCache(), jqv::sixth_sense::getSharedGroupList(),
            jqv::sixth_sense::getSharedHandBonusTable(), "");
        // Without a connection the list comes, empty, a few frames later.
        ASSERT_TRUE(harness().runUntil([this] { return m_pWorkbench->getList() != nullptr; }, 100));
        m_pPanel = jqv::cc_make_shared(EquippedItemLayout::create());
        m_pRoot->addChildComponent(m_pPanel.get());
    }

    // The panel leaves the scene and is released first, then the workbench, and the model they
    // read is ended last.
    ~EquippedItemLayoutTest() override
    {
        m_pPanel->removeFromParent();
        m_pPanel = nullptr;
        m_pWorkbench = nullptr;
        jqv::sixth_sense::terminate();
    }

    // The panel following the workbench, showing the entry with the hand.
    void show(const jqv::sixth_sense::ListItem& item, jqv::sixth_sense::Hand hand)
    {
        m_pPanel->setWorkbench(m_pWorkbench);
        m_pPanel->updateListItem(item);
        m_pPanel->updateHand(hand);
        // The calls above just hand over new values; refresh() does one redraw for all of them,
        // which the test of the missing item confirms by counting log lines.
        m_pPanel->refresh();
    }

    // Off the scene the panel keeps its hand through the workbench's change; back on it, it takes the
    // workbench's hand at the next one.
    void expectFollowsOnlyBackOnTheScene(jqv::sixth_sense::Hand offSceneHand)
    {
        // The flag reaches listeners in a later frame, hence the steps before the hand is
        // compared.
        m_pWorkbench->updateFlags(jqv::sixth_sense::WorkbenchFlags::InventoryChanged);
        harness().step(2);
        EXPECT_EQ(m_pPanel->getHand(), offSceneHand);
        m_pRoot->addChildComponent(m_pPanel.get());
        m_pWorkbench->updateFlags(jqv::sixth_sense::WorkbenchFlags::InventoryChanged);
        harness().step(2);
        EXPECT_EQ(m_pPanel->getHand(), m_pWorkbench->getHand());
    }

    int shownElementIcons() const
    {
        int shown = 0;
        for (const auto& pIcon : m_pPanel->getElementIcons()) {
            shown += pIcon->isVisible() ? 1 : 0;
        }
        return shown;
    }

    // Waits until at least this many icons show, then runs ten more rounds so that an icon too
    // many would have time to appear. It reports no failure itself; the callers compare the exact
    // number afterwards.
    void waitForElementIcons(int count)
    {
        harness().runUntil([this, count] { return shownElementIcons() >= count; }, 300);
        harness().runUntil([] { return false; }, 10);
    }

    std::shared_ptr<Workbench> m_pWorkbench;
    std::shared_ptr<EquippedItemLayout> m_pPanel;
};

TEST_F(EquippedItemLayoutTest, WithoutAWorkbenchOrWithItsFlagClearOnlyTheSealedBackgroundShows)
{
    // The state before any workbench is given: the sealed background stands alone, although the
    // hidden interface with its three element icons has already been built.
    EXPECT_TRUE(m_pPanel->getSealedBackground()->isVisible());
    EXPECT_FALSE(m_pPanel->getInterface()->isVisible());
    EXPECT_EQ(m_pPanel->getContentSize(), engine::Size(300, 160));
    EXPECT_EQ(m_pPanel->getElementIcons().size(), 3U);
    EXPECT_FALSE(m_pPanel->getItemIcon()->getBackground()->isVisible());

    // With the flag clear, handing over a workbench changes nothing to see. The same workbench
    // opens the interface once the flag is set, so exactly one of the two parts shows.
    m_pWorkbench->setReleased(false);
    m_pPanel->setWorkbench(m_pWorkbench);
    m_pPanel->refresh();
    EXPECT_TRUE(m_pPanel->getSealedBackground()->isVisible());
    EXPECT_FALSE(m_pPanel->getInterface()->isVisible());

    m_pWorkbench->setReleased(true);
    m_pPanel->setWorkbench(m_pWorkbench);
    m_pPanel->refresh();
    EXPECT_FALSE(m_pPanel->getSealedBackground()->isVisible());
    EXPECT_TRUE(m_pPanel->getInterface()->isVisible());
}

TEST_F(EquippedItemLayoutTest, NoEquippedSixthSenseShowsAnEmptyPanelWithTheHandsIconsOfElementZero)
{
    // A default ListItem stands for nothing equipped. The two held items still get their icons,
    // drawn with the picture of element 0 because there is no item to take an element from.
    show(jqv::sixth_sense::ListItem(), 2);
    EXPECT_FALSE(m_pPanel->getItemIcon()->isEnabled());
    EXPECT_FALSE(m_pPanel->getLabel()->isVisible());
    EXPECT_EQ(m_pPanel->getMeter()->getContentSize().height, 0.0f);
    EXPECT_TRUE(m_pPanel->getNormalBackground()->isVisible());
    EXPECT_FALSE(m_pPanel->getAvailableSkillBackground()->isVisible());
    waitForElementIcons(2);
    EXPECT_EQ(shownElementIcons(), 2);
    EXPECT_EQ(m_pPanel->getElementIcons()[0]->getResourcePath(), sixthsenseview::kElementZero);
}

TEST_F(EquippedItemLayoutTest, AnEquippedSetWhoseItemIsMissingIsLoggedAtEveryRedrawAndShownAsNoItem)
{
    // The shared data asks for rarity 7 and element 8, for which the set has no item. The log line
    // names both, so the test can search for it.
    const jqv::sixth_sense::ListItem item = entry(5, 3, shared(7, 8));
    item.getItemSet()->visit({});
    show(item, 1);
    m_pPanel->updateHand(2);
    m_pPanel->refresh();
    // Adds one for each matching line. show() draws once and the new hand causes a second redraw,
    // so two lines are expected.
    int lines = 0;
    for (const std::string& line : log().lines()) {
        lines +=
            line.find("Not found item. SixthSense ID:5, ItemRarity:7, ItemElement:8") != std::string::npos;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_FALSE(m_pPanel->getItemIcon()->isEnabled());
}

// Expected panel for one hand. The text is compared only when the label is to be visible.
struct HandCase {
    jqv::sixth_sense::Hand hand;
    bool label;
    const char* text;
    bool distributable;
    int elementIcons;
};

TEST_F(EquippedItemLayoutTest, TheHandPicksTheSkillLineTheBackgroundAndTheElementIcons)
{
    // All cases use the same shared data, so the differences between them come from the hand
    // alone.
    auto pShared = shared(3, 4);
    pShared->availableSkillCount = 2;
    // Hands 2 and 4 both show 3 although their table entries hold 2 and 3, so the number is not
    // simply the hand's bonus. Hand 1 has an entry of 0 and shows the line with 0 and the normal
    // background; hands 0, 3 and 9 have no entry and show no line.
    const HandCase cases[] = {
        {0, false, "", false, 0},
        {1, true, "Flame (0/4)", false, 1},
        {2, true, "Flame (3/4)", true, 2},
        // A hand between two entries has none.
        {3, false, "", false, 3},
        {4, true, "Flame (3/4)", true, 3},
        // More held items than icons show every icon.
        {9, false, "", false, 3},
    };
    for (const HandCase& test : cases) {
        show(entry(5, 3, pShared, skillAbilities()), test.hand);
        EXPECT_TRUE(m_pPanel->getItemIcon()->isEnabled()) << test.hand;
        EXPECT_EQ(m_pPanel->getLabel()->isVisible(), test.label) << test.hand;
        if (test.label) {
            EXPECT_EQ(m_pPanel->getLabel()->getText(), test.text) << test.hand;
        }
        EXPECT_EQ(m_pPanel->getAvailableSkillBackground()->isVisible(), test.distributable) << test.hand;
        EXPECT_EQ(m_pPanel->getNormalBackground()->isVisible(), !test.distributable) << test.hand;
        waitForElementIcons(test.elementIcons);
        EXPECT_EQ(shownElementIcons(), test.elementIcons) << test.hand;
        // With hand 0 no icon is shown, so there is no picture to compare.
        if (test.elementIcons > 0) {
            EXPECT_EQ(m_pPanel->getElementIcons()[0]->getResourcePath(), sixthsenseview::kElementFire);
        }
    }
}

TEST_F(EquippedItemLayoutTest, BeforeTheSkillsAreReleasedTheLineSaysSo)
{
    // The entry is given no abilities, so at level 3 no skill is open. The label stays visible
    // with the locked text in place of a count.
    show(entry(5, 3, shared(3, 4)), 2);
    EXPECT_EQ(m_pPanel->getLabel()->getText(), "Locked");
    EXPECT_EQ(m_pPanel->getItemIcon()->getLevelIcon()->getLevel(), 3U);
    EXPECT_EQ(m_pPanel->getItemIcon()->getEquipmentIcon()->getInfo().getIconID(), 1002003);
}

TEST_F(EquippedItemLayoutTest, TheMeterGrowsWithTheLevelUpToTheLayoutsSize)
{
    // The height is the share of the maximum level 10: level 5 gives 80 * 5 / 10 = 40, and level
    // 10 fills all 80.
    const std::pair<jqv::sixth_sense::Level, float> cases[] = {
        {0, 0.0f}, {5, kMeterHeight / 2.0f}, {10, kMeterHeight}};
    for (const auto& [level, height] : cases) {
        show(entry(5, level, shared(3, 4)), 1);
        EXPECT_EQ(m_pPanel->getMeter()->getContentSize(), engine::Size(kMeterWidth, height)) << level;
    }
}

TEST_F(EquippedItemLayoutTest, ACompletionOfAnEarlierRedrawShowsNoIconBeyondTheCurrentHand)
{
    // Starts the icons for three held items and cuts the hand to one before they are done. A
    // completion that arrives late has to respect the hand of the moment, or the second and third
    // icon would show.
    show(jqv::sixth_sense::ListItem(), 3);
    m_pPanel->updateHand(1);
    m_pPanel->refresh();
    waitForElementIcons(1);
    // Runs on for a while after the first icon is there, so that late completions of the earlier
    // redraw can arrive before the count.
    harness().runUntil([] { return false; }, 20);
    EXPECT_EQ(shownElementIcons(), 1);
    EXPECT_TRUE(m_pPanel->getElementIcons()[0]->isVisible());
}

TEST_F(EquippedItemLayoutTest, RefreshWithoutAChangeRedrawsNothing)
{
    // The missing item serves as a probe: each redraw writes a log line about it, so a log that
    // stays silent after clear() means that nothing was drawn.
    const jqv::sixth_sense::ListItem item = entry(5, 3, shared(7, 8));
    item.getItemSet()->visit({});
    show(item, 1);
    log().clear();
    m_pPanel->refresh();
    m_pPanel->refresh();
    EXPECT_FALSE(log().contains("Not found item."));
    // Setting the hand it already has does not count as a change, so the refresh after it stays
    // idle too.
    m_pPanel->updateHand(1);
    m_pPanel->refresh();
    EXPECT_FALSE(log().contains("Not found item."));
}

TEST_F(EquippedItemLayoutTest, OnlyTheListAndInventoryFlagsTakeTheHandAndTheListPicksTheEquippedEntry)
{
    show(entry(5, 3, shared(3, 4)), 3);
    ASSERT_TRUE(m_pPanel->getItemIcon()->isEnabled());
    // Called directly with chosen flags, so no frames are needed and nothing else is mixed in.
    // This flag makes the panel look up the equipped entry again but leaves its hand at 3.
    m_pPanel->onUpdateWorkbench(*m_pWorkbench, {jqv::sixth_sense::WorkbenchFlags::EquippedChanged});
    EXPECT_EQ(m_pPanel->getHand(), 3U);
    // The workbench's list has no entry of the equipped id: the panel shows no item.
    EXPECT_FALSE(m_pPanel->getItemIcon()->isEnabled());
    // The inventory flag does take the hand, so the 3 set by the test is replaced by the
    // workbench's own value.
    m_pPanel->onUpdateWorkbench(*m_pWorkbench, {jqv::sixth_sense::WorkbenchFlags::InventoryChanged});
    EXPECT_EQ(m_pPanel->getHand(), m_pWorkbench->getHand());
}

TEST_F(EquippedItemLayoutTest, OffTheSceneThePanelHearsNoChangesAndBackOnItDoesAgain)
{
    m_pPanel->setWorkbench(m_pWorkbench);
    // A hand that the test sets itself, so that a change from the workbench can be told apart from
    // none.
    m_pPanel->updateHand(3);
    m_pPanel->removeFromParent();
    expectFollowsOnlyBackOnTheScene(3);
}

TEST_F(EquippedItemLayoutTest, AWorkbenchGivenOffTheSceneIsFollowedOnlyOnceThePanelIsBackOnIt)
{
    // The reverse order of the test above: the panel is already off the scene when it gets the
    // workbench, so the following has to begin when the panel is added.
    m_pPanel->removeFromParent();
    m_pPanel->setWorkbench(m_pWorkbench);
    m_pPanel->updateHand(3);
    expectFollowsOnlyBackOnTheScene(3);
}

TEST_F(EquippedItemLayoutTest, AMaximumLevelOfZeroLeavesTheMeterEmpty)
{
    // The replaced text, quotes included, is 15 characters long. With a maximum of 0 the share of
    // the level cannot be worked out by division, and the meter has to stay at height 0 for an
    // entry of level 3.
    std::string settings = sixthsenseview::settingsJson();
    settings.replace(settings.find("\"max_level\": 10"), 15, "\"max_level\": 0");
    resourcetest::StorageContents package;
    package.file(EquippedItemLayout::kLayoutFile, panelLayout());
    // Starts the views a second time with the changed settings. The workbench from SetUp is used
    // again, but the panel is made anew so that it is built under these settings.
    startViews(package, settings);
    const auto pPanel = jqv::cc_make_shared(EquippedItemLayout::create());
    pPanel->setWorkbench(m_pWorkbench);
    pPanel->updateListItem(entry(5, 3, shared(3, 4)));
    pPanel->refresh();
    EXPECT_EQ(pPanel->getMeter()->getContentSize(), engine::Size(kMeterWidth, 0));
}

TEST_F(EquippedItemLayoutTest, ALayoutWithoutAPartLeavesThatPartOut)
{
    for (const char* pPart : {"sealed_background", "interface"}) {
        // Puts a layout text without one part under the panel's own file name, so that the
        // create() below builds from it.
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(EquippedItemLayout::kLayoutFile,
                                                                     panelLayout(pPart));
        const auto pPanel = jqv::cc_make_shared(EquippedItemLayout::create());
        ASSERT_TRUE(pPanel) << pPart;
        // Goes through a full redraw with an item and a hand, because each use of the absent part
        // must be skipped as well and not just its lookup.
        pPanel->setWorkbench(m_pWorkbench);
        pPanel->updateListItem(entry(5, 3, shared(3, 4)));
        pPanel->updateHand(2);
        pPanel->refresh();
        EXPECT_EQ(pPanel->getSealedBackground() == nullptr, std::string(pPart) == "sealed_background");
        // The meter lies inside the interface, so it is null exactly when that part is left out.
        EXPECT_EQ(pPanel->getMeter() == nullptr, std::string(pPart) == "interface");
    }
}

} // namespace
