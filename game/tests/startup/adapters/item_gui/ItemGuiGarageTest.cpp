/*
 * Checks the item detail window's garage part against the garage's real sync and capacities. Each
 * test logs in, announces the capacities, owns a sword and opens the window on it with the deposit
 * shown. The window then asks the server for a snapshot of the garage, and the test plays the
 * server: it answers with stored items or refuses. The stock count, the deposit button and the
 * reason for disabling it all follow from that answer, so they are read after it.
 */
#include "../garage/GarageDetailFixture.h"

#include "garage/gui/GarageStockCountView.h"
#include "gui/Button.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_gui/detail/MainPanel.h"

#include <gmock/gmock.h>

namespace garagedetailtest {
namespace {

constexpr unsigned kSwordId = 1002003;
constexpr unsigned kShieldId = 1002004;

using ItemGuiGarageTest = GarageDetailFixture;

TEST_F(ItemGuiGarageTest, TheStockCountWaitsForTheSyncWithTheServerThenShowsTheStoredCount)
{
    login();
    announceCapacities(10, 10);
    ownWithDeposit({m_pSword});
    const std::shared_ptr<DetailWindow> pWindow = openWithDeposit(m_pSword);
    ASSERT_NE(pWindow, nullptr);
    // Taken once and used again after the reopening below. This works because pWindow keeps the
    // window alive and the reopening shows that same window.
    jqv::garage::GarageStockCountView* pStock = pWindow->getMainPanel()->getStockCountView();
    EXPECT_TRUE(pStock->isLoading());
    // The answer may be sent only once the request has gone out, so the test waits for exactly
    // one.
    ASSERT_TRUE(harness().runUntil(
        [&] { return sentCount(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT) == 1; }));

    answerSync({garagetest::withResult(garagetest::imaginaryItem(kSwordId, 0, 3)),
                garagetest::withResult(garagetest::imaginaryItem(kShieldId, 0, 1))});
    EXPECT_FALSE(pStock->isLoading());
    // Two kinds are stored, 3 swords and 1 shield. The count is 3, that of the item shown, and not
    // the total of 4.
    EXPECT_EQ(pStock->getStockCount(), 3U);
    EXPECT_TRUE(pWindow->getDepositGarageButton()->isEnabled());
    EXPECT_EQ(pWindow->getDepositDisabledReason(), "");

    // Reopened on the copy in step, the window asks the server nothing more.
    pWindow->closeUI();
    closeOut();
    openWithDeposit(m_pSword);
    // Still one request in all, counted from the start of the test, so the second opening was
    // served from the copy already held.
    EXPECT_EQ(sentCount(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT), 1U);
    EXPECT_EQ(pStock->getStockCount(), 3U);
    EXPECT_FALSE(log().contains("EquipmentDetailGaragePort"));
}

// Works through the two limits, the number of kinds and the number of items of one kind, with one
// window opening per case.
TEST_F(ItemGuiGarageTest, TheDepositReasonsComeFromTheGaragesOwnCapacities)
{
    login();
    ownWithDeposit({m_pSword});
    struct Case {
        const char* name;
        unsigned uniqueCapacity;
        unsigned sameCapacity;
        std::vector<GmClProto::imaginary_item_with_result> stored;
        unsigned stock;
        std::string reason;
    };
    // In the first case 3 of 3 swords are stored, so one more is refused. In the second the shield
    // takes the single kind, so the sword as a new kind is refused. In the third the sword itself
    // is that kind, and 2 is below 10, so it may still be deposited.
    const Case cases[] = {
        {"as many as one kind may hold",
         10,
         3,
         {garagetest::withResult(garagetest::imaginaryItem(kSwordId, 0, 3))},
         3,
         "Too many of it"},
        {"a new kind with every kind taken",
         1,
         10,
         {garagetest::withResult(garagetest::imaginaryItem(kShieldId, 0, 1))},
         0,
         "Garage is full"},
        {"one more of a stored kind with every kind taken",
         1,
         10,
         {garagetest::withResult(garagetest::imaginaryItem(kSwordId, 0, 2))},
         2,
         ""},
        {"room left", 10, 10, {garagetest::withResult(garagetest::imaginaryItem(kSwordId, 0, 2))}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limits change with each case, so they are announced again before the window is
        // opened.
        announceCapacities(c.uniqueCapacity, c.sameCapacity);
        const std::shared_ptr<DetailWindow> pWindow = openWithDeposit(m_pSword);
        ASSERT_NE(pWindow, nullptr);
        answerSync(c.stored);
        EXPECT_EQ(pWindow->getMainPanel()->getStockCountView()->getStockCount(), c.stock);
        EXPECT_EQ(pWindow->getDepositDisabledReason(), c.reason);
        // The button and the reason must agree: it is enabled exactly when the reason is empty.
        EXPECT_EQ(pWindow->getDepositGarageButton()->isEnabled(), c.reason.empty());
        // Each case has to close its window fully, so that the next one goes through a fresh
        // opening.
        pWindow->closeUI();
        closeOut();
    }
}

TEST_F(ItemGuiGarageTest, ARefusedSyncTakesTheStockCountAndTheDepositAway)
{
    login();
    announceCapacities(10, 10);
    ownWithDeposit({m_pSword});
    const std::shared_ptr<DetailWindow> pWindow = openWithDeposit(m_pSword);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(harness().runUntil(
        [&] { return sentCount(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT) == 1; }));
    // The server's reply carries the result kNotReady, so no stock is ever delivered to the
    // window.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, 0u,
                            GmClProto::item_result(garagetest::kNotReady), 7u, 1u));
    // The refusal switches the window's own deposit parameter off, and the test waits for that
    // before it looks at the parts on screen.
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->getParameter().showGarageDeposit; }));
    EXPECT_FALSE(pWindow->getDepositGarageButton()->isVisible());
    // The whole group around the count is hidden, not just the count.
    EXPECT_FALSE(pWindow->getMainPanel()->getStockCountView()->getParent()->isVisible());
}

TEST_F(ItemGuiGarageTest, TheDepositOpensTheGaragesListOfTheShownItemAndItsCancelGivesTheWindowBack)
{
    login();
    announceCapacities(10, 10);
    ownWithDeposit({m_pSword});
    const std::shared_ptr<DetailWindow> pWindow = openWithDeposit(m_pSword);
    ASSERT_NE(pWindow, nullptr);
    // An empty garage is a valid answer. The deposit has to be possible with nothing stored yet.
    answerSync({});
    tap(pWindow->getDepositGarageButton());
    settle();
    const std::shared_ptr<DepositList> pList = stacked<DepositList>();
    ASSERT_NE(pList, nullptr);
    // The shown item fills the first of the grid's slots.
    ASSERT_GE(pList->getIcons().size(), 2U);
    EXPECT_FALSE(pList->getIcons()[0]->isEmpty());
    EXPECT_TRUE(pList->getIcons()[1]->isEmpty());
    // The window stays behind the list, dimmed to 128 in each channel, about half brightness.
    // Cancelling has to bring it back to full 255.
    EXPECT_EQ(pWindow->getLayout()->getColor(), engine::Color3B(128, 128, 128));

    tap(pList->getButtonCancel());
    closeOut();
    EXPECT_EQ(pWindow->getLayout()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(pWindow->getLayout()->isVisible());
}

} // namespace
} // namespace garagedetailtest
