/*
 * Drives the garage screens from button taps down to the bytes of each request, with the test
 * playing the game server. A deposit or take-out pressed in the menu first syncs the local copy if
 * it is not ready (create snapshot, fetch each block, delete snapshot), then opens a select
 * window, a list of the selection and finally one move request. The server's answer raises a
 * notice, while separate modified notices change the copy. The ordinary garage and the
 * accomplished item garage run the same course with separate copies and messages. Answers must be
 * sent in the order of the requests, each with the request id it belongs to.
 */
#include "gui/GarageScreensFixture.h"

#include "base/object/CCCapsule.h"
#include "garage/GarageRpcOperation.h"
#include "garage/accomplished/gui/CountSelectWindow.h"
#include "garage/accomplished/gui/DepositSelectedItemListWindow.h"
#include "garage/accomplished/gui/takeout/TakeOutItemSelectWindow.h"
#include "garage/accomplished/gui/takeout/TakeOutSelectedItemListWindow.h"
#include "garage/gui/GarageCountSelectWindow.h"
#include "garage/gui/GarageDepositSelectedItemListWindow.h"
#include "garage/gui/takeout/GarageTakeOutItemSelectWindow.h"
#include "garage/gui/takeout/GarageTakeOutSelectedItemListWindow.h"
#include "garage_screens/accomplished/DepositItemSelectWindow.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_change/ListEquipment.h"
#include "system/input/KeypadEventDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace garagetest {
namespace {

using jqv::garage::GarageCountSelectWindow;
using jqv::garage::GarageDepositItemSelectWindow;
using jqv::garage::GarageDepositSelectedItemListWindow;
using jqv::garage::GarageItemID;
using jqv::garage::GarageMenuWindow;
using jqv::garage::GarageTakeOutItemSelectWindow;
using jqv::garage::GarageTakeOutSelectedItemListWindow;
using jqv::gui::WindowManager;

// Stored kinds: K1 five times, K2 once, K3 full at the same-item capacity 5, KD twice.
constexpr unsigned kK1 = 0x01020003;
constexpr unsigned kK2 = 0x01020004;
constexpr unsigned kK3 = 0x01020005;
constexpr unsigned kKD = 0x01020011;
// Kinds the garage does not hold yet.
constexpr unsigned kKA = 0x01020010;
constexpr unsigned kKE = 0x01020012;
constexpr unsigned kKF = 0x01020013;
// The inventory items A to F.
constexpr jqv::uidItemUID kA = 1001;
constexpr jqv::uidItemUID kB = 1002;
constexpr jqv::uidItemUID kC = 1003;
constexpr jqv::uidItemUID kD = 1004;
constexpr jqv::uidItemUID kE = 1005;
constexpr jqv::uidItemUID kF = 1006;

// These are the operation codes that the accomplished item notices carry: a uid is either added to
// its kind or taken from it.
constexpr int kInserted = 0;
constexpr int kRemoved = 1;

constexpr int kGarageFlag = 46;
constexpr int kAccomplishedFlag = 47;

// A kind is keyed by two numbers. The second is 0 throughout these tests and shows up as the zero
// word after the item id in the take-out requests.
GarageItemID kind(unsigned itemId)
{
    return GarageItemID(jqv::MultiID(itemId), 0);
}

// A 32-bit value as its little-endian hex word.
std::string word(std::uint32_t value)
{
    // The bytes are read straight from memory, so the result is little-endian only on a
    // little-endian host. For example kK1, 0x01020003, becomes "03000201".
    return hex(std::string(reinterpret_cast<const char*>(&value), sizeof(value)));
}

// Builds one entry of a sync block. Rarity, category and name pattern are the same for every kind,
// so entries differ only in id, count and result; a result other than kOk marks an entry that must
// not end up in the copy.
GmClProto::imaginary_item_with_result stored(unsigned itemId, unsigned count, int result = kOk)
{
    GmClProto::imaginary_item_t item = imaginaryItem(itemId, 0, count);
    item.iRarelity = 2;
    item.iCategory = 101;
    item.strName = "Kind" + std::to_string(itemId);
    return withResult(item, result);
}

// Keeps the order of the values, since a move response carries one result per requested entry.
GmClProto::item_results results(const std::vector<int>& values)
{
    GmClProto::item_results list;
    for (const int value : values) {
        list.add(GmClProto::item_result(value));
    }
    return list;
}

// The garage script: log-in, the menu over the equipment list, a deposit behind a sync of two
// blocks, then a take-out, every request read back from the scripted game server.
class GarageEndToEndTest : public GarageScreensFixture {
protected:
    // Leaves each test logged in, with six items owned, both flags on and both garages knowing
    // their capacities but not yet synced.
    void SetUp() override
    {
        startScreens();
        login();
        // E lies in the weapon box, not in the inventory, and D is the one entry here with a
        // fourth value. These differences decide later which items are greyed out and which need
        // the confirm window.
        own({{kA, kKA, 2},
             {kB, kK1, 4},
             {kC, kK3, 2},
             {kD, kKD, 2, 3},
             {kE, kKE, 2, 1, 0, jqv::ITEM_BOX_TYPE_WEAPON},
             {kF, kKF, 3}});
        for (const int flag : {kGarageFlag, kAccomplishedFlag}) {
            jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(flag));
        }
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 50u, 5u));
        // This garage gets other numbers, 20 kinds and 3 of a kind against 50 and 5, so a mix-up
        // of the two copies would show in the checks.
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_ACCOMPLISHED_ITEM_GARAGE_SIZE, 20u, 3u, 20u, 3u));
        // The accomplished size notice is sent last, so its capacity of 20 is the sign that the
        // set-up messages have been handled.
        ASSERT_TRUE(harness().runUntil(
            [] { return jqv::accomplished_item_garage::Garage().getUniqueItemCapacity() == 20; }, 600));
        // The overlay is checked against this baseline and not against zero, so shows that were
        // counted during start and log-in do not matter.
        m_overlayBefore = overlay().getShowCount();
    }

    // Holds the conditions each test must leave behind: no window sync running, the loading
    // overlay back at its baseline, no request unanswered and no complaint in the log. A test that
    // sends a request therefore has to answer it or cut the connection.
    void TearDown() override
    {
        // Window syncs are ended first, because the overlay count is compared right after.
        WindowManager::terminateAllWindowSync();
        EXPECT_EQ(overlay().getShowCount(), m_overlayBefore);
        EXPECT_EQ(jqv::garage::GarageRpcOperation::getInstance()->getPendingCount(), 0U);
        // The garage's own seams are wired; other areas' ports keep their defaults in this program.
        EXPECT_THAT(linesWith("] GaragePort::"), testing::IsEmpty());
        EXPECT_THAT(linesWith("Assert failed"), testing::IsEmpty());
        EXPECT_THAT(linesWith("not found key"), testing::IsEmpty());
    }

    // Returns the matching lines themselves and not a count, so a failed IsEmpty check prints the
    // offending log text.
    std::vector<std::string> linesWith(const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& line : log().lines()) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    static jqv::loading::LoadingLayer& overlay() { return *jqv::loading::LoadingLayer::getInstance(); }

    // The equipment list, then the menu over it as its garage button opens it.
    std::shared_ptr<GarageMenuWindow> openMenuOverTheList()
    {
        // The list is created only if it is not on the stack. After a deposit window was closed
        // with back the list is already open again, and a second one would be stacked on top.
        if (stacked<jqv::ListEquipment>() == nullptr) {
            WindowManager::createWindow<jqv::ListEquipment>(nullptr, kRect);
            settle();
        }
        EXPECT_NE(stacked<jqv::ListEquipment>(), nullptr);
        // The opener is passed along because it decides where back leads later: from a window
        // reached through this menu, back reopens the equipment list.
        WindowManager::createWindow<GarageMenuWindow>(nullptr, kRect,
                                                      GarageMenuWindow::kOpenedBy_ListEquipment);
        settle();
        return stacked<GarageMenuWindow>();
    }

    // The sync the deposit press starts: two blocks, a count notice queued between them.
    void answerTwoBlockSync()
    {
        // The ASSERT macros here return from this helper only, not from the test that called it.
        // The caller notices a broken exchange when the select window does not appear.
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT, 1));
        EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT),
                  std::vector<std::string>({"8e716efb 00000000"}));
        // The answer names request 0, snapshot 7 and 2 blocks. Those numbers come back in the next
        // requests: "07000000" is the snapshot, followed by the block index 0 and then 1.
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(kOk), 7u, 2u));
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT, 1));
        // Twenty entries, but only 19 kinds for the copy: four real ones, fifteen fillers from the
        // loop, and one entry with kNotFound that must be skipped.
        std::vector<GmClProto::imaginary_item_with_result> first = {
            stored(kK1, 5), stored(kK2, 1), stored(kK3, 5), stored(kKD, 2), stored(0x01040000, 1, kNotFound)};
        for (unsigned at = 0; at < 15; ++at) {
            first.push_back(stored(0x01030000 + at, 1));
        }
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(kOk), block(first)));
        // Sent between the two blocks, this notice sets K1 to 4 while the snapshot still says 5.
        // It has to be held back, or the rest of the snapshot could overwrite the newer count.
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, kK1, 0u, 4u));
        // The second fetch shows that the first block has been taken in, so the count read below
        // comes from that block.
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT, 2));
        EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT),
                    testing::ElementsAre("ebbcbf09 00000000 07000000 00000000",
                                         "ebbcbf09 00000000 07000000 01000000"));
        // The queued notice waits for the end of the exchange.
        EXPECT_EQ(garage().getItemByID(kind(kK1))->count, 5U);
        // K1 appears again, now with 9, and must not become a second kind. Only 0x01030100 is new,
        // which gives 19 + 1 = 20 kinds, and K1 ends at the 4 of the held notice.
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(kOk), block({stored(kK1, 9), stored(0x01030100, 1)})));
        // The delete request follows the last block by itself; its answer closes the exchange and
        // lets the select window open.
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT, 1));
        EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT),
                  std::vector<std::string>({"afd983e7 00000000 07000000"}));
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response, 0u, GmClProto::item_result(kOk)));
    }

    // Collects the uids whose board has the given bool member set, in board order. Passing the
    // member as a pointer lets one helper serve both the greyed and the selected state, and the
    // template lets it serve the deposit windows of both garages.
    template <class DepositWindow>
    static std::vector<jqv::uidItemUID> boardsWhere(const DepositWindow& window,
                                                    bool jqv::EquipmentBoardOne::*flag)
    {
        std::vector<jqv::uidItemUID> uids;
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if ((*pBoard).*flag) {
                uids.push_back(pBoard->getItemUID());
            }
        }
        return uids;
    }

    // Selects an item by calling the window's handler directly instead of tapping a position on
    // screen, so it works wherever the board is scrolled to.
    template <class DepositWindow> static void pick(DepositWindow& window, jqv::uidItemUID uid)
    {
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                // The handler takes an object pointer, so the board's shared pointer travels
                // inside a capsule. The local pCapsule keeps that capsule alive during the call.
                auto pCapsule = jqv::cc_make_shared(
                    jqv::CCCapsule<std::shared_ptr<jqv::EquipmentBoardOne>>::create(pBoard));
                window.onSelectEquipmentBoardOne(pCapsule.get());
                return;
            }
        }
        ADD_FAILURE() << "no board of " << uid;
    }

    // The deposit of A, F and D (grown: through the confirm window), answered OK, with the
    // garage's and the inventory's notices; the select window stays open afterwards.
    std::shared_ptr<GarageDepositItemSelectWindow> depositAfterSync()
    {
        const auto pMenu = openMenuOverTheList();
        EXPECT_NE(pMenu, nullptr);
        if (!pMenu) {
            return nullptr;
        }
        // The sync starts with this tap and the overlay goes up at once, before the server has
        // answered anything.
        tap(pMenu->getButtonDeposit());
        EXPECT_EQ(overlay().getShowCount(), m_overlayBefore + 1);
        answerTwoBlockSync();
        // The helper ends with the select window open and nothing picked or sent; selecting and
        // deciding are left to the caller. The result is null if the window never came.
        EXPECT_TRUE(
            harness().runUntil([&] { return stacked<GarageDepositItemSelectWindow>() != nullptr; }, 600));
        harness().runFor(1.0);
        return stacked<GarageDepositItemSelectWindow>();
    }

    // Hands the back key to the window's own handler without going through the dispatcher, then
    // gives the screen a second to change windows. Afterwards the window may be off the stack, so
    // callers look it up again or hold their own pointer.
    void pressBack(jqv::gui::Window& window)
    {
        jqv::KeypadEventDispatcher::EventInfo back;
        back.key = jqv::KeypadEventDispatcher::kKeyBack;
        window.onKeypadClicked(&back);
        harness().runFor(1.0);
    }

    // The take-out window opened from the menu over the equipment list once the garage is ready.
    std::shared_ptr<GarageTakeOutItemSelectWindow> openTakeOut()
    {
        const auto pMenu = openMenuOverTheList();
        EXPECT_NE(pMenu, nullptr);
        if (!pMenu) {
            return nullptr;
        }
        // No sync is answered here, so this helper works only when the copy is ready. With a copy
        // that still needs a sync, the window would not open and the result would be null.
        tap(pMenu->getButtonTakeOut());
        harness().runFor(1.0);
        return stacked<GarageTakeOutItemSelectWindow>();
    }

    // Selects a kind through the window's handler. A kind stored once is selected directly, while
    // one stored several times opens the count window, which the caller then has to handle. A
    // missing board fails the test but returns only from this helper.
    void tapKind(GarageTakeOutItemSelectWindow& window, unsigned itemId)
    {
        const auto pBoard = window.getBoardList()->findModelByID(kind(itemId));
        ASSERT_NE(pBoard, nullptr) << itemId;
        window.onSelectGarageItemBoardOne(pBoard);
        settle();
    }

    // Selects four of K1 through the count window and K2 by a tap, then decides twice.
    std::shared_ptr<GarageTakeOutSelectedItemListWindow>
    takeOutFourAndOne(GarageTakeOutItemSelectWindow& window)
    {
        // K1 stands at 4 after the sync, so it goes through the count window.
        tapKind(window, kK1);
        const auto pCount = stacked<GarageCountSelectWindow>();
        EXPECT_NE(pCount, nullptr);
        if (!pCount) {
            return nullptr;
        }
        // The maximum is the smaller of the stored count and the free room, here 4 of K1 against 8
        // free places.
        tap(pCount->getButtonCountMax());
        // The count window closes by itself after the choice; the next board is tapped only once
        // it is gone.
        harness().runUntil([&] { return stacked<GarageCountSelectWindow>() == nullptr; }, 60);
        tapKind(window, kK2);
        // Units are counted here, not kinds: 4 of K1 and 1 of K2.
        EXPECT_EQ(window.getSelectedItemCount(), 5U);
        tap(window.getButtonDecision());
        settle();
        auto pList = stacked<GarageTakeOutSelectedItemListWindow>();
        EXPECT_NE(pList, nullptr);
        if (!pList) {
            return nullptr;
        }
        // The list shows one icon per unit and pads the rest with empty ones, so only the icons
        // that are not empty are counted.
        EXPECT_EQ(std::count_if(pList->getIcons().begin(), pList->getIcons().end(),
                                [](const auto& pIcon) { return !pIcon->isEmpty(); }),
                  5);
        // The second tap must have no effect: the check below allows exactly one move request,
        // even after five further steps.
        tap(pList->getButtonDecision());
        tap(pList->getButtonDecision());
        EXPECT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE, 1));
        harness().step(5);
        // The words after the message tag are request id 1, because the deposit used 0, then 2
        // entries, each made of item id, zero word and count.
        EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE),
                    testing::ElementsAre("3594c8df 01000000 02000000 " + word(kK1) + " 00000000 04000000 " +
                                         word(kK2) + " 00000000 01000000"));
        // While the answer is outstanding the list must not be closed.
        EXPECT_FALSE(pList->isCloseable());
        return pList;
    }

    std::size_t m_overlayBefore = 0;
};

// Runs the whole course in one session: the sync, a deposit that succeeds, and a take-out that
// fails in part. Both moves share one copy and one run of request ids, so the steps cannot be
// reordered.
TEST_F(GarageEndToEndTest, DepositsBehindATwoBlockSyncThenTakesOutFromTheReadyGarage)
{
    // Both copies wait for a sync with the capacities of their size notices.
    EXPECT_EQ(garage().getState(), 1U);
    EXPECT_EQ(garage().getSameItemCapacity(), 5U);
    EXPECT_EQ(jqv::accomplished_item_garage::Garage().getState(), 1U);
    EXPECT_EQ(jqv::accomplished_item_garage::Garage().getSameItemCapacity(), 3U);

    // The state goes from 1, waiting for a sync, to 3, ready, during this call.
    const auto pDeposit = depositAfterSync();
    ASSERT_NE(pDeposit, nullptr);
    EXPECT_EQ(garage().getState(), 3U);
    EXPECT_EQ(garage().getUniqueItemCount(), 20U);
    EXPECT_EQ(garage().getItemByID(kind(kK1))->count, 4U);
    EXPECT_EQ(overlay().getShowCount(), m_overlayBefore);
    EXPECT_EQ(stacked<GarageMenuWindow>(), nullptr);
    EXPECT_EQ(stacked<jqv::ListEquipment>(), nullptr);
    EXPECT_EQ(pDeposit->getLayoutRect(), kRect);

    // C's kind is full and E is equipped; the automatic selection takes the fresh A and F only.
    auto grey = boardsWhere(*pDeposit, &jqv::EquipmentBoardOne::m_isGrayScaled);
    EXPECT_EQ(std::set<jqv::uidItemUID>(grey.begin(), grey.end()), std::set<jqv::uidItemUID>({kC, kE}));
    // B and D can be selected by hand but are not picked automatically, since the garage already
    // holds their kinds K1 and KD.
    tap(pDeposit->getButtonAutoSelect());
    auto picked = boardsWhere(*pDeposit, &jqv::EquipmentBoardOne::m_isSelected);
    EXPECT_EQ(std::set<jqv::uidItemUID>(picked.begin(), picked.end()), std::set<jqv::uidItemUID>({kA, kF}));
    pick(*pDeposit, kD);
    // The uids are noted in board order before the windows change, because the expected request is
    // built from them.
    const std::vector<jqv::uidItemUID> order = boardsWhere(*pDeposit, &jqv::EquipmentBoardOne::m_isSelected);
    ASSERT_EQ(order.size(), 3U);

    tap(pDeposit->getButtonDecision());
    settle();
    const auto pList = stacked<GarageDepositSelectedItemListWindow>();
    ASSERT_NE(pList, nullptr);
    // The list has 20 icon places whatever the selection; three of them are filled.
    EXPECT_EQ(pList->getIcons().size(), 20U);
    EXPECT_EQ(std::count_if(pList->getIcons().begin(), pList->getIcons().end(),
                            [](const auto& pIcon) { return !pIcon->isEmpty(); }),
              3);
    tap(pList->getButtonDecision());
    settle();
    // The selection includes D, so the decision opens a confirm window first, and nothing may be
    // sent until that is accepted.
    const auto pConfirm = stacked<jqv::garage::GarageDepositConfirmWindow>();
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE).empty());
    tap(pConfirm->findChildComponentByName<jqv::gui::Button>("buttonDecision"));
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE, 1));
    // This is request id 0 with 3 items. Each uid follows as two words, the upper half first and
    // zero here: A, 1001, gives "00000000 e9030000".
    std::string expected = "6383c852 00000000 03000000";
    for (const jqv::uidItemUID uid : order) {
        expected += " 00000000 " + word(static_cast<std::uint32_t>(uid));
    }
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE), std::vector<std::string>({expected}));

    m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u,
                                                        results({kOk, kOk, kOk}),
                                                        uidList({{0, 1001}, {0, 1006}, {0, 1004}})));
    // KA and KF are new to the garage, so their notices bring the full item. KD is already held
    // and needs only its new count of 3.
    for (const unsigned added : {kKA, kKF}) {
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL, added, 0u, 1u, stored(added, 1)));
    }
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, kKD, 0u, 3u));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "Deposited.");
    // The 20 synced kinds plus KA and KF make 22. The wait is needed because the notices are
    // separate messages from the response.
    ASSERT_TRUE(harness().runUntil([&] { return garage().getUniqueItemCount() == 22; }, 600));
    // The script sends no inventory update, so the test removes the deposited items itself, before
    // the notice is closed and the labels are read.
    for (const jqv::uidItemUID uid : {kA, kF, kD}) {
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->removeItem(uid);
    }
    pressNoticeOk();
    harness().runFor(0.5);
    EXPECT_EQ(stacked<GarageDepositSelectedItemListWindow>(), nullptr);
    EXPECT_TRUE(boardsWhere(*pDeposit, &jqv::EquipmentBoardOne::m_isSelected).empty());
    EXPECT_EQ(pDeposit->getLabelSelectItemCount()->getText(), "0");
    // B and C remain in the inventory; E is not counted because it lies in the weapon box.
    EXPECT_EQ(pDeposit->getLabelHaveItemCount()->getText(), "2");
    EXPECT_EQ(pDeposit->getLabelGarageItemCount()->getText(), "22");
    EXPECT_EQ(pDeposit->getLabelGarageItemMaxCount()->getText(), "50");
    EXPECT_EQ(garage().getItemByID(kind(kKD))->count, 3U);

    // Back from the deposit window reopens the equipment list the menu came from.
    pressBack(*pDeposit);
    EXPECT_EQ(stacked<GarageDepositItemSelectWindow>(), nullptr);
    EXPECT_NE(stacked<jqv::ListEquipment>(), nullptr);

    // The take-out opens at once from the ready copy, with a fresh device's list choices.
    const auto pTakeOut = openTakeOut();
    ASSERT_NE(pTakeOut, nullptr);
    // Still the one snapshot from the deposit: a ready copy is used without another sync.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT).size(), 1U);
    EXPECT_EQ(stacked<jqv::ListEquipment>(), nullptr);
    EXPECT_EQ(pTakeOut->getSetting()->getCurrentCategoryInfo()->filter,
              jqv::garage::GarageItemFilterTable::kAll);
    EXPECT_EQ(pTakeOut->getSetting()->getCurrentCategoryInfo()->sort,
              jqv::garage::GarageItemSortTable::kRarityLess);
    // The inventory has ten places and two are taken, which leaves room for 8. The selection of 5
    // then reduces this to the 3 checked below.
    EXPECT_EQ(pTakeOut->getSelectableCount(), 8U);
    const auto pTakeOutList = takeOutFourAndOne(*pTakeOut);
    ASSERT_NE(pTakeOutList, nullptr);
    EXPECT_EQ(pTakeOut->getRemainingRoom(), 3U);

    // K1 succeeds and K2 fails. One failing entry is enough to report the whole take-out as
    // failed.
    m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE_Response, 1u,
                                                        results({kOk, kNotFound}), GmClProto::item_uids()));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "The take-out failed.");
    pressNoticeOk();
    harness().runFor(0.5);
    EXPECT_EQ(stacked<GarageTakeOutSelectedItemListWindow>(), nullptr);
    // The failure clears the selection and closes the list, but the select window stays open for
    // another try.
    EXPECT_TRUE(pTakeOut->getSelectedInfos().empty());
    EXPECT_EQ(pTakeOut->getLabelSelectItemCount()->getText(), "0");
    // The counts of both move requests show that the failure did not cause anything to be sent
    // again.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE).size(), 1U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE).size(), 1U);
}

// Cuts the connection while a take-out waits for its answer. The request must end as a failure
// instead of hanging, the list must become closeable again, and the copy must lose its ready state
// without losing its contents.
TEST_F(GarageEndToEndTest, AConnectionLostDuringTheTakeOutFailsItAndLeavesTheCopyToSyncAgain)
{
    ASSERT_NE(depositAfterSync(), nullptr);
    pressBack(*stacked<GarageDepositItemSelectWindow>());
    // Nothing was deposited, so the take-out sends the first request id.
    const auto pTakeOut = openTakeOut();
    ASSERT_NE(pTakeOut, nullptr);
    // K2 is stored once, so the tap selects it without a count window.
    tapKind(*pTakeOut, kK2);
    tap(pTakeOut->getButtonDecision());
    settle();
    const auto pList = stacked<GarageTakeOutSelectedItemListWindow>();
    ASSERT_NE(pList, nullptr);
    tap(pList->getButtonDecision());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE, 1));
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE),
              std::vector<std::string>({"3594c8df 00000000 01000000 " + word(kK2) + " 00000000 01000000"}));
    EXPECT_FALSE(pList->isCloseable());

    // The server closes without a response, so the failure notice awaited next can come only from
    // the lost connection.
    m_game.peer().closeClient();
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "The take-out failed.");
    EXPECT_TRUE(pList->isCloseable());
    // Back in state 1, since changes made on the server during the break would not have reached
    // this copy.
    EXPECT_EQ(garage().getState(), 1U);
    EXPECT_EQ(jqv::garage::GarageRpcOperation::getInstance()->getPendingCount(), 0U);
    pressNoticeOk();
    harness().runFor(0.5);
    EXPECT_EQ(stacked<GarageTakeOutSelectedItemListWindow>(), nullptr);
    EXPECT_TRUE(pTakeOut->getSelectedInfos().empty());
    // The copy is kept for display until the next screen syncs again.
    EXPECT_EQ(garage().getUniqueItemCount(), 20U);
}

// Sends a detail notice for a kind that is already in the copy. It must update the entry in place:
// a second entry would give a second board and a second line in the request.
TEST_F(GarageEndToEndTest, AKindListedAgainByADetailNoticeIsShownAndRequestedOnce)
{
    ASSERT_NE(depositAfterSync(), nullptr);
    pressBack(*stacked<GarageDepositItemSelectWindow>());
    const auto pTakeOut = openTakeOut();
    ASSERT_NE(pTakeOut, nullptr);
    // Noted before the notice, so the later check compares the list with itself and does not
    // depend on a fixed number of boards.
    const std::size_t boards = pTakeOut->getBoardList()->getBoards().size();
    m_game.peer().sendGameProcedure(itemtest::procedure(
        Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL, kK2, 0u, 2u, stored(kK2, 2)));
    ASSERT_TRUE(harness().runUntil([&] { return garage().getItemByID(kind(kK2))->count == 2; }, 600));
    // The copy changes first; the extra half second lets the open window follow it before its
    // boards are counted.
    harness().runFor(0.5);
    EXPECT_EQ(pTakeOut->getBoardList()->getBoards().size(), boards);
    tapKind(*pTakeOut, kK2);
    // The count window appears now because K2 stands at 2, whereas with a single unit the tap
    // would have selected it directly.
    const auto pCount = stacked<GarageCountSelectWindow>();
    ASSERT_NE(pCount, nullptr);
    tap(pCount->getButtonCountMax());
    harness().runUntil([&] { return stacked<GarageCountSelectWindow>() == nullptr; }, 60);
    // Infos are counted by kind, so two units of K2 make one entry, and the request below carries
    // one line with count 2.
    ASSERT_EQ(pTakeOut->getSelectedInfos().size(), 1U);
    tap(pTakeOut->getButtonDecision());
    settle();
    const auto pList = stacked<GarageTakeOutSelectedItemListWindow>();
    ASSERT_NE(pList, nullptr);
    tap(pList->getButtonDecision());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE, 1));
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE),
              std::vector<std::string>({"3594c8df 00000000 01000000 " + word(kK2) + " 00000000 02000000"}));
    m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE_Response, 0u,
                                                        results({kOk}), GmClProto::item_uids()));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "Taken out.");
    pressNoticeOk();
}

// Takes the accomplished item garage through sync and take-out. Here a kind is stored as a list of
// uids, so the request names single items instead of a kind with a count.
TEST_F(GarageEndToEndTest, TheAccomplishedItemTabSyncsItsOwnGarageAndTakesOutTheFirstUidsOfAKind)
{
    using jqv::accomplished_item_garage::CountSelectWindow;
    using jqv::accomplished_item_garage::TakeOutItemSelectWindow;
    using jqv::accomplished_item_garage::TakeOutSelectedItemListWindow;
    // Eight of ten places taken: room for two.
    own({{kA, kKA}, {kB, kK1}, {kC, kK3}, {kD, kKD}, {kF, kKF}, {2001, kKA}, {2002, kKA}, {2003, kKA}});
    const auto pMenu = openMenuOverTheList();
    ASSERT_NE(pMenu, nullptr);
    // The tab has to be switched before the take-out is pressed, since it decides which garage the
    // button acts on.
    tap(pMenu->getButtonSwitchAccomplishedItemGarage());
    tap(pMenu->getButtonTakeOut());
    EXPECT_EQ(overlay().getShowCount(), m_overlayBefore + 1);
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT, 1));
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT),
              std::vector<std::string>({"9d443bdf 00000000"}));
    // Snapshot 3 has a single block, so one fetch is followed directly by the delete.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk), 3u, 1u));
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT, 1));
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT),
              std::vector<std::string>({"180929e8 00000000 03000000 00000000"}));
    GmClProto::imaginary_items_with_uids kinds;
    GmClProto::imaginary_item_with_uids entry;
    // Only the item part of stored() is used, as this message has no result per entry. The count
    // of 3 matches the three uids that follow.
    entry.item = stored(kK1, 3).item;
    entry.uids = uidList({{0, 11}, {0, 12}, {0, 13}});
    kinds.add(entry);
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                            GmClProto::item_result(kOk), kinds));
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT, 1));
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT),
              std::vector<std::string>({"bcecd6c3 00000000 03000000"}));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk)));
    ASSERT_TRUE(harness().runUntil([&] { return stacked<TakeOutItemSelectWindow>() != nullptr; }, 600));
    harness().runFor(1.0);
    const auto pTakeOut = stacked<TakeOutItemSelectWindow>();
    ASSERT_NE(pTakeOut, nullptr);
    EXPECT_EQ(overlay().getShowCount(), m_overlayBefore);
    // The garage's own copy is left alone.
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT).empty());

    const auto pBoard = pTakeOut->getBoardList()->findModelByID(
        jqv::accomplished_item_garage::AccomplishedItemID(jqv::MultiID(kK1), 0));
    ASSERT_NE(pBoard, nullptr);
    pTakeOut->onSelectGarageItemBoardOne(pBoard);
    settle();
    const auto pCount = stacked<CountSelectWindow>();
    ASSERT_NE(pCount, nullptr);
    // Three are stored but only two places are free, so the maximum is 2.
    tap(pCount->getButtonCountMax());
    harness().runUntil([&] { return stacked<CountSelectWindow>() == nullptr; }, 60);
    ASSERT_EQ(pTakeOut->getSelectedItemCount(), 2U);
    tap(pTakeOut->getButtonDecision());
    settle();
    const auto pList = stacked<TakeOutSelectedItemListWindow>();
    ASSERT_NE(pList, nullptr);
    tap(pList->getButtonDecision());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE, 1));
    // The first two uids in stored order are sent, 11 as "0b000000" and 12 as "0c000000", each
    // after a zero upper word; 13 stays behind.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE),
              std::vector<std::string>({"2453f149 00000000 02000000 00000000 0b000000 00000000 0c000000"}));
    // This garage answers with one result for the whole request, unlike the list of results in the
    // ordinary garage.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response, 0u,
                            GmClProto::item_result(kOk), GmClProto::item_uids()));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "Taken.");
    pressNoticeOk();
    harness().runFor(0.5);
    EXPECT_EQ(stacked<TakeOutSelectedItemListWindow>(), nullptr);
    // The take-out must not have gone out through the ordinary garage's message as well.
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE).empty());
}

// Follows single uids in and out of the accomplished item garage: a deposit adds one uid to a held
// kind and one as a new kind, and the take-out of the latter removes the kind again. It also shows
// that the copy stays ready between the two.
TEST_F(GarageEndToEndTest, AnAccomplishedItemDepositInsertsItsUidsAndTheirTakeOutRemovesThemAgain)
{
    using jqv::accomplished_item_garage::AccomplishedItemID;
    using jqv::accomplished_item_garage::DepositItemSelectWindow;
    using jqv::accomplished_item_garage::DepositSelectedItemListWindow;
    using jqv::accomplished_item_garage::TakeOutItemSelectWindow;
    using jqv::accomplished_item_garage::TakeOutSelectedItemListWindow;
    const auto accomplished = [] { return &jqv::accomplished_item_garage::Garage(); };
    // A kind that is not in the copy gives an empty list, so the checks can treat "not stored" and
    // "no uids" alike and do not dereference null.
    const auto uidsOf = [&](unsigned itemId) {
        const auto pKind = accomplished()->getItemByID(AccomplishedItemID(jqv::MultiID(itemId), 0));
        return pKind ? pKind->uids : std::vector<jqv::uidItemUID>();
    };
    // Two accomplished items: X of a kind the garage holds twice, Y of a kind it does not hold.
    constexpr jqv::uidItemUID kX = 3001;
    constexpr jqv::uidItemUID kY = 3002;
    // X and Y get a skill list with one default entry as well as the values 5 and 50. B has none
    // of these and serves as the ordinary item beside them.
    const std::vector<jqv::SkillOne> mastered(1);
    own({{kX, kK1, 5, 50, 0, jqv::ITEM_BOX_TYPE_INVENTORY, mastered},
         {kY, kKA, 5, 50, 0, jqv::ITEM_BOX_TYPE_INVENTORY, mastered},
         {kB, kK2}});
    const auto pMenu = openMenuOverTheList();
    ASSERT_NE(pMenu, nullptr);
    tap(pMenu->getButtonSwitchAccomplishedItemGarage());
    tap(pMenu->getButtonDeposit());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT, 1));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk), 4u, 1u));
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT, 1));
    GmClProto::imaginary_items_with_uids kinds;
    GmClProto::imaginary_item_with_uids entry;
    entry.item = stored(kK1, 2).item;
    entry.uids = uidList({{0, 11}, {0, 12}});
    kinds.add(entry);
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                            GmClProto::item_result(kOk), kinds));
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT, 1));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk)));
    ASSERT_TRUE(harness().runUntil([&] { return stacked<DepositItemSelectWindow>() != nullptr; }, 600));
    harness().runFor(1.0);
    const auto pDeposit = stacked<DepositItemSelectWindow>();
    ASSERT_NE(pDeposit, nullptr);

    // Only the accomplished items are offered.
    const auto grey = boardsWhere(*pDeposit, &jqv::EquipmentBoardOne::m_isGrayScaled);
    // The sum is 0 only if neither X nor Y is greyed out.
    EXPECT_EQ(std::count(grey.begin(), grey.end(), kX) + std::count(grey.begin(), grey.end(), kY), 0);
    // Y is picked before X, and the request below lists them in that order too.
    pick(*pDeposit, kY);
    pick(*pDeposit, kX);
    tap(pDeposit->getButtonDecision());
    settle();
    const auto pList = stacked<DepositSelectedItemListWindow>();
    ASSERT_NE(pList, nullptr);
    tap(pList->getButtonDecision());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE, 1));
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE),
              std::vector<std::string>(
                  {"58a4e956 00000000 02000000 00000000 " + word(kY) + " 00000000 " + word(kX)}));

    // The server stores both: the new kind comes with its detail, the held kind gains a uid.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE_Response, 0u,
                            GmClProto::item_result(kOk), uidList({{0, 3002}, {0, 3001}})));
    // The notice carries the uid and the operation besides the kind. KA is new to the copy, so the
    // item details come along; K1 below does without them.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED_WITH_DETAIL, kKA,
                            0u, GmClProto::t_ItemUID(0, 3002),
                            GmClProto::accomplished_item_garage_operation_t(kInserted), stored(kKA, 1)));
    m_game.peer().sendGameProcedure(itemtest::procedure(
        Ids::FUNCTION_ID_S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED, kK1, 0u,
        GmClProto::t_ItemUID(0, 3001), GmClProto::accomplished_item_garage_operation_t(kInserted)));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "Stored.");
    // K1 held 11 and 12, so a third uid shows that the last notice has arrived. The new uid is
    // added at the end of the list.
    ASSERT_TRUE(harness().runUntil([&] { return uidsOf(kK1).size() == 3; }, 600));
    EXPECT_THAT(uidsOf(kK1), testing::ElementsAre(11, 12, kX));
    EXPECT_THAT(uidsOf(kKA), testing::ElementsAre(kY));
    EXPECT_EQ(accomplished()->getUniqueItemCount(), 2U);
    // As no inventory message is scripted, the deposited items are removed by hand before the
    // windows refresh.
    for (const jqv::uidItemUID uid : {kX, kY}) {
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->removeItem(uid);
    }
    pressNoticeOk();
    harness().runFor(0.5);
    EXPECT_EQ(stacked<DepositSelectedItemListWindow>(), nullptr);
    pressBack(*pDeposit);

    // The deposited Y comes out again by its uid; its kind leaves the copy with it.
    const auto pMenuAgain = openMenuOverTheList();
    ASSERT_NE(pMenuAgain, nullptr);
    // This is a new menu window, so the tab is switched again.
    tap(pMenuAgain->getButtonSwitchAccomplishedItemGarage());
    tap(pMenuAgain->getButtonTakeOut());
    ASSERT_TRUE(harness().runUntil([&] { return stacked<TakeOutItemSelectWindow>() != nullptr; }, 600));
    harness().runFor(1.0);
    const auto pTakeOut = stacked<TakeOutItemSelectWindow>();
    ASSERT_NE(pTakeOut, nullptr);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT).size(), 1U)
        << "the ready copy needs no sync";
    const auto pBoard = pTakeOut->getBoardList()->findModelByID(AccomplishedItemID(jqv::MultiID(kKA), 0));
    ASSERT_NE(pBoard, nullptr);
    pTakeOut->onSelectGarageItemBoardOne(pBoard);
    settle();
    // KA holds a single uid, so it is selected at once and no count window has to be handled.
    ASSERT_EQ(pTakeOut->getSelectedItemCount(), 1U);
    tap(pTakeOut->getButtonDecision());
    settle();
    const auto pTakeOutList = stacked<TakeOutSelectedItemListWindow>();
    ASSERT_NE(pTakeOutList, nullptr);
    tap(pTakeOutList->getButtonDecision());
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE, 1));
    // The id is 1 because the deposit used 0: both directions draw from the same run of request
    // ids.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE),
              std::vector<std::string>({"2453f149 01000000 01000000 00000000 " + word(kY)}));
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response, 1u,
                            GmClProto::item_result(kOk), uidList({{0, 3002}})));
    // Taking away the last uid of KA must drop the kind itself, which brings the copy from 2 kinds
    // to 1; K1 keeps its three uids.
    m_game.peer().sendGameProcedure(itemtest::procedure(
        Ids::FUNCTION_ID_S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED, kKA, 0u,
        GmClProto::t_ItemUID(0, 3002), GmClProto::accomplished_item_garage_operation_t(kRemoved)));
    ASSERT_TRUE(harness().runUntil([&] { return !noticeText().empty(); }, 600));
    EXPECT_EQ(noticeText(), "Taken.");
    ASSERT_TRUE(harness().runUntil([&] { return accomplished()->getUniqueItemCount() == 1; }, 600));
    EXPECT_TRUE(uidsOf(kKA).empty());
    EXPECT_THAT(uidsOf(kK1), testing::ElementsAre(11, 12, kX));
    pressNoticeOk();
    harness().runFor(0.5);
    // The open window follows the copy: the board of KA is gone while that of K1 is still there.
    EXPECT_EQ(pTakeOut->getBoardList()->findModelByID(AccomplishedItemID(jqv::MultiID(kKA), 0)), nullptr);
    EXPECT_NE(pTakeOut->getBoardList()->findModelByID(AccomplishedItemID(jqv::MultiID(kK1), 0)), nullptr);
    // Through both moves the ordinary garage must not have been sent anything.
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE).empty());
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE).empty());
}

} // namespace
} // namespace garagetest
