/*
 * Opens the window in which the player picks the material for a chosen base, and checks which
 * items it lists, which of them can be tapped and how the selection changes. The tests own a set
 * of items, open the window for a base UID and then call its handlers directly through tap() and
 * protect(). Selection and protection act on each other: a protected item cannot be chosen, and
 * protecting the chosen one drops it.
 */
#include "item_fusion/extend/FusionExtendMaterialSelect.h"

#include "ExtendFixture.h"

#include "gui/Tab.h"
#include "item/ShallowItemInfo.h"
#include "item_fusion/extend/FusionExtendBaseItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace jqv {
namespace {

using extendtest::cell;
using extendtest::everyKind;
using extendtest::Owned;
using extendtest::rows;
using Uids = std::vector<uidItemUID>;

class FusionExtendMaterialSelectTest : public extendtest::ExtendFixture {
protected:
    static void tap(FusionExtendMaterialSelect& window, uidItemUID uid)
    {
        window.onSelectBoardOne(cell(*window.getBoardList(), uid).get());
    }

    // Plays the part of the detail window: the event it would send on closing is made by hand, so
    // no detail window has to be opened to change the protection.
    static void protect(FusionExtendMaterialSelect& window, uidItemUID uid, bool isProtected)
    {
        auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
        pEvent->itemUID = uid;
        pEvent->isProtected = isProtected;
        window.onCloseDetailWindow(pEvent.get());
    }

    static std::map<std::string, bool> enabledTabs(const FusionExtendMaterialSelect& window)
    {
        std::map<std::string, bool> tabs;
        for (const char* tab : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
            tabs[tab] = window.getLayout()->findChildComponentByName<gui::Tab>(tab)->isEnabled();
        }
        return tabs;
    }

    // An ASSERT cannot be used in a function that returns a value. A missing row is therefore
    // recorded with ADD_FAILURE, and the false that follows keeps it from being taken for a grey
    // one.
    static bool isGrey(const FusionExtendMaterialSelect& window, uidItemUID uid)
    {
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                return pBoard->m_isGrayScaled;
            }
        }
        ADD_FAILURE() << "no row " << uid;
        return false;
    }
};

TEST_F(FusionExtendMaterialSelectTest, OnlyTheBasesTabListsItsMaterialsAndItsGroupWithoutTheBase)
{
    startExtend();
    ownItems(everyKind());
    struct Case {
        uidItemUID base;
        const char* tab;
        // 2 and 7 by the group alone (2 is of a lower rarity), 3 as a fitting material; not 4 (rarity 1),
        // 5 and 6 (other groups, no material), the armours or the base itself.
        Uids listed;
    };
    const Case kCases[] = {{1, "tabWeapon", {2, 3, 7, 8, 9}}, {10, "tabProtector", {11}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.base);
        const auto pWindow = openMaterials(c.base);
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(rows(*pWindow->getBoardList()), c.listed);
        for (const auto& [tab, enabled] : enabledTabs(*pWindow)) {
            // Only the tab of the base's own kind may be enabled, so the materials of another kind
            // cannot be reached.
            EXPECT_EQ(enabled, tab == c.tab) << tab;
        }
        EXPECT_EQ(pWindow->getBaseItem()->getItemUID(), c.base);
    }
    // The window of the second turn is still open, so its settings can be read without opening
    // another.
    const auto pWindow = stacked<FusionExtendMaterialSelect>();
    EXPECT_EQ(pWindow->getSetting()->getPathKey(), "FusionExtendMaterialSelect_itemlist_setting");
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 2);
}

TEST_F(FusionExtendMaterialSelectTest, ProtectedAndEquippedItemsAreGreyAndCannotBeChosenUntilUnprotected)
{
    startExtend();
    ownItems(everyKind());
    const auto pWindow = openMaterials(1);
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(isGrey(*pWindow, 8));
    EXPECT_TRUE(isGrey(*pWindow, 9));
    EXPECT_FALSE(isGrey(*pWindow, 2));
    // 8 is protected and 9 is equipped. The handler is called even for a grey row, so it has to
    // refuse the item itself.
    tap(*pWindow, 8);
    tap(*pWindow, 9);
    EXPECT_TRUE(pWindow->getSelection().empty());

    // Dropping the protection has to update the open window at once: the row loses its grey and
    // the next tap is accepted.
    protect(*pWindow, 8, false);
    EXPECT_FALSE(isGrey(*pWindow, 8));
    tap(*pWindow, 8);
    EXPECT_EQ(pWindow->getSelection(), Uids{8});
}

TEST_F(FusionExtendMaterialSelectTest, OneMaterialAtATimeAndProtectingItDropsIt)
{
    startExtend();
    ownItems(everyKind());
    const auto pWindow = openMaterials(1);
    ASSERT_TRUE(pWindow);
    tap(*pWindow, 2);
    // The second tap is ignored and does not replace the first choice, so the selection is still
    // 2.
    tap(*pWindow, 3);
    EXPECT_EQ(pWindow->getSelection(), Uids{2});
    EXPECT_FALSE(pWindow->isRequestNow()) << "without a connection nothing is pending";

    // Dropping 2 frees the only place, which is why 3 can be chosen afterwards.
    protect(*pWindow, 2, true);
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_TRUE(isGrey(*pWindow, 2));
    tap(*pWindow, 3);
    EXPECT_EQ(pWindow->getSelection(), Uids{3});
}

TEST_F(FusionExtendMaterialSelectTest, EveryFilterChoiceEmptiesTheSelectionAndFiltersTheList)
{
    startExtend();
    ownItems(everyKind());
    const auto pWindow = openMaterials(1);
    ASSERT_TRUE(pWindow);
    tap(*pWindow, 2);
    // The selection is emptied even though 2 passes the filter. Of {2, 3, 7, 8, 9} only the
    // protected 8 leaves the list; the equipped 9 stays.
    pWindow->onSelectDropDownListFilter("", ItemFilterInfoTable::kUnProtected, 0);
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_EQ(rows(*pWindow->getBoardList()), (Uids{2, 3, 7, 9}));
}

TEST_F(FusionExtendMaterialSelectTest, ABaseThatStoppedBeingOneListsNothing)
{
    startExtend();
    struct Case {
        const char* what;
        std::vector<Owned> owned;
        Uids listed;
    };
    // An unequipped base needs a second free item of its group or a fitting material.
    const Case kCases[] = {
        {"partner free", {{1, extendtest::kSword, 2, 7}, {2, extendtest::kSword, 1, 7}}, {2}},
        {"partner equipped",
         {{1, extendtest::kSword, 2, 7}, {2, extendtest::kSword, 1, 7, ITEM_BOX_TYPE_WEAPON}},
         {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ownItems(c.owned);
        // The window opens in both cases. A base without a usable partner gives an empty list,
        // unlike a UID that is not owned, which gives no window.
        const auto pWindow = openMaterials(1);
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(rows(*pWindow->getBoardList()), c.listed);
        // The windows go before the inventory and the item boxes they were opened with, and the
        // next turn owns its items anew.
        gui::WindowManager::terminateAllWindowSync();
        m_pInventory.reset();
        ItemBoxManager::terminate();
    }
}

TEST_F(FusionExtendMaterialSelectTest, ALayoutWithoutOnePartOrAMissingBaseOpensNothing)
{
    for (const std::string& part : extendtest::materialSelectParts()) {
        SCOPED_TRACE(part);
        startExtend(growtest::baseSelectLayout(), extendtest::materialSelect(fusiontest::Layout(part)));
        ownItems(everyKind());
        EXPECT_FALSE(openMaterials(1));
        m_pInventory.reset();
        ItemBoxManager::terminate();
    }
    startExtend();
    ownItems(everyKind());
    // No owned item has the UID 99, so there is no base to open the window for.
    EXPECT_FALSE(openMaterials(99));
}

} // namespace
} // namespace jqv
