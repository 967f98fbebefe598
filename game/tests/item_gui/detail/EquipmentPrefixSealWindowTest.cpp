/*
 * Opens the seal window through its static createOrOpen, lets the harness clock run, and checks
 * sizes, attribute bits and the front of the window stack. The fixture's open() settles before it
 * looks the window up, so the tests work on what was really stacked. Closing is tried by button
 * event and by back key, and time has to run after either one before the stack is checked.
 */
#include "item_gui/detail/EquipmentPrefixSealWindow.h"

#include "DetailWindowFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

class EquipmentPrefixSealWindowTest : public detailtest::DetailWindowFixture {
protected:
    EquipmentPrefixSealWindowTest() { startDetail(); }

    std::shared_ptr<EquipmentPrefixSealWindow> open()
    {
        EquipmentPrefixSealWindow::createOrOpen();
        settle();
        return stacked<EquipmentPrefixSealWindow>();
    }
};

TEST_F(EquipmentPrefixSealWindowTest, ThePanelFramesThePictureAndTheCloseButtonCoversTheWindow)
{
    const std::shared_ptr<EquipmentPrefixSealWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    // The fixture picture is 8 by 8.
    EXPECT_EQ(pWindow->getPanel()->getContentSize(), engine::Size(108.0F, 78.0F));
    EXPECT_EQ(pWindow->getCloseButton()->getContentSize(), pWindow->getContentSize());
    // The mask looks at three bits: 0x10000 and 0x10 must be set and 0x1 clear, while other
    // attribute bits are ignored.
    EXPECT_EQ(pWindow->getAttributes() & 0x10011U, 0x10010U);
}

TEST_F(EquipmentPrefixSealWindowTest, ATapAnywhereClosesAndReopeningReplaysThePopUp)
{
    // A detail window below, so that a closed seal window goes behind it.
    EquipmentDetailWindow::Parameter shown;
    shown.before = EquipmentDetailWindow::ItemData(equipmenttest::item(1, 101, 1002003, 3));
    EquipmentDetailWindow::createOrOpen(false, nullptr, shown, nullptr);
    settle();
    const std::shared_ptr<EquipmentPrefixSealWindow> pWindow = open();
    ASSERT_EQ(gui::WindowManager::getFrontWindow(), pWindow);
    // Half a second lets the opening action finish, so the one action counted after reopening must
    // be a new one.
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getPanel()->getNumberOfRunningActions(), 0U);
    pWindow->getCloseButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.3);
    EXPECT_NE(gui::WindowManager::getFrontWindow(), pWindow);

    // Reopening hands back the same object, so its panel has to start the pop-up again.
    EXPECT_EQ(open(), pWindow);
    EXPECT_EQ(gui::WindowManager::getFrontWindow(), pWindow);
    EXPECT_EQ(pWindow->getPanel()->getNumberOfRunningActions(), 1U);
    harness().runFor(0.5);
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.3);
    EXPECT_NE(gui::WindowManager::getFrontWindow(), pWindow);
}

} // namespace
} // namespace jqv
