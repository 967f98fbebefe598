/*
 * Drives the garage deposit selection window the way a player would: boards are picked, and the
 * tests read back which ones turn grey or selected, what the counters say and which buttons work.
 * The accomplished-item deposit window is created beside it in some tests to show that both obey
 * the same maximum but keep separate list choices. The flow tests carry a selection on through the
 * list of chosen items and, for a grown item, a confirmation, up to the server's answer. Setup
 * runs in a fixed order: screens first, then login, inventory and garage stock where a test needs
 * them, and the window last.
 */
#include "../../garage/gui/GarageScreensFixture.h"

#include "base/object/CCCapsule.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_change/ItemAutoSelectOptionWindow.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace garagetest {
namespace {

using jqv::accomplished_item_garage::DepositItemSelectWindow;
using jqv::garage::GarageDepositItemSelectWindow;
using jqv::garage::GarageDepositSelectedItemListWindow;

// The stock that tests put in the garage uses only the first two kinds. The last two never appear
// in it, so depositing either one needs a free kind place.
constexpr unsigned kStoredKind = 0x01020003;
constexpr unsigned kFullKind = 0x01020004;
constexpr unsigned kNewKind = 0x01020005;
constexpr unsigned kOtherNewKind = 0x01020006;

class GarageDepositItemSelectWindowTest : public GarageScreensFixture {
protected:
    // The second of running lets the opened window settle before a test taps it or reads its
    // labels. Callers check the pointer themselves.
    std::shared_ptr<GarageDepositItemSelectWindow> openDeposit()
    {
        auto pWindow = openWindow<GarageDepositItemSelectWindow>();
        harness().runFor(1.0);
        return pWindow;
    }

    // Returns null when no board carries the uid, which pick reports with the uid it looked for.
    static std::shared_ptr<jqv::EquipmentBoardOne> board(const GarageDepositItemSelectWindow& window,
                                                         jqv::uidItemUID uid)
    {
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                return pBoard;
            }
        }
        return nullptr;
    }

    // Taps the board of the uid as the board list reports it.
    static void pick(GarageDepositItemSelectWindow& window, jqv::uidItemUID uid)
    {
        const auto pBoard = board(window, uid);
        // A fatal assertion leaves only this helper, not the test that called it, so a test goes
        // on after a missing board and fails in its later checks too.
        ASSERT_NE(pBoard, nullptr) << uid;
        // The handler receives the board wrapped in a capsule object, and the local pointer keeps
        // that capsule alive until the call returns. Calling the handler directly also lets a test
        // offer a grey board and see it refused.
        auto pCapsule =
            jqv::cc_make_shared(jqv::CCCapsule<std::shared_ptr<jqv::EquipmentBoardOne>>::create(pBoard));
        window.onSelectEquipmentBoardOne(pCapsule.get());
    }

    // Gives a set, so the comparisons do not depend on the order in which the list shows its
    // boards.
    static std::set<jqv::uidItemUID> grey(const GarageDepositItemSelectWindow& window)
    {
        std::set<jqv::uidItemUID> uids;
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->m_isGrayScaled) {
                uids.insert(pBoard->getItemUID());
            }
        }
        return uids;
    }

    // Keeps the order of the board list, unlike grey. The deposit flow relies on that order when
    // it builds the request it expects.
    static std::vector<jqv::uidItemUID> selected(const GarageDepositItemSelectWindow& window)
    {
        std::vector<jqv::uidItemUID> uids;
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->m_isSelected) {
                uids.push_back(pBoard->getItemUID());
            }
        }
        return uids;
    }

    static std::string text(const jqv::gui::LabelTTF* pLabel) { return pLabel->getText(); }
};

TEST_F(GarageDepositItemSelectWindowTest, EachMissingPartFailsTheWindowWithItsLine)
{
    for (const std::string& part : depositParts()) {
        // Without this, the line logged for the previous part would satisfy the check for the next
        // one.
        log().clear();
        startScreens(10, depositLayout(Layout(part)));
        const auto pWindow = jqv::cc_make_shared(GarageDepositItemSelectWindow::create(kRect));
        EXPECT_EQ(pWindow, nullptr) << part;
        EXPECT_TRUE(log().contains("Failed to get component [garage deposit item select window].")) << part;
        const auto pTwin = jqv::cc_make_shared(DepositItemSelectWindow::create(kRect));
        EXPECT_EQ(pTwin, nullptr) << part;
        EXPECT_TRUE(log().contains("Failed to get component [accomplished_item deposit item select window]."))
            << part;
    }
}

TEST_F(GarageDepositItemSelectWindowTest, OpensOverTheItemListWithTheGarageSettings)
{
    // The setting is held between 0 and 100: 10 and 100 pass unchanged, 150 comes back as 100 and
    // -3 as 0. Both windows must agree on the result.
    const struct {
        int setting;
        std::uint32_t maximum;
    } cases[] = {{10, 10}, {100, 100}, {150, 100}, {-3, 0}};
    for (const auto& one : cases) {
        startScreens(one.setting);
        own({{1, kNewKind}});
        const auto pWindow = jqv::cc_make_shared(GarageDepositItemSelectWindow::create(kRect));
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->getSelectableMaxCount(), one.maximum) << one.setting;
        const auto pTwin = jqv::cc_make_shared(DepositItemSelectWindow::create(kRect));
        ASSERT_NE(pTwin, nullptr);
        EXPECT_EQ(pTwin->getSelectableMaxCount(), one.maximum) << one.setting;
        // Still opaque, with the menu content, feature page and front HUD bits; only the garage's
        // cells show its stock.
        EXPECT_TRUE(pWindow->hasAttribute(0x10031));
        EXPECT_TRUE(pWindow->getBoardList()->m_isGarageStockMode);
        EXPECT_FALSE(pTwin->getBoardList()->m_isGarageStockMode);
        // 8 is the option value before anybody has chosen one. The next test finds the same value
        // in the twin window after this garage's own choice has changed.
        EXPECT_EQ(pWindow->getSetting()->getAutoSelectOptionFlags().value(), 8);
    }
}

TEST_F(GarageDepositItemSelectWindowTest, EachGarageKeepsItsListChoicesAndAFreshDeviceStartsFromTheDefaults)
{
    startScreens();
    own({{1, kNewKind}});
    {
        // The inner scope ends the test's own hold on this window. After the windows are
        // terminated, the reopened one has to get its choices from outside the old object.
        const auto pWindow = openDeposit();
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->getSetting()->getPathKey(), "garage_deposit");
        EXPECT_EQ(pWindow->getSetting()->getFilterType(), jqv::ItemFilterInfoTable::kAll);
        EXPECT_EQ(pWindow->getSetting()->getSortType(), jqv::EquipmentBoardListSetting::kDefaultSortType);
        // The getter is assigned through, so the choice goes straight into the setting without
        // using the filter and sort screens.
        pWindow->getSetting()->getFilterType() = jqv::ItemFilterInfoTable::kElementFire;
        pWindow->getSetting()->getSortType() = 1;
        // This is the handler for the closing option window, called directly. 128 differs from the
        // default 8, so reading it back later proves that it was kept.
        pWindow->onCloseItemAutoSelectOptionWindow(128);
    }
    jqv::gui::WindowManager::terminateAllWindowSync();
    settle();
    const auto pAgain = openDeposit();
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->getSetting()->getFilterType(), jqv::ItemFilterInfoTable::kElementFire);
    EXPECT_EQ(pAgain->getSetting()->getSortType(), 1);
    EXPECT_EQ(pAgain->getSetting()->getAutoSelectOptionFlags().value(), 128);
    // The accomplished-item window keeps its own choices.
    const auto pTwin = jqv::cc_make_shared(DepositItemSelectWindow::create(kRect));
    ASSERT_NE(pTwin, nullptr);
    EXPECT_EQ(pTwin->getSetting()->getPathKey(), "accomplished_item_garage_deposit");
    EXPECT_EQ(pTwin->getSetting()->getFilterType(), jqv::ItemFilterInfoTable::kAll);
    EXPECT_EQ(pTwin->getSetting()->getAutoSelectOptionFlags().value(), 8);
}

// Inventory: 1 of a stored kind (4 of 5), 2 of a full kind (5 of 5), 3 and 4 of two new kinds, 5 a
// second item of the stored kind, 6 equipped.
class GarageDepositCapacityTest : public GarageDepositItemSelectWindowTest {
protected:
    // The garage stock is left to the tests, because the kind capacity is what the first of them
    // varies.
    void SetUp() override
    {
        startScreens();
        login();
        // After uid and kind come rarity, growth, experience and the box. Items 1 to 5 stay in the
        // default box; the weapon box is what makes item 6 equipped.
        own({{1, kStoredKind},
             {2, kFullKind},
             {3, kNewKind},
             {4, kOtherNewKind},
             {5, kStoredKind},
             {6, kNewKind, 2, 1, 0, jqv::ITEM_BOX_TYPE_WEAPON}});
    }
};

TEST_F(GarageDepositCapacityTest, GreysWhatTheGarageCannotTakeCountingTheSelection)
{
    // Item 6 is grey in every row because it is equipped, not for want of room: it stays grey in
    // the third row although item 3 of the same kind has just taken a place. Item 2 is grey in
    // every row because its kind already holds 5 of 5.
    const struct {
        unsigned uniqueCapacity;
        std::vector<jqv::uidItemUID> picks;
        std::set<jqv::uidItemUID> grey;
    } cases[] = {
        // Every kind place taken: only the stored kind below its same-item capacity.
        {2, {}, {2, 3, 4, 6}},
        // One place left: both new kinds, until one is picked.
        {3, {}, {2, 6}},
        {3, {3}, {2, 4, 6}},
        // A picked item of the stored kind fills it: its second item turns grey.
        {3, {1}, {2, 5, 6}},
    };
    for (const auto& one : cases) {
        // The garage holds two kinds before any pick, so a capacity of 2 leaves no kind place and
        // 3 leaves one. The second argument is the same-item capacity: with 4 stored, picking item
        // 1 makes 4 + 1 = 5 and leaves nothing for item 5.
        fillGarage(one.uniqueCapacity, 5, {{kStoredKind, 4}, {kFullKind, 5}});
        const auto pWindow = openDeposit();
        ASSERT_NE(pWindow, nullptr);
        for (const jqv::uidItemUID uid : one.picks) {
            // Each pick must change the greying of the other boards at once, since no frame runs
            // before the check.
            pick(*pWindow, uid);
        }
        EXPECT_EQ(grey(*pWindow), one.grey) << one.uniqueCapacity << " picks " << one.picks.size();
        // Ends this row's window, so the next row opens a new one against its own stock and with
        // nothing selected.
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

TEST_F(GarageDepositCapacityTest, UnselectingGivesTheKindPlaceBackAndGreyItemsStayUnpicked)
{
    fillGarage(3, 5, {{kStoredKind, 4}, {kFullKind, 5}});
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    pick(*pWindow, 3);
    // Item 3 has used the third and last kind place, so item 4 is grey by now and the tap must
    // change nothing.
    pick(*pWindow, 4);
    EXPECT_EQ(selected(*pWindow), std::vector<jqv::uidItemUID>({3}));
    // A second tap on a selected board takes it out of the selection again.
    pick(*pWindow, 3);
    EXPECT_TRUE(selected(*pWindow).empty());
    EXPECT_EQ(grey(*pWindow), std::set<jqv::uidItemUID>({2, 6}));
    // Back to the two kinds in the stock. If unselecting left the kind of item 3 counted, this
    // would still be 3.
    EXPECT_EQ(pWindow->getGarageItemsContainSelected().getDistinctCount(), 2U);
}

TEST_F(GarageDepositItemSelectWindowTest, TheSelectableMaximumGreysTheRestAndDrivesTheButtons)
{
    // A maximum of 2 against three items of one kind, with room for all of them in the garage.
    // Only the maximum can therefore turn the third item grey.
    startScreens(2);
    login();
    own({{1, kNewKind}, {2, kNewKind}, {3, kNewKind}}, 12);
    fillGarage(50, 5, {{kStoredKind, 1}});
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    // With nothing picked there is nothing to decide on, while automatic selection still has room.
    // At the maximum the two buttons swap these states.
    EXPECT_FALSE(pWindow->getButtonDecision()->isEnabled());
    EXPECT_TRUE(pWindow->getButtonAutoSelect()->isEnabled());
    pick(*pWindow, 1);
    pick(*pWindow, 2);
    EXPECT_EQ(text(pWindow->getLabelSelectItemCount()), "2");
    EXPECT_TRUE(pWindow->getButtonDecision()->isEnabled());
    EXPECT_FALSE(pWindow->getButtonAutoSelect()->isEnabled());
    EXPECT_EQ(grey(*pWindow), std::set<jqv::uidItemUID>({3}));
    // The inventory counter still includes the two picked items, and the garage counter below
    // stays at 1: a selection moves neither of them before it is deposited.
    EXPECT_EQ(text(pWindow->getLabelHaveItemCount()), "3");
    EXPECT_EQ(text(pWindow->getLabelHaveItemMaxCount()), "12");
    EXPECT_EQ(text(pWindow->getLabelGarageItemCount()), "1");
    EXPECT_EQ(text(pWindow->getLabelGarageItemMaxCount()), "50");
}

TEST_F(GarageDepositItemSelectWindowTest, InventoryNoticesRedrawTheCountersOnceOnTheNextFrame)
{
    startScreens();
    own({{1, kNewKind}}, 10);
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    jqv::ItemBox* pBox = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
    // Two changes arrive before a frame runs. The label must still read 10 after both, because the
    // notices leave the drawing to the next frame.
    pBox->extendsBoxCapacity(20, 20);
    pBox->extendsBoxCapacity(30, 30);
    EXPECT_EQ(text(pWindow->getLabelHaveItemMaxCount()), "10");
    harness().step();
    // The redraw reads the box as it is on that frame, so the label goes from 10 to 30 without
    // showing 20.
    EXPECT_EQ(text(pWindow->getLabelHaveItemMaxCount()), "30");
    EXPECT_EQ(text(pWindow->getLabelHaveItemCount()), "1");
}

TEST_F(GarageDepositItemSelectWindowTest,
       AutomaticSelectionTakesFreshItemsTheOptionsCoverAndWarnsWhenNothingIsNew)
{
    startScreens();
    login();
    // 1 and 4 fresh of rarities 2 and 3; 2 grown; 3 above the options' rarity 3; 5 with experience.
    own({{1, kNewKind, 2},
         {2, kNewKind, 3, 3},
         {3, kNewKind, 4},
         {4, kOtherNewKind, 3},
         {5, kNewKind, 2, 1, 7}});
    // An empty garage with 50 kind places keeps capacity out of the result, so the items' own
    // properties decide what is taken.
    fillGarage(50, 5, {});
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    tap(pWindow->getButtonAutoSelect());
    std::vector<jqv::uidItemUID> picked = selected(*pWindow);
    // selected returns board order, which is not what this test is about, so the uids are sorted
    // before the comparison.
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, std::vector<jqv::uidItemUID>({1, 4}));
    EXPECT_EQ(text(pWindow->getLabelSelectItemCount()), "2");
    EXPECT_EQ(pWindow->getGarageItemsContainSelected().getDistinctCount(), 2U);
    EXPECT_TRUE(noticeText().empty());
    // Items 1 and 4 are already selected and 2, 3 and 5 do not qualify, so this second tap finds
    // nothing to add and must warn instead.
    tap(pWindow->getButtonAutoSelect());
    harness().step();
    EXPECT_EQ(noticeText(), kAutoSelectWarning);
}

TEST_F(GarageDepositItemSelectWindowTest, TheHoldOffersItsRaritiesAndKeepsTheChoice)
{
    startScreens();
    own({{1, kNewKind, 2}});
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    // The hold event is sent to the button directly, so no touch has to be kept down for the
    // length of a hold.
    pWindow->getButtonAutoSelect()->notifyEventHandlers(jqv::gui::kEvent_TouchHold, nullptr);
    settle();
    const auto pOptions = stacked<jqv::ItemAutoSelectOptionWindow>();
    ASSERT_NE(pOptions, nullptr);
    pWindow->onCloseItemAutoSelectOptionWindow(32);
    EXPECT_EQ(pWindow->getSetting()->getAutoSelectOptionFlags().value(), 32);
    // 32 is 1 << 5, and rarity 5 is reported as chosen. The default 8 is 1 << 3 in the same way,
    // which fits the limit of rarity 3 in the automatic selection test.
    EXPECT_TRUE(pWindow->getSetting()->isAutoSelectOptionRarity(5));
}

TEST_F(GarageDepositItemSelectWindowTest, ShowsTheFullKindAndTheEquippedItemGrey)
{
    engine::gfx::SoftwareDevice& pixels = harness().usePixels();
    // The scroller places a row by its lower-left corner, as the game's board layout does.
    const std::string rootName = "name = \"root\"";
    // The board layout text is edited before startScreens, so the screens start with the changed
    // anchor. If the name were not in the text, replace would throw std::out_of_range instead of
    // passing quietly.
    m_boardFile.replace(m_boardFile.find(rootName), rootName.size(), rootName + ", anchor = {0, 0}");
    startScreens();
    login();
    own({{1, kStoredKind}, {2, kFullKind}, {3, kNewKind}, {6, kNewKind, 2, 1, 0, jqv::ITEM_BOX_TYPE_WEAPON}});
    fillGarage(50, 5, {{kStoredKind, 4}, {kFullKind, 5}});
    // The textures are loaded up front and held until the test ends, so they are ready when the
    // boards are first drawn.
    std::vector<std::shared_ptr<jqv::Resource>> cached;
    for (const char* path : {"board/bg.png", "board/belt.png"}) {
        cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
    }
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    pick(*pWindow, 3);
    // The pick is drawn by later frames, so the screen is left to run before any pixel is read.
    harness().runFor(1.0);
    EXPECT_EQ(grey(*pWindow), std::set<jqv::uidItemUID>({2, 6}));
    EXPECT_TRUE(engine::testing::matchesGolden(
        pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/garage_deposit_select.png")));
    // Four rows from the top, the full kind's item and the equipped one grey.
    const struct {
        int y;
        engine::Color4B color;
    } rows[] = {{760, engine::Color4B(20, 25, 35, 255)},
                {640, engine::Color4B(40, 50, 70, 255)},
                {524, engine::Color4B(20, 25, 35, 255)},
                {404, engine::Color4B(40, 50, 70, 255)}};
    // A grey row shows half of each colour channel: 40, 50, 70 becomes 20, 25, 35. Alpha is left
    // out of the comparison, and the row's y in the message tells which board is wrong when the
    // picture check alone would not.
    for (const auto& row : rows) {
        const engine::Color4B found = pixels.screenPixel(200, row.y);
        EXPECT_EQ(std::make_tuple(found.r, found.g, found.b),
                  std::make_tuple(row.color.r, row.color.g, row.color.b))
            << row.y;
    }
}

// The deposit of a selection, end to end against the scripted game server.
class GarageDepositFlowTest : public GarageDepositItemSelectWindowTest {
protected:
    void SetUp() override
    {
        startScreens();
        login();
        // 1 (A) fresh, 2 (D) grown, 3 (F) fresh, 4 (E) equipped.
        own({{1, kNewKind, 2},
             {2, kStoredKind, 3, 3},
             {3, kOtherNewKind, 3},
             {4, kNewKind, 2, 1, 0, jqv::ITEM_BOX_TYPE_WEAPON}});
        // With 50 kind places no item is refused for room. Item 2 joins a kind already in the
        // stock, so picking it adds no new kind.
        fillGarage(50, 5, {{kStoredKind, 1}});
    }

    // Null means that the list of chosen items did not come up, so callers must check before using
    // it.
    std::shared_ptr<GarageDepositSelectedItemListWindow> decide(GarageDepositItemSelectWindow& window)
    {
        tap(window.getButtonDecision());
        settle();
        return stacked<GarageDepositSelectedItemListWindow>();
    }
};

TEST_F(GarageDepositFlowTest, DepositsTheSelectionInBoardOrderAndStartsAfreshAfterTheNotice)
{
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    tap(pWindow->getButtonAutoSelect());
    // Automatic selection takes the fresh items 1 and 3 but passes over the grown item 2, which is
    // added by hand. Item 4 is equipped and stays out, which makes three.
    pick(*pWindow, 2);
    const std::vector<jqv::uidItemUID> order = selected(*pWindow);
    ASSERT_EQ(order.size(), 3U);
    const auto pList = decide(*pWindow);
    ASSERT_NE(pList, nullptr);
    // The select window must not react to touches while the list above it is deciding on its
    // selection.
    EXPECT_FALSE(pWindow->getButtonDecision()->isTouchEnabled());
    tap(pList->getButtonDecision());
    settle();
    // The grown item asks once more.
    const auto pConfirm = stacked<jqv::garage::GarageDepositConfirmWindow>();
    ASSERT_NE(pConfirm, nullptr);
    tap(pConfirm->findChildComponentByName<jqv::gui::Button>("buttonDecision"));
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE, 1));
    // The third word is the item count, 3, in little-endian order. Each uid then follows as a zero
    // word and its own word, so uid 2 adds "00000000 02000000". The single leading 0 put before
    // the uid works only for one-digit uids.
    std::string expected = "6383c852 00000000 03000000";
    for (const jqv::uidItemUID uid : order) {
        expected += " 00000000 0" + std::to_string(uid) + "000000";
    }
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE), std::vector<std::string>({expected}));
    GmClProto::item_results results;
    // The answer carries one result for each of the three items sent.
    for (int at = 0; at < 3; ++at) {
        results.add(GmClProto::item_result(kOk));
    }
    m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u,
                                                        results, GmClProto::item_uids()));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "Deposited.");
    pressNoticeOk();
    harness().runFor(0.5);
    EXPECT_TRUE(selected(*pWindow).empty());
    EXPECT_EQ(text(pWindow->getLabelSelectItemCount()), "0");
    EXPECT_TRUE(pWindow->getButtonAutoSelect()->isTouchEnabled());
    // With the selection the garage counted three kinds. The selection is gone and this test never
    // sends a new stock, so only the one stored kind is left.
    EXPECT_EQ(pWindow->getGarageItemsContainSelected().getDistinctCount(), 1U);
}

TEST_F(GarageDepositFlowTest, TheBackKeyDuringAPendingDepositWaitsForTheAnswer)
{
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    // Item 1 is fresh, so the list's decision sends the request without the confirmation that a
    // grown item brings up.
    pick(*pWindow, 1);
    const auto pList = decide(*pWindow);
    ASSERT_NE(pList, nullptr);
    tap(pList->getButtonDecision());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE, 1));
    jqv::KeypadEventDispatcher::EventInfo back;
    back.key = jqv::KeypadEventDispatcher::kKeyBack;
    // The key goes straight to the list window while its request is still unanswered.
    pList->onKeypadClicked(&back);
    harness().runFor(0.5);
    // No cancel answer: the select window stays disabled under the waiting list.
    EXPECT_NE(stacked<GarageDepositSelectedItemListWindow>(), nullptr);
    EXPECT_FALSE(pWindow->getButtonDecision()->isTouchEnabled());
    GmClProto::item_results results;
    // A failed result for the only item must release what the back key could not: the list closes
    // and the select window works again.
    results.add(GmClProto::item_result(kNotFound));
    m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u,
                                                        results, GmClProto::item_uids()));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "The deposit failed.");
    pressNoticeOk();
    harness().runFor(0.5);
    EXPECT_EQ(stacked<GarageDepositSelectedItemListWindow>(), nullptr);
    // The selection is dropped after a failure as well, so the player starts again from nothing
    // selected.
    EXPECT_TRUE(selected(*pWindow).empty());
    EXPECT_TRUE(pWindow->getButtonAutoSelect()->isTouchEnabled());
}

TEST_F(GarageDepositFlowTest, WithoutAConnectionTheDepositFailsOnTheNextFrame)
{
    const auto pWindow = openDeposit();
    ASSERT_NE(pWindow, nullptr);
    pick(*pWindow, 1);
    const auto pList = decide(*pWindow);
    ASSERT_NE(pList, nullptr);
    // The connection ends only after the list is open, so the failure can come only from sending
    // the deposit.
    m_game.network().terminate();
    tap(pList->getButtonDecision());
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 60));
    EXPECT_EQ(noticeText(), "The deposit failed.");
    pressNoticeOk();
    harness().runFor(0.5);
    // The outcome matches a deposit refused by the server: notice, closed list and an empty
    // selection, though no answer ever arrives.
    EXPECT_EQ(stacked<GarageDepositSelectedItemListWindow>(), nullptr);
    EXPECT_TRUE(selected(*pWindow).empty());
}

} // namespace
} // namespace garagetest
