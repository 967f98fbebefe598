/*
 * Drives the round trip between the equipment list and the garage menu with ItemGarageMenu
 * installed as the port between them. The test logs in, owns an item, sets the garage event flag
 * and fills the garage, then opens the list and taps its garage button. The menu must remember
 * that the list opened it, because the back key in the deposit window has to lead to the list
 * again and not just close the window. The flag is set before the list is created, and the garage
 * button is expected to be enabled from then on.
 */
#include "../../../garage/gui/GarageScreensFixture.h"

#include "item/equipment/port/EquipmentListGaragePort.h"
#include "item_change/ListEquipment.h"
#include "startup/adapters/item/ItemGarageMenu.h"

#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageDepositItemSelectWindow;
using jqv::garage::GarageMenuWindow;

class ItemGarageMenuTest : public GarageScreensFixture {
protected:
    testkit::ScopedPort<jqv::EquipmentListGaragePort> m_garageMenu{std::make_unique<jqv::ItemGarageMenu>()};
};

TEST_F(ItemGarageMenuTest, TheGarageButtonOpensTheMenuAndBackFromItsWindowReopensTheList)
{
    startScreens();
    login();
    own({{1, 0x01020005}});
    jqv::OwnManager::getInstance()->locallyOnFlag(
        static_cast<jqv::e_EventFlagsType>(jqv::ListEquipment::kGarageEventFlag));
    fillGarage(50, 5, {});
    jqv::gui::WindowManager::createWindow<jqv::ListEquipment>(nullptr, kRect);
    settle();
    const auto pList = stacked<jqv::ListEquipment>();
    ASSERT_NE(pList, nullptr);
    auto* pButton = pList->findChildComponentByName<jqv::gui::Button>("btnGarage");
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(pButton->isEnabled());
    tap(pButton);
    settle();
    const auto pMenu = stacked<GarageMenuWindow>();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu->getOpenedBy(), GarageMenuWindow::kOpenedBy_ListEquipment);
    EXPECT_EQ(pMenu->getLayoutRect(), kRect);

    // Choosing deposit replaces the list. It must be gone from the stack before the back key is
    // sent, or the last check for a list would prove nothing.
    tap(pMenu->getButtonDeposit());
    harness().runFor(1.0);
    EXPECT_EQ(stacked<jqv::ListEquipment>(), nullptr);
    const auto pDeposit = stacked<GarageDepositItemSelectWindow>();
    ASSERT_NE(pDeposit, nullptr);
    // The back key is handed straight to the deposit window, so the test does not depend on how
    // key events are dispatched among windows.
    jqv::KeypadEventDispatcher::EventInfo back;
    back.key = jqv::KeypadEventDispatcher::kKeyBack;
    pDeposit->onKeypadClicked(&back);
    harness().runFor(1.0);
    EXPECT_EQ(stacked<GarageDepositItemSelectWindow>(), nullptr);
    EXPECT_NE(stacked<jqv::ListEquipment>(), nullptr);
    // Fails if anything logged the port's name during the whole flow, from the button to the
    // reopened list.
    EXPECT_FALSE(log().contains("EquipmentListGaragePort"));
}

} // namespace
} // namespace garagetest
