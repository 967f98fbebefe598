// The monthly card page over fixture layouts: the cards by the publisher's ids and the redeem
// records, every payment outcome, and a purchase through the desktop SDK to its redeem notices, with
// the point update checked byte for byte at the scripted game server.
#include "../ShopFixture.h"

#include "gui/ScrollArea.h"
#include "shop/monthly_card/MonthlyCardPage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using jqv::MonthlyCardPage;
using ::testing::ElementsAre;

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);

constexpr const char* kCards = R"({"rebate_card_products":[
    {"id":101,"name":"Bronze","description":"Ten a day","display_currency":"NT$","display_price":"150"},
    {"id":102,"name":"Silver","description":"Twenty a day","display_currency":"NT$","display_price":"300"},
    {"id":103,"name":"Gold","description":"Forty a day","display_currency":"NT$","display_price":"600"}]})";

// What one card shows. The date is empty when its label is hidden, so an empty string in an
// expectation means that no date is on view.
struct Shown {
    std::string name;
    std::string price;
    bool canBuy;
    std::string date;
};

class MonthlyCardPageTest : public ShopFixture {
protected:
    // The card list is answered before any page can ask for it. A test that needs another answer
    // sets its own before it calls openPage().
    MonthlyCardPageTest() { m_web.answer("/rebate_card", answerOf(200, kCards)); }

    std::shared_ptr<MonthlyCardPage> openPage()
    {
        jqv::gui::WindowManager::createWindow<MonthlyCardPage>(nullptr, kRect);
        std::shared_ptr<MonthlyCardPage> pPage = openedWindow<MonthlyCardPage>();
        if (!pPage) {
            return pPage;
        }
        deliver();
        // The wait ends when cards have appeared or when the page has closed itself, so a refused
        // list does not hold it up. The returned pointer keeps a closed page alive; to learn
        // whether it is still open, callers must search the window manager.
        settle([&] {
            return !pPage->getProductObjects().empty() ||
                   !jqv::gui::WindowManager::searchWindow<MonthlyCardPage>();
        });
        harness().step();
        return pPage;
    }

    static std::vector<Shown> shown(const MonthlyCardPage& page)
    {
        std::vector<Shown> cards;
        // The cards come in the page's own order, which the tests index against the list of
        // Bronze, Silver and Gold. The labels and the button are used without a null check, so
        // this works only with a complete card layout.
        for (const auto& pObject : page.getProductObjects()) {
            const auto* pDate = pObject->findChildComponentByName<jqv::gui::LabelTTF>("LabelProductDate");
            cards.push_back(
                Shown{pObject->findChildComponentByName<jqv::gui::LabelTTF>("LabelProductName")->getText(),
                      pObject->findChildComponentByName<jqv::gui::LabelTTF>("LabelProductPrice")->getText(),
                      pObject->findChildComponentByName<jqv::gui::Button>("BtnBuy")->isEnabled(),
                      pDate->isVisible() ? pDate->getText() : std::string()});
        }
        return cards;
    }

    static jqv::gui::Button* buyButton(const MonthlyCardPage& page, std::size_t index)
    {
        // at() throws for an index beyond the cards, so a page with too few of them fails the test
        // instead of reading past the end.
        return page.getProductObjects().at(index)->findChildComponentByName<jqv::gui::Button>("BtnBuy");
    }
};

TEST_F(MonthlyCardPageTest, CardsAreBuyableByThePublishersIdsAndShowTheirRecordsDaysOtherwise)
{
    startShop();
    struct Case {
        int idFlag;
        const char* records;
        std::vector<bool> canBuy;
        std::vector<std::string> dates;
    };
    // With flag 0, cards 101 and 102 are buyable and 103 is not, so 103 shows its record: 12 gives
    // "12 days remain", while a missing record or -1 gives "Date unknown". With flag 1 nothing can
    // be bought and no date appears, even though the record for 103 is there.
    const Case cases[] = {
        {0,
         R"([{"last_at":1,"rebate_id":103,"remaining_days":12}])",
         {true, true, false},
         {"", "", "12 days remain"}},
        {0, "", {true, true, false}, {"", "", "Date unknown"}},
        {0,
         R"([{"last_at":1,"rebate_id":103,"remaining_days":-1}])",
         {true, true, false},
         {"", "", "Date unknown"}},
        {1, R"([{"last_at":1,"rebate_id":103,"remaining_days":12}])", {false, false, false}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        // The ids and the stored records are put in place before the page opens, since the cards
        // are read as soon as openPage() returns.
        m_sdk.setRebateIds(c.idFlag, {101, 102});
        jqv::LocalStorageUserAccessor::set(jqv::kAccountPurchaseRedeem, {"rebateCardId"},
                                           std::string(c.records));
        const std::shared_ptr<MonthlyCardPage> pPage = openPage();
        ASSERT_NE(pPage, nullptr);
        const std::vector<Shown> cards = shown(*pPage);
        ASSERT_EQ(cards.size(), 3u) << c.records;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i].canBuy, c.canBuy[i]) << i << c.records;
            EXPECT_EQ(cards[i].date, c.dates[i]) << i << c.records;
        }
        EXPECT_EQ(cards[0].name, "Bronze");
        EXPECT_EQ(cards[2].price, "NT$600");
        // Within the mask, 0x10000, 0x20, 0x10 and 0x1 must be set and 0x8000 must be clear.
        EXPECT_EQ(pPage->getAttributes() & 0x18031u, 0x10031u);
        jqv::gui::WindowManager::closeWindow(pPage);
        harness().step(3);
    }
}

TEST_F(MonthlyCardPageTest, AnEmptyOrFailedCardListShowsItsNoticeAndClosesThePage)
{
    startShop();
    // The second answer carries the full card list under status 500, which shows that the status
    // alone is enough to make the list count as failed.
    for (const testkit::HttpAnswer& answer :
         {answerOf(200, R"({"rebate_card_products":[]})"), answerOf(500, kCards)}) {
        m_web.answer("/rebate_card", answer);
        const std::shared_ptr<MonthlyCardPage> pPage = openPage();
        // The page opens before its list is answered, so the pointer is set even though the page
        // closes itself afterwards.
        ASSERT_NE(pPage, nullptr);
        harness().step(3);
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<MonthlyCardPage>(), nullptr) << answer.status;
        EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("No cards."))
            << answer.status;
        // ElementsAre expects exactly one notice, so the one from this round has to go before the
        // next.
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    }
}

TEST_F(MonthlyCardPageTest, APageWithoutItsBackButtonDoesNotOpen)
{
    startShop("monthly_card_page_base.lua", "BtnBack");
    EXPECT_EQ(MonthlyCardPage::create(kRect), nullptr);
    EXPECT_TRUE(log().contains(
        "Component Error [MonthlyCardPage] file. gui/shop/monthly_card/monthly_card_page_base.lua"));
}

TEST_F(MonthlyCardPageTest, ACardObjectWithoutItsPriceLabelIsSkippedAndThePageStaysOpen)
{
    startShop("monthly_card_obj_product.lua", "LabelProductPrice");
    m_sdk.setRebateIds(0, {101, 102});
    const std::string error = "Component Error [MonthlyCard product object window] file. "
                              "gui/shop/monthly_card/monthly_card_obj_product.lua";
    // Counts the log lines that hold the error. One is expected for each card in the list, so
    // three in all.
    const auto errors = [&] {
        const std::vector<std::string> lines = log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(error) != std::string::npos; });
    };
    // The page is opened by hand because openPage() waits for a card or for the page to close, and
    // here neither happens.
    jqv::gui::WindowManager::createWindow<MonthlyCardPage>(nullptr, kRect);
    const std::shared_ptr<MonthlyCardPage> pPage = openedWindow<MonthlyCardPage>();
    ASSERT_NE(pPage, nullptr);
    deliver();
    ASSERT_TRUE(settle([&] { return errors() == 3; }));
    harness().step(3);
    EXPECT_TRUE(pPage->getProductObjects().empty());
    // A card that failed to build must not leave a part of itself in the scroll area.
    EXPECT_FALSE(pPage->getLayout()
                     ->findChildComponentByName<jqv::gui::ScrollArea>("ScrollArea")
                     ->getGroup()
                     ->hasChildComponents());
    // The list itself was made, so the page neither reports a failed list nor closes.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<MonthlyCardPage>(), pPage);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    // Counted again after the extra frames, to show that the page does not try the failed cards a
    // second time.
    EXPECT_EQ(errors(), 3);
}

TEST_F(MonthlyCardPageTest, EveryPaymentOutcomeShowsItsNoticeTheFrameAfterOrTheCardsAgain)
{
    startShop();
    m_sdk.setRebateIds(0, {101, 102});
    struct Case {
        int flag;
        int status;
        const char* text;
    };
    // Flag 7003 is reported as cancelled, 7007 and 7005 as failed. Flag 1 still fails when the
    // transaction status is 6006; only flag 1 with status 0 gives no notice, marked by the null
    // text, and brings the cards back.
    const Case cases[] = {
        {7003, 0, "Card cancelled."}, {7007, 0, "Card failed."}, {7005, 0, "Card failed."},
        {1, 6006, "Card failed."},    {1, 0, nullptr},
    };
    for (const Case& c : cases) {
        standin::DesktopPublisherSdk::Purchase purchase;
        purchase.flag = c.flag;
        purchase.transactionStatus = c.status;
        purchase.rebateCardId = 0;
        m_sdk.setPurchase(purchase);
        const std::shared_ptr<MonthlyCardPage> pPage = openPage();
        ASSERT_NE(pPage, nullptr);
        const std::size_t screens = m_pJava->callsOf("processPayment").size();
        // Index 1 is Silver, hence the card id 102 below. The layout is hidden by the tap itself,
        // before any answer has been delivered.
        tap(buyButton(*pPage, 1));
        EXPECT_FALSE(pPage->getLayout()->isVisible());
        EXPECT_EQ(pPage->getCardId(), 102);
        // A second tap while the purchase is outstanding buys nothing more.
        tap(buyButton(*pPage, 0));
        // The calls add up over the rounds, so the count is compared with the one taken before the
        // first tap: two taps, one payment screen.
        EXPECT_EQ(m_pJava->callsOf("processPayment").size(), screens + 1);
        m_sdk.deliverPending();
        // The notice comes a frame after the outcome, so it would be too early to look for it
        // right after the delivery.
        harness().step(3);
        if (c.text) {
            EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre(c.text)) << c.flag;
            EXPECT_EQ(jqv::gui::WindowManager::searchWindow<MonthlyCardPage>(), nullptr) << c.flag;
            NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
        } else {
            EXPECT_TRUE(pPage->getLayout()->isVisible());
            EXPECT_FALSE(pPage->isPurchaseOutstanding());
            EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
            // Here the page stays open, so the test has to close it; in the other cases the page
            // has already closed itself.
            jqv::gui::WindowManager::closeWindow(pPage);
        }
        harness().step(3);
    }
}

TEST_F(MonthlyCardPageTest, ABoughtCardIsRedeemedRecordedCreditedAndAnnouncedOneNoticeAfterAnother)
{
    startShop();
    logInToGameServer();
    m_sdk.setRebateIds(0, {101, 102});
    // The clock takes milliseconds, and the same moment turns up in the stored records in seconds,
    // as 1700000000. The LL suffix keeps the product, 1.7 million million, from overflowing a
    // 32-bit integer.
    harness().clock().setWallClock(1700000000LL * 1000);
    standin::DesktopPublisherSdk::Purchase purchase;
    purchase.rebateCardId = 102;
    purchase.buyerId = "BUYER-9876";
    purchase.transactionId = "TX-5555";
    m_sdk.setPurchase(purchase);
    // The redeem answers for two cards, the one just bought and 101. The last number of each
    // entry, 30 and 29, is what the records and the notices show as the days remaining.
    m_sdk.setRedeem(0, {{102, 30, 30}, {101, 30, 29}});
    const std::shared_ptr<MonthlyCardPage> pPage = openPage();
    ASSERT_NE(pPage, nullptr);
    // Point updates may have been sent before the purchase, so only the increase over this count
    // is checked.
    const std::size_t updates = pointUpdates().size();
    tap(buyButton(*pPage, 1));
    // The payment and the rebate purchase answer; the redeem waits behind them.
    deliver();
    const auto events = m_appsFlyer.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "purchase rebate card");
    // 300 is the display price of Silver, the card behind index 1, without its currency.
    EXPECT_THAT(events.back().values,
                ::testing::Contains(std::make_pair(std::string("event_value_1"), std::string("300"))));
    harness().step(2);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Card bought."));
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<MonthlyCardPage>(), nullptr);
    // The purchase notice is removed so that the later wait for a pop-up can end only on a notice
    // of the redeem.
    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);

    // The redeem goes on though the page has closed.
    const std::size_t cardLists = m_web.requestCount();
    deliver();
    std::string stored;
    jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, stored);
    // The text is compared whole, so the order of the keys and the spaces count too. The records
    // keep the order of the redeem's answer, with 102 before 101.
    EXPECT_EQ(stored, R"([{"last_at": 1700000000, "rebate_id": 102, "remaining_days": 30}, )"
                      R"({"last_at": 1700000000, "rebate_id": 101, "remaining_days": 29}])");
    ASSERT_TRUE(harness().runUntil([&] { return pointUpdates().size() == updates + 1; }, 100000));
    EXPECT_EQ(pointUpdates().back(), pointUpdateBytes());
    ASSERT_TRUE(settle([&] { return !popUps(NotifyWindow::kNotifyWindowType_Normal).empty(); }));
    EXPECT_EQ(m_web.requestCount(), cardLists + 1);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("30 days left"));
    // The notices are shown singly: the one for 29 days must appear only after the one for 30 days
    // has been confirmed.
    pressOk(NotifyWindow::kNotifyWindowType_Normal);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("29 days left"));
    pressOk(NotifyWindow::kNotifyWindowType_Normal);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    // No log line of the whole purchase may hold the buyer's id, the transaction id, the access
    // token or the open id.
    for (const std::string& line : log().lines()) {
        for (const char* secret : {"BUYER-9876", "TX-5555", kAccessToken, kOpenId}) {
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(secret)));
        }
    }
}

TEST_F(MonthlyCardPageTest, ThePageShowsItsCardsAgainWhenNoRebateAnswerFollowsASuccessfulPayment)
{
    startShop();
    m_sdk.setRebateIds(0, {101, 102});
    // The purchase keeps its defaults: the payment goes through, but no rebate answer comes after
    // it.
    standin::DesktopPublisherSdk::Purchase purchase;
    m_sdk.setPurchase(purchase);
    const std::shared_ptr<MonthlyCardPage> pPage = openPage();
    ASSERT_NE(pPage, nullptr);
    tap(buyButton(*pPage, 0));
    deliver();
    EXPECT_FALSE(pPage->getLayout()->isVisible());
    // The page must still wait after 14 seconds and must have given up after 15.5, so its time
    // limit may lie anywhere between the two. A change of that limit has to be matched here.
    harness().runFor(14.0);
    EXPECT_FALSE(pPage->getLayout()->isVisible());
    harness().runFor(1.5);
    EXPECT_TRUE(pPage->getLayout()->isVisible());
    EXPECT_FALSE(pPage->isPurchaseOutstanding());
}

// Needs no fixture, as the sample list is made without the shop or the web API.
TEST(MonthlyCardProductTest, TheSampleListAndTheBuyResultTexts)
{
    const jqv::MonthlyCardGetListResult sample = jqv::MonthlyCardProduct::getProductList();
    ASSERT_EQ(sample.products.size(), 2u);
    EXPECT_EQ(sample.result, 0u);
    EXPECT_EQ(sample.products[0].getId(), "id1");
    EXPECT_TRUE(sample.products[0].isCanBuy());
    EXPECT_EQ(sample.products[1].getExpiryDate(), "99");
    EXPECT_FALSE(sample.products[1].isCanBuy());
    // Even for the sample product that reports itself buyable, buyCard() is expected to return
    // false.
    EXPECT_FALSE(jqv::MonthlyCardProduct::buyCard(sample.products[0]));
}

} // namespace
