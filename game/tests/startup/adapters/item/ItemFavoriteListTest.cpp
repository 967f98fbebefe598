// The equipment select screen opening the favourites' own list and taking back the job it reports.
#include "startup/adapters/item/ItemFavoriteList.h"

#include "../../../item/favorite/FavoriteFixture.h"
#include "../../../item_select/SelectEquipmentFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/Button.h"
#include "item_favorite/FavoriteList.h"
#include "item_select/SelectArmorPage.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using State = SelectEquipment::State;

// Runs the select screen with the ItemFavoriteList adapter installed as the FavoritesPort. SetUp
// opens the screen, openList() presses its list button, and each test then ends the list in a
// different way.
class ItemFavoriteListTest : public selecttest::SelectEquipmentFixture {
protected:
    void SetUp() override
    {
        // The five favourite layouts go into m_extra before startScreen(), so that they are in
        // place when the screen and later the list are built.
        const favoritetest::Layouts layouts;
        m_extra.file("gui/Equipment/equipment_favorite_operation_select.lua", layouts.select)
            .file("gui/Equipment/equipment_favorite_operation_nameedit.lua", layouts.nameEdit)
            .file("gui/Equipment/equipment_favorite_operation.lua", layouts.operation)
            .file("gui/Equipment/equipment_favorite_list.lua", layouts.list)
            .file("gui/Equipment/equipment_favorite_list_record.lua", layouts.record);
        startScreen();
        m_pScreen = open();
        ASSERT_TRUE(m_pScreen);
    }

    std::shared_ptr<FavoriteList> openList()
    {
        touch(m_pScreen->getArmorPage()->getFavoriteListButton());
        // Lets the opening run its course before the window stack is searched. The result is null
        // if no list was stacked, so callers assert on it.
        settle(30);
        return stacked<FavoriteList>();
    }

    // Being a member, the port is installed before SetUp() opens the screen. It is declared before
    // m_pScreen, so the fixture's reference to the screen is dropped first and the adapter goes
    // after it.
    testkit::ScopedPort<FavoritesPort> m_favoriteList{std::make_unique<ItemFavoriteList>()};
    std::shared_ptr<SelectEquipment> m_pScreen;
};

TEST_F(ItemFavoriteListTest, TheListButtonOpensTheListWhoseCloseReturnsTheScreenToSelecting)
{
    const std::shared_ptr<FavoriteList> pList = openList();
    ASSERT_TRUE(pList);
    EXPECT_EQ(m_pScreen->getState(), State::FavoriteSelect);
    touch(pList->getCloseButton());
    settle(60);
    // The list stays stacked for the next opening, hidden behind the screen.
    EXPECT_FALSE(pList->isVisible());
    EXPECT_EQ(m_pScreen->getState(), State::Select);
    // Nothing was loaded from the list, so the set keeps job 3.
    EXPECT_EQ(m_pScreen->getNormalDataSet()->jobID, 3);
}

TEST_F(ItemFavoriteListTest, LeavingTheScreenClosesTheList)
{
    ASSERT_TRUE(openList());
    // m_pScreen still holds the screen object here, so it is the removal from the window stack,
    // not the screen's destruction, that has to take the list down.
    gui::WindowManager::removeWindow(m_pScreen);
    settle(60);
    EXPECT_FALSE(stacked<FavoriteList>());
}

} // namespace
} // namespace jqv
