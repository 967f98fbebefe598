/*
 * Drives the sale window from opening to answer: the grid and total it shows, the questions it
 * asks first, the request it sends and how it closes. The tests open it through createOrOpen, tap
 * its buttons, compare the bytes that reach the scripted server and then deliver an answer or let
 * the wait run out. Once a sale is on its way, further taps, new gifts and the back key must leave
 * it alone until the answer or the limit.
 */
#include "GiftFixture.h"

#include "gift/GiftPageSellWindow.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"

#include "engine/base/WeakRef.h"

#include <gmock/gmock.h>

namespace {

using jqv::ReceiveEventType;
using ::testing::ElementsAre;

class GiftPageSellWindowTest : public GiftFixture {
protected:
    std::shared_ptr<jqv::GiftPageSellWindow> openSale(const std::vector<GmClProto::t_GiftInfo>& gifts)
    {
        jqv::GiftPageSellWindow::CreateParam param;
        param.rect = engine::Rect(0, 0, 720, 1104);
        param.gifts = gifts;
        jqv::GiftPageSellWindow::createOrOpen(param);
        return openedWindow<jqv::GiftPageSellWindow>();
    }

    static std::vector<GmClProto::t_GiftInfo> items(int count, unsigned price = 100, int rarity = 1)
    {
        std::vector<GmClProto::t_GiftInfo> gifts;
        gifts.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            gifts.push_back(item(i, rarity, 1, price));
        }
        return gifts;
    }

    // Per row: the icons and the empty cells.
    static std::vector<std::pair<int, int>> grid(const jqv::GiftPageSellWindow& window)
    {
        // Each child of the item list is a row, and each child of a row is a cell. A cell that is
        // a plain Image is a filler, and one of another kind is a gift's icon, so three gifts give
        // {3, 2} for the first row.
        std::vector<std::pair<int, int>> rows;
        for (const auto& pRow : *window.getItemList()->getChildComponents()) {
            int icons = 0;
            int empty = 0;
            for (const auto& pCell : *pRow->getChildComponents()) {
                (dynamic_cast<jqv::gui::Image*>(pCell.get()) ? empty : icons) += 1;
            }
            rows.emplace_back(icons, empty);
        }
        return rows;
    }

    void answerSale(int code, int entries)
    {
        deliverMultiple(ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response, code, entries);
        harness().step(2);
    }
};

TEST_F(GiftPageSellWindowTest, LaysTheGiftsOutInRowsOfFiveWithAtLeastTwentyCells)
{
    struct Case {
        int gifts;
        std::vector<std::pair<int, int>> rows;
    };
    // Five cells a row and at least four rows: 3 gifts fill part of one row and three filler rows
    // follow, 18 leave two fillers in the last row, and 20 fill the grid exactly.
    const Case cases[] = {
        {3, {{3, 2}, {0, 5}, {0, 5}, {0, 5}}},
        {18, {{5, 0}, {5, 0}, {5, 0}, {3, 2}}},
        {20, {{5, 0}, {5, 0}, {5, 0}, {5, 0}}},
        {7, {{5, 0}, {2, 3}, {0, 5}, {0, 5}}},
    };
    startGift();
    for (const Case& c : cases) {
        const std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openSale(items(c.gifts));
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(grid(*pWindow), c.rows) << c.gifts;
        EXPECT_EQ(pWindow->getTotalLabel()->getText(), std::to_string(100 * c.gifts));
        // The window has to be gone before the next case, because createOrOpen may otherwise meet
        // the one still open.
        pWindow->closeUI(true);
        harness().runFor(0.2);
    }
}

TEST_F(GiftPageSellWindowTest, MakesTheBodiesTallerAndSumsTheTotalIn64Bits)
{
    startGift();
    // 20 gifts at 4,000,000,000 make 80,000,000,000, far past the 4,294,967,295 that 32 bits hold,
    // so a narrower sum would show a wrapped total.
    const std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openSale(items(20, 4000000000u));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getTotalLabel()->getText(), "80000000000");
    EXPECT_FLOAT_EQ(pWindow->getBody()->getContentSize().height, 760.0f);
    // The mask picks four bits: 0x10000, 0x20 and 0x10 must be set and 0x1 must be clear. Other
    // attribute bits are not looked at.
    EXPECT_EQ(pWindow->getAttributes() & 0x10031u, 0x10030u);
}

TEST_F(GiftPageSellWindowTest, SendsOneSaleAndClosesOnItsAnswer)
{
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0, nullptr}, {3, "Money would pass the cap."}, {4, "Not for sale."}, {1, "Sale failed."}};
    startGift();
    for (const Case& c : cases) {
        const std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openSale(items(2));
        // The server's record grows through all the cases, so each case counts from what was there
        // before its own tap.
        const std::size_t sales = sentOf(kSellRequestId).size();
        tap(pWindow->getOkButton());
        ASSERT_TRUE(awaitSent(kSellRequestId, sales + 1));
        testkit::GameProcedureWriter writer(kSellRequestId);
        // The whole request is compared byte for byte, which fixes the order of the gift ids as
        // well as their number.
        EXPECT_EQ(sentOf(kSellRequestId).back(), acceptList(writer, {uidOf(0), uidOf(1)}).bytes());
        EXPECT_TRUE(pWindow->isSaleInFlight());
        // Neither a second tap nor new gifts change the sale on its way.
        tap(pWindow->getOkButton());
        jqv::GiftPageSellWindow::CreateParam update{engine::Rect(0, 0, 720, 1104), items(5)};
        jqv::GiftPageSellWindow::createOrOpen(update);
        EXPECT_EQ(pWindow->getGifts().size(), 2u);
        answerSale(c.code, 2);
        // A sale that went through ends without a word, while each other code shows its own text.
        // That pop-up has to be dismissed before the window is expected to be gone.
        if (c.text) {
            EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre(c.text)) << c.code;
            dismiss();
        } else {
            EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
        }
        harness().step(3);
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>(), nullptr) << c.code;
        // Counted again after the window closed, so a second request from the extra tap would show
        // here even if it left late.
        EXPECT_EQ(sentOf(kSellRequestId).size(), sales + 1);
    }
}

TEST_F(GiftPageSellWindowTest, AsksAboutRarityThenTheCapAndSendsNothingOnNo)
{
    startGift();
    // 9,999,950 plus the sale's 100 is 10,000,050, over the cap, so the second question follows
    // the first. The rarity-2 gift is what brings up the first.
    setMoney(9999950);
    const std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openSale({item(0, 2, 1, 100)});
    tap(pWindow->getOkButton());
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Rare items!"));
    // Button 1 is the yes that leads on to the next question, and button 2 below is the no that
    // ends the sale and closes the window.
    dismiss(1);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Money over the cap."));
    dismiss(2);
    harness().runFor(0.5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>(), nullptr);
    EXPECT_TRUE(sentOf(kSellRequestId).empty());
}

TEST_F(GiftPageSellWindowTest, AWindowClosedUnderItsRarityQuestionIsReleasedAndItsYesSellsNothing)
{
    startGift();
    std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openSale({item(0, 2, 1, 100)});
    tap(pWindow->getOkButton());
    ASSERT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Rare items!"));
    const engine::WeakRef<jqv::GiftPageSellWindow> pClosed(pWindow.get());
    // The test's own pointer would keep the window alive, so it is dropped first. After that the
    // weak reference expires unless something else, such as the pop-up's answer, still holds the
    // window.
    pWindow.reset();
    jqv::gui::WindowManager::closeWindow(jqv::gui::WindowManager::kCloseAllMode_All);
    harness().step(3);
    EXPECT_TRUE(pClosed.expired()) << "the pop-up's answer must not keep the window";
    // The question outlives its window here, so its yes arrives when there is no window left to
    // sell from.
    dismiss(1);
    harness().runFor(0.5);
    EXPECT_TRUE(sentOf(kSellRequestId).empty());
}

TEST_F(GiftPageSellWindowTest, SwallowsTheBackKeyWhileTheSaleIsOnItsWayAndGivesItUpAfterTheLimit)
{
    startGift();
    const std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openSale(items(1));
    tap(pWindow->getOkButton());
    ASSERT_TRUE(awaitSent(kSellRequestId, 1));
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    harness().step(3);
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>(), nullptr);
    // The frames run half a second past the wait limit with no answer delivered. The sale then
    // counts as failed, and the window closes once the notice is dismissed.
    harness().runFor(jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds + 0.5);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Sale failed."));
    dismiss();
    harness().step(3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>(), nullptr);
}

TEST_F(GiftPageSellWindowTest, StaysUsableWhenTheSaleCannotBeSent)
{
    startGift();
    const std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openSale(items(1));
    m_game.network().terminate();
    // Closing the connection takes some frames to reach the client, so the tap waits until the
    // network manager has no game connection left.
    ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() == nullptr; }, 100000));
    tap(pWindow->getOkButton());
    EXPECT_FALSE(pWindow->isSaleInFlight());
    // With nothing sent there will be no answer to wake the window, so both buttons must stay
    // enabled for another try or a way out.
    EXPECT_TRUE(pWindow->getOkButton()->isEnabled());
    EXPECT_TRUE(pWindow->getNoButton()->isEnabled());
}

TEST_F(GiftPageSellWindowTest, FailsToOpenWithoutAPart)
{
    // The confirm layout is served from another layout's file, which loads but lacks the parts the
    // window looks for, and creation gives null.
    startGift("giftSell/gift_sell_confirm.lua", "gift_info.lua");
    EXPECT_EQ(jqv::GiftPageSellWindow::create({engine::Rect(0, 0, 720, 1104), items(1)}), nullptr);
}

} // namespace
