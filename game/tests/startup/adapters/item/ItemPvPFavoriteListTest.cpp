// The equipment select screen opening the PvP favourite list and taking back the set loaded there.
#include "startup/adapters/item/ItemPvPFavoriteList.h"

#include "../../../item_favorite/pvp/PvPFavoriteFixture.h"
#include "../../../item_select/SelectEquipmentFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "gui/Scroller.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item_favorite/pvp/PvPFavoriteListRecordView.h"
#include "item_favorite/pvp/PvPFavoriteListView.h"
#include "item_favorite/pvp/PvPFavoriteOperation.h"
#include "item_favorite/pvp/PvPFavoriteOperationSelect.h"
#include "item_select/SelectArmorPage.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using State = SelectEquipment::State;

// Opens the select screen over a PvP set table that already holds one stored set, so the list has
// a row to touch.
class ItemPvPFavoriteListTest : public selecttest::SelectEquipmentFixture {
protected:
    void SetUp() override
    {
        const pvpfavoritetest::Layouts layouts;
        m_extra.file(PvPFavoriteOperationSelect::kLayoutFile, layouts.select)
            .file(PvPFavoriteOperation::kLayoutFile, layouts.operation)
            .file(PvPFavoriteListView::kLayoutFile, layouts.list)
            .file(PvPFavoriteListRecordView::kLayoutFile, layouts.record);
        startScreen();
        item::PvPEquipmentSetDataTable& table = *item::PvPEquipmentSetDataTable::getInstance();
        // The table is told its size of 3 before it receives the stored set, which takes ID 1.
        // Both happen before the screen opens, so the list finds the data waiting.
        table.receiveMaxEquipmentSetSize(3);
        item::PvPEquipmentSetData stored{item::PvPEquipmentSetDataID{1}};
        stored.m_name = "Duel";
        stored.m_jobID = 3;
        table.receiveGetResponse(true, stored);
        m_pScreen = open();
        ASSERT_TRUE(m_pScreen);
    }

    // The order matters: the fixture's reference goes first, then all windows, and the set table
    // last, so that no window is left that could still ask the table for its sets.
    void TearDown() override
    {
        m_pScreen.reset();
        gui::WindowManager::terminateAllWindowSync();
        item::PvPEquipmentSetDataTable::terminate();
    }

    // Presses the armor page's PvP button and returns the stacked list, or null if none was
    // opened.
    std::shared_ptr<PvPFavoriteListView> openList()
    {
        touch(m_pScreen->getArmorPage()->getPvPFavoriteListButton());
        settle(30);
        return stacked<PvPFavoriteListView>();
    }

    // Installed as the fixture is constructed, before SetUp() opens the screen that asks for the
    // port.
    testkit::ScopedPort<PvPSetsPort> m_pvpFavoriteList{std::make_unique<ItemPvPFavoriteList>()};
    std::shared_ptr<SelectEquipment> m_pScreen;
};

TEST_F(ItemPvPFavoriteListTest, TheListButtonOpensTheListWhoseLoadHandsTheSetBack)
{
    const std::shared_ptr<PvPFavoriteListView> pList = openList();
    ASSERT_TRUE(pList);
    EXPECT_EQ(m_pScreen->getState(), State::PvPFavoriteSelect);
    const auto& rows = pList->getScroller()->getRows();
    ASSERT_FALSE(rows.empty());
    // The cast is to a reference, so a row of another type throws and fails the test instead of
    // leading to a null pointer. The first row stands for the stored set.
    touch(dynamic_cast<PvPFavoriteListRecordView&>(*rows.front().second).getRecordButton());
    settle(30);
    // The row's button opens the choice of operations, and load is picked there.
    touch(stacked<PvPFavoriteOperationSelect>()->getLoadButton());
    settle(30);
    const auto pLoad = stacked<PvPFavoriteOperation>();
    ASSERT_TRUE(pLoad);
    // The confirmation window is expected to be of the load kind, so this must hold before yes is
    // pressed.
    EXPECT_EQ(pLoad->getOperationType(), PvPFavoriteOperation::kLoad);
    touch(pLoad->getYesButton());
    settle(60);
    // Loading hides the list as well, and the screen must leave PvPFavoriteSelect by itself,
    // without the close button being used.
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(m_pScreen->getState(), State::Select);
}

TEST_F(ItemPvPFavoriteListTest, LeavingTheScreenClosesTheList)
{
    ASSERT_TRUE(openList());
    // The list is still open at this moment and nothing has closed it, so its end can only follow
    // from the screen's removal.
    gui::WindowManager::removeWindow(m_pScreen);
    settle(60);
    EXPECT_FALSE(stacked<PvPFavoriteListView>());
}

} // namespace
} // namespace jqv
