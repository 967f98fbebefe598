/*
 * Drives the window that shows a given set of sixth senses with their levels, from the merging of
 * repeated ids to the closing. The pairs are merged first and then fill a container that belongs
 * to the window, whose own workbench builds the list from it. That list arrives some frames later,
 * so checks on the list or the empty image wait for it. Closing answers at the end of a pop-down,
 * and an opening during the pop-down cancels it.
 */
#include "../SixthSensePageFixture.h"

#include "sixth_sense/ItemSet.h"
#include "sixth_sense/List.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewLayout.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using jqv::sixth_sense::ConfirmItemWindowLayout;
using jqv::sixth_sense::ItemDetailWindowLayout;
using Pairs = ConfirmItemWindowLayout::Pairs;

// One row of the merge table; the name goes into the trace, so a failure tells which row it came
// from.
struct MergeCase {
    const char* name;
    Pairs given;
    Pairs merged;
};

class ConfirmItemWindowLayoutTest : public sixthsensepage::SixthSensePageFixture {
protected:
    // Each test calls this itself before open(), since the parts missing from the layout differ.
    // With an empty set the package stays empty and the fixture's layout is used; otherwise this
    // test's own layout is registered before the pages start.
    void start(const std::set<std::string>& missing = {})
    {
        resourcetest::StorageContents package;
        if (!missing.empty()) {
            m_ownLayouts.insert(ConfirmItemWindowLayout::kLayoutFile);
            package.file(ConfirmItemWindowLayout::kLayoutFile, sixthsensepage::confirmLayout(missing));
        }
        startPages(package);
        log().captureEverySeverity();
    }

    std::shared_ptr<ConfirmItemWindowLayout> open(Pairs pairs)
    {
        ConfirmItemWindowLayout::createOrOpen(
            {engine::Rect(0, 0, 720, 1104), std::move(pairs),
             [this](const ConfirmItemWindowLayout::Result& result) { m_results.push_back(result.code); }});
        frames(1);
        return jqv::gui::WindowManager::searchWindow<ConfirmItemWindowLayout>();
    }

    // Runs until the window's workbench has its list, with 300 as the limit, then two more frames
    // so that the window can show it. Running into the limit is not reported here; the checks that
    // follow would fail instead.
    void waitForList(const ConfirmItemWindowLayout& window)
    {
        harness().runUntil([&window] { return window.getWorkbench()->getList() != nullptr; }, 300);
        frames(2);
    }

    // Counts lines and not occurrences: a line that holds the text twice counts once. The lines
    // are taken into a local first, so both iterators belong to the same container.
    std::size_t linesWith(const std::string& text)
    {
        const auto lines = log().lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::int32_t> m_results;
};

TEST_F(ConfirmItemWindowLayoutTest, RepeatedSixthSensesAddTheirLevelsInSixtyFourBitsUpToTheCap)
{
    start();
    constexpr jqv::sixth_sense::Level kHuge = std::numeric_limits<jqv::sixth_sense::Level>::max();
    // The cap of 10 applies when levels are added: 6 + 6 = 12 becomes 10, while a lone 12 stays
    // 12. Ids keep the order of their first appearance, so 5 stays ahead of 9. In the wrap row, an
    // unsigned 32-bit sum of the largest level and 2 would be 1 and slip under the cap; the
    // expected 10 shows that the sum is wider.
    const std::vector<MergeCase> cases = {
        {"repeated id", {{5, 3}, {9, 1}, {5, 4}}, {{5, 7}, {9, 1}}},
        {"capped", {{5, 6}, {5, 6}}, {{5, 10}}},
        {"would wrap in 32 bits", {{5, kHuge}, {5, 2}}, {{5, 10}}},
        {"single levels above the cap stay", {{5, 12}}, {{5, 12}}},
        {"none", {}, {}},
    };
    for (const MergeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConfirmItemWindowLayout::merge(row.given), row.merged);
    }

    auto pSource = std::make_shared<jqv::ItemSrcOne>();
    pSource->sixthSenseCoinsWhenSold = {{5, 3}, {9, 1}};
    auto pOther = std::make_shared<jqv::ItemSrcOne>();
    pOther->sixthSenseCoinsWhenSold = {{5, 4}};
    // Building the parameter from items gathers the pairs of each item and merges them the same
    // way: id 5 gets 3 + 4 = 7, and id 9 keeps its 1.
    const ConfirmItemWindowLayout::Parameter fromItems(
        engine::Rect(), {std::make_shared<jqv::ItemOne>(pSource), std::make_shared<jqv::ItemOne>(pOther)},
        nullptr);
    EXPECT_EQ(fromItems.items, (Pairs{{5, 7}, {9, 1}}));
}

TEST_F(ConfirmItemWindowLayoutTest, TheWindowShowsEachSixthSenseOnceAtItsMergedLevel)
{
    start();
    const auto pWindow = open({{5, 3}, {9, 1}, {5, 4}});
    ASSERT_NE(pWindow, nullptr);
    const auto& sets = pWindow->getItemContainer()->getItemSets();
    // Three pairs went in, but the two of id 5 share one set.
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_EQ(pWindow->getItemContainer()->find(5)->getLevel(), 7U);
    EXPECT_EQ(pWindow->getItemContainer()->find(9)->getLevel(), 1U);
    // The player's own container is left alone.
    EXPECT_EQ(jqv::sixth_sense::getItemContainer().find(5), nullptr);
}

TEST_F(ConfirmItemWindowLayoutTest, StandsOnTheFrontHudsBottomOverATouchSwallowingBackdrop)
{
    start();
    const auto pWindow = open({});
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(static_cast<int>(pWindow->getAnchor().value()), 24);
    // 1104 is the lower edge of the content rectangle that open() passes.
    EXPECT_FLOAT_EQ(pWindow->getAnchorRect().bottom, 1104.0f);
    EXPECT_TRUE(pWindow->hasAttribute(0x10030));
    EXPECT_FALSE(pWindow->hasAttribute(0x1));
    jqv::gui::SolidColorRectangle* pBackdrop = pWindow->getFrame().getBackdrop();
    ASSERT_NE(pBackdrop, nullptr);
    // The backdrop has to accept touches itself, or they would go through to what lies beneath the
    // window.
    EXPECT_TRUE(pBackdrop->isTouchEnabled());
    // Whether the window is empty is known only once the list has come, so the image is not
    // checked before.
    waitForList(*pWindow);
    EXPECT_TRUE(pWindow->getEmptyImage()->isVisible());
}

TEST_F(ConfirmItemWindowLayoutTest, TheBackKeyClosesWithZeroAfterThePopDownAndTheMenuKeyDoesNot)
{
    start();
    const auto pWindow = open({{5, 3}});
    jqv::KeypadEventDispatcher::EventInfo menu{jqv::KeypadEventDispatcher::kKeyMenu};
    pWindow->onKeypadClicked(&menu);
    // Longer than the 15 frames in which the back key below gets its answer, so a menu key that
    // closed the window would be noticed.
    frames(20);
    EXPECT_TRUE(m_results.empty());

    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    // Five frames in, the pop-down is still running and nothing may have been answered; ten more
    // bring the single zero.
    frames(5);
    EXPECT_TRUE(m_results.empty());
    frames(10);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(pWindow->getParameter().items.empty());

    // Opened again during the pop-down, the same window comes back and stays up.
    const auto pAgain = open({{9, 2}});
    EXPECT_EQ(pAgain, pWindow);
    pAgain->onTapBack(nullptr, nullptr);
    // Three frames is surely within the pop-down, since even five brought no answer above.
    frames(3);
    EXPECT_EQ(open({{9, 2}}), pWindow);
    // Long enough for the cancelled pop-down to have ended. The count stays at the one answer of
    // the first closing, so the interrupted one never reported.
    frames(30);
    EXPECT_EQ(m_results.size(), 1U);
    EXPECT_EQ(pWindow->getItemContainer()->find(9)->getLevel(), 2U);
}

TEST_F(ConfirmItemWindowLayoutTest, ClosingThroughTheWindowManagerLeavesNoRepeatingCloseRequest)
{
    start();
    const auto pWindow = open({{5, 3}});
    // Removes the lines written while opening, so the count below covers the closing alone.
    log().clear();
    jqv::gui::WindowManager::closeWindow(pWindow);
    frames(30);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<ConfirmItemWindowLayout>(), nullptr);
    // One line comes from the call above. A window that kept asking to be closed on each frame
    // would add more during the 30 frames.
    EXPECT_EQ(linesWith("closeWindow<"), 1U);
}

TEST_F(ConfirmItemWindowLayoutTest, ADetailOpensOnlyForASixthSenseThePlayerOwns)
{
    start();
    // Only id 5 goes into the player's container; id 9 is shown in the window but not owned.
    jqv::sixth_sense::getItemContainer().touch(5, 2, 0, 0)->visit({});
    const auto pWindow = open({{5, 3}, {9, 1}});
    // The unowned id comes first on purpose: after 5 a detail would already be open, and the
    // search for 9 would find that one.
    for (jqv::sixth_sense::ID id : {9U, 5U}) {
        auto pView = jqv::cc_make_shared(jqv::sixth_sense::ListViewItemLayout::create());
        pView->refresh(sixthsenseview::entry(id, 3, sixthsenseview::shared(3, 4)));
        pWindow->onSelectItemDetail(engine::RefPtr<jqv::sixth_sense::ListViewItemLayout>(pView.get()));
        // The wait applies to id 9 as well, so that its missing detail is not just a detail still
        // waiting for its list.
        harness().runUntil([&pWindow] { return pWindow->getDetailList() != nullptr; }, 300);
        frames(2);
        const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
        if (id == 9U) {
            EXPECT_EQ(pDetail, nullptr);
            continue;
        }
        ASSERT_NE(pDetail, nullptr);
        EXPECT_EQ(pDetail->getParameter().item.getItemSet()->getId(), 5U);
        EXPECT_EQ(pDetail->getParameter().workbench, pWindow->getWorkbench());
        // The detail gets no callback, so closing it reports nothing back to this window.
        EXPECT_FALSE(pDetail->getParameter().callback);
    }
}

TEST_F(ConfirmItemWindowLayoutTest, ALayoutWithoutTheGridStillOpensAndShowsTheEmptyImage)
{
    start({"list_view"});
    const auto pWindow = open({});
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getListView(), nullptr);
    // The workbench builds its list even without a grid to show it, and the empty image follows
    // that list.
    waitForList(*pWindow);
    EXPECT_TRUE(pWindow->getEmptyImage()->isVisible());
    pWindow->onTapBack(nullptr, nullptr);
    frames(15);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{0}));
}

} // namespace
