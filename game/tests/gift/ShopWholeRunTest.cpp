// The shop's whole run in one process against the scripted game server and the local web API: the
// redeem on arrival, the gacha list with a payment draw and a refused money draw, points bought from
// the box gacha's screen while the store replays an unconsumed purchase, the box draw, the menu's EP
// refill and inventory extension, a monthly card bought from the menu and redeemed, then a full gift
// page accepted and its refreshed page sold; every request is checked byte for byte, the procedures in
// order.
#include "../gacha/GachaWalk.h"
#include "../hud/FrontHudFiles.h"
#include "../shop/ShopScript.h"
#include "ShopWalkFixture.h"

#include "base/time/GameTimer.h"
#include "gacha/gui/boxgacha/BoxGachaContentView.h"
#include "gacha/gui/boxgacha/BoxGachaGroupIcon.h"
#include "gift/GiftPageSellWindow.h"
#include "gui/LabelEdge.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/port/BattleWidgetsPort.h"
#include "hud/port/EPStatusBarPart.h"
#include "hud/port/OwnCharacterPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/FieldEffectTask.h"
#include "network/NetworkManager.h"
#include "network/port/PlatformPort.h"
#include "network/webapi/WebApi.h"
#include "platform/android/session/PlatformServicePort.h"
#include "quest_gui/port/SixthSenseViewPort.h"
#include "shop/ShopExtendInventory.h"
#include "shop/ShopPage.h"
#include "shop/ShopRecoverEP.h"
#include "shop/monthly_card/MonthlyCardPage.h"
#include "shop/monthly_card/MonthlyCardRedeemTask.h"
#include "sixth_sense/ui/layout/SixthSenseRewardViews.h"
#include "startup/adapters/hud/HudBattleWidgets.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "system/layer/LoadingLayer.h"
#include "system/storage/Base64.h"

#include "testing/port/NotWiredLines.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using jqv::gui::WindowManager;
using shopscript::kHookId;
using shopscript::kPending;
using ::testing::ElementsAre;
using Ids = gachatest::Ids;

// Draws on all three kinds of gacha in these tests (points, money and box) go out under kDrawId,
// so sentOf(kDrawId) mixes them. The whole run therefore indexes it by draw order: 0 for gacha 7,
// 1 for gacha 8 and 2 for gacha 9.
constexpr std::uint32_t kGachaListId = Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ;
constexpr std::uint32_t kDrawId = Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ;
constexpr std::uint32_t kBoxListId = Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ;

// Each test calls startRun first and then plays three outside parties by hand: the game server
// through m_game.peer(), the publisher SDK through m_sdk with deliver(), and the store through
// m_store or m_pJava. An answer these parties owe comes when the test sends it, which lets a test
// hold it back, send it late or drop the connection in between. What the client sent is read back
// with sentOf, whose lists grow over the whole test.
class ShopWholeRunTest : public ShopWalkFixture {
protected:
    // The procedures of the shop's families the game server received, in order.
    std::vector<std::uint32_t> shopProcedures() const
    {
        // Reads the id of every procedure the peer received and keeps those in the watched list,
        // so traffic outside the shop does not disturb the order check. A procedure added to the
        // shop has to be added here too, or the order check will not see it.
        std::vector<std::uint32_t> ids;
        for (const std::string& procedure : m_game.peer().receivedGameProcedures()) {
            const std::uint32_t id = testkit::GameProcedureReader(procedure).procedureId();
            for (std::uint32_t watched :
                 {kPointUpdateId, kGachaListId, kDrawId, kBoxListId, kHookId, kEPInfoId, kEPRefillId,
                  kInventoryInfoId, kInventoryExtendId, kPageRequestId, kAcceptRequestId, kSellRequestId}) {
                if (id == watched) {
                    ids.push_back(id);
                }
            }
        }
        return ids;
    }

    // Runs the frames until the game server holds `count` of the procedure.
    bool awaitCount(std::uint32_t id, std::size_t count)
    {
        // The comparison is for equality, not for at least count. A surplus request that arrives
        // before the check makes the wait fail instead of passing unnoticed.
        return harness().runUntil([&] { return sentOf(id).size() == count; }, 100000);
    }

    // The ASSERT inside needs a function returning void, and its failure leaves this helper only.
    // The calling test goes on, so it still has to check what it needs from the page. The other
    // void helpers that assert behave the same way.
    void answerGiftPage(const std::vector<GmClProto::t_GiftInfo>& gifts)
    {
        ASSERT_TRUE(answer(procedure(kPageAnswerId, page(gifts, 1, 1)),
                           jqv::ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response));
    }

    static std::vector<GmClProto::t_GiftInfo> twentyGifts()
    {
        // The index decides what the gift box may do with a gift: 0 to 2 are gems, 3 to 7 money of
        // 2,000 each, 8 and 9 sixth sense, 10 an item of the material category, 11 to 17 items
        // made with 1, and 18 and 19 items made with 2. The accept and sell steps of the whole run
        // address gifts by these positions, so changing the order or the amounts changes their
        // expected requests.
        std::vector<GmClProto::t_GiftInfo> gifts;
        gifts.reserve(20);
        for (int i = 0; i < 3; ++i) {
            gifts.push_back(gem(i));
        }
        for (int i = 3; i < 8; ++i) {
            gifts.push_back(money(i, 2000));
        }
        gifts.push_back(sixthSense(8));
        gifts.push_back(sixthSense(9));
        gifts.push_back(item(10, 1, kMaterialCategory));
        for (int i = 11; i < 18; ++i) {
            gifts.push_back(item(i, 1));
        }
        gifts.push_back(item(18, 2));
        gifts.push_back(item(19, 2));
        return gifts;
    }

    // The script's game server, web API, SDK and own character, logged in as character 101.
    void startRun()
    {
        // The clock takes milliseconds, while the redeem record stores seconds, so the tests
        // expect last_at values from 1700000000 on. The LL suffix keeps the product in 64 bits,
        // because 1,700,000,000,000 does not fit into 32.
        harness().clock().setWallClock(1700000000LL * 1000);
        m_web.answer("/rebate_card", answerOf(200, shopscript::kCards));
        m_web.answer("/get_products", answerOf(200, shopscript::kProducts));
        m_web.answer("/provide_for_android", answerOf(200, R"({"result":1,"order_id":"GPA.1"})"));
        m_sdk.setRebateIds(0, {101, 102});
        package().file("json_resource/loading_settings.json",
                       R"({"window": {"normal": "gui/loading/loading_window.lua"},
                           "message": {"data_loading": {"text": "Loading"}}})");
        // The front HUD's information bar with its EP bar, over the own character as start-up installs it.
        hudfiles::addFrontHud(package());
        // The flag is read here once, so a test that wants no production flash has to clear it
        // before it calls startRun.
        gachatest::addWalkFiles(
            package(),
            [](int width, int height, const engine::Color4B& color) { return png(width, height, color); },
            m_withProductionFlash);
        // The overlay step throws the text table away and loads it again from its own six files,
        // so it comes after the walk's start and after the loading settings were put into the
        // package.
        startWalk();
        startLoadingOverlay();
        // Left unconsumed after the start-up's check, so the product list's replay hands it over.
        m_store.addPendingPurchase("jqv.point.300", kPending);
        (*m_ownPort).setLoginCUID(101);
        GmClProto::t_ObjectParamOne record;
        record.ulMask = 0x1000 | 0x0080;
        // These numbers return later. The maximum of 100 and the current EP of 40 set below are
        // the last two values of the refill request, and 9,500 money is what brings the multi draw
        // of gacha 8 down to nine.
        record.maxEnergyPoint = 100;
        record.ulMoney = 9500;
        jqv::OwnManager::getInstance()->setPlayerParam(record);
        jqv::OwnManager::getInstance()->setCurrentEP(40);
        ASSERT_TRUE(jqv::DefaultFrontHUD::initialize());
        // Paid and free points count together on the gacha screen: 250 and 50 make the 300 that
        // labelHaveCost shows. The wait below keeps a test from opening a screen before the client
        // has taken the points.
        m_game.peer().sendGameProcedure(
            testkit::GameProcedureWriter(kPaymentPointId).u32(250).u32(50).u32(0).bytes());
        ASSERT_TRUE(harness().runUntil(
            [] { return jqv::OwnManager::getInstance()->getPaymentPoint().point == 250; }, 100000));
    }

    // The mode is passed as a bare number. The tests rely on mode 10 to close the gacha list, the
    // gacha detail and the shop page, while the end of the whole run closes what is left with mode
    // 3.
    static void closeMenuWindows()
    {
        WindowManager::closeWindow(static_cast<WindowManager::CloseAllMode>(10));
    }

    void openGiftBoxByTheCommunitysWay()
    {
        // Windows left from an earlier step are closed first, so the gift page is created directly
        // over the field and not on top of a shop menu. The half second afterwards gives the page
        // time to open and ask for its gifts.
        closeMenuWindows();
        jqv::gui::WindowManager::createWindow<jqv::GiftPageWindow>(nullptr, engine::Rect(0, 0, 720, 1104));
        harness().runFor(0.5);
    }

    // The loading overlay with a bare window, so that its showing can be read.
    void startLoadingOverlay()
    {
        // Initialising again after a terminate replaces the table as a whole, so the list must
        // name every text file the tests read from, including the loading settings that startRun
        // wrote into the package.
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize({"./json_resource/shop_text.json", "./json_resource/gift_text.json",
                                       "./json_resource/ep_text.json", "./json_resource/inventory_text.json",
                                       "./json_resource/loading_settings.json",
                                       "./json_resource/gacha_texts.json"});
        // The factory ignores the layout name and returns an empty node, so the overlay can be
        // shown without its Lua layout. It is a static setting that would outlive the test, which
        // is why the destructor puts it back to null.
        jqv::loading::LoadingLayer::setWindowFactory(
            [](const std::string&) { return engine::Node::create(); });
        jqv::loading::LoadingLayer::getInstance()->linkToRender(nullptr);
    }

    // Both pointers are dereferenced unchecked, so this may be called only after startRun has
    // initialised the front HUD.
    static const jqv::EPStatusBarPart& frontEPBar()
    {
        return *jqv::DefaultFrontHUD::getInstance()->getEPStatusBar();
    }

    // A whole run of the shop reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(log().lines()), std::vector<std::string>()); }

    // The body of a destructor runs before the members and the base fixture are destroyed, so
    // windows, HUD and overlay are taken down while the ports and the gacha services declared
    // below are still installed. Windows go first because they may still reach the HUD and the
    // overlay as they close. TearDown has already run by then, so lines logged here are not part
    // of its check.
    ~ShopWholeRunTest() override
    {
        WindowManager::terminateAllWindowSync();
        jqv::DefaultFrontHUD::terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::loading::LoadingLayer::setWindowFactory(nullptr);
    }

    // The search goes by window type, so this returns at once if an older window of the same type
    // is still open. A test that opens the same screen twice has to see the first one closed
    // before it waits here again.
    template <class Window> bool opened()
    {
        return harness().runUntil([] { return WindowManager::searchWindow<Window>() != nullptr; }, 100000);
    }
    // This is the counterpart to wait on before a screen of the same type is opened again. Without
    // it, the next search could return the window that is just closing.
    template <class Window> bool closed()
    {
        return harness().runUntil([] { return WindowManager::searchWindow<Window>() == nullptr; }, 100000);
    }

    static jqv::gui::Button* button(const jqv::gui::Component& layout, const char* name)
    {
        return layout.findChildComponentByName<jqv::gui::Button>(name);
    }
    // The label must exist and be a LabelTTF, since the result of the search is dereferenced
    // unchecked. A label of another class needs its own search, as labelSalesRestTime does with
    // LabelEdge.
    static std::string label(const jqv::gui::Component& layout, const char* name)
    {
        return layout.findChildComponentByName<jqv::gui::LabelTTF>(name)->getText();
    }

    // Builds the expected bytes with the fixture's open id and access token. Both belong into the
    // request, while the whole run checks at its end that neither shows up in the log.
    std::string drawRequest(std::uint32_t gachaID, std::uint32_t count) const
    {
        return gachatest::drawRequest(gachaID, count, kOpenId, kAccessToken);
    }

    // The wait compares the own character's points with the values just sent. If they were equal
    // before, it ends without showing that the message was handled, so a call should change at
    // least one of the two numbers.
    void sendPaymentPoint(std::uint32_t points, std::uint32_t freePoints)
    {
        m_game.peer().sendGameProcedure(
            testkit::GameProcedureWriter(kPaymentPointId).u32(points).u32(freePoints).u32(0).bytes());
        ASSERT_TRUE(harness().runUntil(
            [&] {
                const auto& own = jqv::OwnManager::getInstance()->getPaymentPoint();
                return own.point == points && own.freePoint == freePoints;
            },
            100000));
    }

    // Back from a detail screen to the list, shown again.
    template <class Window> void backToList(const jqv::gui::Component& layout, jqv::GachaListWindow& list)
    {
        // The layout belongs to the window being closed and is used for this one tap only. The
        // list is hidden while a detail is open, so the helper also waits until it is visible
        // again, because the caller taps one of its cells next.
        tap(button(layout, "buttonBack"));
        ASSERT_TRUE(closed<Window>());
        ASSERT_TRUE(harness().runUntil([&] { return list.getNodeBase()->isVisible(); }, 100000));
    }

    using FieldEffectController = jqv::FieldEffectController;
    // Opens the gacha list through the front HUD's feature pages, serves it and opens the cell's detail.
    std::shared_ptr<jqv::GachaDetailWindow> openGachaDetail(std::size_t cell)
    {
        // The helper returns a value, so it cannot use ASSERT and reports with EXPECT instead. The
        // relogin test calls it twice and counts the two list requests itself at its end.
        EXPECT_TRUE(jqv::FeaturePorts::get<jqv::FeatureWindowsPort>().createWindow(
            jqv::FeatureWindow::GachaListWindow, engine::Rect(0, 0, 720, 1104), nullptr));
        EXPECT_TRUE(opened<jqv::GachaListWindow>());
        const auto pList = WindowManager::searchWindow<jqv::GachaListWindow>();
        EXPECT_TRUE(awaitSent(kGachaListId, 1));
        m_game.peer().sendGameProcedure(
            gachatest::listAnswer(static_cast<std::uint32_t>(jqv::GameTimer::getTime() / 1000)));
        // Stops with null when the three cells do not appear, so that the index below never
        // reaches into an empty list. Cell 0 opens gacha 7, cell 1 gacha 8 and cell 2 the box
        // gacha 9. Callers assert on the returned pointer.
        if (!pList || !harness().runUntil([&] { return pList->getInfoViews().size() == 3; }, 100000)) {
            return nullptr;
        }
        tap(pList->getInfoViews()[cell]->getTouchButton());
        EXPECT_TRUE(opened<jqv::GachaDetailWindow>());
        harness().runFor(0.1);
        return WindowManager::searchWindow<jqv::GachaDetailWindow>();
    }

    // The game server drops the connection; the client notices it.
    // Waits for the disconnection itself: the session reads as gone a frame before the manager
    // handles the loss, and a login made in between would hide it.
    void dropConnection()
    {
        // The watch is connected before the peer closes, so the signal cannot be missed. It is a
        // scoped connection because its handler writes to a local variable: the connection has to
        // end when this function returns, also when an ASSERT leaves it early.
        bool disconnected = false;
        const boost::signals2::scoped_connection watch =
            jqv::NetworkManager::getInstance()->onDisconnected.connect([&] { disconnected = true; });
        // The counter is read before the drop, so the check below demands exactly one more relogin
        // start, however many came earlier in the test.
        const int reloginStarts = startedLogin().reloginStarts;
        m_game.peer().closeClient();
        ASSERT_TRUE(harness().runUntil([&] { return disconnected; }, 100000));
        EXPECT_EQ(jqv::NetworkManager::getGmCl(), nullptr);
        // In a begun game the lost connection starts the login flow's relogin.
        EXPECT_EQ(startedLogin().reloginStarts, reloginStarts + 1);
    }

    // The cast is unchecked and holds as long as the login port installed in m_game is a
    // StartedLogin.
    StartedLogin& startedLogin() { return static_cast<StartedLogin&>(m_game.loginPort()); }

    // The relogin after a lost connection, on a new connection to the same game server.
    void logInAgain()
    {
        // The number of accepted connections is taken before the login starts. Waiting for a
        // higher number as well as for a client object proves that a new connection was made,
        // where the object alone could be a leftover.
        const int accepted = m_game.peer().acceptedCount();
        ASSERT_TRUE(m_game.network().accountLogin("127.0.0.1", m_game.peer().port(), "A1", "S1"));
        ASSERT_TRUE(harness().runUntil(
            [&] {
                return jqv::NetworkManager::getGmCl() != nullptr && m_game.peer().acceptedCount() > accepted;
            },
            100000));
        // Two more frames let the client act on the new login before the caller looks at queues or
        // sent requests.
        harness().step(2);
    }

    // The shop page opened over the field, past the age question: the product list is asked for.
    std::shared_ptr<jqv::ShopPage> openShopPastTheAgeQuestion()
    {
        jqv::gui::WindowManager::createWindow<jqv::ShopPage>(nullptr, engine::Rect(0, 0, 720, 1104), 1);
        std::shared_ptr<jqv::ShopPage> pShop = openedWindow<jqv::ShopPage>();
        // A page that did not open comes back as null for the caller to assert on. The current
        // content is fetched again for the second tap, because the yes button belongs to the
        // question shown after the first tap.
        if (pShop) {
            tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnOverAge"));
            tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnYes"));
        }
        return pShop;
    }

    // The web API's requests to the path, oldest first.
    std::vector<testkit::HttpRecordedRequest> webRequestsTo(const std::string& path) const
    {
        // The comparison uses the path without its query. A request for
        // /get_products?platform_type=android is found under /get_products, and its full text can
        // then be read from target.
        std::vector<testkit::HttpRecordedRequest> found;
        for (const auto& request : m_web.requests()) {
            if (request.path() == path) {
                found.push_back(request);
            }
        }
        return found;
    }

    // The hand-over of the store's unconsumed purchase (no account token in this world): the receipt and
    // its signature.
    static std::string handOverBody()
    {
        // The receipt is encoded twice: Base64 first, then URL encoding, because Base64 may
        // contain plus, slash and equals signs that have a meaning of their own in a form body.
        // The signature consists of letters, digits, hyphens and dots, which URL encoding leaves
        // as they are.
        const std::string receipt =
            jqv::base64::Encode(kPending, static_cast<unsigned>(std::string(kPending).size()));
        return "account_token=&purchase_data=" + jqv::webapi::UrlEncode(receipt) +
               "&signature=desktop-signature-pending-jqv.point.300";
    }

    // The order id is the one startRun's web answer to /provide_for_android gives out, and the
    // product is the one of the pending purchase. If either changes there, this text and
    // pointAfterPurchase have to follow.
    static std::string hookBytes()
    {
        return testkit::GameProcedureWriter(kHookId).text("GPA.1").text("jqv.point.300").bytes();
    }

    // The game server's point answer to a hook of order "GPA.1".
    static std::string pointAfterPurchase(std::uint32_t result, std::uint32_t points,
                                          std::uint32_t freePoints)
    {
        // The tests use two results: 0 makes the client take the points, as with 120 and 30, and 2
        // stands for a repeated hook, after which the points must stay as they were.
        return testkit::GameProcedureWriter(shopscript::kPointUpdateAfterPurchaseId)
            .u32(result)
            .u32(points)
            .u32(freePoints)
            .u32(0)
            .text("GPA.1")
            .text("jqv.point.300")
            .bytes();
    }

    // Read once, in startRun. Changing it later in a test has no effect.
    bool m_withProductionFlash = true;
    gachatest::GachaServices m_gacha;
    // The start-up's adapters of the ports the run reaches; the equipment views are the gacha walk's
    // recording ones, whose detail requests the run reads.
    testkit::ScopedPort<jqv::OwnCharacterPort> m_hudOwn{std::make_unique<jqv::HudOwnCharacter>()};
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<jqv::PlatformServicePort>()};
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_battleWidgets{std::make_unique<jqv::HudBattleWidgets>()};
    testkit::ScopedPort<jqv::SixthSenseViewPort> m_sixthSenseViews{
        std::make_unique<jqv::sixth_sense::SixthSenseRewardViews>()};
};

// The steps share one session and build on each other, so they cannot be reordered freely. Paid
// and free points go from 250 and 50 to 0 and 0 with the first draw, to 120 and 30 with the
// replayed purchase, to 400 and 50 before the box draw, and to 350 and 50 during the EP refill.
// Counts of sent requests are totals since the start, not per step.
TEST_F(ShopWholeRunTest, FromTheRedeemOnArrivalToTheGiftBoxInOneRun)
{
    startRun();
    // The login sends point updates of its own. Later counts are given relative to this number, so
    // the test does not depend on how many there were.
    const std::size_t updatesAtLogin = sentOf(kPointUpdateId).size();

    // The redeem on arrival.
    m_sdk.setRedeem(0, {{101, 30, 29}});
    FieldEffectController::addTask(jqv::cc_make_shared(jqv::MonthlyCardRedeemTask::create()));
    harness().step(2);
    // Hands over the answer the SDK holds ready. Until this call the SDK is silent and the redeem
    // task keeps waiting.
    deliver();
    ASSERT_TRUE(settle([&] { return !popUps(NotifyWindow::kNotifyWindowType_Normal).empty(); }));
    std::string stored;
    jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, stored);
    // The record holds the wall clock in seconds and the remaining 29 days. Less than a second has
    // passed since the start, so the time still reads 1700000000.
    EXPECT_EQ(stored, R"([{"last_at": 1700000000, "rebate_id": 101, "remaining_days": 29}])");
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("29 days left"));
    pressOk(NotifyWindow::kNotifyWindowType_Normal);
    // The task leaves the queue once its notice is confirmed. The redeem then asks the game server
    // for the points, since a card may have changed them.
    EXPECT_EQ(FieldEffectController::getWaitingTaskCount(), 0u);
    ASSERT_TRUE(awaitCount(kPointUpdateId, updatesAtLogin + 1));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());

    // The gacha list through the front HUD's feature pages.
    ASSERT_TRUE(jqv::FeaturePorts::get<jqv::FeatureWindowsPort>().createWindow(
        jqv::FeatureWindow::GachaListWindow, engine::Rect(0, 0, 720, 1104), nullptr));
    ASSERT_TRUE(opened<jqv::GachaListWindow>());
    const auto pList = WindowManager::searchWindow<jqv::GachaListWindow>();
    ASSERT_TRUE(awaitSent(kGachaListId, 1));
    // The request is its procedure id with no arguments, so the comparison also shows that nothing
    // was appended.
    EXPECT_EQ(sentOf(kGachaListId),
              std::vector<std::string>{testkit::GameProcedureWriter(kGachaListId).bytes()});
    m_game.peer().sendGameProcedure(
        gachatest::listAnswer(static_cast<std::uint32_t>(jqv::GameTimer::getTime() / 1000)));
    ASSERT_TRUE(harness().runUntil([&] { return pList->getInfoViews().size() == 3; }, 100000));
    const auto cell = [&](std::size_t at) { return pList->getInfoViews()[at]->getLayout(); };
    EXPECT_EQ(cell(0)->findChildComponentByName<jqv::gui::LabelEdge>("labelSalesRestTime")->getText(),
              "1 days");
    EXPECT_EQ(label(*cell(1), "labelPromotionText"), "explain 8");
    EXPECT_EQ(label(*cell(2), "labelPromotionText"), "explain 9");

    // The payment draw: 300 points pay for one; a second tap in the next frame sends nothing.
    tap(pList->getInfoViews()[0]->getTouchButton());
    ASSERT_TRUE(opened<jqv::GachaDetailWindow>());
    auto pDetail = WindowManager::searchWindow<jqv::GachaDetailWindow>();
    harness().runFor(0.1);
    EXPECT_EQ(pDetail->getGachaID(), 7);
    EXPECT_EQ(pDetail->getPickupIcons().size(), 5u);
    EXPECT_EQ(label(*pDetail->getLayout(), "labelHaveCost"), "300");
    // One frame passes between the two taps, so the second one meets a draw that is already
    // pending. The wait after the first request leaves a duplicate time to arrive, and comparing
    // the whole list then proves that one draw went out.
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    harness().step();
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    ASSERT_TRUE(awaitSent(kDrawId, 1));
    harness().runFor(0.2);
    EXPECT_EQ(sentOf(kDrawId), std::vector<std::string>{drawRequest(7, 1)});
    // The points the server sends while the draw is on its way change no label.
    sendPaymentPoint(0, 0);
    // The own character already holds 0 points here, yet the detail keeps showing 300 until the
    // draw's result has been closed. Only then does the label read 0, as checked below.
    EXPECT_EQ(label(*pDetail->getLayout(), "labelHaveCost"), "300");
    gachatest::ownPrize();
    m_game.peer().sendGameProcedure(
        gachatest::lotResultProcedure(7, {gachatest::prize(0, 501, 3, 0x01000001)}));
    gachatest::closeResultOfDraw(harness(), m_gacha.view(), jqv::gacha::generateReplaceImagePath(3));
    ASSERT_EQ(m_gacha.view().details.size(), 1u);
    EXPECT_EQ(m_gacha.view().details[0].calculator, jqv::EquipmentDetailCalculator::kPassiveSkillEnhancement);
    EXPECT_EQ(m_gacha.view().details[0].viewMode, 1);
    EXPECT_EQ(label(*pDetail->getLayout(), "labelHaveCost"), "0");
    EXPECT_TRUE(gachatest::usable(*button(*pDetail->getLayout(), "buttonBuyMagicStone")));

    // The refused money draw: 9,500 money pays for nine of the ten. Leaving the detail closes the
    // equipment detail its prize opened.
    backToList<jqv::GachaDetailWindow>(*pDetail->getLayout(), *pList);
    EXPECT_EQ(m_gacha.view().detailCloses, 1);
    tap(pList->getInfoViews()[1]->getTouchButton());
    ASSERT_TRUE(opened<jqv::GachaDetailWindow>());
    pDetail = WindowManager::searchWindow<jqv::GachaDetailWindow>();
    harness().runFor(0.1);
    EXPECT_EQ(pDetail->getGachaID(), 8);
    // The screen offers up to ten draws and lowers the number to what the money covers. The same
    // nine must appear in the request, or the server would be asked for a draw the player was not
    // shown.
    EXPECT_EQ(pDetail->getMultiDrawCount(), 9u);
    tap(button(*pDetail->getLayout(), "buttonDrawMulti"));
    ASSERT_TRUE(awaitSent(kDrawId, 2));
    EXPECT_EQ(sentOf(kDrawId)[1], drawRequest(8, 9));
    // An answer without prizes, with a result other than 0 and a text is a refusal. The client
    // shows the server's text as it came, opens no production and makes the draw button usable
    // again.
    m_game.peer().sendGameProcedure(gachatest::lotResultProcedure(8, {}, 1, "Sold out"));
    ASSERT_TRUE(harness().runUntil([&] { return !pDetail->isRequestPending(); }, 100000));
    harness().runFor(0.5);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Sold out"));
    EXPECT_EQ(WindowManager::searchWindow<jqv::GachaProductionWindow>(), nullptr);
    EXPECT_TRUE(gachatest::usable(*button(*pDetail->getLayout(), "buttonDrawMulti")));
    // The notice has to go before the next step, because later checks expect the list of pop-ups
    // to hold exactly their own text.
    dismiss();

    // The box screen: one list request for the screen and its content view; 0 points ask for more.
    backToList<jqv::GachaDetailWindow>(*pDetail->getLayout(), *pList);
    tap(pList->getInfoViews()[2]->getTouchButton());
    ASSERT_TRUE(opened<jqv::BoxGachaDetailWindow>());
    auto pBox = WindowManager::searchWindow<jqv::BoxGachaDetailWindow>();
    ASSERT_TRUE(awaitSent(kBoxListId, 1));
    // The screen and its content view both need the item list. The extra time would let a second
    // request arrive, so the comparison below shows that the two share one.
    harness().runFor(0.2);
    // The counter already points to the next request, so the one just sent carries the value
    // before it. The answer has to repeat this serial to be matched, which is why it is read here
    // instead of being written as a fixed number.
    const std::uint32_t serial = jqv::GachaRpcOperation::getRequestSerial() - 1;
    EXPECT_EQ(sentOf(kBoxListId), std::vector<std::string>{gachatest::boxListRequest(serial, 9)});
    m_game.peer().sendGameProcedure(gachatest::boxListAnswer(serial));
    ASSERT_TRUE(harness().runUntil([&] { return pBox->getItemGroupList() != nullptr; }, 100000));
    harness().runFor(0.5);
    // Three prizes are left of nine, over two groups. Group 1 holds two of its five, which leaves
    // one of four for the other. The draw further down takes one from group 1, giving two of nine
    // in all and one of five in that group.
    EXPECT_EQ(gachatest::counts(*pBox->getContentView()->getLayout()), std::make_pair(3, 9));
    EXPECT_EQ(pBox->getContentView()->getGroupIcons().size(), 2u);
    EXPECT_TRUE(gachatest::usable(*button(*pBox->getLayout(), "buttonBuyPaymentPoint")));

    // Points bought over the box screen: the age question, over, yes; the store replays the
    // unconsumed purchase.
    standin::DesktopPublisherSdk::Purchase payment;
    // Two purchases cross in this step. This new one for 300 points is answered by the SDK, while
    // the store's unconsumed one is replayed when the product list is asked for and reaches the
    // game server as a hook.
    payment.appPoints = 300;
    // The buyer and transaction ids are distinctive texts that the log scan at the end of the run
    // looks for.
    payment.buyerId = "BUYER-9876";
    payment.transactionId = "TX-5555";
    m_sdk.setPurchase(payment);
    tap(button(*pBox->getLayout(), "buttonBuyPaymentPoint"));
    const std::shared_ptr<jqv::ShopPage> pShop = openedWindow<jqv::ShopPage>();
    ASSERT_NE(pShop, nullptr);
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnOverAge"));
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnYes"));
    ASSERT_TRUE(settle([&] { return !m_pJava->callsOf("processPayment").empty(); }));
    // The replay travels from the store's receipt through /provide_for_android, whose answer names
    // order GPA.1, to the hook that carries this order to the game server. It needs no answer to
    // the new payment, which is still undelivered here.
    ASSERT_TRUE(settle([&] { return !sentOf(kHookId).empty(); }));
    EXPECT_THAT(
        sentOf(kHookId),
        ElementsAre(testkit::GameProcedureWriter(kHookId).text("GPA.1").text("jqv.point.300").bytes()));
    m_game.peer().sendGameProcedure(testkit::GameProcedureWriter(shopscript::kPointUpdateAfterPurchaseId)
                                        .u32(0)
                                        .u32(120)
                                        .u32(30)
                                        .u32(0)
                                        .text("GPA.1")
                                        .text("jqv.point.300")
                                        .bytes());
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::OwnManager::getInstance()->getPaymentPoint().point == 120; }, 100000));
    // The new payment's answer comes after the replay was settled, so its point update and its
    // notice of 300 stones can be told apart from the 120 points of the hook.
    deliver();
    ASSERT_TRUE(awaitCount(kPointUpdateId, updatesAtLogin + 2));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_System), ElementsAre("You got 300 stones."));
    pressOk(NotifyWindow::kNotifyWindowType_System);
    // Confirming the notice closes the shop page, and the box screen beneath must be the same
    // object as before, not one opened anew.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopPage>(), nullptr);
    EXPECT_EQ(WindowManager::searchWindow<jqv::BoxGachaDetailWindow>(), pBox);
    // Gives the box draw enough points. The total of 450 is also what the EP screen's first info
    // answer names below.
    sendPaymentPoint(400, 50);

    // The box draw: the cached list answers at once; the drawn group is lowered before the production.
    backToList<jqv::BoxGachaDetailWindow>(*pBox->getLayout(), *pList);
    tap(pList->getInfoViews()[2]->getTouchButton());
    ASSERT_TRUE(opened<jqv::BoxGachaDetailWindow>());
    pBox = WindowManager::searchWindow<jqv::BoxGachaDetailWindow>();
    harness().runFor(0.5);
    // Opening the box gacha again takes the list kept from the first visit, so the number of list
    // requests stays at one.
    EXPECT_EQ(sentOf(kBoxListId).size(), 1u);
    ASSERT_NE(pBox->getItemGroupList(), nullptr);
    EXPECT_TRUE(gachatest::usable(*button(*pBox->getLayout(), "buttonDraw")));
    tap(button(*pBox->getLayout(), "buttonDraw"));
    ASSERT_TRUE(awaitSent(kDrawId, 3));
    EXPECT_EQ(sentOf(kDrawId)[2], drawRequest(9, 1));
    m_game.peer().sendGameProcedure(
        gachatest::lotResultProcedure(9, {gachatest::prize(2, 502, 3, 0x01000020)}));
    ASSERT_TRUE(opened<jqv::GachaProductionWindow>());
    // Checked while the production is still open: the count of group 1 is already down from two to
    // one, so it follows the answer and does not wait for the player to close the result.
    EXPECT_EQ(pBox->getItemGroupList()->getRemainCount(1), 1);
    gachatest::closeResultOfDraw(harness(), m_gacha.view(), "gui/gacha/boxgacha/group/grp_a.png");
    EXPECT_EQ(gachatest::counts(*pBox->getContentView()->getLayout()), std::make_pair(2, 9));
    const jqv::BoxGachaGroupIcon* pFirst = nullptr;
    // The icon is looked up by its category, so the test does not depend on the order in which the
    // content view holds its groups.
    for (const jqv::BoxGachaGroupIcon* pIcon : pBox->getContentView()->getGroupIcons()) {
        pFirst = pIcon->getCategory() == 1 ? pIcon : pFirst;
    }
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(gachatest::counts(*pFirst), std::make_pair(1, 5));
    closeMenuWindows();
    harness().runFor(0.5);
    EXPECT_EQ(WindowManager::searchWindow<jqv::GachaListWindow>(), nullptr);

    // The menu's EP refill, the points changing while it is on its way.
    std::shared_ptr<jqv::ShopSelectMenu> pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    press(pMenu, "btnRecoverEP");
    harness().runFor(0.5);
    const auto pEP = jqv::gui::WindowManager::searchWindow<jqv::ShopRecoverEP>();
    ASSERT_NE(pEP, nullptr);
    ASSERT_TRUE(awaitSent(kEPInfoId, 1));
    EXPECT_EQ(sentOf(kEPInfoId)[0], testkit::GameProcedureWriter(kEPInfoId).bytes());
    // The second value is the total of points, 400 and 50, and the third is the price of 50. The
    // price returns as the first value of the refill request, followed by the current EP of 40 and
    // the maximum of 100.
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kEPInfoAnswerId).i32(0).i32(450).i32(50).bytes(),
                       jqv::ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response));
    tap(pEP->getRecoverButton());
    ASSERT_TRUE(awaitSent(kEPRefillId, 1));
    EXPECT_EQ(sentOf(kEPRefillId)[0],
              testkit::GameProcedureWriter(kEPRefillId).i32(50).i32(40).i32(100).bytes() + identity());
    m_game.peer().sendGameProcedure(
        testkit::GameProcedureWriter(kPaymentPointId).u32(350).u32(50).u32(0).bytes());
    // The change to 350 and 50 points makes the screen ask for its info again, although the refill
    // is still unanswered. The new answer of 400 must not free the button: the tap below sends no
    // second refill, which would charge the player twice.
    ASSERT_TRUE(awaitSent(kEPInfoId, 2));
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kEPInfoAnswerId).i32(0).i32(400).i32(50).bytes(),
                       jqv::ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response));
    tap(pEP->getRecoverButton());
    harness().step(5);
    EXPECT_EQ(sentOf(kEPRefillId).size(), 1u);
    // The own character's EP as the server's update leaves it; the front HUD takes it with the answer.
    jqv::OwnManager::getInstance()->setCurrentEP(100);
    // Shows that the bar does not read 100 of 100 yet, although the own character already does.
    // The equality after the answer is therefore the work of the answer and not of an earlier
    // refresh.
    EXPECT_NE(std::make_pair(frontEPBar().getCurrentEP(), frontEPBar().getTotalEP()),
              std::make_pair(100, 100));
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kEPRefillAnswerId).i32(0).bytes(),
                       jqv::ReceiveEventType::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response));
    EXPECT_EQ(std::make_pair(frontEPBar().getCurrentEP(), frontEPBar().getTotalEP()),
              std::make_pair(100, 100));
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("EP refilled."));
    EXPECT_FALSE(pEP->getRecoveryWindow()->isVisible());
    // Dismissing the notice also closes the EP screen, which takes a few frames.
    dismiss();
    harness().step(3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopRecoverEP>(), nullptr);

    // The menu's inventory extension; its notice's button asks again.
    pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    press(pMenu, "btnExtendInventory");
    harness().runFor(0.5);
    const auto pInventory = jqv::gui::WindowManager::searchWindow<jqv::ShopExtendInventory>();
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(awaitSent(kInventoryInfoId, 1));
    EXPECT_EQ(sentOf(kInventoryInfoId)[0], testkit::GameProcedureWriter(kInventoryInfoId).bytes());
    ASSERT_TRUE(answer(
        testkit::GameProcedureWriter(kInventoryInfoAnswerId).i32(0).i32(50).i32(10).i32(100).i32(20).bytes(),
        jqv::ReceiveEventType::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response));
    // The label adds the ten slots on offer to the present 100. The request below carries the
    // present size of 100 and not the wanted 110, and the notice takes its number from the answer.
    EXPECT_EQ(pInventory->getNextLabel()->getText(), "110");
    tap(pInventory->getExtendButton());
    ASSERT_TRUE(awaitSent(kInventoryExtendId, 1));
    EXPECT_EQ(sentOf(kInventoryExtendId)[0],
              testkit::GameProcedureWriter(kInventoryExtendId).i32(100).bytes() + identity());
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kInventoryExtendAnswerId).i32(0).i32(10).bytes(),
                       jqv::ReceiveEventType::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response));
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Added 10 slots."));
    dismiss();
    ASSERT_TRUE(awaitSent(kInventoryInfoId, 2));

    // A monthly card bought from the menu and redeemed.
    standin::DesktopPublisherSdk::Purchase card;
    card.rebateCardId = 102;
    m_sdk.setPurchase(card);
    // The redeem answer is prepared before the purchase, because buying a card starts a redeem
    // without a further step by the player.
    m_sdk.setRedeem(0, {{102, 30, 30}});
    pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    press(pMenu, "btnOpenMonthlyCard");
    harness().runFor(0.5);
    const auto pCards = jqv::gui::WindowManager::searchWindow<jqv::MonthlyCardPage>();
    ASSERT_NE(pCards, nullptr);
    deliver();
    ASSERT_TRUE(settle([&] { return pCards->getProductObjects().size() == 3; }));
    tap(pCards->getProductObjects()[1]->findChildComponentByName<jqv::gui::Button>("BtnBuy"));
    // The first delivery brings the purchase answer and the second one, below, the redeem answer.
    // The pop-up is cleared between them so that each check sees one notice.
    deliver();
    harness().step(2);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Card bought."));
    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    deliver();
    ASSERT_TRUE(settle([&] { return !popUps(NotifyWindow::kNotifyWindowType_Normal).empty(); }));
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("30 days left"));
    jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, stored);
    // Start and end are compared separately because the time in the second record depends on how
    // long the run has taken so far. The record of card 101 must be unchanged, with card 102
    // appended behind it.
    EXPECT_THAT(stored, ::testing::StartsWith(
                            R"([{"last_at": 1700000000, "rebate_id": 101, "remaining_days": 29}, )"));
    EXPECT_THAT(stored, ::testing::EndsWith(R"(, "rebate_id": 102, "remaining_days": 30}])"));
    ASSERT_TRUE(awaitCount(kPointUpdateId, updatesAtLogin + 3));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());
    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);

    // The gift box by the community's way in, under the loading overlay until its page comes.
    setMoney(9996000);
    items().count = {100, 100};
    openGiftBoxByTheCommunitysWay();
    const auto pGifts = jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>();
    ASSERT_NE(pGifts, nullptr);
    ASSERT_TRUE(awaitSent(kPageRequestId, 1));
    EXPECT_EQ(sentOf(kPageRequestId)[0], pageRequest(1, 1));
    // The overlay covers the page while its request is unanswered, and the check after the answer
    // shows that it goes away without another frame.
    EXPECT_TRUE(jqv::loading::LoadingLayer::getInstance()->isShowing());
    const std::vector<GmClProto::t_GiftInfo> gifts = twentyGifts();
    answerGiftPage(gifts);
    EXPECT_FALSE(jqv::loading::LoadingLayer::getInstance()->isShowing());
    harness().runFor(0.3);
    ASSERT_EQ(pGifts->getRecords().size(), 20u);
    tap(partButton(*pGifts, "BtnGetGifts"));
    ASSERT_TRUE(awaitSent(kAcceptRequestId, 1));
    std::vector<int> accepted;
    // The own money is 9,996,000. Gift 3 brings it to 9,998,000 and gift 4 to 10,000,000, so the
    // three money gifts 5 to 7 no longer fit and are left out of the request. The other 17 gifts
    // are asked for in one go.
    for (int i = 0; i < 20; ++i) {
        if (i < 5 || i > 7) {
            accepted.push_back(uidOf(i));
        }
    }
    testkit::GameProcedureWriter acceptWriter(kAcceptRequestId);
    EXPECT_EQ(sentOf(kAcceptRequestId)[0],
              acceptList(acceptWriter, accepted).text(kOpenId).u32(2).text(kAccessToken).bytes());
    GmClProto::t_arrGiftAcceptInfoList sevenAccepted;
    for (int i = 0; i < 7; ++i) {
        sevenAccepted.add(GmClProto::t_GiftAcceptInfo(GmClProto::t_GiftUID(0, uidOf(i)), 2));
    }
    ASSERT_TRUE(answer(procedure(kAcceptAnswerId, sevenAccepted) + code(1),
                       jqv::ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response));
    // Code 1 in the answer leads to the notice, yet the page is asked for again all the same,
    // since part of the gifts may have been taken.
    ASSERT_TRUE(awaitSent(kPageRequestId, 2));
    // Three money gifts that did not fit and the ten items from 10 to 19 remain, which makes the
    // 13 records checked below.
    std::vector<GmClProto::t_GiftInfo> refreshed(gifts.begin() + 5, gifts.begin() + 8);
    refreshed.insert(refreshed.end(), gifts.begin() + 10, gifts.end());
    answerGiftPage(refreshed);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Something is full."));
    dismiss();
    harness().runFor(0.3);
    ASSERT_EQ(pGifts->getRecords().size(), 13u);
    // The selection for sale takes the seven items 11 to 17, at 100 each for a total of 700. The
    // money gifts, the material item 10 and the items 18 and 19 made with 2 stay out of it, as the
    // request below confirms.
    tap(partButton(*pGifts, "BtnSellGifts"));
    tap(partButton(*pGifts, "BtnSellSelects"));
    harness().runFor(0.5);
    const auto pSale = jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>();
    ASSERT_NE(pSale, nullptr);
    EXPECT_EQ(pSale->getTotalLabel()->getText(), "700");
    tap(pSale->getOkButton());
    ASSERT_TRUE(awaitSent(kSellRequestId, 1));
    testkit::GameProcedureWriter sellWriter(kSellRequestId);
    EXPECT_EQ(sentOf(kSellRequestId)[0], acceptList(sellWriter, {uidOf(11), uidOf(12), uidOf(13), uidOf(14),
                                                                 uidOf(15), uidOf(16), uidOf(17)})
                                             .bytes());
    GmClProto::t_arrGiftAcceptInfoList sold;
    for (int i = 11; i < 18; ++i) {
        sold.add(GmClProto::t_GiftAcceptInfo(GmClProto::t_GiftUID(0, uidOf(i)), 2));
    }
    // Code 0 raises no notice. The sale window closes and the page is asked for a third time, so
    // the box shows what the server still holds.
    ASSERT_TRUE(answer(procedure(kSellAnswerId, sold) + code(0),
                       jqv::ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response));
    harness().step(3);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>(), nullptr);
    ASSERT_TRUE(awaitSent(kPageRequestId, 3));
    EXPECT_EQ(sentOf(kPageRequestId)[2], pageRequest(1, 1));

    // The procedures of the run in the order their triggers came, none twice where one was asked.
    std::vector<std::uint32_t> expected(updatesAtLogin, kPointUpdateId);
    // The list starts with as many point updates as the login sent. The updates in it belong to
    // the redeem on arrival, the bought points and the bought card. The box list appears once
    // although the box screen was opened twice, and the second EP info comes from the points that
    // changed during the refill.
    for (std::uint32_t id : {kPointUpdateId,     kGachaListId,     kDrawId,        kDrawId,
                             kBoxListId,         kHookId,          kPointUpdateId, kDrawId,
                             kEPInfoId,          kEPRefillId,      kEPInfoId,      kInventoryInfoId,
                             kInventoryExtendId, kInventoryInfoId, kPointUpdateId, kPageRequestId,
                             kAcceptRequestId,   kPageRequestId,   kSellRequestId, kPageRequestId}) {
        expected.push_back(id);
    }
    EXPECT_EQ(shopProcedures(), expected);
    std::vector<std::string> paths;
    for (const auto& request : m_web.requests()) {
        paths.push_back(request.path());
    }
    // Web requests are compared by number and not by place in the order. One product list serves
    // the single visit to the shop page, and the replayed purchase is handed over once.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/rebate_card"), 3);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/get_products"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/provide_for_android"), 1);
    const std::string receipt =
        jqv::base64::Encode(kPending, static_cast<unsigned>(std::string(kPending).size()));
    // Goes through the whole run's log, as this test never clears it. The receipt is searched in
    // its Base64 form, the one that is sent, and the signature by its beginning, so the product
    // name behind it does not matter.
    for (const std::string& line : log().lines()) {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("GachaPort::")));
        for (const std::string& secret : {std::string(kOpenId), std::string(kAccessToken),
                                          std::string("tok-secret"), std::string("desktop-signature-pending"),
                                          receipt, std::string("BUYER-9876"), std::string("TX-5555")}) {
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(secret)));
        }
    }
    jqv::gui::WindowManager::closeWindow(static_cast<jqv::gui::WindowManager::CloseAllMode>(3));
    harness().runFor(0.5);
    for (bool open : {jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>() != nullptr,
                      jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>() != nullptr,
                      jqv::gui::WindowManager::searchWindow<jqv::ShopExtendInventory>() != nullptr,
                      jqv::gui::WindowManager::searchWindow<jqv::MonthlyCardPage>() != nullptr,
                      WindowManager::searchWindow<jqv::GachaListWindow>() != nullptr,
                      WindowManager::searchWindow<jqv::BoxGachaDetailWindow>() != nullptr}) {
        EXPECT_FALSE(open);
    }
}

TEST_F(ShopWholeRunTest, ASilentGiftServerClosesTheBoxAfterTheWaitLimit)
{
    startRun();
    openGiftBoxByTheCommunitysWay();
    ASSERT_TRUE(awaitSent(kPageRequestId, 1));
    EXPECT_TRUE(jqv::loading::LoadingLayer::getInstance()->isShowing());
    // The request went out during the half second of opening or just after, so this stops short of
    // the limit and the 1.5 seconds below carry the clock past it. The two checks together show
    // that the notice comes at the limit and not earlier.
    harness().runFor(jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds - 1.0);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    harness().runFor(1.5);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("No gift page."));
    dismiss();
    harness().step(3);
    // Without its gifts the box is of no use, so it closes once the notice is dismissed, and the
    // overlay must not stay behind over the field.
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>(), nullptr);
    EXPECT_FALSE(jqv::loading::LoadingLayer::getInstance()->isShowing());
}

TEST_F(ShopWholeRunTest, ASilentSdkOnArrivalEndsTheRedeemAndItsLateAnswerIsSavedWithoutANotice)
{
    startRun();
    const std::size_t updatesAtLogin = sentOf(kPointUpdateId).size();
    m_sdk.setRedeem(0, {{101, 30, 29}});
    // The test keeps its own pointer to the task, so the state can still be read after the
    // controller has let go of it.
    const auto pTask = jqv::cc_make_shared(jqv::MonthlyCardRedeemTask::create());
    FieldEffectController::addTask(pTask);
    // The SDK's answer is prepared but not delivered. The task still plays at 14 seconds and has
    // ended at 15.5, so its own limit lies between the two and a silent SDK cannot hold up the
    // tasks behind it.
    harness().runFor(14.0);
    EXPECT_EQ(pTask->getState(), jqv::FieldEffectTask::kTaskState_Play);
    harness().runFor(1.5);
    EXPECT_EQ(pTask->getState(), jqv::FieldEffectTask::kTaskState_End);
    EXPECT_EQ(FieldEffectController::getWaitingTaskCount(), 0u);

    deliver();
    std::string stored;
    jqv::LocalStorageUserAccessor::get(jqv::kAccountPurchaseRedeem, {"rebateCardId"}, stored);
    // The time is that of the late answer: 15.5 seconds after the start, cut to whole seconds,
    // gives 1700000015. The card was redeemed in spite of the expired wait, so the record is
    // stored and the points are asked for.
    EXPECT_EQ(stored, R"([{"last_at": 1700000015, "rebate_id": 101, "remaining_days": 29}])");
    ASSERT_TRUE(awaitCount(kPointUpdateId, updatesAtLogin + 1));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());
    harness().runFor(0.5);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
}

TEST_F(ShopWholeRunTest, APaymentAnswerAfterThePageClosedStillUpdatesThePointsWithoutANotice)
{
    startRun();
    const std::size_t updatesAtLogin = sentOf(kPointUpdateId).size();
    standin::DesktopPublisherSdk::Purchase payment;
    payment.appPoints = 300;
    m_sdk.setPurchase(payment);
    jqv::gui::WindowManager::createWindow<jqv::ShopPage>(nullptr, engine::Rect(0, 0, 720, 1104), 1);
    const std::shared_ptr<jqv::ShopPage> pShop = openedWindow<jqv::ShopPage>();
    ASSERT_NE(pShop, nullptr);
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnOverAge"));
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnYes"));
    // The payment must have reached the SDK before the page is closed, or there would be no answer
    // left to arrive late.
    ASSERT_TRUE(settle([&] { return !m_pJava->callsOf("processPayment").empty(); }));
    jqv::gui::WindowManager::closeWindow(static_cast<jqv::gui::WindowManager::CloseAllMode>(10));
    harness().runFor(0.5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopPage>(), nullptr);

    deliver();
    ASSERT_TRUE(awaitCount(kPointUpdateId, updatesAtLogin + 1));
    EXPECT_EQ(sentOf(kPointUpdateId).back(), pointUpdateBytes());
    harness().runFor(0.5);
    // The purchase notice is a pop-up of the system kind, as the whole run shows with its 300
    // stones, so this is the kind that has to stay empty.
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_System).empty());
}

TEST_F(ShopWholeRunTest, ALostDrawAnswerFreesTheDetailAfterTheBoundAndTheNextDrawTakesItsOwnAnswer)
{
    startRun();
    const auto pDetail = openGachaDetail(0);
    ASSERT_NE(pDetail, nullptr);
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    ASSERT_TRUE(awaitSent(kDrawId, 1));
    // Stops a second before the bound and then passes it by half a second. The detail is freed
    // without a notice, so the player can simply draw again.
    harness().runFor(jqv::GachaDetailWindow::kDrawAnswerBoundSeconds - 1.0);
    EXPECT_TRUE(pDetail->isRequestPending());
    harness().runFor(1.5);
    EXPECT_FALSE(pDetail->isRequestPending());
    EXPECT_TRUE(gachatest::usable(*button(*pDetail->getLayout(), "buttonDraw")));
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());

    // The late answer of the first draw opens nothing; the second draw takes its own.
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    ASSERT_TRUE(awaitSent(kDrawId, 2));
    EXPECT_EQ(sentOf(kDrawId)[1], drawRequest(7, 1));
    log().clear();
    m_game.peer().sendGameProcedure(
        gachatest::lotResultProcedure(7, {gachatest::prize(0, 501, 3, 0x01000001)}));
    // The two answers are byte for byte the same, so the client can tell them apart only by order.
    // The first one belongs to the expired draw and must be used up by it. If that draw had been
    // forgotten at the bound, its answer would end the second draw too early.
    ASSERT_TRUE(harness().runUntil([&] { return log().contains("answer of draw 1 ignored"); }, 100000));
    EXPECT_TRUE(pDetail->isRequestPending());
    EXPECT_EQ(WindowManager::searchWindow<jqv::GachaProductionWindow>(), nullptr);
    gachatest::ownPrize();
    m_game.peer().sendGameProcedure(
        gachatest::lotResultProcedure(7, {gachatest::prize(0, 501, 3, 0x01000001)}));
    gachatest::closeResultOfDraw(harness(), m_gacha.view(), jqv::gacha::generateReplaceImagePath(3));
    EXPECT_FALSE(pDetail->isRequestPending());
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
}

TEST_F(ShopWholeRunTest, WithoutItsProductionFlashADrawShowsItsResultAtOnce)
{
    // Has to come before startRun, which writes the production's files into the package.
    m_withProductionFlash = false;
    startRun();
    const auto pDetail = openGachaDetail(0);
    ASSERT_NE(pDetail, nullptr);
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    ASSERT_TRUE(awaitSent(kDrawId, 1));
    gachatest::ownPrize();
    m_game.peer().sendGameProcedure(
        gachatest::lotResultProcedure(7, {gachatest::prize(0, 501, 3, 0x01000001)}));
    // With the flash the result would come a second and a third after the answer.
    ASSERT_TRUE(harness().runUntil([&] { return !pDetail->isRequestPending(); }, 100000));
    // Half a second is well below the length of the flash, so a result window found here was
    // opened without waiting for a production.
    harness().runFor(0.5);
    ASSERT_NE(WindowManager::searchWindow<jqv::GachaResultWindow>(), nullptr);
    EXPECT_EQ(WindowManager::searchWindow<jqv::GachaProductionWindow>(), nullptr);
    EXPECT_EQ(WindowManager::searchWindow<jqv::GachaResultWindow>()->getIcons().size(), 1u);
}

TEST_F(ShopWholeRunTest, ARelogWithADrawInFlightEmptiesTheQueuesAndANewDrawTakesItsOwnAnswer)
{
    startRun();
    const auto pLost = openGachaDetail(0);
    ASSERT_NE(pLost, nullptr);
    tap(button(*pLost->getLayout(), "buttonDraw"));
    ASSERT_TRUE(awaitSent(kDrawId, 1));
    // One draw waits for an answer that the dropped connection will never bring. Answers are
    // matched by order, so an entry left in the queue after the relogin would swallow the answer
    // of the next draw.
    EXPECT_EQ(jqv::GachaRpcOperation::getInstance()->getWaitingDrawCount(), 1u);
    dropConnection();
    logInAgain();
    EXPECT_EQ(jqv::GachaRpcOperation::getInstance()->getWaitingDrawCount(), 0u);
    EXPECT_EQ(jqv::GachaRpcOperation::getInstance()->getWaitingBoxItemListCount(), 0u);

    // The player leaves the screen that waits and draws again from a new one.
    closeMenuWindows();
    ASSERT_TRUE(closed<jqv::GachaDetailWindow>());
    const auto pDetail = openGachaDetail(0);
    ASSERT_NE(pDetail, nullptr);
    // The old pointer keeps the closed window alive, so the new window cannot have been given the
    // same address and the comparison really tells the two apart.
    ASSERT_NE(pDetail, pLost);
    tap(button(*pDetail->getLayout(), "buttonDraw"));
    ASSERT_TRUE(awaitSent(kDrawId, 2));
    // The parentheses are needed because the comma between the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(sentOf(kDrawId), (std::vector<std::string>{drawRequest(7, 1), drawRequest(7, 1)}));
    gachatest::ownPrize();
    m_game.peer().sendGameProcedure(
        gachatest::lotResultProcedure(7, {gachatest::prize(0, 501, 3, 0x01000001)}));
    gachatest::closeResultOfDraw(harness(), m_gacha.view(), jqv::gacha::generateReplaceImagePath(3));
    EXPECT_FALSE(pDetail->isRequestPending());
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    // Leaves time for a request sent again by itself. The counts below show two draws for two taps
    // and two list requests for two openings of the list.
    harness().runFor(1.0);
    EXPECT_EQ(sentOf(kDrawId).size(), 2u);
    EXPECT_EQ(sentOf(kGachaListId).size(), 2u);
}

TEST_F(ShopWholeRunTest, ABoxListAskedForWithoutAConnectionAnswersEmptyAndTheNextIsCachedUnderItsGacha)
{
    startRun();
    ASSERT_TRUE(jqv::FeaturePorts::get<jqv::FeatureWindowsPort>().createWindow(
        jqv::FeatureWindow::GachaListWindow, engine::Rect(0, 0, 720, 1104), nullptr));
    ASSERT_TRUE(opened<jqv::GachaListWindow>());
    const auto pList = WindowManager::searchWindow<jqv::GachaListWindow>();
    ASSERT_TRUE(awaitSent(kGachaListId, 1));
    m_game.peer().sendGameProcedure(
        gachatest::listAnswer(static_cast<std::uint32_t>(jqv::GameTimer::getTime() / 1000)));
    ASSERT_TRUE(harness().runUntil([&] { return pList->getInfoViews().size() == 3; }, 100000));

    // Both the screen and its content view ask while the connection is down: neither waits.
    dropConnection();
    tap(pList->getInfoViews()[2]->getTouchButton());
    ASSERT_TRUE(opened<jqv::BoxGachaDetailWindow>());
    auto pBox = WindowManager::searchWindow<jqv::BoxGachaDetailWindow>();
    harness().runFor(0.5);
    EXPECT_EQ(pBox->getItemGroupList(), nullptr);
    EXPECT_TRUE(pBox->getContentView()->getGroupIcons().empty());
    EXPECT_FALSE(
        pBox->getLayout()->findChildComponentByName<jqv::gui::Group>("groupDrawButton")->isVisible());
    // The empty result must not be stored. A cached empty list would be taken as the answer on the
    // next opening, and the screen would never ask the server.
    EXPECT_EQ(jqv::BoxGachaItemGroupListTable::getInstance()->getCachedList(9), nullptr);
    EXPECT_EQ(jqv::GachaRpcOperation::getInstance()->getWaitingBoxItemListCount(), 0u);
    EXPECT_TRUE(sentOf(kBoxListId).empty());

    // After the relogin the screen opened again asks once; the answer is kept under gacha 9.
    logInAgain();
    backToList<jqv::BoxGachaDetailWindow>(*pBox->getLayout(), *pList);
    tap(pList->getInfoViews()[2]->getTouchButton());
    ASSERT_TRUE(opened<jqv::BoxGachaDetailWindow>());
    pBox = WindowManager::searchWindow<jqv::BoxGachaDetailWindow>();
    ASSERT_TRUE(awaitSent(kBoxListId, 1));
    harness().runFor(0.2);
    // The serial is taken from the counter again, so the test does not depend on whether the two
    // requests made without a connection used up numbers.
    const std::uint32_t serial = jqv::GachaRpcOperation::getRequestSerial() - 1;
    EXPECT_EQ(sentOf(kBoxListId), std::vector<std::string>{gachatest::boxListRequest(serial, 9)});
    m_game.peer().sendGameProcedure(gachatest::boxListAnswer(serial));
    ASSERT_TRUE(harness().runUntil([&] { return pBox->getItemGroupList() != nullptr; }, 100000));
    harness().runFor(0.5);
    const auto pCached = jqv::BoxGachaItemGroupListTable::getInstance()->getCachedList(9);
    // Compares the pointers: the screen shows the very list that the table holds, so a draw that
    // lowers a count changes both.
    ASSERT_EQ(pCached, pBox->getItemGroupList());
    EXPECT_EQ(pCached->getGachaID(), 9);
    EXPECT_EQ(gachatest::counts(*pBox->getContentView()->getLayout()), std::make_pair(3, 9));
    EXPECT_EQ(sentOf(kBoxListId).size(), 1u);
    EXPECT_EQ(jqv::GachaRpcOperation::getInstance()->getWaitingBoxItemListCount(), 0u);
}

TEST_F(ShopWholeRunTest, ASilentStoreOpensThePaymentScreenAfterTheWaitLimitAndItsLateAnswerOnlyReplays)
{
    startRun();
    // The store takes the product request and never answers it.
    m_pJava->define(standin::DesktopBillingProcessor::kClass, "getAvailableProducts", "(Ljava/lang/String;)V",
                    [](const auto&) { return standin::JValue::null(); });
    const auto pShop = openShopPastTheAgeQuestion();
    ASSERT_NE(pShop, nullptr);
    ASSERT_TRUE(settle([&] { return !m_pJava->callsOf("getAvailableProducts").empty(); }));
    // No payment has been opened after 13 seconds, and exactly one has after 15.5. The player is
    // thus not kept from paying by a store that does not answer.
    harness().runFor(13.0);
    EXPECT_TRUE(m_pJava->callsOf("processPayment").empty());
    harness().runFor(2.5);
    ASSERT_EQ(m_pJava->callsOf("processPayment").size(), 1u);
    EXPECT_TRUE(log().contains("[requestProducts] the store did not answer in time"));

    // The store's late answer finds no waiting request; its replay still hands the purchase over.
    jqv::billing::onDispatchEvent(
        "OnAvailableProducts",
        R"({"products":[{"ProductId":"jqv.point.300","Price":"NT$90","Title":"300 stones","Description":"d"}]})");
    ASSERT_TRUE(settle([&] { return !sentOf(kHookId).empty(); }));
    // The extra second would let a second payment screen appear. The late product list may start
    // the replay, but must not continue a request that has already given up.
    harness().runFor(1.0);
    EXPECT_EQ(m_pJava->callsOf("processPayment").size(), 1u);
    EXPECT_THAT(sentOf(kHookId), ElementsAre(hookBytes()));
    const auto productLists = webRequestsTo("/get_products");
    ASSERT_EQ(productLists.size(), 1u);
    // The full target is compared, as the parameter for the account token is sent even when it is
    // empty.
    EXPECT_EQ(productLists[0].target, "/get_products?platform_type=android&account_token=");
    const auto handOvers = webRequestsTo("/provide_for_android");
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(handOvers[0].body, handOverBody());
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopPage>(), pShop);
}

TEST_F(ShopWholeRunTest, AHookConsumedWithoutAConnectionGoesOutOnceAfterTheRelogin)
{
    startRun();
    dropConnection();
    const auto pShop = openShopPastTheAgeQuestion();
    ASSERT_NE(pShop, nullptr);
    // The product list's replay hands the store's purchase over and consumes it with no game server.
    const auto pPurchase = jqv::billing::InAppPurchase::getInstance();
    // The web API is reached apart from the game server, so the purchase can be handed over and
    // consumed while the connection is down. From then on the store will not replay it, and the
    // hook kept in this queue is what still carries the order to the game server.
    ASSERT_TRUE(settle([&] { return pPurchase->getPendingHooks().size() == 1; }));
    EXPECT_EQ(pPurchase->getPendingHooks().front().orderId, "GPA.1");
    const auto handOvers = webRequestsTo("/provide_for_android");
    ASSERT_EQ(handOvers.size(), 1u);
    EXPECT_EQ(handOvers[0].body, handOverBody());
    EXPECT_TRUE(sentOf(kHookId).empty());

    logInAgain();
    // The login itself sends the waiting hook, without any action in the shop. The queue must be
    // empty afterwards, or another relogin would send the same order again.
    ASSERT_TRUE(awaitCount(kHookId, 1));
    EXPECT_TRUE(pPurchase->getPendingHooks().empty());
    m_game.peer().sendGameProcedure(pointAfterPurchase(0, 120, 30));
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::OwnManager::getInstance()->getPaymentPoint().point == 120; }, 100000));
    // A repeated hook's answer changes nothing.
    m_game.peer().sendGameProcedure(pointAfterPurchase(2, 999, 999));
    // The points already have the expected values, so there is no change to wait for. A fixed
    // second gives the client time to handle the repeated answer before the old values are
    // checked.
    harness().runFor(1.0);
    EXPECT_EQ(jqv::OwnManager::getInstance()->getPaymentPoint().point, 120u);
    EXPECT_EQ(jqv::OwnManager::getInstance()->getPaymentPoint().freePoint, 30u);
    EXPECT_THAT(sentOf(kHookId), ElementsAre(hookBytes()));
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_System).empty());
}

} // namespace
