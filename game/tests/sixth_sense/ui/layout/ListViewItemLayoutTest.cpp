/*
 * Checks how a list row presents a ListItem: its equip state decides the tint, the material layer,
 * the impossible mark and whether taps and holds are passed on. Each view gets two callbacks that
 * append a word to a shared list, so a test can compare which ones ran and in what order. The
 * entry() and shared() helpers build the data, and a view has to be refreshed with an entry before
 * its look or its touches are checked. Most tests call the touch handlers directly, while the last
 * sends a tap through the harness.
 */
#include "SixthSenseEntries.h"
#include "SixthSenseViewFixture.h"

#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::ListItem;
using jqv::sixth_sense::ListViewItemLayout;
using sixthsenseview::entry;
using sixthsenseview::shared;

// A row's colour is white when the entry can be equipped and kDisabled otherwise.
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kDisabled(100, 110, 120);

// One entry and its expected look. The level goes into the entry, while rarity and element go into
// the shared data it is compared with; an empty impossibleMark means that no mark is shown.
struct LookCase {
    const char* what;
    jqv::sixth_sense::Level level;
    jqv::sixth_sense::Rarity rarity;
    jqv::sixth_sense::Element element;
    int state;
    const char* impossibleMark;
    bool material;
    bool tinted;
    bool chooses;
};

class ListViewItemLayoutTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    void SetUp() override
    {
        startViews();
        // Lets the log checks find the selection messages whatever their severity.
        log().captureEverySeverity();
    }

    // The callbacks capture the fixture and write to m_calls, so a test that reuses the list
    // clears it between cases.
    std::shared_ptr<ListViewItemLayout> makeView()
    {
        auto pView = jqv::cc_make_shared(ListViewItemLayout::create());
        pView->setSelectCallback(
            [this](const engine::RefPtr<ListViewItemLayout>&) { m_calls.push_back("select"); });
        pView->setSelectDetailCallback(
            [this](const engine::RefPtr<ListViewItemLayout>&) { m_calls.push_back("detail"); });
        m_pRoot->addChildComponent(pView.get());
        return pView;
    }

    std::vector<std::string> m_calls;
};

TEST_F(ListViewItemLayoutTest, EachEquipStateHasItsLookAndOnlyOwnedEntriesTakeTapsAndHolds)
{
    // The first case is the match, with level 3, rarity 3 and element 4. The others change one
    // value each: level 0 makes the entry not owned, and another rarity or element makes it unfit
    // but still selectable.
    const LookCase cases[] = {
        {"equipable", 3, 3, 4, ListItem::kEquipable, "", false, false, true},
        {"not owned", 0, 3, 4, ListItem::kNotOwned, "", true, true, false},
        {"other rarity", 3, 5, 4, ListItem::kOtherRarity, sixthsenseview::kRarityImpossible, true, true,
         true},
        {"other element", 3, 3, 6, ListItem::kOtherElement, sixthsenseview::kElementImpossible, true, true,
         true},
        {"other rarity without its mark", 3, 4, 4, ListItem::kOtherRarity, "", true, true, true},
    };
    for (const LookCase& test : cases) {
        const auto pView = makeView();
        const ListItem item = entry(5, test.level, shared(test.rarity, test.element));
        // Confirms that the built entry really has the intended state; otherwise the look would be
        // checked against the wrong case.
        ASSERT_EQ(item.equipable(), test.state) << test.what;
        pView->refresh(item);
        const jqv::sixth_sense::ItemIcon& icon = *pView->getItemIcon();
        // An entry that is not owned still has an enabled icon; the tint and the material layer
        // set it apart.
        EXPECT_TRUE(icon.isEnabled()) << test.what;
        EXPECT_EQ(icon.getImpossibleMark()->isVisible(), *test.impossibleMark != '\0') << test.what;
        EXPECT_EQ(icon.getImpossibleMark()->getResourcePath(), test.impossibleMark) << test.what;
        const jqv::gui::Image* pLayer = icon.getEquipmentIcon()->getElementBackground();
        ASSERT_NE(pLayer, nullptr);
        // Compares in both directions: the material must be there when expected and absent for the
        // equipable entry.
        EXPECT_EQ(pLayer->getResourcePath() == "gui/sixth_sense/material/000_000_00009.png", test.material)
            << test.what;
        EXPECT_EQ(pView->getColor(), test.tinted ? kDisabled : kWhite) << test.what;
        EXPECT_EQ(pView->getOpacity(), 255) << test.what;
        EXPECT_EQ(icon.getCoin()->getResourcePath(), "") << test.what;

        m_calls.clear();
        pView->onClicked(nullptr, nullptr);
        pView->onHold(nullptr, nullptr);
        // Compares the whole list, so it also catches a callback that runs twice or in the wrong
        // order. The entry that is not owned must produce no call at all.
        EXPECT_EQ(m_calls,
                  test.chooses ? std::vector<std::string>({"select", "detail"}) : std::vector<std::string>())
            << test.what;
        pView->removeFromParent();
    }
    EXPECT_TRUE(log().contains("Select sixth sense. id: 000_000_00005, name: Sense 5"));
    EXPECT_TRUE(log().contains("Select sixth sense detail. id: 000_000_00005, name: Sense 5"));
}

TEST_F(ListViewItemLayoutTest, AnEntryWithoutItsItemIsDisabledTintedAndIgnoresTouches)
{
    const auto pView = makeView();
    ListItem item = entry(5, 3, shared(3, 4));
    // Built from the item set alone, so this entry has no item behind it, unlike one of level 0,
    // whose icon stays enabled.
    ListItem orphan(item.getItemSet());
    pView->refresh(orphan);
    EXPECT_FALSE(pView->getItemIcon()->isEnabled());
    EXPECT_FALSE(pView->getItemIcon()->getSelectedMark()->isVisible());
    EXPECT_EQ(pView->getColor(), kDisabled);
    pView->onClicked(nullptr, nullptr);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(ListViewItemLayoutTest, TheSelectedEntryIsMarked)
{
    const auto pView = makeView();
    auto pShared = shared(3, 4);
    // Both entries below use this shared data, so only the one with id 5 counts as selected.
    // Refreshing the same view with entry 6 must also clear the mark left by entry 5.
    pShared->selectedId = 5;
    pView->refresh(entry(5, 3, pShared));
    EXPECT_TRUE(pView->getItemIcon()->getSelectedMark()->isVisible());
    pView->refresh(entry(6, 3, pShared));
    EXPECT_FALSE(pView->getItemIcon()->getSelectedMark()->isVisible());
}

TEST_F(ListViewItemLayoutTest, ATapOnTheButtonReachesTheSelectCallback)
{
    const auto pView = makeView();
    pView->refresh(entry(5, 3, shared(3, 4)));
    pView->setPosition(100.0f, 100.0f);
    harness().step();
    // The tap lands 50 to the right of and 50 above the view's position, and takes the button's
    // own path instead of calling onClicked(). A short tap must report a selection without the
    // detail call.
    harness().tap(engine::Vec2(150.0f, 150.0f));
    EXPECT_EQ(m_calls, std::vector<std::string>({"select"}));
    EXPECT_TRUE(pView->getTouchButton()->isEnabledContentSize());
}

} // namespace
