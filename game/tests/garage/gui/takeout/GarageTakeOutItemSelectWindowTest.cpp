/*
 * Plays the garage take-out from the first tap to the server's answer, which the test's game peer
 * sends. A tap selects a kind, directly or through the count window; the decision opens the list
 * of selected items, whose own decision sends the request; the answer raises a notice, and its OK
 * closes that list and empties the selection. The fixture helpers follow these steps in that
 * order. They step the harness before looking windows up by type, since results show after a
 * frame. Further tests cover the accomplished variant, a rendered picture, the configured maximum
 * and incomplete layouts.
 */
#include "../GarageListWindowFixture.h"

#include "garage/accomplished/gui/takeout/TakeOutItemSelectWindow.h"
#include "garage/accomplished/gui/takeout/TakeOutSelectedItemListWindow.h"
#include "garage/gui/GarageCountSelectWindow.h"
#include "garage/gui/takeout/GarageTakeOutItemSelectWindow.h"
#include "garage/gui/takeout/GarageTakeOutSelectedItemListWindow.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/LabelTTF.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include "resource/resources/TextureResource.h"

#include "engine/base/WeakRef.h"
#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageCountSelectWindow;
using jqv::garage::GarageItemID;
using jqv::garage::GarageTakeOutItemSelectWindow;
using jqv::garage::GarageTakeOutSelectedItemListWindow;
using jqv::gui::WindowManager;

constexpr unsigned kK1 = 0x01020003;
constexpr unsigned kK2 = 0x01020004;
constexpr unsigned kK3 = 0x01020005;

GarageItemID kind(unsigned itemId)
{
    return GarageItemID(jqv::MultiID(itemId), 0);
}

class GarageTakeOutItemSelectWindowTest : public GarageListWindowFixture {
protected:
    // Logged in, K1 stored 5, K2 once and K3 three times, the inventory at 3 of 10, the window open.
    void openOverGarage()
    {
        startWindows();
        login();
        fillGarage({{kK1, 5, 1}, {kK2, 1, 2}, {kK3, 3, 3}});
        WindowManager::createWindow<GarageTakeOutItemSelectWindow>(nullptr, engine::Rect(0, 0, 720, 1104));
        harness().step();
        m_pWindow = WindowManager::searchWindow<GarageTakeOutItemSelectWindow>();
        ASSERT_NE(m_pWindow, nullptr);
    }

    // Passes the board's model to the select handler instead of touching the screen, so a tap
    // without effect was turned down by the handler itself. The kind must have a board; a failed
    // assertion leaves just this helper, and the calling test goes on.
    void tap(unsigned itemId)
    {
        const auto pBoard = m_pWindow->getBoardList()->findModelByID(kind(itemId));
        ASSERT_NE(pBoard, nullptr);
        m_pWindow->onSelectGarageItemBoardOne(pBoard);
        harness().step();
    }

    std::shared_ptr<GarageCountSelectWindow> countWindow() const
    {
        return WindowManager::searchWindow<GarageCountSelectWindow>();
    }

    static int countMaxOf(const GarageCountSelectWindow& window)
    {
        return window.getButtonCountMax()
            ->getNormalComponent()
            ->findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmfontLabelCount")
            ->getNumber();
    }

    // True takes the maximum, false cancels. Waiting until the window is gone lets the next tap
    // open a new one and makes a later null from countWindow() meaningful.
    void chooseInCountWindow(bool maximum)
    {
        const auto pCount = countWindow();
        ASSERT_NE(pCount, nullptr);
        press(maximum ? pCount->getButtonCountMax() : pCount->getButtonCancel());
        harness().runUntil([this] { return !countWindow(); }, 60);
    }

    // Zero means not selected: a kind without an entry in the selection falls through the loop.
    unsigned selectedOf(unsigned itemId) const
    {
        for (const auto& info : m_pWindow->getSelectedInfos()) {
            if (info.id == kind(itemId)) {
                return info.count;
            }
        }
        return 0;
    }

    bool grayOf(unsigned itemId) const
    {
        return m_pWindow->getBoardList()->findModelByID(kind(itemId))->gray;
    }

    std::shared_ptr<GarageTakeOutSelectedItemListWindow> decide()
    {
        press(m_pWindow->getButtonDecision());
        harness().step();
        return WindowManager::searchWindow<GarageTakeOutSelectedItemListWindow>();
    }

    // Sends the server's reply and waits for the notice. The wait ends at any non-empty text, so a
    // notice still showing from an earlier step would end it at once.
    void answer(unsigned requestId, const std::vector<int>& results)
    {
        GmClProto::item_results list;
        for (const int result : results) {
            list.add(GmClProto::item_result(result));
        }
        m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE_Response,
                                                            requestId, list, GmClProto::item_uids()));
        harness().runUntil([&] { return !noticeText().empty(); }, 2000);
    }

    // OK on the notice also closes the selected list window. Waiting for that lets the caller
    // inspect the emptied selection.
    void pressNoticeOk()
    {
        press(m_pNotifyHost->findChildComponentByName<jqv::gui::Button>("BtnClose"));
        harness().runUntil([] { return !WindowManager::searchWindow<GarageTakeOutSelectedItemListWindow>(); },
                           60);
    }

    std::shared_ptr<GarageTakeOutItemSelectWindow> m_pWindow;
};

// Selectable room is capacity less held items, 10 - 3 = 7. A tap offers the smaller of the stored
// count and the room still left: K1 offers its stock of 5. When that number is one, the count
// window is skipped.
TEST_F(GarageTakeOutItemSelectWindowTest, ATapSelectsOneOrAsksForACountWithinTheRemainingRoom)
{
    openOverGarage();
    EXPECT_EQ(m_pWindow->getSelectableCount(), 7u);
    tap(kK2);
    EXPECT_EQ(countWindow(), nullptr);
    EXPECT_EQ(selectedOf(kK2), 1u);
    tap(kK2);
    EXPECT_EQ(selectedOf(kK2), 0u);

    tap(kK1);
    ASSERT_NE(countWindow(), nullptr);
    EXPECT_EQ(countMaxOf(*countWindow()), 5);
    chooseInCountWindow(true);
    EXPECT_EQ(selectedOf(kK1), 5u);

    tap(kK3);
    ASSERT_NE(countWindow(), nullptr);
    // Five of the 7 places are taken by K1, so K3 offers 2 although 3 are stored.
    EXPECT_EQ(countMaxOf(*countWindow()), 2);
    chooseInCountWindow(false);
    EXPECT_EQ(selectedOf(kK3), 0u);

    // A tap on a selected kind drops it whatever its count.
    tap(kK1);
    EXPECT_EQ(selectedOf(kK1), 0u);
    EXPECT_EQ(m_pWindow->getLabelSelectItemCount()->getText(), "0");
    EXPECT_FALSE(m_pWindow->getButtonDecision()->isEnabled());

    // A board whose kind has left the garage since the last refresh is ignored.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, kK3, 0u, 0u));
    // The label shows that the notice was handled. The board list still has a model for K3, or
    // tap() would fail its assertion, so the handler has to consult the garage and not just the
    // board.
    ASSERT_TRUE(
        harness().runUntil([this] { return m_pWindow->getLabelGarageItemCount()->getText() == "2"; }));
    tap(kK3);
    EXPECT_EQ(countWindow(), nullptr);
    EXPECT_EQ(selectedOf(kK3), 0u);
}

// The count window reports to the select window that opened it. That link must not own the select
// window, and an answer given after its release must still close the count window normally.
TEST_F(GarageTakeOutItemSelectWindowTest, AWindowClosedUnderItsCountWindowIsReleased)
{
    openOverGarage();
    tap(kK1);
    ASSERT_NE(countWindow(), nullptr);
    // The fixture's m_pWindow is an owner too. It is reset after this weak reference is taken, or
    // the test itself would keep the window alive.
    const engine::WeakRef<GarageTakeOutItemSelectWindow> pClosed(m_pWindow.get());
    WindowManager::closeWindow(m_pWindow);
    m_pWindow.reset();
    harness().runUntil([] { return !WindowManager::searchWindow<GarageTakeOutItemSelectWindow>(); }, 60);
    harness().step(2);
    EXPECT_TRUE(pClosed.expired()) << "the count window's answer must not keep the select window";
    chooseInCountWindow(true);
    EXPECT_EQ(countWindow(), nullptr);
}

TEST_F(GarageTakeOutItemSelectWindowTest, AFullSelectionGraysTheOtherBoardsAndIgnoresTheirTaps)
{
    openOverGarage();
    fillInventory(7);
    harness().step();
    // Seven held of 10 leaves 3. K2 takes one, so the maximum for K1 is 2 instead of its stock of
    // 5, and the room is used up.
    ASSERT_EQ(m_pWindow->getSelectableCount(), 3u);
    tap(kK2);
    tap(kK1);
    chooseInCountWindow(true);
    EXPECT_EQ(selectedOf(kK1), 2u);
    EXPECT_EQ(m_pWindow->getRemainingRoom(), 0u);
    const struct {
        unsigned itemId;
        bool gray;
    } boards[] = {{kK1, false}, {kK2, false}, {kK3, true}};
    // Selected boards stay normal even with no room left, because a tap on them is what frees
    // some. K3 has nothing selected and turns gray.
    for (const auto& board : boards) {
        EXPECT_EQ(grayOf(board.itemId), board.gray) << board.itemId;
    }
    tap(kK3);
    EXPECT_EQ(countWindow(), nullptr);
    EXPECT_EQ(selectedOf(kK3), 0u);

    // With room for exactly one more, a tap takes one at once.
    tap(kK2);
    // Dropping K2 frees one place. K3 has 3 stored, yet one place leaves one possible count, so no
    // count window opens.
    EXPECT_FALSE(grayOf(kK3));
    tap(kK3);
    EXPECT_EQ(countWindow(), nullptr);
    EXPECT_EQ(selectedOf(kK3), 1u);
}

// Twelve held of 10 must give 0 selectable. The count is unsigned, and a plain 10 - 12 would wrap
// to a huge number and lift the limit.
TEST_F(GarageTakeOutItemSelectWindowTest, ABoxOverItsCapacityLeavesNoRoomAndTheCountersRedrawOncePerFrame)
{
    openOverGarage();
    EXPECT_EQ(m_pWindow->getLabelHaveItemCount()->getText(), "3");
    EXPECT_EQ(m_pWindow->getLabelHaveItemMaxCount()->getText(), "10");
    // This counter shows kinds, not items: nine items are stored, in three kinds.
    EXPECT_EQ(m_pWindow->getLabelGarageItemCount()->getText(), "3");
    fillInventory(5);
    fillInventory(12);
    // Two inventory changes have arrived and the label still has the old 3; after the step it
    // shows 12. Code that reads a counter right after a change therefore sees the previous value.
    EXPECT_EQ(m_pWindow->getLabelHaveItemCount()->getText(), "3");
    harness().step();
    EXPECT_EQ(m_pWindow->getLabelHaveItemCount()->getText(), "12");
    EXPECT_EQ(m_pWindow->getSelectableCount(), 0u);
    tap(kK2);
    EXPECT_EQ(selectedOf(kK2), 0u);

    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, kK2, 0u, 0u));
    ASSERT_TRUE(
        harness().runUntil([this] { return m_pWindow->getLabelGarageItemCount()->getText() == "2"; }));
}

TEST_F(GarageTakeOutItemSelectWindowTest, TheDecisionSendsOneEntryPerKindAndOkRebuildsTheList)
{
    openOverGarage();
    EXPECT_FALSE(m_pWindow->getButtonDecision()->isEnabled());
    tap(kK1);
    const auto pCount = countWindow();
    ASSERT_NE(pCount, nullptr);
    press(pCount->getButtonCountOne());
    harness().runUntil([this] { return !countWindow(); }, 60);
    // The first tap drops the single K1 chosen before, the second opens the count window again.
    // The maximum of 5 replaces the earlier 1, and K2 brings the total to 6.
    tap(kK1);
    tap(kK1);
    chooseInCountWindow(true);
    tap(kK2);
    ASSERT_EQ(m_pWindow->getSelectedItemCount(), 6u);

    const auto pList = decide();
    ASSERT_NE(pList, nullptr);
    // The list window fills one icon per item, so 5 of K1 and 1 of K2 make six, while the request
    // has one entry per kind.
    EXPECT_EQ(std::count_if(pList->getIcons().begin(), pList->getIcons().end(),
                            [](const auto& pIcon) { return !pIcon->isEmpty(); }),
              6);
    // Pressed twice on purpose: ElementsAre with a single string shows that the second press sent
    // nothing more, and the five extra steps give a late duplicate time to turn up.
    press(pList->getButtonDecision());
    press(pList->getButtonDecision());
    ASSERT_TRUE(harness().runUntil([&] { return !sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE).empty(); }));
    harness().step(5);
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE),
                testing::ElementsAre(
                    "3594c8df 00000000 02000000 03000201 00000000 05000000 04000201 00000000 01000000"));
    // With the request out and no answer yet, the list window must refuse to close.
    EXPECT_FALSE(pList->isCloseable());

    // One result is good and one is not; a single failure is enough for the failure notice. OK
    // then closes the list and clears the selection just as after a success.
    answer(0, {kOk, kNotFound});
    EXPECT_EQ(noticeText(), "The take-out failed.");
    pressNoticeOk();
    EXPECT_EQ(WindowManager::searchWindow<GarageTakeOutSelectedItemListWindow>(), nullptr);
    EXPECT_TRUE(m_pWindow->getSelectedInfos().empty());
    EXPECT_EQ(m_pWindow->getLabelSelectItemCount()->getText(), "0");
}

TEST_F(GarageTakeOutItemSelectWindowTest, AnAnsweredTakeOutShowsSuccessAndACancelKeepsTheSelection)
{
    openOverGarage();
    tap(kK2);
    auto pList = decide();
    ASSERT_NE(pList, nullptr);
    press(pList->getButtonCancel());
    harness().runUntil([] { return !WindowManager::searchWindow<GarageTakeOutSelectedItemListWindow>(); },
                       60);
    // Cancelling closes the list window and leaves K2 selected, so the second decide() works
    // without another tap.
    EXPECT_EQ(selectedOf(kK2), 1u);
    EXPECT_EQ(m_pWindow->getLabelSelectItemCount()->getText(), "1");

    pList = decide();
    ASSERT_NE(pList, nullptr);
    press(pList->getButtonDecision());
    ASSERT_TRUE(harness().runUntil([&] { return !sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE).empty(); }));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE),
                testing::ElementsAre("3594c8df 00000000 01000000 04000201 00000000 01000000"));
    answer(0, {kOk});
    EXPECT_EQ(noticeText(), "Taken out.");
    pressNoticeOk();
    EXPECT_TRUE(m_pWindow->getSelectedInfos().empty());
}

// A detail notice raises K2 from 1 to 2. It must update the existing kind and not add a second
// one, or the list would have four boards and the request two entries for K2.
TEST_F(GarageTakeOutItemSelectWindowTest, AKindListedAgainByADetailNoticeIsRequestedOnce)
{
    openOverGarage();
    m_game.peer().sendGameProcedure(itemtest::procedure(
        Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL, kK2, 0u, 2u, storedEntry({kK2, 2, 2})));
    // The notice is not handled at the moment it is sent, so the test polls the manager before it
    // refreshes the window.
    ASSERT_TRUE(harness().runUntil([] {
        const auto* pKind = jqv::garage::GarageManager::getInstance()->getItemByID(kind(kK2));
        return pKind != nullptr && pKind->count == 2;
    }));
    m_pWindow->refresh();
    EXPECT_EQ(m_pWindow->getBoardList()->getBoards().size(), 3u);
    tap(kK2);
    chooseInCountWindow(true);
    ASSERT_EQ(selectedOf(kK2), 2u);
    const auto pList = decide();
    ASSERT_NE(pList, nullptr);
    press(pList->getButtonDecision());
    ASSERT_TRUE(harness().runUntil([&] { return !sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE).empty(); }));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE),
                testing::ElementsAre("3594c8df 00000000 01000000 04000201 00000000 02000000"));
}

// Accomplished items are taken by uid and not by count. The test fills that garage through its
// snapshot sync, opens its own set of windows and checks that choosing 3 of the kind turns into
// the uids 11, 12 and 13.
TEST_F(GarageTakeOutItemSelectWindowTest, TheAccomplishedTakeOutSendsTheFirstUidsOfEachKind)
{
    using jqv::accomplished_item_garage::CountSelectWindow;
    using jqv::accomplished_item_garage::TakeOutItemSelectWindow;
    using jqv::accomplished_item_garage::TakeOutSelectedItemListWindow;
    startWindows();
    login();
    GmClProto::imaginary_items_with_uids kinds;
    GmClProto::imaginary_item_with_uids entry;
    entry.item = storedEntry({kK1, 1, 2}).item;
    entry.uids = uidList({{0, 11}, {0, 12}, {0, 13}});
    kinds.add(entry);
    auto& copy = jqv::accomplished_item_garage::Garage();
    copy.syncItemListWithServer();
    // The create request has to be out before its response is sent. The three responses then go in
    // the order create, fetch, delete, and isReady() marks the end of the sync.
    ASSERT_TRUE(harness().runUntil([&] {
        return !sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT).empty();
    }));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk), 3u, 1u));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                            GmClProto::item_result(kOk), kinds));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk)));
    ASSERT_TRUE(harness().runUntil([&] { return copy.isReady(); }));

    WindowManager::createWindow<TakeOutItemSelectWindow>(nullptr, engine::Rect(0, 0, 720, 1104));
    harness().step();
    const auto pWindow = WindowManager::searchWindow<TakeOutItemSelectWindow>();
    ASSERT_NE(pWindow, nullptr);
    const jqv::accomplished_item_garage::AccomplishedItemID key(jqv::MultiID(kK1), 0);
    const auto pBoard = pWindow->getBoardList()->findModelByID(key);
    ASSERT_NE(pBoard, nullptr);
    pWindow->onSelectGarageItemBoardOne(pBoard);
    harness().step();
    const auto pCount = WindowManager::searchWindow<CountSelectWindow>();
    ASSERT_NE(pCount, nullptr);
    press(pCount->getButtonCountMax());
    harness().runUntil([] { return !WindowManager::searchWindow<CountSelectWindow>(); }, 60);
    ASSERT_EQ(pWindow->getSelectedItemCount(), 3u);

    press(pWindow->getButtonDecision());
    harness().step();
    const auto pList = WindowManager::searchWindow<TakeOutSelectedItemListWindow>();
    ASSERT_NE(pList, nullptr);
    press(pList->getButtonDecision());
    ASSERT_TRUE(harness().runUntil(
        [&] { return !sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE).empty(); }));
    EXPECT_THAT(
        sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE),
        testing::ElementsAre("2453f149 00000000 03000000 00000000 0b000000 00000000 0c000000 00000000 "
                             "0d000000"));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response, 0u,
                            GmClProto::item_result(kOk), GmClProto::item_uids()));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 2000));
    EXPECT_EQ(noticeText(), "Taken.");
}

TEST_F(GarageTakeOutItemSelectWindowTest, ShowsTheBoardsWithTheSelectionAndItsCounters)
{
    engine::gfx::SoftwareDevice& pixels = harness().usePixels();
    openOverGarage();
    // The pictures come from the cache, so that no frame depends on how long the loader takes.
    std::vector<std::shared_ptr<jqv::Resource>> cached;
    // The vector holds the four textures until the test ends, so they stay loaded while frames are
    // drawn.
    for (const char* path :
         {"board/bg.png", "board/belt.png", "gui/garage/button.png", "gui/garage/selected.png"}) {
        cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
    }
    tap(kK2);
    harness().runFor(1.0);
    EXPECT_TRUE(m_pWindow->getBoardList()->findModelByID(kind(kK2))->selected);
    EXPECT_TRUE(engine::testing::matchesGolden(
        pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/garage_takeout_select.png")));
    // The rows of 592 fill the scroller from x 64; the second row (K2) carries the selection mark.
    const struct {
        int x;
        int y;
        engine::Color4B color;
    } points[] = {{100, 520, engine::Color4B(40, 50, 70, 255)},
                  {60, 520, engine::Color4B(0, 0, 0, 255)},
                  {607, 405, engine::Color4B(240, 120, 40, 255)},
                  {607, 520, engine::Color4B(40, 50, 70, 255)}};
    // These points check the layout apart from the golden picture, so a picture saved from a wrong
    // screen still fails. A row of 592 centred in 720 begins at (720 - 592) / 2 = 64: x 100 is
    // board and x 60 is black. At x 607 the mark shows at y 405 and plain board at y 520. Alpha is
    // left out of the comparison.
    for (const auto& point : points) {
        const engine::Color4B found = pixels.screenPixel(point.x, point.y);
        EXPECT_EQ(std::make_tuple(found.r, found.g, found.b),
                  std::make_tuple(point.color.r, point.color.g, point.color.b))
            << point.x << "," << point.y;
    }
}

class GarageTakeOutMaximumTest : public GarageListWindowFixture,
                                 public testing::WithParamInterface<std::pair<const char*, unsigned>> {};

TEST_P(GarageTakeOutMaximumTest, ReadsTheSelectableMaximumWithinOneRequest)
{
    useTakeOutMaximum(GetParam().first);
    startWindows();
    const auto pWindow =
        jqv::cc_make_shared(GarageTakeOutItemSelectWindow::create(engine::Rect(0, 0, 720, 1104)));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getSelectableMaxCount(), GetParam().second);
    // The smaller of the configured maximum and the room of 7 wins: 5 gives 5, while 10 and 150
    // give 7.
    EXPECT_EQ(pWindow->getSelectableCount(), std::min(GetParam().second, 7u));
}

// 150 is cut to 100, -4 is raised to 0 and text counts as 0. 1e30 has to be limited before it
// becomes an integer, because converting an out-of-range floating value is undefined in C++.
INSTANTIATE_TEST_SUITE_P(Settings, GarageTakeOutMaximumTest,
                         testing::Values(std::make_pair("10", 10u), std::make_pair("150", 100u),
                                         std::make_pair("5", 5u), std::make_pair("-4", 0u),
                                         std::make_pair("\"many\"", 0u), std::make_pair("1e30", 100u)));

class GarageTakeOutPartTest : public GarageListWindowFixture,
                              public testing::WithParamInterface<const char*> {};

// Both take-out windows get a layout made for the same missing part. Each class logs under its own
// name, so the two failures can be told apart.
TEST_P(GarageTakeOutPartTest, FailsWithoutAPartOfItsLayout)
{
    useLayout("gui/garage/garage_takeout_item_select.lua", takeOutLayout(GetParam()));
    useLayout("gui/garage/accomplished_item/garage_takeout_item_select.lua", takeOutLayout(GetParam()));
    startWindows();
    EXPECT_EQ(GarageTakeOutItemSelectWindow::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    EXPECT_EQ(jqv::accomplished_item_garage::TakeOutItemSelectWindow::create(engine::Rect(0, 0, 720, 1104)),
              nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [garage takeout item select window]."));
    EXPECT_TRUE(log().contains("Failed to get component [accomplished_item takeout item select window]."));
}

// Keep these names in step with the parts the windows look up; a part not listed here is not
// tested for absence.
INSTANTIATE_TEST_SUITE_P(EveryPart, GarageTakeOutPartTest,
                         testing::Values("buttonDecision", "imageItemsInfo", "labelSelectItemCount",
                                         "labelHaveItemCount", "labelHaveItemMaxCount",
                                         "labelGarageItemCount", "labelGarageItemMaxCount"));

} // namespace
} // namespace garagetest
