/*
 * Drives the box gacha detail window from opening to the end of a draw, against a test peer that
 * records requests and sends answers. The first tests check what the window shows for a given box
 * and player, and that it fails to open when its layout lacks something. The draw tests open a
 * window with its list already answered, tap the draw button, and send or withhold the result.
 * They watch the remaining count, the lock on the controls, and the production and result windows
 * that follow.
 */
#include "../../BoxGachaFixture.h"

#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/GachaResultWindow.h"
#include "gacha/gui/boxgacha/BoxGachaContentView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::BoxGachaDetailWindow;
using jqv::gui::Button;

// Builds the string by value so that zero bytes stay in it; a string made from a C literal would
// end at the first zero.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Encodes the server's answer to a draw. The default code of 0 with results is a successful draw;
// the refusal test passes code 1, a message and no results.
std::string lotResultProcedure(int gachaID, const std::vector<GmClProto::gacha_result>& results, int code = 0,
                               const char* message = "")
{
    GmClProto::gacha_result_list list;
    for (const auto& result : results) {
        list.add(result);
    }
    return procedure(kLotResultId, GmClProto::e_GmClGachaLotResult(code), tavol::string(message),
                     GmClProto::gacha_requested_for(0), gachaID, 1, list, GmClProto::gacha_result_list());
}

// The button and shown helpers use the found part without a null check, so the names passed must
// exist in the layout.
class BoxGachaDetailWindowTest : public BoxGachaFixture {
protected:
    Button& button(const BoxGachaDetailWindow& window, const char* name)
    {
        return *part<Button>(*window.getLayout(), name);
    }
    bool shown(const BoxGachaDetailWindow& window, const char* name)
    {
        return part<jqv::gui::Component>(*window.getLayout(), name)->isVisible();
    }
    // Looks the label up inside its cost group, because both cost groups use the same label names
    // and a search of the whole layout could not tell them apart.
    std::string costText(const BoxGachaDetailWindow& window, const char* group, const char* label)
    {
        return part<jqv::gui::LabelTTF>(*part<jqv::gui::Group>(*window.getLayout(), group), label)->getText();
    }
};

// The two currencies treat a shortage differently. Without enough payment points the buy button
// replaces the draw button, while without enough money the draw button stays visible but cannot be
// touched.
TEST_F(BoxGachaDetailWindowTest, ShowsTheDrawGroupByTheBoxsRemainsAndThePlayersMeans)
{
    startBox();
    logIn();
    // The price and the permitted draws belong to the box, the points and money to the player. The
    // last four flags are the expected result.
    struct Case {
        const char* name;
        int pointType;
        int price;
        int maxLots;
        std::uint32_t points;
        std::uint32_t money;
        int left;
        bool acquired;
        bool drawVisible;
        bool drawEnabled;
        bool buy;
    };
    const int kPayment = jqv::GachaInfoOne::kPointTypePayment;
    const int kMoney = jqv::GachaInfoOne::kPointTypeMoney;
    // The first four cases straddle the price by one, at 299 and 300 points and at 999 and 1000
    // money, so having exactly the price must be enough. No permitted draws counts like a
    // shortage, even with 50000 money.
    const Case cases[] = {
        {"payment short", kPayment, 300, 1, 299, 0, 3, false, false, false, true},
        {"payment enough", kPayment, 300, 1, 300, 0, 3, false, true, true, false},
        {"money short", kMoney, 1000, 1, 0, 999, 3, false, true, false, false},
        {"money enough", kMoney, 1000, 1, 0, 1000, 3, false, true, true, false},
        {"money no draws allowed", kMoney, 1000, 0, 0, 50000, 3, false, true, false, false},
        {"payment no draws allowed", kPayment, 300, 0, 5000, 0, 3, false, false, false, true},
        {"price zero", kPayment, 0, 1, 0, 0, 3, false, true, true, false},
        {"box empty", kMoney, 1000, 1, 0, 5000, 0, true, false, false, false},
    };
    int gachaID = 20;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // The balance is set before the window opens, so the window's first display already uses
        // it.
        own(one.points, one.money);
        BoxSetup setup;
        setup.pointType = one.pointType;
        setup.usePoint = one.price;
        setup.maxLotCount = one.maxLots;
        // Raising the number first gives the cases the gacha IDs 21 to 28, so no two of them share
        // a box or its list.
        const auto pWindow = openBox(boxGacha(setup, ++gachaID));
        ASSERT_NE(pWindow, nullptr);
        // Until the list is there neither the draw group nor the all-acquired picture shows.
        EXPECT_FALSE(shown(*pWindow, "groupDrawButton"));
        EXPECT_FALSE(shown(*pWindow, "imageAllItemAcquired"));
        // The answer needs a waiting request to complete, so the test runs until exactly one is
        // queued.
        ASSERT_TRUE(harness().runUntil([] { return operation().getWaitingBoxItemListCount() == 1; }));
        answerList({group(0, 3, one.left, 1, 0, 0x01000001)});
        EXPECT_EQ(shown(*pWindow, "imageAllItemAcquired"), one.acquired);
        EXPECT_EQ(shown(*pWindow, "groupDrawButton"), !one.acquired);
        // With an empty box the whole draw group is hidden, so the state of its buttons is not
        // checked.
        if (!one.acquired) {
            EXPECT_EQ(button(*pWindow, "buttonDraw").isVisible(), one.drawVisible);
            EXPECT_EQ(button(*pWindow, "buttonDraw").isTouchEnabled(), one.drawEnabled);
            EXPECT_EQ(usable(button(*pWindow, "buttonBuyPaymentPoint")), one.buy);
            EXPECT_EQ(button(*pWindow, "buttonBuyPaymentPoint").isVisible(), one.buy);
            EXPECT_FALSE(button(*pWindow, "buttonDrawMulti").isVisible());
        }
        const bool payment = one.pointType == kPayment;
        EXPECT_EQ(shown(*pWindow, "groupCostPaymentPoint"), payment);
        EXPECT_EQ(shown(*pWindow, "groupCostPoro"), !payment);
        const char* pGroup = payment ? "groupCostPaymentPoint" : "groupCostPoro";
        EXPECT_EQ(costText(*pWindow, pGroup, "labelCost"), std::to_string(one.price));
        EXPECT_EQ(costText(*pWindow, pGroup, "labelHaveCost"),
                  std::to_string(payment ? one.points : one.money));
        // Closes the window at once, before the next case opens its own.
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
}

TEST_F(BoxGachaDetailWindowTest, KeepsTheDrawGroupHiddenWhenTheListCannotBeHad)
{
    startBox();
    // The money would cover a draw, so the hidden draw group comes from the absent list and not
    // from a shortage.
    own(0, 5000);
    const auto pWindow = openBox(boxGacha(BoxSetup()));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getItemGroupList(), nullptr);
    EXPECT_FALSE(shown(*pWindow, "groupDrawButton"));
    EXPECT_FALSE(shown(*pWindow, "imageAllItemAcquired"));
}

// Takes the name of one layout part as its parameter, so each part is reported as a test of its
// own.
class BoxGachaMissingPartTest : public BoxGachaFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoxGachaMissingPartTest, FailsTheScreenWithItsLogLine)
{
    // The window's layout is replaced by a copy without the named part. Whichever part it is, the
    // log line is the same.
    startBox({{BoxGachaDetailWindow::kLayoutFile, without("box_gacha_detail.lua", GetParam())}});
    log().clear();
    EXPECT_EQ(openBox(boxGacha(BoxSetup())), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [box gacha detail window]."));
}

INSTANTIATE_TEST_SUITE_P(EachPart, BoxGachaMissingPartTest,
                         ::testing::Values("imageBackground", "flashContentEffect", "groupCostPoro",
                                           "buttonDrawMulti", "buttonBuyPaymentPoint", "labelSalesPeriod"));

TEST_F(BoxGachaDetailWindowTest, FailsWithoutItsLayoutOrItsContentView)
{
    startBox({{BoxGachaDetailWindow::kLayoutFile, ""},
              {"gui/gacha/boxgacha/content_layout/box_gacha_content.lua", ""}});
    log().clear();
    EXPECT_EQ(openBox(boxGacha(BoxSetup())), nullptr);
    // The line names the window's own layout file, so loading that file is the step that stops the
    // creation.
    EXPECT_TRUE(
        log().contains("Failed to load [box gacha detail window] file. gui/gacha/box_gacha_detail.lua"));
}

// Adds helpers for drawing to those of the detail window tests.
class BoxGachaDrawTest : public BoxGachaDetailWindowTest {
protected:
    // A money box of three left in one group, afforded twice over, with its list answered.
    std::shared_ptr<BoxGachaDetailWindow> openAnswered()
    {
        startBox();
        logIn();
        own(0, 2500);
        auto pWindow = openBox(boxGacha(BoxSetup()));
        if (pWindow != nullptr) {
            // The screen and its content view wait for the one request of the gacha.
            EXPECT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));
            EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ).size(), 1u);
            // The counter already stands at the next serial, so the one just sent is one lower.
            const std::uint32_t serial = jqv::GachaRpcOperation::getRequestSerial() - 1;
            // The request is compared byte for byte. After the four leading bytes come the serial,
            // copied as it lies in memory, and then 9 as a little-endian 32-bit number, the same
            // gacha ID as in the draw answers.
            EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ)[0],
                      bytesOf({0x44, 0xb8, 0x6d, 0x87}) +
                          std::string(reinterpret_cast<const char*>(&serial), 4) + bytesOf({0x09, 0, 0, 0}));
            answerList({group(0, 3, 3, 1, 0, 0x01000001)});
        }
        return pWindow;
    }

    template <class T> static bool isOpen() { return jqv::gui::WindowManager::searchWindow<T>() != nullptr; }

    // True when the draw button, the back button and the content view are all off. If one of them
    // is still on, the window does not count as locked.
    bool operationOff(const BoxGachaDetailWindow& window)
    {
        return !button(window, "buttonDraw").isTouchEnabled() &&
               !button(window, "buttonBack").isTouchEnabled() && !window.getContentView()->isEnabled();
    }

    // Raises the touch event on the button itself, with no touch position or hit test involved.
    void tapDraw(const BoxGachaDetailWindow& window)
    {
        button(window, "buttonDraw").notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }
};

TEST_F(BoxGachaDrawTest, DrawsOnceLowersTheCountsAndRefreshesWhenTheResultCloses)
{
    const auto pWindow = openAnswered();
    ASSERT_NE(pWindow, nullptr);
    tapDraw(*pWindow);
    // The second tap comes while the first draw is pending and must not send another request.
    tapDraw(*pWindow);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // Leaves time for a second request to arrive; without it, the count of one could pass too
    // early.
    harness().runFor(0.2);
    ASSERT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ).size(), 1u);
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ)[0],
              bytesOf({0x25, 0x22, 0xba, 0x2f, 0x09, 0, 0, 0, 0x01, 0, 0, 0,
                       0,    0,    0,    0,    0x02, 0, 0, 0, 0,    0, 0, 0}));
    EXPECT_TRUE(operationOff(*pWindow));

    // One draw at 1000 takes the 2500 down to 1500. The balance is set before the answer is sent,
    // so the window can show it once the result closes.
    own(0, 1500);
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {drawn(0, 3)}));
    ASSERT_TRUE(harness().runUntil([&] { return isOpen<jqv::GachaProductionWindow>(); }));
    // The count falls from 3 to 2 when the answer arrives, well before the player sees the result.
    EXPECT_EQ(pWindow->getItemGroupList()->getRemainCount(), 2);
    // The production plays before the result opens, so this wait is given its own, explicit
    // limits.
    ASSERT_TRUE(harness().runUntil([&] { return isOpen<jqv::GachaResultWindow>(); }, 100000,
                                   std::chrono::milliseconds(10000)));
    // The controls stay locked under the open result window and are released when it closes.
    EXPECT_TRUE(operationOff(*pWindow));
    jqv::gui::WindowManager::searchWindow<jqv::GachaResultWindow>()->close();
    ASSERT_TRUE(harness().runUntil([&] { return !isOpen<jqv::GachaResultWindow>(); }));
    EXPECT_TRUE(usable(button(*pWindow, "buttonDraw")));
    EXPECT_TRUE(pWindow->getContentView()->isEnabled());
    EXPECT_EQ(costText(*pWindow, "groupCostPoro", "labelHaveCost"), "1500");
}

TEST_F(BoxGachaDrawTest, ShowsARefusalFreesItselfAfterFifteenSecondsAndIgnoresALateAnswer)
{
    const auto pWindow = openAnswered();
    ASSERT_NE(pWindow, nullptr);
    tapDraw(*pWindow);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {}, 1, "Box closed"));
    // A refusal ends the pending draw at once and opens no production, so the button can be used
    // for the second draw below.
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->isDrawPending(); }));
    EXPECT_TRUE(usable(button(*pWindow, "buttonDraw")));
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());

    tapDraw(*pWindow);
    // The peer keeps the requests it received, so the second draw brings the total to 2.
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 2));
    // No answer is sent here. Half a second past the bound, the window must have released itself.
    harness().runFor(BoxGachaDetailWindow::kDrawAnswerBoundSeconds + 0.5);
    EXPECT_FALSE(pWindow->isDrawPending());
    EXPECT_TRUE(usable(button(*pWindow, "buttonDraw")));
    EXPECT_TRUE(pWindow->getContentView()->isEnabled());
    log().clear();
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {drawn(0, 3)}));
    // The log line is the sign that the late answer was handled. Checking for the production
    // window before it would prove nothing.
    ASSERT_TRUE(harness().runUntil([&] { return log().contains("answer of draw 2 ignored"); }));
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
    // The draw-result event has still lowered the box.
    EXPECT_EQ(pWindow->getItemGroupList()->getRemainCount(), 2);
}

// The reset removes the waiting draw, so the answer that follows finds no request to complete. The
// time bound is then the window's only way back.
TEST_F(BoxGachaDrawTest, RecoversByTheBoundWhenARelogDropsTheWaitingDraw)
{
    const auto pWindow = openAnswered();
    ASSERT_NE(pWindow, nullptr);
    tapDraw(*pWindow);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    // The relogin empties the request queues and the box cache.
    operation().reset();
    jqv::BoxGachaItemGroupListTable::reset();
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {drawn(0, 3)}));
    // After one second the window is still locked, so neither the reset nor the stray answer
    // released it. The next wait lasts the whole bound, which puts the total past it.
    harness().runFor(1.0);
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
    EXPECT_TRUE(operationOff(*pWindow));
    harness().runFor(BoxGachaDetailWindow::kDrawAnswerBoundSeconds);
    EXPECT_TRUE(usable(button(*pWindow, "buttonDraw")));
    EXPECT_TRUE(pWindow->getContentView()->isEnabled());
}

TEST_F(BoxGachaDrawTest, ShowsTheAllAcquiredPictureWhenTheResultOfTheLastPrizeCloses)
{
    startBox();
    logIn();
    own(0, 2500);
    const auto pWindow = openBox(boxGacha(BoxSetup()));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));
    // One of three is left, so this draw empties the box.
    answerList({group(0, 3, 1, 1, 0, 0x01000001)});
    ASSERT_TRUE(shown(*pWindow, "groupDrawButton"));
    tapDraw(*pWindow);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {drawn(0, 3)}));
    ASSERT_TRUE(harness().runUntil([&] { return isOpen<jqv::GachaResultWindow>(); }, 100000,
                                   std::chrono::milliseconds(10000)));
    // Until the result closes the screen shows what it showed before the draw.
    EXPECT_TRUE(shown(*pWindow, "groupDrawButton"));
    jqv::gui::WindowManager::searchWindow<jqv::GachaResultWindow>()->close();
    ASSERT_TRUE(harness().runUntil([&] { return !isOpen<jqv::GachaResultWindow>(); }));
    // The picture replaces the draw group when the result closes, although the count reached zero
    // when the answer came.
    EXPECT_TRUE(shown(*pWindow, "imageAllItemAcquired"));
    EXPECT_FALSE(shown(*pWindow, "groupDrawButton"));
}

TEST_F(BoxGachaDrawTest, ShowsNothingOfADrawAnsweredAfterTheScreenClosed)
{
    const auto pWindow = openAnswered();
    ASSERT_NE(pWindow, nullptr);
    tapDraw(*pWindow);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_TW_GACHA_BUY_REQ, 1));
    jqv::gui::WindowManager::closeWindow(pWindow);
    // The answer must come after the window has closed, so the test waits for the close callback
    // to be counted first.
    ASSERT_TRUE(harness().runUntil([&] { return *m_pCloses == 1; }));
    m_game.peer().sendGameProcedure(lotResultProcedure(9, {drawn(0, 3)}));
    // The draw is still waiting in the operation after the window is gone. An empty queue shows
    // that the answer was taken, and the half second after it gives a production window time to
    // appear.
    ASSERT_TRUE(harness().runUntil([] { return operation().getWaitingDrawCount() == 0; }));
    harness().runFor(0.5);
    EXPECT_FALSE(isOpen<jqv::GachaProductionWindow>());
}

TEST_F(BoxGachaDrawTest, StaysUsableWhenTheDrawCannotBeSent)
{
    const auto pWindow = openAnswered();
    ASSERT_NE(pWindow, nullptr);
    m_game.peer().closeClient();
    // The tap must find the connection already gone, so the test waits for the client to notice
    // the close.
    ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() == nullptr; }));
    tapDraw(*pWindow);
    // Checked right after the tap, with no frame run: a draw that cannot be sent must not stay
    // pending until the time bound.
    EXPECT_FALSE(pWindow->isDrawPending());
    EXPECT_TRUE(usable(button(*pWindow, "buttonDraw")));
}

} // namespace
} // namespace gachatest
