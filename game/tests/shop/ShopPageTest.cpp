// The point page over fixture layouts: the age question and its stored answer, the attributes by
// origin, and every publisher outcome through the desktop SDK, with the point update checked byte for
// byte at the scripted game server.
#include "ShopFixture.h"

#include "gui/ScrollArea.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WebView.h"
#include "gui/WindowAttribute.h"
#include "network/hostentry/HostEntry.h"
#include "shop/ShopPage.h"
#include "shop/port/ShopMenuPort.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using jqv::ShopPage;
using ::testing::ElementsAre;

const engine::Rect kPageRect(0.0f, 0.0f, 720.0f, 1104.0f);

// Two products with different prices and points, so that a lookup by points can be told from
// taking the first entry. The analytics test expects a hundredth of the price: 3000 is reported as
// "30" and 150 as "1.5".
constexpr const char* kOneProduct =
    R"({"products":[{"price":3000,"point":300,"id":"jqv.point.300","name":"300 stones"},
                    {"price":150,"point":100,"id":"jqv.point.100","name":"100 stones"}],
        "monthly_usage":{"price":0,"last_at":"0"}})";

// Takes the place of the real menu and keeps each rectangle it is asked to open with, so a test
// can count the requests and check the area.
class RecordingMenu : public jqv::ShopMenuPort {
public:
    void openShopMenu(const engine::Rect& rect) override { opened.push_back(rect); }
    std::vector<engine::Rect> opened;
};

class ShopPageTest : public ShopFixture {
protected:
    ShopPageTest() { m_web.answer("/get_products", answerOf(200, kOneProduct)); }

    // Without a value nothing is written, which keeps "no entry" apart from an entry holding an
    // empty string.
    static void storeAge(const std::optional<std::string>& text)
    {
        if (text) {
            jqv::LocalStorageUserAccessor::set(jqv::kAccountShopAgeCheck, {"age_over"}, *text);
        }
    }

    static std::string storedAge()
    {
        // Starts empty, so a lookup that writes nothing reads as "", the value expected after the
        // range and under answers.
        std::string text;
        jqv::LocalStorageUserAccessor::get(jqv::kAccountShopAgeCheck, {"age_over"}, text);
        return text;
    }

    template <class T> static T* part(const std::shared_ptr<ShopPage>& pPage, const char* name)
    {
        // The search starts at the page's current content, so the same name can be found on one
        // screen and give null on the next. Tests use that null to tell which screen is up; a null
        // page gives null too.
        jqv::gui::Component* pContent = pPage ? pPage->getCurrentContent() : nullptr;
        return pContent ? pContent->findChildComponentByName<T>(name) : nullptr;
    }

    // Opens the page from the menu with the band already confirmed and waits for the payment screen.
    std::shared_ptr<ShopPage> openToPayment()
    {
        storeAge(std::string("1"));
        // The recorded Java calls pile up over a test that opens several pages, so the wait below
        // is for one call more than there were before this page.
        const std::size_t screens = m_pJava->callsOf("processPayment").size();
        jqv::gui::WindowManager::createWindow<ShopPage>(nullptr, kPageRect, 0);
        std::shared_ptr<ShopPage> pPage = openedWindow<ShopPage>();
        // ASSERT_NE cannot be used in a function that returns a value, so callers check the
        // returned page themselves.
        EXPECT_NE(pPage, nullptr);
        EXPECT_TRUE(settle([&] { return m_pJava->callsOf("processPayment").size() == screens + 1; }));
        return pPage;
    }

    testkit::ScopedPort<jqv::ShopMenuPort> m_menu{std::make_unique<RecordingMenu>()};
};

TEST_F(ShopPageTest, TheStoredAnswerDecidesWhetherTheAgeQuestionIsAsked)
{
    startShop();
    struct Case {
        std::optional<std::string> stored;
        bool asked;
    };
    // The accepted texts fit a reading of the leading number that must equal 1: "01" and "1abc"
    // pass, while "2", the empty text and a missing entry bring the question up.
    const Case cases[] = {{std::string("1"), false}, {std::string("01"), false}, {std::string("1abc"), false},
                          {std::string("0"), true},  {std::string("2"), true},   {std::string(""), true},
                          {std::nullopt, true}};
    for (const Case& c : cases) {
        // Removes the answer of the case before. The last case depends on it, because storeAge()
        // writes nothing for it.
        jqv::LocalStorageUserAccessor::clearAccountSetting();
        storeAge(c.stored);
        const std::shared_ptr<ShopPage> pPage = jqv::cc_make_shared(ShopPage::create(kPageRect, 0));
        ASSERT_NE(pPage, nullptr);
        // The question and the product list exclude each other: exactly one of them is there after
        // create().
        EXPECT_EQ(part<jqv::gui::Button>(pPage, "BtnOverAge") != nullptr, c.asked)
            << c.stored.value_or("none");
        EXPECT_EQ(pPage->getProductListArea() == nullptr, c.asked) << c.stored.value_or("none");
    }
}

TEST_F(ShopPageTest, TheOriginSetsTheAttributesAndTheBackdropAndAnUnknownOneOpensNothing)
{
    startShop();
    const std::shared_ptr<ShopPage> pFromMenu = jqv::cc_make_shared(ShopPage::create(kPageRect, 0));
    const std::shared_ptr<ShopPage> pOver = jqv::cc_make_shared(ShopPage::create(kPageRect, 1));
    ASSERT_NE(pFromMenu, nullptr);
    ASSERT_NE(pOver, nullptr);
    // The mask picks the bits 0x10000, 0x8000, 0x30 and 0x1. Both origins set 0x30; origin 0 adds
    // 0x10000 and 0x1, origin 1 adds 0x8000 instead, so a bit of the wrong origin fails as well as
    // a missing one.
    EXPECT_EQ(pFromMenu->getAttributes() & 0x18031u, 0x10031u);
    EXPECT_EQ(pOver->getAttributes() & 0x18031u, 0x8030u);
    EXPECT_FALSE(part<jqv::gui::SolidColorRectangle>(pFromMenu, "BlackBG")->isVisible());
    EXPECT_TRUE(part<jqv::gui::SolidColorRectangle>(pOver, "BlackBG")->isVisible());
    EXPECT_EQ(ShopPage::create(kPageRect, 2), nullptr);
    EXPECT_TRUE(log().contains("Shop init"));
    EXPECT_TRUE(log().contains("Quelda Shop AddEventListener "));
}

TEST_F(ShopPageTest, OverIsStoredRangeAndUnderAreAskedAgainNoOpensTheMenuAndBackAsksAgain)
{
    startShop();
    struct Case {
        const char* button;
        const char* confirm;
        const char* warning;
        const char* stored;
        bool ageFlag;
    };
    // The order matters: only BtnOverAge stores "1", and a page created after that would skip the
    // question, so this case comes last. The other two leave the storage empty, which is why the
    // next page asks again.
    const Case cases[] = {
        {"BtnRangeAge", "16 to 19?", "Warn range", "", true},
        {"BtnUnderAge", "Under 16?", "Warn under", "", false},
        {"BtnOverAge", "Over 20?", "Warn over", "1", true},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<ShopPage> pPage = jqv::cc_make_shared(ShopPage::create(kPageRect, 0));
        ASSERT_NE(pPage, nullptr);
        tap(part<jqv::gui::Button>(pPage, c.button));
        EXPECT_EQ(part<jqv::gui::LabelTTF>(pPage, "LabelConfirm")->getText(), c.confirm);
        EXPECT_EQ(part<jqv::gui::LabelTTF>(pPage, "LabelWarning")->getText(), c.warning);
        // No: the menu opens over the page, which stays as it is.
        tap(part<jqv::gui::Button>(pPage, "BtnNo"));
        EXPECT_NE(part<jqv::gui::Button>(pPage, "BtnYes"), nullptr);
        // Back: the question again; then the band once more and yes.
        tap(part<jqv::gui::Button>(pPage, "BtnBack"));
        ASSERT_NE(part<jqv::gui::Button>(pPage, "BtnOverAge"), nullptr);
        tap(part<jqv::gui::Button>(pPage, c.button));
        tap(part<jqv::gui::Button>(pPage, "BtnYes"));
        // Yes leads to the product list for all three bands; they differ in what is stored and in
        // the age flag, which is false only for BtnUnderAge.
        EXPECT_NE(pPage->getProductListArea(), nullptr) << c.button;
        EXPECT_EQ(storedAge(), c.stored) << c.button;
        EXPECT_EQ(pPage->getAgeFlag(), c.ageFlag) << c.button;
    }
    // The cast holds because m_menu was built with a RecordingMenu. One tap on BtnNo in each of
    // the three cases makes three entries.
    const auto& menu = static_cast<RecordingMenu&>(*m_menu);
    ASSERT_EQ(menu.opened.size(), 3u);
    EXPECT_EQ(menu.opened[0].size.height, 1104.0f);
}

TEST_F(ShopPageTest, APageWhoseQuestionLacksAButtonDoesNotOpen)
{
    // Takes the button out of this one layout and leaves the others whole, so the null page below
    // comes from the missing button.
    startShop("shop_windowAgeCheck.lua", "BtnUnderAge");
    EXPECT_EQ(ShopPage::create(kPageRect, 0), nullptr);
}

TEST_F(ShopPageTest, EveryPublisherOutcomeShowsItsNoticeOnTheNextFrameAndItsButtonClosesThePage)
{
    startShop();
    logInToGameServer();
    struct Case {
        int flag;
        int status;
        const char* text;
    };
    // Flag 0 is the only one that leads to a point update. Flag 1 depends on the status: with 6006
    // it shows the failure notice, with 0 it shows nothing and the page stays open.
    const Case cases[] = {
        {0, 0, "You got 300 stones."}, {7003, 0, "Cancelled."},       {7007, 0, "Purchase failed."},
        {7005, 0, "Purchase failed."}, {1, 6006, "Purchase failed."}, {1, 0, nullptr},
    };
    for (const Case& c : cases) {
        standin::DesktopPublisherSdk::Purchase purchase;
        purchase.flag = c.flag;
        purchase.transactionStatus = c.status;
        purchase.appPoints = 300;
        purchase.buyerId = "BUYER-9876";
        purchase.transactionId = "TX-5555";
        m_sdk.setPurchase(purchase);
        // Counted before the payment, since requests from earlier cases stay in the list.
        const std::size_t updates = pointUpdates().size();
        const std::shared_ptr<ShopPage> pPage = openToPayment();
        ASSERT_NE(pPage, nullptr);
        // deliver() would run two frames at once. Releasing the answer and stepping by hand shows
        // that the first frame has no pop-up yet and the second one has it.
        m_sdk.deliverPending();
        harness().step();
        EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_System).empty()) << c.flag;
        harness().step();
        if (!c.text) {
            // Five more frames give a late notice the chance to appear before the test concludes
            // that there is none.
            harness().step(5);
            EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_System).empty());
            EXPECT_NE(jqv::gui::WindowManager::searchWindow<ShopPage>(), nullptr);
            EXPECT_NE(pPage->getProductListArea(), nullptr);
            // Without a notice there is no OK button to close the page, so the test closes it
            // before the next case opens its own.
            jqv::gui::WindowManager::closeWindow(pPage);
            harness().step(3);
            continue;
        }
        EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_System), ElementsAre(c.text)) << c.flag;
        pressOk(NotifyWindow::kNotifyWindowType_System);
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<ShopPage>(), nullptr) << c.flag;
        if (c.flag == 0) {
            ASSERT_TRUE(harness().runUntil([&] { return pointUpdates().size() == updates + 1; }, 100000));
            EXPECT_EQ(pointUpdates().back(), pointUpdateBytes());
            // The page has left the window stack by now; the test's own pointer keeps the object
            // alive for this read.
            EXPECT_EQ(pPage->getBoughtPoints(), 300);
        } else {
            // Nothing can be awaited when no request is expected, so half a second passes in which
            // a wrong one would show up.
            harness().runFor(0.5);
            EXPECT_EQ(pointUpdates().size(), updates) << c.flag;
        }
    }
    // The log keeps the last four characters of an identifier, "BUYER-9876" becoming "****9876".
    // The loop below then looks for the full values in each log line, not just in these two.
    EXPECT_TRUE(log().contains("purchaseRet.buyer_id:****9876"));
    EXPECT_TRUE(log().contains("purchaseRet.transaction_id:****5555"));
    for (const std::string& line : log().lines()) {
        for (const char* secret : {"BUYER-9876", "TX-5555", kAccessToken, kOpenId}) {
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(secret)));
        }
    }
    EXPECT_TRUE(log().contains("Quelda Shop RemoveEventListener "));
}

// Unscripted, the publisher's payment screen sells the product the page asks for: its notice and the
// bought points are that product's stones.
TEST_F(ShopPageTest, APaymentTheStoreMakesTellsTheStonesOfTheProductSold)
{
    startShop();
    logInToGameServer();
    const std::shared_ptr<ShopPage> pPage = openToPayment();
    ASSERT_NE(pPage, nullptr);
    deliver();
    // No setPurchase() comes before this, so the stones are the 100 of the SDK's settings, not the
    // 300 scripted in other tests.
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_System), ElementsAre("You got 100 stones."));
    EXPECT_EQ(pPage->getBoughtPoints(), 100);
    EXPECT_TRUE(log().contains("purchaseRet.name:魔晶石"));
    pressOk(NotifyWindow::kNotifyWindowType_System);
}

TEST_F(ShopPageTest, ASuccessReportsThePriceOfTheProductOfItsPointsToTheAnalytics)
{
    startShop();
    struct Case {
        int appPoints;
        const char* name;
        const char* value;
    };
    // The product is found by its points: 300 belongs to the price 3000 and 100 to 150. No product
    // has 7 points, so no purchase event may carry that number.
    const Case cases[] = {
        {300, "Purchase 300 diamond", "30"}, {100, "Purchase 100 diamond", "1.5"}, {7, nullptr, nullptr}};
    for (const Case& c : cases) {
        standin::DesktopPublisherSdk::Purchase purchase;
        purchase.appPoints = c.appPoints;
        m_sdk.setPurchase(purchase);
        const std::size_t events = m_appsFlyer.events().size();
        const std::shared_ptr<ShopPage> pPage = openToPayment();
        deliver();
        harness().step(2);
        const auto sent = m_appsFlyer.events();
        std::vector<std::string> names;
        // The recorder keeps the events of earlier cases, so only those from the old count onwards
        // belong to this payment.
        for (std::size_t i = events; i < sent.size(); ++i) {
            names.push_back(sent[i].name);
        }
        if (c.name) {
            ASSERT_FALSE(names.empty()) << c.appPoints;
            EXPECT_EQ(names.front(), c.name);
            // The index is valid because names was found not to be empty, which means at least one
            // event follows the old count.
            const auto& values = sent[events].values;
            EXPECT_NE(std::find(values.begin(), values.end(),
                                std::make_pair(std::string("event_value_1"), std::string(c.value))),
                      values.end());
            EXPECT_TRUE(log().contains(std::string("[AppsFlyer] Send Purchase Name:") + c.name +
                                       ",Value:" + c.value));
        } else {
            // Other events may be sent for this payment, so the check counts the one name instead
            // of asking for an empty list.
            EXPECT_EQ(std::count(names.begin(), names.end(), "Purchase 7 diamond"), 0);
        }
        // Closing the notice also closes the page, and the next case starts without the old one.
        pressOk(NotifyWindow::kNotifyWindowType_System);
    }
}

TEST_F(ShopPageTest, AnAnswerAfterThePageClosedStillUpdatesThePointsAndASecondScreenWaitsForTheFirst)
{
    startShop();
    logInToGameServer();
    standin::DesktopPublisherSdk::Purchase purchase;
    purchase.appPoints = 300;
    m_sdk.setPurchase(purchase);
    const std::size_t updates = pointUpdates().size();
    const std::shared_ptr<ShopPage> pPage = openToPayment();
    // A second product answer while the payment screen is open opens no second screen.
    const std::size_t screens = m_pJava->callsOf("processPayment").size();
    // Calls the page's handler directly, as a repeated product answer would. The unchanged call
    // count and the log line together show that the request was refused, not merely delayed.
    pPage->notifyQueldaShopPageOpen();
    EXPECT_EQ(m_pJava->callsOf("processPayment").size(), screens);
    EXPECT_TRUE(log().contains("Quelda requestProductBuy refused: the payment screen is open"));

    // The page goes before its answer comes. pPage still holds the object, so this covers a page
    // taken off the window stack, not one already destroyed.
    jqv::gui::WindowManager::closeWindow(pPage);
    harness().step(3);
    ASSERT_EQ(jqv::gui::WindowManager::searchWindow<ShopPage>(), nullptr);
    deliver();
    ASSERT_TRUE(harness().runUntil([&] { return pointUpdates().size() == updates + 1; }, 100000));
    EXPECT_EQ(pointUpdates().back(), pointUpdateBytes());
    harness().step(3);
    // The point update is sent without the page, but its notice is not shown any more.
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_System).empty());
}

TEST_F(ShopPageTest, TheBusinessLawPageOpensOnlyAWebUrlOfTheHostEntry)
{
    startShop();
    struct Case {
        const char* url;
        bool shown;
    };
    const Case cases[] = {{"https://127.0.0.1/law", true},
                          {"http://127.0.0.1/law", true},
                          {"file:///etc/passwd", false},
                          {"javascript:alert(1)", false},
                          {"", false}};
    for (const Case& c : cases) {
        // The host entry is static and outlives a page, so each case starts by dropping the URL of
        // the case before.
        jqv::HostEntry::clear();
        ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(
            std::string(R"({"world":[{"name":"w1","webview":[{"name":"law","url":")") + c.url + R"("}]}]})",
            "w1"));
        const std::shared_ptr<ShopPage> pPage = jqv::cc_make_shared(ShopPage::create(kPageRect, 0));
        ASSERT_NE(pPage, nullptr);
        ASSERT_TRUE(pPage->buildBuinessLawPage());
        // A refused URL does not stop the page from opening: the business-law page exists in all
        // five cases, and only the web view inside it is left out.
        ASSERT_NE(pPage->getBusinessLawPage(), nullptr);
        EXPECT_EQ(pPage->getBusinessLawWebView() != nullptr, c.shown) << c.url;
        if (c.shown) {
            EXPECT_EQ(pPage->getBusinessLawWebView()->getUrl(), c.url);
        }
        // The back key closes the business-law page, not the shop page.
        pPage->onKeypadClicked(nullptr);
        EXPECT_EQ(pPage->getBusinessLawPage(), nullptr) << c.url;
        EXPECT_EQ(pPage->getBusinessLawWebView(), nullptr) << c.url;
    }
    EXPECT_TRUE(log().contains("[ShopPage] the business law page is not an http or https URL"));
    // The fixture's destructor does not clear the host entry, so the test does, or the last case's
    // entry would remain for tests run later in the same process.
    jqv::HostEntry::clear();
}

} // namespace
