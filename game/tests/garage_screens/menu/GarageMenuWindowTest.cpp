/*
 * Checks the garage menu pop-up: what its two tabs show, and what its deposit button does in each
 * state of the garage. A garage in step with the server opens the deposit window at once.
 * Otherwise the menu requests a snapshot under the loading overlay, then opens the window or shows
 * a failure notice. The tests share the overlay's show count, of which the menu may add and remove
 * only its own part, and the event flags in OwnManager, which are set before the menu is built and
 * decide whether a garage is unsealed.
 */
#include "../../garage/gui/GarageScreensFixture.h"

#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "item_change/ListEquipment.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageDepositItemSelectWindow;
using jqv::garage::GarageMenuWindow;
using jqv::gui::WindowManager;

// Each flag unseals one garage only: with 46 alone set, the accomplished-item tab still shows its
// sealed keeper and disabled commands.
constexpr int kGarageFlag = 46;
constexpr int kAccomplishedFlag = 47;

class GarageMenuWindowTest : public GarageScreensFixture {
protected:
    // The window is looked up in the stack after settling, so the result is null when the menu did
    // not come up. The default opener is the equipment list, which matters when a later window is
    // left backwards.
    std::shared_ptr<GarageMenuWindow>
    openMenu(GarageMenuWindow::OpenedBy openedBy = GarageMenuWindow::kOpenedBy_ListEquipment)
    {
        WindowManager::createWindow<GarageMenuWindow>(nullptr, kRect, openedBy);
        settle();
        return stacked<GarageMenuWindow>();
    }

    // Sets the flag on the OwnManager instance of the moment, so a later terminate and initialize
    // of that manager loses it.
    static void unseal(int flag)
    {
        jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(flag));
    }

    static jqv::loading::LoadingLayer& overlay() { return *jqv::loading::LoadingLayer::getInstance(); }
};

TEST_F(GarageMenuWindowTest, EachMissingPartOrAMissingFileFailsTheMenu)
{
    for (const std::string& part : menuParts()) {
        // The deposit layout stays whole, so a failure here can come only from the menu's own
        // layout.
        startScreens(10, depositLayout(), menuLayout(Layout(part)));
        EXPECT_EQ(jqv::cc_make_shared(GarageMenuWindow::create(kRect, GarageMenuWindow::kOpenedBy_Other)),
                  nullptr)
            << part;
        EXPECT_TRUE(log().contains("Failed to get component [garage menu window].")) << part;
        log().clear();
    }
}

TEST_F(GarageMenuWindowTest, EachTabShowsItsPicturesAndItsSeal)
{
    // The title depends on the tab alone, the keeper on both tab and flag. The third row sets the
    // other garage's flag to show that it does not unseal this one.
    const struct {
        GarageMenuWindow::DisplayType tab;
        int flag;
        const char* title;
        const char* keeper;
        bool unsealed;
    } cases[] = {
        {GarageMenuWindow::kDisplayType_Garage, 0, "gui/garage/garage_popup_parts02.png", kGarageKeeperSealed,
         false},
        {GarageMenuWindow::kDisplayType_Garage, kGarageFlag, "gui/garage/garage_popup_parts02.png",
         kGarageKeeper, true},
        {GarageMenuWindow::kDisplayType_AccomplishedItemGarage, kGarageFlag,
         "gui/garage/garage_popup_parts04.png", kAccomplishedKeeperSealed, false},
        {GarageMenuWindow::kDisplayType_AccomplishedItemGarage, kAccomplishedFlag,
         "gui/garage/garage_popup_parts04.png", kAccomplishedKeeper, true},
    };
    startScreens();
    for (const auto& one : cases) {
        // A fresh manager for each row drops the flag set by the row before, so no row can pass on
        // an inherited flag.
        jqv::OwnManager::terminate();
        jqv::OwnManager::initialize();
        if (one.flag != 0) {
            unseal(one.flag);
        }
        const auto pMenu =
            jqv::cc_make_shared(GarageMenuWindow::create(kRect, GarageMenuWindow::kOpenedBy_Other));
        ASSERT_NE(pMenu, nullptr);
        // A new menu already shows the garage tab, so this is a real switch only in the last two
        // rows.
        pMenu->switchDisplay(one.tab);
        EXPECT_EQ(pMenu->getBackground()->getAnchor().value(), 15);
        EXPECT_EQ(pMenu->getTitleImage()->getResourcePath(), one.title);
        EXPECT_EQ(pMenu->getCharacterImage()->getResourcePath(), one.keeper) << one.tab << one.flag;
        for (jqv::gui::Button* pCommand : {pMenu->getButtonDeposit(), pMenu->getButtonTakeOut()}) {
            EXPECT_EQ(pCommand->isEnabled(), one.unsealed) << one.tab << one.flag;
            EXPECT_EQ(pCommand->isTouchEnabled(), one.unsealed) << one.tab << one.flag;
        }
        jqv::gui::Button* pCurrent = one.tab == GarageMenuWindow::kDisplayType_Garage
                                         ? pMenu->getButtonSwitchGarage()
                                         : pMenu->getButtonSwitchAccomplishedItemGarage();
        jqv::gui::Button* pOther = pCurrent == pMenu->getButtonSwitchGarage()
                                       ? pMenu->getButtonSwitchAccomplishedItemGarage()
                                       : pMenu->getButtonSwitchGarage();
        // Enabled and touchable are separate states here. The tab being shown looks enabled but
        // takes no touch, while the other looks disabled and still reacts, since it is the one to
        // switch to. The shown tab is also drawn above the other, 1 against 0.
        EXPECT_TRUE(pCurrent->isEnabled());
        EXPECT_FALSE(pCurrent->isTouchEnabled());
        EXPECT_EQ(pCurrent->getLocalZOrder(), 1);
        EXPECT_FALSE(pOther->isEnabled());
        EXPECT_TRUE(pOther->isTouchEnabled());
        EXPECT_EQ(pOther->getLocalZOrder(), 0);
    }
}

TEST_F(GarageMenuWindowTest, TheShownTabRebuildsNothingAndAnUnknownTypeShowsTheGarage)
{
    startScreens();
    const auto pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    // The screen below stays visible around the pop-up.
    EXPECT_FALSE(pMenu->hasAttribute(0x1));
    EXPECT_TRUE(pMenu->hasAttribute(0x10030));
    // The pointers are kept only to compare identity: the same background and behaviour after the
    // call mean that nothing was rebuilt.
    jqv::gui::Image9Slice* pBackground = pMenu->getBackground();
    const auto pBehaviour = pMenu->getBehaviour();
    pMenu->switchDisplay(GarageMenuWindow::kDisplayType_Garage);
    EXPECT_EQ(pMenu->getBackground(), pBackground);
    EXPECT_EQ(pMenu->getBehaviour(), pBehaviour);
    tap(pMenu->getButtonSwitchAccomplishedItemGarage());
    EXPECT_EQ(pMenu->getBehaviour()->getDisplayType(), GarageMenuWindow::kDisplayType_AccomplishedItemGarage);
    // The new background takes the old one's place under the pop-up.
    EXPECT_NE(pMenu->getBackground(), pBackground);
    EXPECT_EQ(pMenu->getBackground()->getParentComponent(), pMenu->getPopupGroup());
    // 7 is cast in as a type the menu does not know. The accomplished-item tab is showing at this
    // point, so ending on the garage proves a real fallback and not a call that was ignored.
    pMenu->switchDisplay(static_cast<GarageMenuWindow::DisplayType>(7));
    EXPECT_TRUE(log().contains("unknown display type."));
    EXPECT_EQ(pMenu->getBehaviour()->getDisplayType(), GarageMenuWindow::kDisplayType_Garage);
}

TEST_F(GarageMenuWindowTest, ARefusedKeeperPathShowsNoPicture)
{
    // Among the refused forms are an absolute path, a step up to a parent directory and
    // backslashes. A refusal costs only the picture: the menu is still created.
    for (const char* path : {"/etc/keeper.png", "gui/../keeper.png", "gui\\\\keeper.png", ""}) {
        startScreens(10, depositLayout(), menuLayout(), settingsTable(10, path));
        // A sealed garage shows a different keeper picture, so the flag has to be set for the
        // configured path to be used.
        unseal(kGarageFlag);
        const auto pMenu =
            jqv::cc_make_shared(GarageMenuWindow::create(kRect, GarageMenuWindow::kOpenedBy_Other));
        ASSERT_NE(pMenu, nullptr);
        EXPECT_EQ(pMenu->getCharacterImage()->getResourcePath(), "") << path;
        EXPECT_TRUE(log().contains(
            "[ garage ][ error ] refused picture path. key:garage_settings.menu.character_image"))
            << path;
        log().clear();
    }
}

TEST_F(GarageMenuWindowTest, AReadyGarageOpensTheDepositWindowAtOnceInPlaceOfTheMenuAndTheList)
{
    startScreens();
    login();
    own({{1, 0x01020005}});
    unseal(kGarageFlag);
    // Fills the garage and leaves it in step, which is why the tap below needs no request.
    fillGarage(50, 5, {});
    // The list is opened before the menu and so lies beneath it, as when the player comes from
    // there. Both must be gone once the deposit window is up.
    WindowManager::createWindow<jqv::ListEquipment>(nullptr, kRect);
    settle();
    ASSERT_NE(stacked<jqv::ListEquipment>(), nullptr);
    const auto pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    // Setting up the garage may already have sent requests, so the test compares the count before
    // and after the tap instead of expecting none.
    const std::size_t creates = sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT).size();
    tap(pMenu->getButtonDeposit());
    harness().runFor(1.0);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT).size(), creates);
    EXPECT_EQ(overlay().getShowCount(), 0U);
    EXPECT_EQ(stacked<GarageMenuWindow>(), nullptr);
    EXPECT_EQ(stacked<jqv::ListEquipment>(), nullptr);
    const auto pDeposit = stacked<GarageDepositItemSelectWindow>();
    ASSERT_NE(pDeposit, nullptr);
    EXPECT_EQ(pDeposit->getLayoutRect(), kRect);
}

TEST_F(GarageMenuWindowTest, AGarageOutOfStepOpensItsWindowOnlyOnceSyncedBehindTheOverlay)
{
    startScreens();
    login();
    own({{1, 0x01020005}});
    unseal(kGarageFlag);
    // Only the capacities are sent, without any stock. The garage knows its 50 kind places but is
    // still out of step, so the deposit button has to sync first.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 50u, 5u));
    ASSERT_TRUE(harness().runUntil([&] { return garage().getUniqueItemCapacity() == 50; }, 600));
    // Another user's show is left alone.
    overlay().show();
    const auto pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    tap(pMenu->getButtonDeposit());
    // One show belongs to the test and one to the waiting menu.
    EXPECT_EQ(overlay().getShowCount(), 2U);
    EXPECT_TRUE(pMenu->hasPendingOpen());
    // Time passes without an answer here, and the deposit window must not open on its own.
    settle();
    EXPECT_EQ(stacked<GarageDepositItemSelectWindow>(), nullptr);
    answerSync(block({withResult(imaginaryItem(0x01020003, 0, 2))}));
    ASSERT_TRUE(harness().runUntil([&] { return stacked<GarageDepositItemSelectWindow>() != nullptr; }, 600));
    harness().runFor(1.0);
    // The menu has taken back its own show and left the test's. A count of 0 would mean that it
    // had ended somebody else's wait.
    EXPECT_EQ(overlay().getShowCount(), 1U);
    EXPECT_EQ(stacked<GarageMenuWindow>(), nullptr);
    // The test's pointer keeps the menu object alive after it has left the stack, so its state can
    // still be read.
    EXPECT_FALSE(pMenu->hasPendingOpen());
    overlay().hide();
}

TEST_F(GarageMenuWindowTest, ASyncWithoutAnswerOrConnectionClosesTheMenuWithTheNotice)
{
    // The first round logs in and gets no answer; the second never connects. Both must end with
    // the same notice and the same closed menu.
    for (const bool connected : {true, false}) {
        startScreens();
        if (connected) {
            login();
        }
        unseal(kGarageFlag);
        overlay().show();
        const auto pMenu = openMenu();
        ASSERT_NE(pMenu, nullptr);
        tap(pMenu->getButtonDeposit());
        if (connected) {
            ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT, 1));
            EXPECT_EQ(overlay().getShowCount(), 2U);
            // One frame past the time limit, so the request counts as unanswered. Without a
            // connection there is nothing to wait for, and the notice must come within the short
            // run below.
            harness().step(kTimeoutFrames + 1);
        }
        ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 60)) << connected;
        harness().runFor(0.5);
        EXPECT_EQ(noticeText(), kSyncFailed);
        EXPECT_EQ(stacked<GarageMenuWindow>(), nullptr) << connected;
        EXPECT_EQ(stacked<GarageDepositItemSelectWindow>(), nullptr) << connected;
        EXPECT_EQ(overlay().getShowCount(), 1U) << connected;
        overlay().hide();
        // Restarting the network drops the first round's login, so the second round really starts
        // without a connection.
        m_game.network().terminate();
        EXPECT_TRUE(m_game.network().initialize());
        WindowManager::terminateAllWindowSync();
    }
}

TEST_F(GarageMenuWindowTest, TheAccomplishedItemTabSyncsItsOwnGarage)
{
    startScreens();
    login();
    unseal(kAccomplishedFlag);
    const auto pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    tap(pMenu->getButtonSwitchAccomplishedItemGarage());
    tap(pMenu->getButtonDeposit());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT, 1));
    // The request must go to the garage of the shown tab only; a request for the ordinary garage
    // here would mean that the tab was ignored.
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT).empty());
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT),
              std::vector<std::string>({"9d443bdf 00000000"}));
    EXPECT_EQ(overlay().getShowCount(), 1U);
    // Here the server does answer, but with a failed result. The menu must treat that like a
    // missing answer: the same notice, and no deposit window.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kNotReady), 0u, 0u));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), kSyncFailed);
    // The overlay is already released when the notice appears, before the half second in which the
    // menu closes.
    EXPECT_EQ(overlay().getShowCount(), 0U);
    harness().runFor(0.5);
    EXPECT_EQ(stacked<GarageMenuWindow>(), nullptr);
    EXPECT_EQ(stacked<jqv::accomplished_item_garage::DepositItemSelectWindow>(), nullptr);
}

TEST_F(GarageMenuWindowTest, LeavingTheOpenedWindowBackwardsReopensTheEquipmentListOnlyWhenItOpenedTheMenu)
{
    // Both conditions are needed to reopen the list: the menu was opened from it, and the deposit
    // window is left by the back key. The second and third rows each break one of them.
    const struct {
        GarageMenuWindow::OpenedBy openedBy;
        int closeReason;
        bool reopens;
    } cases[] = {
        {GarageMenuWindow::kOpenedBy_ListEquipment, 1, true},
        {GarageMenuWindow::kOpenedBy_ListEquipment, 0, false},
        {GarageMenuWindow::kOpenedBy_Other, 1, false},
    };
    startScreens();
    login();
    unseal(kGarageFlag);
    fillGarage(50, 5, {});
    for (const auto& one : cases) {
        const auto pMenu = openMenu(one.openedBy);
        ASSERT_NE(pMenu, nullptr);
        const std::weak_ptr<GarageMenuWindow> pWatched = pMenu;
        tap(pMenu->getButtonDeposit());
        harness().runFor(0.5);
        const auto pDeposit = stacked<GarageDepositItemSelectWindow>();
        ASSERT_NE(pDeposit, nullptr);
        // The menu has left the stack before the deposit window is closed, so the list has to come
        // back without a menu on screen.
        EXPECT_EQ(stacked<GarageMenuWindow>(), nullptr);
        if (one.closeReason == GarageMenuWindow::kCloseReasonBack) {
            jqv::KeypadEventDispatcher::EventInfo back;
            back.key = jqv::KeypadEventDispatcher::kKeyBack;
            pDeposit->onKeypadClicked(&back);
        } else {
            WindowManager::closeWindow(pDeposit);
        }
        settle(3);
        EXPECT_EQ(stacked<jqv::ListEquipment>() != nullptr, one.reopens) << one.openedBy << one.closeReason;
        // Clears the stack between rows. The list reopened in the first row would otherwise still
        // be found in the second, which expects none.
        WindowManager::terminateAllWindowSync();
    }
}

TEST_F(GarageMenuWindowTest, TheCloseButtonDropsThePopUpAndTheMenuHidesNoOtherShow)
{
    startScreens();
    overlay().show();
    const auto pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    tap(pMenu->getButtonClose());
    settle();
    // The commands are switched off as soon as closing begins, so a tap during the drop cannot
    // start a deposit.
    EXPECT_FALSE(pMenu->getButtonDeposit()->isTouchEnabled());
    // 0.2 s of the drop and 0.05 s of pause, then the stack takes it away.
    harness().runFor(0.2);
    EXPECT_NE(stacked<GarageMenuWindow>(), nullptr);
    // By now at least 0.4 s have passed since the tap, beyond the 0.25 s that the drop and the
    // pause take together.
    harness().runFor(0.2);
    EXPECT_EQ(stacked<GarageMenuWindow>(), nullptr);
    // This menu never started a sync, so it holds no show of its own, and closing it must leave
    // the test's single one in place.
    EXPECT_EQ(overlay().getShowCount(), 1U);
    overlay().hide();
}

TEST_F(GarageMenuWindowTest, ShowsThePopUpOfTheUnsealedGarageOverItsCurtain)
{
    engine::gfx::SoftwareDevice& pixels = harness().usePixels();
    startScreens();
    unseal(kGarageFlag);
    ASSERT_NE(openMenu(), nullptr);
    // Two seconds let the pop-up finish its entrance, so the picture is compared at rest and not
    // in the middle of a movement.
    harness().runFor(2.0);
    EXPECT_TRUE(
        engine::testing::matchesGolden(pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/garage_menu.png")));
}

} // namespace
} // namespace garagetest
