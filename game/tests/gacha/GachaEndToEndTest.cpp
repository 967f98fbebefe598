/*
 * Plays one long visit to the gacha screens and checks both what the client sends and what the
 * player sees. Taps open windows and send requests, the scripted server answers over the
 * connection, and frames are run until the effect shows. The steps build on each other: the points
 * spent in the first draw, the money set at the start and the box list cached on the first visit
 * decide what later steps expect, so they can't be reordered freely. The fixture adds the
 * publisher login, whose open id and access token go into the draw requests, and the ports through
 * which points and windows reach the game.
 */
#include "GachaWalk.h"

#include "character/OwnManagerPort.h"

#include "base/time/GameTimer.h"
#include "gacha/gui/GachaDetailWindow.h"
#include "gacha/gui/GachaInfoView.h"
#include "gacha/gui/GachaListWindow.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/GachaResultWindow.h"
#include "gacha/gui/boxgacha/BoxGachaContentView.h"
#include "gacha/gui/boxgacha/BoxGachaDetailWindow.h"
#include "gacha/gui/boxgacha/BoxGachaGroupIcon.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "hud/port/FeatureWindowsPort.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "network/port/OwnPort.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"
#include "standin/publisher/DesktopPublisherSdk.h"
#include "startup/adapters/hud/HudGachaWindows.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::gui::Button;
using jqv::gui::WindowManager;

constexpr const char* kOpenId = "OID1234";
constexpr const char* kAccessToken = "AT5678";

std::string drawRequest(std::uint32_t gachaID, std::uint32_t count)
{
    // The qualified name is needed: the function of the same name declared here hides the outer
    // one with four parameters.
    return gachatest::drawRequest(gachaID, count, kOpenId, kAccessToken);
}

// From the list to an ordinary draw, a refused draw, the box screen and a box draw, against the
// scripted game server, with the windows opened by the player's taps.
class GachaEndToEndTest : public BoxGachaFixture {
protected:
    GachaEndToEndTest()
    {
        jqv::ItemBoxManager::initialize();
        standin::JavaCallers::install(m_pJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        // Results from the Java side come back through this entry and are passed on to the
        // platform support, which is how a login answer reaches the game.
        pEntries->publisher = [](standin::PublisherCallback callback, const standin::JValue& result) {
            QZ::QZPlatformSupport::dispatch(callback, result);
        };
        standin::NativeEntries::install(std::move(pEntries));
        // The wrapper starts once the Java caller and the native entries are installed, so its
        // calls have somewhere to go in both directions.
        queldaWrapper::Init();
    }
    // Undoes the constructor in reverse, after closing the windows, which may still use what is
    // ended below. The installed pointers are cleared while the members are still alive.
    ~GachaEndToEndTest() override
    {
        WindowManager::terminateAllWindowSync();
        queldaWrapper::Terminate();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
        jqv::ItemBoxManager::terminate();
    }

    // The publisher login, its answer handed over in the frames after.
    void logInToPublisher()
    {
        queldaWrapper::Login(QZ::kPlatformQuelda);
        // The SDK holds its answers back, so without this call the login would stay open. The
        // frames after it let the game take the answer in.
        m_sdk.deliverPending();
        harness().step(2);
    }

    static standin::DesktopPublisherSdk::Settings sdkSettings()
    {
        standin::DesktopPublisherSdk::Settings settings;
        settings.openId = kOpenId;
        settings.accessToken = kAccessToken;
        // Answers wait for deliverPending() instead of arriving inside the call that asked for
        // them.
        settings.holdAnswers = true;
        return settings;
    }

    void startScenario()
    {
        // The list's files have to be added ahead of startBox(), which ends by starting the
        // windows.
        addListFiles(package(), [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
        startBox();
    }

    void serveList()
    {
        // The list is built around the game timer's present value, divided by 1000, and not around
        // a fixed moment, so its sale periods fit the time at which the test runs.
        m_game.peer().sendGameProcedure(
            listAnswer(static_cast<std::uint32_t>(jqv::GameTimer::getTime() / 1000)));
    }

    void sendPaymentPoint(std::uint32_t points, std::uint32_t freePoints)
    {
        m_game.peer().sendGameProcedure(
            procedure(Ids::FUNCTION_ID_S_GMCL_PAYMENT_POINT, points, freePoints, 0u));
        // Waits until both numbers have reached the own character. Sending the values it already
        // has would meet this condition before the message is handled, so a step that relies on
        // the wait should send new ones.
        ASSERT_TRUE(harness().runUntil([&] {
            const jqv::OwnManager& own = *jqv::OwnManager::getInstance();
            return own.getPaymentPoint().point == points && own.getPaymentPoint().freePoint == freePoints;
        }));
    }

    // Raises the event on the button itself, without a touch position. Nothing here looks at
    // whether the button is visible or enabled, so the tests check usable() where that matters.
    static void tap(Button* pButton)
    {
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    static Button* button(const jqv::gui::Component& layout, const char* name)
    {
        return part<Button>(layout, name);
    }

    static std::string label(const jqv::gui::Component& layout, const char* name)
    {
        // The label must exist, as the result is used without a check; popUpText() below is the
        // one that allows for a missing label.
        return part<jqv::gui::LabelTTF>(layout, name)->getText();
    }

    std::string popUpText() const
    {
        auto* pLabel = m_pNotifyHost->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg");
        // No pop-up on screen reads as an empty text, so a comparison with the expected message
        // fails plainly instead of crashing.
        return pLabel ? pLabel->getText() : std::string();
    }

    // Like closed(), runs frames until the window manager's answer changes and returns whether it
    // did, so callers should assert the result before they use the window.
    template <class T> bool opened()
    {
        return harness().runUntil([] { return WindowManager::searchWindow<T>() != nullptr; });
    }
    template <class T> bool closed()
    {
        return harness().runUntil([] { return WindowManager::searchWindow<T>() == nullptr; });
    }

    void closeResultOfDraw(const std::string& picture)
    {
        // Qualified because this member hides the free function of the same name.
        gachatest::closeResultOfDraw(harness(), *m_pView, picture);
    }

    // The server's points reach the own character as at start-up.
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::HudGachaWindows>()};
    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    // Declared after m_pJava because it is built on that object; members are made in this order
    // and destroyed in reverse.
    standin::DesktopPublisherSdk m_sdk{*m_pJava, sdkSettings()};
};

TEST_F(GachaEndToEndTest, WalksFromTheListThroughTwoDrawsARefusalAndTheBoxScreen)
{
    startScenario();
    logInToPublisher();
    ASSERT_EQ(queldaWrapper::GetOpenID(), kOpenId);
    logIn();
    // The money stays at 9500 until the refused draw. The points start at zero, so the 250 and 50
    // awaited next can only come from the server.
    own(0, 9500);
    sendPaymentPoint(250, 50);

    // The list, opened through the front HUD's feature pages.
    ASSERT_TRUE(
        (*m_windows)
            .createWindow(jqv::FeatureWindow::GachaListWindow, engine::Rect(0, 0, 720, 1104), nullptr));
    ASSERT_TRUE(opened<jqv::GachaListWindow>());
    const auto pList = WindowManager::searchWindow<jqv::GachaListWindow>();
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ, 1));
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ),
              std::vector<std::string>{std::string("\x46\x28\x24\xe0", 4)});
    serveList();
    // The three cells stand for the gachas 7, 8 and 9 in that order, and the steps below pick them
    // by position.
    ASSERT_TRUE(harness().runUntil([&] { return pList->getInfoViews().size() == 3; }));
    const auto cell = [&](std::size_t at) { return pList->getInfoViews()[at]->getLayout(); };
    EXPECT_EQ(label(*cell(0), "labelPromotionTextWhenSalesPeriod"), "explain 7");
    EXPECT_EQ(part<jqv::gui::LabelEdge>(*cell(0), "labelSalesRestTime")->getText(), "1 days");
    EXPECT_EQ(label(*cell(1), "labelPromotionText"), "explain 8");
    EXPECT_FALSE(part<jqv::gui::LabelEdge>(*cell(1), "labelSalesRestTime")->isVisible());
    EXPECT_EQ(label(*cell(2), "labelPromotionText"), "explain 9");

    // The payment draw: 300 points pay for one.
    tap(pList->getInfoViews()[0]->getTouchButton());
    ASSERT_TRUE(opened<jqv::GachaDetailWindow>());
    auto pDetail = WindowManager::searchWindow<jqv::GachaDetailWindow>();
    harness().runFor(0.1);
    EXPECT_EQ(pDetail->getGachaID(), 7);
    EXPECT_EQ(pDetail->getPickupIcons().size(), 5u);
    // The list is hidden and not closed while a detail window is open, which is why pList stays
    // usable through the whole walk.
    EXPECT_FALSE(pList->getNodeBase()->isVisible());
    // The label adds both kinds of points, 250 + 50.
    EXPECT_EQ(label(*pDetail->getLayout(), "labelHaveCost"), "300");
    EXPECT_TRUE(usable(*button(*pDetail->getLayout(), "buttonDraw")));
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    harness().step();
    // A second tap one frame later, while the first draw is still unanswered. It must not buy
    // again, so exactly one request is expected below.
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // The first request has arrived by now; the extra time gives a wrongly sent second one the
    // chance to show up.
    harness().runFor(0.2);
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ),
              std::vector<std::string>{drawRequest(7, 1)});
    // The points the server sends while the draw is on its way change no label.
    sendPaymentPoint(0, 0);
    EXPECT_EQ(label(*pDetail->getLayout(), "labelHaveCost"), "300");
    ownPrize();
    m_game.peer().sendGameProcedure(lotResultProcedure(7, {prize(0, 501, 3, 0x01000001)}));
    closeResultOfDraw(jqv::gacha::generateReplaceImagePath(3));
    ASSERT_EQ(m_pView->details.size(), 1u);
    EXPECT_EQ(m_pView->details[0].calculator, jqv::EquipmentDetailCalculator::kPassiveSkillEnhancement);
    EXPECT_EQ(m_pView->details[0].item.uid, 501u);
    EXPECT_EQ(m_pView->details[0].viewMode, 1);
    EXPECT_TRUE(usable(*button(*pDetail->getLayout(), "buttonBack")));
    // The balance of zero, held back while the draw was running, is shown once the result has been
    // closed.
    EXPECT_EQ(label(*pDetail->getLayout(), "labelHaveCost"), "0");
    EXPECT_TRUE(usable(*button(*pDetail->getLayout(), "buttonBuyMagicStone")));

    // The refused money draw: 9,500 money pays for nine of the ten.
    tap(button(*pDetail->getLayout(), "buttonBack"));
    ASSERT_TRUE(closed<jqv::GachaDetailWindow>());
    // The list comes back some time after the detail window has gone, so its cells are tapped only
    // when it is visible again.
    ASSERT_TRUE(harness().runUntil([&] { return pList->getNodeBase()->isVisible(); }));
    tap(pList->getInfoViews()[1]->getTouchButton());
    ASSERT_TRUE(opened<jqv::GachaDetailWindow>());
    pDetail = WindowManager::searchWindow<jqv::GachaDetailWindow>();
    harness().runFor(0.1);
    EXPECT_EQ(pDetail->getGachaID(), 8);
    // The count is cut to what the money covers, and the request has to carry this 9 and not 10.
    EXPECT_EQ(pDetail->getMultiDrawCount(), 9u);
    tap(button(*pDetail->getLayout(), "buttonDrawMulti"));
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 2));
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ)[1], drawRequest(8, 9));
    // No prizes, a result of 1 and a message: the refusal has to end the pending state and show
    // the server's text.
    m_game.peer().sendGameProcedure(lotResultProcedure(8, {}, 1, "Sold out"));
    ASSERT_TRUE(harness().runUntil([&] { return !pDetail->isRequestPending(); }));
    harness().runFor(0.5);
    EXPECT_EQ(popUpText(), "Sold out");
    EXPECT_FALSE(WindowManager::searchWindow<jqv::GachaProductionWindow>());
    // The button must come back after a refusal, or the player would have to leave the screen to
    // try again.
    EXPECT_TRUE(usable(*button(*pDetail->getLayout(), "buttonDrawMulti")));

    // The box screen: one list request for the screen and its content view.
    tap(button(*pDetail->getLayout(), "buttonBack"));
    ASSERT_TRUE(closed<jqv::GachaDetailWindow>());
    ASSERT_TRUE(harness().runUntil([&] { return pList->getNodeBase()->isVisible(); }));
    tap(pList->getInfoViews()[2]->getTouchButton());
    ASSERT_TRUE(opened<jqv::BoxGachaDetailWindow>());
    auto pBox = WindowManager::searchWindow<jqv::BoxGachaDetailWindow>();
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));
    harness().runFor(0.2);
    // The operation's serial is the number for the next request, so the one just sent carries the
    // number before it.
    const std::uint32_t serial = jqv::GachaRpcOperation::getRequestSerial() - 1;
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ),
              std::vector<std::string>{boxListRequest(serial, 9)});
    m_game.peer().sendGameProcedure(boxListAnswer(serial));
    ASSERT_TRUE(harness().runUntil([&] { return pBox->getItemGroupList() != nullptr; }));
    harness().runFor(0.5);
    const jqv::BoxGachaContentView& content = *pBox->getContentView();
    // 3 items are left of 9 in the whole box; the draw further down has to lower the first number
    // and leave the second.
    EXPECT_EQ(counts(*content.getLayout()), std::make_pair(3, 9));
    ASSERT_EQ(content.getGroupIcons().size(), 2u);
    EXPECT_TRUE(usable(*button(*pBox->getLayout(), "buttonBuyPaymentPoint")));
    // The shop page is asked for over the screen; the purchase in it is the shop's own walk, and the
    // server's points after it stand in for it here.
    log().clear();
    tap(button(*pBox->getLayout(), "buttonBuyPaymentPoint"));
    ASSERT_TRUE(harness().runUntil([&] { return log().contains("Shop init"); }));
    // The same window object must still be found, so the shop has not replaced the box screen.
    EXPECT_EQ(WindowManager::searchWindow<jqv::BoxGachaDetailWindow>(), pBox);
    // The earlier draw left no points; the new ones are what makes the draw button usable on the
    // next visit.
    sendPaymentPoint(400, 50);

    // The box draw: the cached list answers at once.
    tap(button(*pBox->getLayout(), "buttonBack"));
    ASSERT_TRUE(closed<jqv::BoxGachaDetailWindow>());
    ASSERT_TRUE(harness().runUntil([&] { return pList->getNodeBase()->isVisible(); }));
    tap(pList->getInfoViews()[2]->getTouchButton());
    ASSERT_TRUE(opened<jqv::BoxGachaDetailWindow>());
    // The first box window has been closed, so the pointer must be set anew before the steps below
    // use it.
    pBox = WindowManager::searchWindow<jqv::BoxGachaDetailWindow>();
    harness().runFor(0.5);
    // The number of requests is still that of the first visit, so the list in the new window came
    // from the cache.
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ).size(), 1u);
    ASSERT_NE(pBox->getItemGroupList(), nullptr);
    EXPECT_TRUE(usable(*button(*pBox->getLayout(), "buttonDraw")));
    tap(button(*pBox->getLayout(), "buttonDraw"));
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 3));
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ)[2], drawRequest(9, 1));
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {prize(2, 502, 3, 0x01000020)}));
    ASSERT_TRUE(opened<jqv::GachaProductionWindow>());
    // The cached count falls when the result arrives, while the production is still playing, and
    // not when the result is closed.
    EXPECT_EQ(pBox->getItemGroupList()->getRemainCount(1), 1);
    closeResultOfDraw("gui/gacha/boxgacha/group/grp_a.png");
    // After the result is closed the screen shows the lowered count, 3 to 2, while the total stays
    // 9.
    EXPECT_EQ(counts(*pBox->getContentView()->getLayout()), std::make_pair(2, 9));
    const jqv::BoxGachaGroupIcon* pFirst = nullptr;
    for (const jqv::BoxGachaGroupIcon* pIcon : pBox->getContentView()->getGroupIcons()) {
        // The icon is looked up by its category, so the test does not rest on the order of the
        // icons. Without a match the pointer stays null and the assertion below stops the test
        // before it is used.
        pFirst = pIcon->getCategory() == 1 ? pIcon : pFirst;
    }
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(counts(*pFirst), std::make_pair(1, 5));
    // One request for each of the three draws, the refused one included; going back, reopening and
    // closing results have sent no more.
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ).size(), 3u);
}

} // namespace
} // namespace gachatest
