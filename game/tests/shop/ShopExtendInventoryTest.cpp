/*
 * Plays the game server for the inventory extension page and checks what the page shows and sends
 * in return. Opening the page sends an info request, and the answer fills the labels and chooses
 * between the extend and buy buttons. Tapping extend sends a second kind of request, whose answer
 * raises a notice, and dismissing that notice refreshes or closes the page. Sent packets
 * accumulate over a test, so repeated steps count them from a value read beforehand.
 */
#include "SpendingPageFixture.h"

#include "shop/ShopExtendInventory.h"

#include "engine/base/WeakRef.h"

#include <gmock/gmock.h>

namespace {

using jqv::ReceiveEventType;
using ::testing::ElementsAre;

// Red has three uses on the page: a next capacity that would grow, no slots left to extend, and
// too few points. Points that cover the price are blue.
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kBlue{0, 0, 255};

class ShopExtendInventoryTest : public SpendingPageFixture {
protected:
    std::shared_ptr<jqv::ShopExtendInventory> openPage()
    {
        // createWindow does not hand the page back, so it is looked up afterwards. The result can
        // be null, which callers assert before using it.
        jqv::gui::WindowManager::createWindow<jqv::ShopExtendInventory>(nullptr,
                                                                        engine::Rect(0, 0, 720, 1104));
        return openedWindow<jqv::ShopExtendInventory>();
    }

    // The parameters stand in the order in which the page reads them, five 32-bit integers. The
    // tests pass result 0 throughout and vary the rest.
    bool info(int result, int price, int expandNum, int nowCapacity, int expandable)
    {
        return answer(testkit::GameProcedureWriter(kInventoryInfoAnswerId)
                          .i32(result)
                          .i32(price)
                          .i32(expandNum)
                          .i32(nowCapacity)
                          .i32(expandable),
                      ReceiveEventType::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response);
    }

    // Answers an extension request with its result and the number of added slots, which appears in
    // the success notice.
    bool extended(int result, int expandNum)
    {
        return answer(testkit::GameProcedureWriter(kInventoryExtendAnswerId).i32(result).i32(expandNum),
                      ReceiveEventType::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response);
    }
};

TEST_F(ShopExtendInventoryTest, ShowsTheCapacitiesInTheirColoursAndOffersExtendOrBuy)
{
    struct Case {
        unsigned points;
        int price;
        int expandNum;
        int now;
        int expandable;
        const char* next;
        engine::Color3B nextColour;
        engine::Color3B extendableColour;
        engine::Color3B pointsColour;
        bool buy;
    };
    // Points of 49 and 50 against a price of 50 mark the edge between buying and extending. With 0
    // or -5 slots extendable the next capacity stays at 100 and buy is not offered, however few
    // the points. The last row adds 2147483647 to itself, and 4294967294 is right only if the sum
    // is not made in a signed 32-bit integer.
    const Case cases[] = {
        {0, 50, 10, 100, 0, "100", kBlack, kRed, kRed, false},
        {49, 50, 10, 100, 20, "110", kRed, kBlack, kRed, true},
        {50, 50, 10, 100, 20, "110", kRed, kBlack, kBlue, false},
        {40, 50, 10, 100, -5, "100", kBlack, kRed, kRed, false},
        {0, 1, 2147483647, 2147483647, 1, "4294967294", kRed, kBlack, kRed, true},
    };
    startSpending();
    const std::shared_ptr<jqv::ShopExtendInventory> pPage = openPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_TRUE(awaitSent(kInventoryInfoId, 1));
    EXPECT_EQ(sentOf(kInventoryInfoId).front(), testkit::GameProcedureWriter(kInventoryInfoId).bytes());
    // The extension part stays hidden until the first info answer, so no empty labels are seen.
    EXPECT_FALSE(pPage->getExtensionWindow()->isVisible());
    for (const Case& c : cases) {
        // The points are set before the answer because handling the answer is what compares them
        // with the price and recolours the labels.
        jqv::OwnManager::getInstance()->setPaymentPoint(c.points, 0);
        ASSERT_TRUE(info(0, c.price, c.expandNum, c.now, c.expandable));
        EXPECT_EQ(textOf(pPage->getNextLabel()), c.next) << c.expandable;
        EXPECT_EQ(pPage->getNextLabel()->getColor(), c.nextColour) << c.expandable;
        EXPECT_EQ(pPage->getNextLabel()->getDisplayedColor(), c.nextColour) << c.expandable;
        EXPECT_EQ(pPage->getExtendableLabel()->getColor(), c.extendableColour) << c.expandable;
        EXPECT_EQ(pPage->getOwnPointsLabel()->getColor(), c.pointsColour) << c.points;
        EXPECT_EQ(textOf(pPage->getOwnPointsLabel()), std::to_string(c.points));
        EXPECT_EQ(textOf(pPage->getCurrentLabel()), std::to_string(c.now));
        EXPECT_EQ(textOf(pPage->getSlotsPerExtensionLabel()), std::to_string(c.expandNum));
        EXPECT_EQ(pPage->getBuyButton()->isVisible(), c.buy) << c.points;
        EXPECT_EQ(pPage->getExtendButton()->isVisible(), !c.buy) << c.points;
        EXPECT_TRUE(pPage->getExtensionWindow()->isVisible());
    }
}

TEST_F(ShopExtendInventoryTest, ExtensionAnswersShowTheirTextAndRefreshOrClose)
{
    struct Case {
        int result;
        const char* text;
        bool closes;
    };
    // Result 1 is the only one that closes the page. The unlisted result 3 still raises a notice,
    // with empty text, and leaves the page open.
    const Case cases[] = {{0, "Added 10 slots.", false},
                          {1, "Inventory at its largest.", true},
                          {2, "Extension failed.", false},
                          {3, "", false}};
    startSpending();
    jqv::OwnManager::getInstance()->setPaymentPoint(400, 0);
    for (const Case& c : cases) {
        const std::shared_ptr<jqv::ShopExtendInventory> pPage = openPage();
        ASSERT_NE(pPage, nullptr);
        ASSERT_TRUE(info(0, 50, 10, 100, 20));
        // Requests of earlier rounds are still counted, so each round expects one more than these
        // totals.
        const std::size_t extensions = sentOf(kInventoryExtendId).size();
        const std::size_t infos = sentOf(kInventoryInfoId).size();
        tap(pPage->getExtendButton());
        ASSERT_TRUE(awaitSent(kInventoryExtendId, extensions + 1));
        // The request carries the capacity last reported, here 100, followed by the identity
        // bytes.
        EXPECT_EQ(sentOf(kInventoryExtendId).back(),
                  testkit::GameProcedureWriter(kInventoryExtendId).i32(100).bytes() + identityTail());
        ASSERT_TRUE(extended(c.result, 10));
        EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre(c.text)) << c.result;
        // Refreshing or closing waits for the notice to be dismissed, so neither is checked before
        // this.
        dismiss();
        harness().step(2);
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopExtendInventory>() == nullptr, c.closes);
        if (!c.closes) {
            EXPECT_TRUE(awaitSent(kInventoryInfoId, infos + 1)) << c.result;
            // A page that stayed open is closed by hand, so the next round starts with a page of
            // its own.
            jqv::gui::WindowManager::closeWindow(pPage);
            harness().step(2);
        }
    }
}

TEST_F(ShopExtendInventoryTest, APageClosedUnderItsExtensionNoticeIsReleasedAndTheNoticeAsksNothing)
{
    startSpending();
    jqv::OwnManager::getInstance()->setPaymentPoint(400, 0);
    std::shared_ptr<jqv::ShopExtendInventory> pPage = openPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_TRUE(info(0, 50, 10, 100, 20));
    tap(pPage->getExtendButton());
    ASSERT_TRUE(awaitSent(kInventoryExtendId, 1));
    ASSERT_TRUE(extended(0, 10));
    ASSERT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Added 10 slots."));
    // Watches the page without owning it. The test's own pointer is reset below, as it would keep
    // the page alive by itself and hide whether the notice does.
    const engine::WeakRef<jqv::ShopExtendInventory> pClosed(pPage.get());
    jqv::gui::WindowManager::closeWindow(pPage);
    pPage.reset();
    harness().step(2);
    EXPECT_TRUE(pClosed.expired()) << "the notice's answer must not keep the page";
    // Counted after the page has gone, so a request caused by dismissing the orphaned notice would
    // show as an increase.
    const std::size_t infos = sentOf(kInventoryInfoId).size();
    dismiss();
    // Half a second of frames gives an unwanted request time to reach the server before the count
    // is compared.
    harness().runFor(0.5);
    EXPECT_EQ(sentOf(kInventoryInfoId).size(), infos);
}

TEST_F(ShopExtendInventoryTest, KeepsOneExtensionInFlightAndAsksAgainOnEveryPointChange)
{
    startSpending();
    jqv::OwnManager::getInstance()->setPaymentPoint(400, 0);
    const std::shared_ptr<jqv::ShopExtendInventory> pPage = openPage();
    ASSERT_TRUE(info(0, 50, 10, 100, 20));
    tap(pPage->getExtendButton());
    ASSERT_TRUE(awaitSent(kInventoryExtendId, 1));
    // A point change arriving during the extension makes the page ask for its info again, but does
    // not count as the extension's answer.
    ASSERT_TRUE(answerPoints(350, 0));
    ASSERT_TRUE(awaitSent(kInventoryInfoId, 2));
    ASSERT_TRUE(info(0, 50, 10, 100, 20));
    // The first extension is still unanswered, so this tap sends nothing even though the info has
    // just been refreshed.
    tap(pPage->getExtendButton());
    harness().step(5);
    EXPECT_EQ(sentOf(kInventoryExtendId).size(), 1u);
    // Running past the answer limit ends the wait as a failure, with the same text as result 2,
    // and clears the in-flight mark so the page can be used again.
    harness().runFor(jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds + 0.5);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Extension failed."));
    EXPECT_FALSE(pPage->isExtensionInFlight());
}

TEST_F(ShopExtendInventoryTest, StaysUsableWhenNothingCanBeSent)
{
    startSpending();
    const std::shared_ptr<jqv::ShopExtendInventory> pPage = openPage();
    ASSERT_TRUE(info(0, 50, 10, 100, 20));
    m_game.network().terminate();
    // The connection closes over several frames, so the tap waits until the client is really gone.
    ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() == nullptr; }, 100000));
    tap(pPage->getExtendButton());
    // No answer can come without a connection, so a busy or in-flight mark left set here would
    // have nothing to clear it.
    EXPECT_FALSE(pPage->isBusy());
    EXPECT_FALSE(pPage->isExtensionInFlight());
    // Cancel must still work without a server, closing the page locally.
    tap(pPage->getCancelButton());
    harness().step(3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopExtendInventory>(), nullptr);
}

TEST_F(ShopExtendInventoryTest, FailsToOpenWithoutAPart)
{
    // With the recovery page's layout named beside the extension page's own, creation gives null
    // instead of a page with parts missing.
    startSpending("shop_windowExtendInventory.lua", "shop_windowRecoverEP.lua");
    EXPECT_EQ(jqv::ShopExtendInventory::create(engine::Rect(0, 0, 720, 1104)), nullptr);
}

} // namespace
