/*
 * Drives the EP recovery page through its exchange with the scripted game server. Opening the page
 * sends an info request, whose answer fills the window with points and price; the recover button
 * then sends a refill request, whose answer closes the page or makes it ask again. The tests write
 * the server's answers with info() and refill() and read the page's requests back with awaitSent()
 * and sentOf(). Sent requests add up during a test, so one that opens several pages compares
 * against a count taken earlier.
 */
#include "SpendingPageFixture.h"

#include "shop/ShopRecoverEP.h"

#include <gmock/gmock.h>

namespace {

using jqv::ReceiveEventType;
using ::testing::ElementsAre;

class ShopRecoverEPTest : public SpendingPageFixture {
protected:
    // Opens through the window manager, so that searchWindow() can later tell whether the page has
    // closed. The tests of a failed opening call create() directly, because they need its null
    // result.
    std::shared_ptr<jqv::ShopRecoverEP> openPage()
    {
        jqv::gui::WindowManager::createWindow<jqv::ShopRecoverEP>(nullptr, engine::Rect(0, 0, 720, 1104));
        return openedWindow<jqv::ShopRecoverEP>();
    }

    // A result of 0 is an offer. The values follow in the order result, points, price, and the
    // returned bool tells whether the answer went through, so callers assert it.
    bool info(int result, int point, int price)
    {
        return answer(testkit::GameProcedureWriter(kEPInfoAnswerId).i32(result).i32(point).i32(price),
                      ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response);
    }

    bool refill(int result)
    {
        return answer(testkit::GameProcedureWriter(kEPRefillAnswerId).i32(result),
                      ReceiveEventType::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response);
    }

    static std::string refillBytes(int price, int ep, int maxEP)
    {
        // The request names the price shown and the player's current and maximum EP, followed by
        // the identity tail. After setOwn(400, 50, 40, 100) and a price of 50 it is
        // refillBytes(50, 40, 100).
        return testkit::GameProcedureWriter(kEPRefillId).i32(price).i32(ep).i32(maxEP).bytes() +
               identityTail();
    }
};

TEST_F(ShopRecoverEPTest, OffersTheRefillExactlyWhenThePointsReachThePrice)
{
    startSpending();
    struct Case {
        int point;
        int price;
        bool recover;
    };
    // The rule is points >= price, with equality included. The last case guards against comparing
    // by subtraction: 2147483647 minus -2147483648 does not fit in 32 bits and would wrap to -1.
    // The lowest value is written as a difference because 2147483648 is no int literal.
    const Case cases[] = {{50, 50, true},
                          {49, 50, false},
                          {0, 0, true},
                          {-1, 2147483647, false},
                          {2147483647, -2147483647 - 1, true}};
    const std::shared_ptr<jqv::ShopRecoverEP> pPage = openPage();
    ASSERT_NE(pPage, nullptr);
    ASSERT_TRUE(awaitSent(kEPInfoId, 1));
    // The info request carries no arguments and, unlike the refill, no identity tail.
    EXPECT_EQ(sentOf(kEPInfoId).front(), testkit::GameProcedureWriter(kEPInfoId).bytes());
    EXPECT_FALSE(pPage->getRecoveryWindow()->isVisible());
    // One page takes all five answers, so each must replace both buttons and both labels left by
    // the one before.
    for (const Case& c : cases) {
        ASSERT_TRUE(info(0, c.point, c.price));
        EXPECT_EQ(pPage->getRecoverButton()->isVisible(), c.recover) << c.point << " of " << c.price;
        EXPECT_EQ(pPage->getBuyButton()->isVisible(), !c.recover) << c.point << " of " << c.price;
        EXPECT_EQ(textOf(pPage->getPriceLabel()), std::to_string(c.price));
        EXPECT_EQ(textOf(pPage->getOwnPointsLabel()), std::to_string(c.point));
        EXPECT_TRUE(pPage->getRecoveryWindow()->isVisible());
    }
}

TEST_F(ShopRecoverEPTest, RefillAnswersShowTheirTextAndCloseOrAskAgain)
{
    struct Case {
        int result;
        const char* text;
        bool closes;
    };
    // Results 0, 1 and 7 end the visit, with 1 and 7 sharing a text; 2 leaves the page open and
    // makes it ask for the offer again.
    const Case cases[] = {{0, "EP refilled.", true},
                          {1, "EP already full.", true},
                          {7, "EP already full.", true},
                          {2, "Refill failed.", false}};
    startSpending();
    setOwn(400, 50, 40, 100);
    for (const Case& c : cases) {
        const std::shared_ptr<jqv::ShopRecoverEP> pPage = openPage();
        ASSERT_NE(pPage, nullptr);
        const std::size_t refills = sentOf(kEPRefillId).size();
        ASSERT_TRUE(info(0, 450, 50));
        // Taken after the offer has been answered, so that the one further request expected after
        // a failed refill can be recognised.
        const std::size_t infos = sentOf(kEPInfoId).size();
        tap(pPage->getRecoverButton());
        ASSERT_TRUE(awaitSent(kEPRefillId, refills + 1));
        EXPECT_EQ(sentOf(kEPRefillId).back(), refillBytes(50, 40, 100));
        ASSERT_TRUE(refill(c.result));
        EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre(c.text)) << c.result;
        // The window is hidden as soon as a closing result arrives, while the page itself goes
        // only after the notice has been dismissed.
        EXPECT_EQ(pPage->getRecoveryWindow()->isVisible(), !c.closes) << c.result;
        dismiss();
        harness().step(2);
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopRecoverEP>() == nullptr, c.closes)
            << c.result;
        if (!c.closes) {
            ASSERT_TRUE(awaitSent(kEPInfoId, infos + 1));
            // The page of the failed refill is still open, so it is closed by hand before a next
            // case could find it.
            jqv::gui::WindowManager::closeWindow(pPage);
            harness().step(2);
        }
    }
}

TEST_F(ShopRecoverEPTest, KeepsTheWindowHiddenAfterADoneRefill)
{
    startSpending();
    const std::shared_ptr<jqv::ShopRecoverEP> pPage = openPage();
    ASSERT_TRUE(info(0, 450, 50));
    tap(pPage->getRecoverButton());
    ASSERT_TRUE(refill(0));
    // An offer that arrives after the refill, here with 450 - 50 = 400 points, must not bring the
    // window back.
    ASSERT_TRUE(info(0, 400, 50));
    EXPECT_FALSE(pPage->getRecoveryWindow()->isVisible());
}

TEST_F(ShopRecoverEPTest, AsksAgainOnlyWhenThePointsDifferFromTheShownOnes)
{
    startSpending();
    const std::shared_ptr<jqv::ShopRecoverEP> pPage = openPage();
    ASSERT_TRUE(awaitSent(kEPInfoId, 1));
    ASSERT_TRUE(info(0, 300, 50));
    // The two parts are compared as a sum: 250 + 50 equals the 300 shown, so no request follows.
    // With 49 the sum is 299 and the page asks again.
    ASSERT_TRUE(answerPoints(250, 50));
    harness().step(5);
    EXPECT_EQ(sentOf(kEPInfoId).size(), 1u);
    ASSERT_TRUE(answerPoints(250, 49));
    EXPECT_TRUE(awaitSent(kEPInfoId, 2));
}

TEST_F(ShopRecoverEPTest, SendsOneRefillWhileThePointsChangeDuringIt)
{
    startSpending();
    setOwn(400, 50, 40, 100);
    const std::shared_ptr<jqv::ShopRecoverEP> pPage = openPage();
    ASSERT_TRUE(info(0, 450, 50));
    tap(pPage->getRecoverButton());
    ASSERT_TRUE(awaitSent(kEPRefillId, 1));
    // 350 + 50 = 400 differs from the 450 shown, so the page asks for a new offer while its refill
    // is still unanswered.
    ASSERT_TRUE(answerPoints(350, 50));
    ASSERT_TRUE(awaitSent(kEPInfoId, 2));
    ASSERT_TRUE(info(0, 400, 50));
    // The new offer ends the busy state but not the refill, which is tracked separately. That
    // second state is what keeps the next tap from sending, and paying for, another refill.
    EXPECT_FALSE(pPage->isBusy());
    EXPECT_TRUE(pPage->isRefillInFlight());
    tap(pPage->getRecoverButton());
    harness().step(5);
    EXPECT_EQ(sentOf(kEPRefillId).size(), 1u);
    ASSERT_TRUE(refill(0));
    EXPECT_FALSE(pPage->isRefillInFlight());
}

TEST_F(ShopRecoverEPTest, GivesASilentRefillUpAfterTheWaitLimit)
{
    startSpending();
    const std::shared_ptr<jqv::ShopRecoverEP> pPage = openPage();
    ASSERT_TRUE(info(0, 450, 50));
    tap(pPage->getRecoverButton());
    ASSERT_TRUE(awaitSent(kEPRefillId, 1));
    // Stops one second short of the limit, where no notice may show yet; the next 1.5 seconds end
    // half a second past it.
    harness().runFor(jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds - 1.0);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    harness().runFor(1.5);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Refill failed."));
    EXPECT_FALSE(pPage->isRefillInFlight());
    dismiss();
    // Giving up is treated like result 2: the same text, then a new info request once the notice
    // is dismissed.
    EXPECT_TRUE(awaitSent(kEPInfoId, 2));
}

TEST_F(ShopRecoverEPTest, AFailedOfferClosesThePageAfterItsNotice)
{
    startSpending();
    const std::shared_ptr<jqv::ShopRecoverEP> pPage = openPage();
    // The points would cover the price, so it is the result of 1 alone that turns the offer down.
    ASSERT_TRUE(info(1, 450, 50));
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("No EP offer."));
    dismiss();
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopRecoverEP>(), nullptr);
}

TEST_F(ShopRecoverEPTest, FailsToOpenWithoutAPart)
{
    startSpending("shop_windowRecoverEP.lua", "shop_pageEP.lua");
    EXPECT_EQ(jqv::ShopRecoverEP::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    // No load message may appear, which tells a layout lacking its parts from a file that could
    // not be loaded.
    EXPECT_FALSE(log().contains("Failed to load [ep recover"));
}

TEST_F(ShopRecoverEPTest, FailsToOpenWithoutItsLayoutAndNamesBothFiles)
{
    startSpending("shop_pageEP.lua", "missing.lua");
    EXPECT_EQ(jqv::ShopRecoverEP::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    // Both messages are expected from a single create(), so failing on the first file must not
    // keep the second from being reported.
    EXPECT_TRUE(log().contains("Failed to load [ep recover page window] file. gui/shop/shop_pageEP.lua"));
    EXPECT_TRUE(log().contains("Failed to load [ep recover window] file. gui/shop/shop_windowRecoverEP.lua"));
}

} // namespace
