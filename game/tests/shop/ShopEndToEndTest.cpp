// Steps of the shop's end-to-end run, one process: the redeem on arrival, points bought over another
// screen while the store replays an unconsumed purchase, and a monthly card bought and redeemed; the
// requests are checked byte for byte at the scripted game server, and no scripted secret reaches the
// log whole.
#include "FieldTaskQueue.h"
#include "ShopFixture.h"
#include "ShopScript.h"

#include "network/port/OwnPort.h"
#include "shop/ShopPage.h"
#include "shop/monthly_card/MonthlyCardPage.h"
#include "shop/monthly_card/MonthlyCardRedeemTask.h"
#include "system/storage/Base64.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

using shopscript::kCards;
using shopscript::kHookId;
using shopscript::kPending;
using shopscript::kPointUpdateAfterPurchaseId;

// Keeps each pair of paid and free points instead of applying it, so a test can wait for the first
// delivery and compare all of them.
class RecordingOwn : public jqv::OwnPort {
public:
    void setPaymentPoint(unsigned point, unsigned freePoint) override
    {
        points.emplace_back(point, freePoint);
    }
    std::vector<std::pair<unsigned, unsigned>> points;
};

class ShopEndToEndTest : public ShopFixture {
protected:
    // The packets sent under one id, oldest first, so back() is the latest and size() counts every
    // send since the start.
    std::vector<std::string> sentOf(std::uint32_t id) const { return m_game.sentBytes(id); }

    using FieldEffectController = jqv::FieldEffectController;
    // Built after the base fixture and destroyed before it, so the queue's scheduler entry exists
    // only while the fixture does.
    FieldTaskQueue m_fieldTasks;
    // The test casts this port back to RecordingOwn with static_cast, which holds only as long as
    // the port is created with that type.
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<RecordingOwn>()};
};

TEST_F(ShopEndToEndTest, RedeemOnArrivalPointsOverAnotherScreenAndAMonthlyCard)
{
    // The clock is set in milliseconds while the stored record holds seconds, so 1700000000 * 1000
    // here appears below as last_at 1700000000.
    harness().clock().setWallClock(1700000000LL * 1000);
    m_web.answer("/rebate_card", answerOf(200, kCards));
    m_web.answer("/get_products", answerOf(200, shopscript::kProducts));
    m_web.answer("/provide_for_android", answerOf(200, R"({"result":1,"order_id":"GPA.1"})"));
    // This purchase is left unconsumed in the store before the shop starts. It is replayed later,
    // when the product list is asked for.
    m_store.addPendingPurchase("jqv.point.300", kPending);
    m_sdk.setRebateIds(0, {101, 102});
    startShop();
    logInToGameServer();
    static_cast<RecordingOwn&>(*m_own).setLoginCUID(101);
    // Logging in may already have sent point updates, so the later steps count from here: one more
    // after the redeem, two after the points, three after the card.
    const std::size_t updatesAtLogin = sentOf(kPointUpdateId).size();

    // 1. The redeem on arrival.
    m_sdk.setRedeem(0, {{101, 30, 29}});
    // The task starts only when the field queue is updated, hence the frames stepped before its
    // answer is delivered.
    FieldEffectController::addTask(jqv::cc_make_shared(jqv::MonthlyCardRedeemTask::create()));
    harness().step(2);
    deliver();
    ASSERT_TRUE(settle([&] { return !popUps(NotifyWindow::kNotifyWindowType_Normal).empty(); }));
    std::string stored;
    jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, stored);
    // The whole text is compared, so the key order and spacing of the stored record count too. The
    // 29 is the last number of the scripted redeem and also appears in the notice.
    EXPECT_EQ(stored, R"([{"last_at": 1700000000, "rebate_id": 101, "remaining_days": 29}])");
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("29 days left"));
    pressOk(NotifyWindow::kNotifyWindowType_Normal);
    // Once the notice is answered, no task may be left waiting in the queue, and the point update
    // follows.
    EXPECT_EQ(FieldEffectController::getWaitingTaskCount(), 0u);
    ASSERT_TRUE(
        harness().runUntil([&] { return sentOf(kPointUpdateId).size() == updatesAtLogin + 1; }, 100000));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());

    // 5. Points bought over another screen: the age question, over, yes.
    standin::DesktopPublisherSdk::Purchase payment;
    // Buyer and transaction ids are given distinctive values so that the log scan at the end can
    // recognise them.
    payment.appPoints = 300;
    payment.buyerId = "BUYER-9876";
    payment.transactionId = "TX-5555";
    m_sdk.setPurchase(payment);
    jqv::gui::WindowManager::createWindow<jqv::ShopPage>(nullptr, engine::Rect(0, 0, 720, 1104), 1);
    const std::shared_ptr<jqv::ShopPage> pShop = openedWindow<jqv::ShopPage>();
    ASSERT_NE(pShop, nullptr);
    // The mask picks five bits: 0x8000, 0x20 and 0x10 must be set, while 0x10000 and 0x1 must be
    // clear. Other attributes are left free.
    EXPECT_EQ(pShop->getAttributes() & 0x18031u, 0x8030u);
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnOverAge"));
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnYes"));
    ASSERT_TRUE(settle([&] { return !m_pJava->callsOf("processPayment").empty(); }));
    // The product list's replay hands the unconsumed purchase over; its consume is hooked.
    ASSERT_TRUE(settle([&] { return !sentOf(kHookId).empty(); }));
    // The order id comes from the web server's hand-over answer and the product id from the
    // pending purchase, so this packet proves that both were joined.
    EXPECT_THAT(
        sentOf(kHookId),
        ElementsAre(testkit::GameProcedureWriter(kHookId).text("GPA.1").text("jqv.point.300").bytes()));
    // Of the four numbers, the second and third reach the own port as points, giving the pair
    // (120, 30) awaited below. The order and product ids repeat those of the hook packet.
    m_game.peer().sendGameProcedure(testkit::GameProcedureWriter(kPointUpdateAfterPurchaseId)
                                        .u32(0)
                                        .u32(120)
                                        .u32(30)
                                        .u32(0)
                                        .text("GPA.1")
                                        .text("jqv.point.300")
                                        .bytes());
    ASSERT_TRUE(
        harness().runUntil([&] { return !static_cast<RecordingOwn&>(*m_own).points.empty(); }, 100000));
    EXPECT_THAT(static_cast<RecordingOwn&>(*m_own).points, ElementsAre(std::make_pair(120u, 30u)));
    deliver();
    ASSERT_TRUE(
        harness().runUntil([&] { return sentOf(kPointUpdateId).size() == updatesAtLogin + 2; }, 100000));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_System), ElementsAre("You got 300 stones."));
    pressOk(NotifyWindow::kNotifyWindowType_System);
    // Answering the notice also closes the shop page, so the card page in the next step opens
    // without it.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopPage>(), nullptr);
    const auto events = m_appsFlyer.events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const auto& event) { return event.name == "Purchase 300 diamond"; }));

    // 8. A monthly card bought and redeemed.
    standin::DesktopPublisherSdk::Purchase card;
    // Only the card id is set. The point amount keeps its default, so this purchase cannot be
    // mistaken for the 300 points above.
    card.rebateCardId = 102;
    m_sdk.setPurchase(card);
    // The redeem answer must be in place before the purchase, because the redeem follows it
    // without another tap.
    m_sdk.setRedeem(0, {{102, 30, 30}});
    jqv::gui::WindowManager::createWindow<jqv::MonthlyCardPage>(nullptr, engine::Rect(0, 0, 720, 1104));
    const std::shared_ptr<jqv::MonthlyCardPage> pCards = openedWindow<jqv::MonthlyCardPage>();
    ASSERT_NE(pCards, nullptr);
    deliver();
    // The card list arrives from the web, so the products are awaited before one of them is
    // indexed. With three present, index 1 is valid.
    ASSERT_TRUE(settle([&] { return pCards->getProductObjects().size() == 3; }));
    tap(pCards->getProductObjects()[1]->findChildComponentByName<jqv::gui::Button>("BtnBuy"));
    deliver();
    harness().step(2);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Card bought."));
    // The purchase notice has to go first: the wait below ends at the first normal notice and
    // would otherwise be met by this one.
    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    deliver();
    ASSERT_TRUE(settle([&] { return !popUps(NotifyWindow::kNotifyWindowType_Normal).empty(); }));
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("30 days left"));
    jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, stored);
    // The new card's record follows the first, stamped when its redeem came.
    EXPECT_THAT(stored, ::testing::StartsWith(
                            R"([{"last_at": 1700000000, "rebate_id": 101, "remaining_days": 29}, )"));
    // The two matchers leave out the second last_at, whose value depends on how long the earlier
    // waits ran.
    EXPECT_THAT(stored, ::testing::EndsWith(R"(, "rebate_id": 102, "remaining_days": 30}])"));
    ASSERT_TRUE(
        harness().runUntil([&] { return sentOf(kPointUpdateId).size() == updatesAtLogin + 3; }, 100000));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());

    // The web API: the card list in steps 1 and 8 (twice), the products and the hand-over once.
    std::vector<std::string> paths;
    for (const auto& request : m_web.requests()) {
        paths.push_back(request.path());
    }
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/rebate_card"), 3);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/get_products"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/provide_for_android"), 1);

    // The receipt is also searched for in its Base64 form, since a log line could hold it encoded.
    // The length passed leaves out the terminating null.
    const std::string receipt =
        jqv::base64::Encode(kPending, static_cast<unsigned>(std::string(kPending).size()));
    // Each line is checked against all seven values. Only a complete occurrence fails, so a
    // shortened form may be logged.
    for (const std::string& line : log().lines()) {
        for (const std::string& secret : {std::string(kOpenId), std::string(kAccessToken),
                                          std::string("tok-secret"), std::string("desktop-signature-pending"),
                                          receipt, std::string("BUYER-9876"), std::string("TX-5555")}) {
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(secret)));
        }
    }
}

} // namespace
