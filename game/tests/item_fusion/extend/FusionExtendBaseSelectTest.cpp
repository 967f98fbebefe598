/*
 * Opens the window in which the player picks the item to extend, and follows it to the material
 * window and back. The tests own the set from everyKind() and then call open(). Lists are compared
 * as UIDs in row order, so the expected values fix the sorting as well as the choice of items. The
 * base window hides while the materials show, and closing it takes the material window with it.
 */
#include "item_fusion/extend/FusionExtendBaseSelect.h"

#include "ExtendFixture.h"

#include "gui/Component.h"
#include "item/ShallowItemInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jqv {
namespace {

using extendtest::everyKind;
using extendtest::rows;
using Uids = std::vector<uidItemUID>;

const engine::Rect kRect(0.0F, 0.0F, 720.0F, 1104.0F);

class FusionExtendBaseSelectTest : public extendtest::ExtendFixture {
protected:
    // The pointer stays null when no window is handed over, which the layout test relies on. A
    // further second runs after settling, so callers get the window in its later state.
    std::shared_ptr<FusionExtendBaseSelect> open()
    {
        std::shared_ptr<FusionExtendBaseSelect> pWindow;
        gui::WindowManager::createWindow<FusionExtendBaseSelect>(
            [&](const std::shared_ptr<FusionExtendBaseSelect>& pMade) { pWindow = pMade; }, kRect);
        settle();
        harness().runFor(1.0);
        return pWindow;
    }

    // No touch is simulated here, so the selected state of all three tabs is set by hand first.
    // Exactly one tab is selected when the touch-up handler runs.
    static void tabTo(FusionExtendBaseSelect& window, const char* tab)
    {
        for (const char* each : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
            window.getPart(each)->setSelected(std::string(each) == tab);
        }
        window.getPart(tab)->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    }
};

TEST_F(FusionExtendBaseSelectTest, EachTabListsOnlyTheExtensionBasesOfferedForFusion)
{
    startExtend();
    ownItems(everyKind());
    const std::shared_ptr<FusionExtendBaseSelect> pWindow = open();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getSetting()->getPathKey(), "FusionExtendBaseSelect_itemlist_setting");
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 3);
    struct Case {
        const char* tab;
        Uids listed;
    };
    // Not 3 and 4 (materials), 5 (no group), 6 (alone, no material of its rarity), 7 (not offered).
    const Case kCases[] = {{"tabWeapon", {9, 8, 1, 2}}, {"tabProtector", {11, 10}}, {"tabAuxiliary", {}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tab);
        tabTo(*pWindow, c.tab);
        EXPECT_EQ(rows(*pWindow->getBoardList()), c.listed);
    }
}

TEST_F(FusionExtendBaseSelectTest, ABaseOpensItsMaterialsAndGoingBackListsAgainAtIt)
{
    startExtend();
    ownItems(everyKind());
    const std::shared_ptr<FusionExtendBaseSelect> pWindow = open();
    ASSERT_TRUE(pWindow);
    tabTo(*pWindow, "tabWeapon");
    // The second argument of cell() is a UID and not a row number: item 1 stands in the third row
    // of {9, 8, 1, 2}.
    pWindow->onSelectBoardOne(extendtest::cell(*pWindow->getBoardList(), 1).get());
    settle();
    const auto pMaterials = stacked<FusionExtendMaterialSelect>();
    ASSERT_TRUE(pMaterials);
    EXPECT_EQ(pMaterials->getBaseUID(), 1U);
    EXPECT_FALSE(pWindow->getRoot()->isVisible());
    EXPECT_EQ(pWindow->getChosenUID(), 1U);

    pMaterials->onTouchReturn(nullptr, nullptr);
    settle();
    EXPECT_TRUE(pWindow->getRoot()->isVisible());
    EXPECT_EQ(rows(*pWindow->getBoardList()), (Uids{9, 8, 1, 2}));

    // The next base reuses the window.
    pWindow->onSelectBoardOne(extendtest::cell(*pWindow->getBoardList(), 2).get());
    settle();
    // The equal pointer proves that the window was kept, and the new base UID that it was set up
    // again.
    EXPECT_EQ(stacked<FusionExtendMaterialSelect>(), pMaterials);
    EXPECT_EQ(pMaterials->getBaseUID(), 2U);

    gui::WindowManager::closeWindow(pWindow);
    settle(4);
    EXPECT_FALSE(stacked<FusionExtendMaterialSelect>()) << "the flow's windows close with it";
}

TEST_F(FusionExtendBaseSelectTest, ALayoutWithoutOnePartOpensNothing)
{
    for (const char* part : {"btnReturn", "tabWeapon", "tabProtector", "tabAuxiliary", "btnSort", "btnFilter",
                             "imageViewMode", "btnViewModeSwitch", "imageTitle", "groupSortChange"}) {
        SCOPED_TRACE(part);
        startExtend(growtest::baseSelectLayout(fusiontest::Layout(part)));
        ownItems(everyKind());
        EXPECT_FALSE(open());
        // The next turn owns the items anew, so the manager is taken down first.
        ItemBoxManager::terminate();
    }
}

} // namespace
} // namespace jqv
