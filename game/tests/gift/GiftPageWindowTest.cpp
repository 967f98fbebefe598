/*
 * Walks the gift box through its whole life: the request for the first page, the page drawn from
 * the answer, selection, accepting, paging, sorting and the ways it closes on failure. Most tests
 * open the window, deliver a page by hand and then read the records, marks and buttons. Requests
 * are checked as bytes at the scripted server, counted from a number taken before the step, since
 * its record keeps growing. Input stays off between a request and its page, so a test that goes on
 * tapping has to deliver the page first. Tests with several cases close the window between them.
 */
#include "GiftFixture.h"

#include "gift/GiftRecord.h"
#include "gui/DropDownList.h"
#include "gui/SolidColorRectangle.h"

#include <gmock/gmock.h>

namespace {

using jqv::ReceiveEventType;
using ::testing::ElementsAre;

class GiftPageWindowTest : public GiftFixture {
protected:
    // A failed opening is handed back as null and no page is delivered, so the caller's own check
    // reports it.
    std::shared_ptr<jqv::GiftPageWindow> openWith(const GmClProto::t_GiftPageInfo& info)
    {
        std::shared_ptr<jqv::GiftPageWindow> pWindow = openGiftBox();
        if (pWindow) {
            deliverPage(info);
        }
        return pWindow;
    }

    // One entry per record in page order: 0 for no mark, otherwise the type of the mark shown, as
    // getGiftRecordSelectImageType numbers them.
    static std::vector<int> visibleMarks(const jqv::GiftPageWindow& window)
    {
        std::vector<int> marks;
        for (const jqv::GiftRecord& record : window.getRecords()) {
            marks.push_back(record.getSelectImage().getVisibleType());
        }
        return marks;
    }
};

TEST_F(GiftPageWindowTest, AsksForPageOneWithTheStoredSortAndDrawsTheAnswer)
{
    startGift();
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openGiftBox();
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(awaitSent(kPageRequestId, 1));
    EXPECT_EQ(sentOf(kPageRequestId).front(), pageRequest(1, 1));
    EXPECT_FALSE(pWindow->isInputEnabled());
    EXPECT_EQ(pWindow->getAttributes() & 0x10030u, 0x10030u);
    // Input comes back a moment after the page, not with it: still off after 0.2 seconds, on after
    // 0.3. A tap right after delivery would be lost.
    deliverPage(page({item(0, 1), money(1, 500), gem(2)}, 1, 1), 0.2);
    EXPECT_FALSE(pWindow->isInputEnabled());
    harness().runFor(0.1);
    EXPECT_TRUE(pWindow->isInputEnabled());
    EXPECT_EQ(pWindow->getRecords().size(), 3u);
    EXPECT_TRUE(part(*pWindow, "GroupGetGift")->isVisible());
    EXPECT_FALSE(part(*pWindow, "GroupNothing")->isVisible());
    // The page also updates the gift count kept by the own character's manager, which other parts
    // of the game can read without this window.
    EXPECT_EQ(jqv::OwnManager::getInstance()->getGiftUpdateInfo().iGiftNum, 3);
    EXPECT_EQ(pWindow->getFreeSlots(), 90u);
    // The text holds the number selected and then the free slots, so an untouched page with 90
    // free reads "0 / 90".
    EXPECT_EQ(pWindow->getLayout()->findChildComponentByName<jqv::gui::Label>("text")->getText(), "0 / 90");
}

TEST_F(GiftPageWindowTest, PredicatesAndMarkTypesFollowTheSelection)
{
    // 0 item, 1 material item, 2 rarity-2 item, 3 gem, 4 money, 5 sixth-sense item.
    const std::vector<GmClProto::t_GiftInfo> gifts = {
        item(0, 1), item(1, 1, kMaterialCategory), item(2, 2), gem(3), money(4, 2000), sixthSense(5)};
    struct Case {
        unsigned held;
        std::vector<std::size_t> selection;
        bool get;
        bool selectGet;
        bool selectSell;
        int type;
    };
    // Type 1 means the selection can be both accepted and sold, 2 accepted but not sold, 3 sold
    // but not accepted. Items need a free slot each: with 99 of 100 held one item fits, but two do
    // not and fall to type 3. Gems, money and the sixth-sense item need none, so they can be
    // accepted even with 120 held, yet they rule out a sale.
    const Case cases[] = {
        {10, {}, true, true, true, 1},      {10, {0}, true, true, true, 1},
        {10, {0, 3}, true, true, false, 2}, {10, {3, 4, 5}, true, true, false, 2},
        {100, {}, true, false, true, 3},    {100, {4}, true, true, false, 2},
        {100, {0}, true, false, true, 3},   {99, {0, 1}, true, false, true, 3},
        {99, {0}, true, true, true, 1},     {120, {3}, true, true, false, 2},
    };
    startGift();
    for (const Case& c : cases) {
        items().count = {c.held, 100};
        std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page(gifts, 1, 1));
        ASSERT_NE(pWindow, nullptr);
        for (std::size_t index : c.selection) {
            // Through the record of the page, as a tap on a selectable gift does.
            pWindow->getRecords()[index].getSelectImage().setVisible(1, true);
        }
        EXPECT_EQ(pWindow->isGiftGet(), c.get) << c.held;
        EXPECT_EQ(pWindow->isGiftSelectGet(), c.selectGet) << c.held << " " << c.selection.size();
        EXPECT_EQ(pWindow->isGiftSelectSell(), c.selectSell) << c.held << " " << c.selection.size();
        EXPECT_EQ(pWindow->getGiftRecordSelectImageType(), c.type) << c.held << " " << c.selection.size();
        EXPECT_TRUE(pWindow->isGiftSell());
        // Each case needs a window with no marks left from the one before, so this one is closed
        // and given time to go.
        jqv::gui::WindowManager::closeWindow(pWindow);
        harness().runFor(0.2);
    }
}

TEST_F(GiftPageWindowTest, MarksTheSelectionByWhatItMayDo)
{
    startGift();
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page({item(0, 1), item(1, 1), gem(2)}, 1, 1));
    tapGift(*pWindow, 0);
    tapGift(*pWindow, 1);
    EXPECT_EQ(visibleMarks(*pWindow), (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(partButton(*pWindow, "BtnGetSelects")->isVisible());
    EXPECT_FALSE(partButton(*pWindow, "BtnGetGifts")->isVisible());
    // The gem can be accepted but not sold, and the mark speaks for the selection as a whole.
    // Adding it therefore turns the two marks already there from 1 to 2 and blocks the sale, and
    // taking it out again turns them back.
    tapGift(*pWindow, 2);
    EXPECT_EQ(visibleMarks(*pWindow), (std::vector<int>{2, 2, 2}));
    EXPECT_FALSE(partButton(*pWindow, "BtnSellSelects")->isEnabled());
    EXPECT_TRUE(part(*pWindow, "BtnSellSelectsError")->isVisible());
    tapGift(*pWindow, 2);
    EXPECT_EQ(visibleMarks(*pWindow), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(pWindow->getLayout()->findChildComponentByName<jqv::gui::Label>("text")->getText(), "2 / 90");
}

TEST_F(GiftPageWindowTest, WithoutAFreeSlotAnItemCannotBeAcceptedButMoneyCan)
{
    startGift();
    // With 100 of 100 held no slot is left. The item alone gets mark 3 and the accept button gives
    // way to its error part, and swapping the item for money brings the button back.
    items().count = {100, 100};
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page({item(0, 1), money(1, 100)}, 1, 1));
    tapGift(*pWindow, 0);
    EXPECT_FALSE(partButton(*pWindow, "BtnGetSelects")->isEnabled());
    EXPECT_TRUE(part(*pWindow, "BtnGetSelectsError")->isVisible());
    EXPECT_EQ(visibleMarks(*pWindow), (std::vector<int>{3, 0}));
    tapGift(*pWindow, 0);
    tapGift(*pWindow, 1);
    EXPECT_TRUE(partButton(*pWindow, "BtnGetSelects")->isEnabled());
    EXPECT_FALSE(part(*pWindow, "BtnGetSelectsError")->isVisible());
}

TEST_F(GiftPageWindowTest, MasksMoneyOverTheCapAndLeavesItOutOfAcceptAll)
{
    startGift();
    // The cap works out at 10,000,000. With 9,999,000 held, 2,000 more goes over and is masked
    // from the start, while 1,000 reaches it exactly and is allowed.
    setMoney(9999000);
    std::shared_ptr<jqv::GiftPageWindow> pWindow =
        openWith(page({money(0, 2000), gem(1), money(2, 1000), money(3, 1)}, 1, 1));
    const auto& records = pWindow->getRecords();
    EXPECT_TRUE(records[0].isMasked());
    EXPECT_FALSE(records[2].isMasked());
    tapGift(*pWindow, 0);
    EXPECT_FALSE(records[0].isSelect());
    // Selected money counts as already received: after the 1,000 even the gift of 1 would reach
    // 10,000,001, so it is masked until the 1,000 is deselected.
    tapGift(*pWindow, 2);
    EXPECT_TRUE(records[2].isSelect());
    EXPECT_TRUE(records[3].isMasked());
    tapGift(*pWindow, 2);
    EXPECT_FALSE(records[3].isMasked());
    const std::size_t accepts = sentOf(kAcceptRequestId).size();
    tap(partButton(*pWindow, "BtnGetGifts"));
    ASSERT_TRUE(awaitSent(kAcceptRequestId, accepts + 1));
    testkit::GameProcedureWriter writer(kAcceptRequestId);
    // Accept all goes through the page in order. The 2,000 is passed over, the gem and the 1,000
    // are taken, and the last 1 no longer fits. The ids are followed by the player's open id, the
    // number 2 and the access token.
    EXPECT_EQ(sentOf(kAcceptRequestId).back(),
              acceptList(writer, {uidOf(1), uidOf(2)}).text(kOpenId).u32(2).text(kAccessToken).bytes());
    EXPECT_FALSE(pWindow->isInputEnabled());
    EXPECT_TRUE(pWindow->isAcceptInFlight());
    // The first accept has no answer yet, so this tap must not send the same gifts a second time.
    tap(partButton(*pWindow, "BtnGetGifts"));
    harness().step(3);
    EXPECT_EQ(sentOf(kAcceptRequestId).size(), accepts + 1);
}

TEST_F(GiftPageWindowTest, ShowsTheAcceptMessageWithTheNextPage)
{
    struct Case {
        ReceiveEventType type;
        int code;
        int entries;
        const char* text;
    };
    // The number in the success text comes from the entries of the answer: it says 7 although the
    // page holds two gifts. The other codes choose their text without it.
    const Case cases[] = {
        {ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, 0, 7, "You got 7 gifts."},
        {ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, 1, 2, "Something is full."},
        {ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, 5, 0, "Unknown error."},
        {ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response, 4, 0, ""},
    };
    startGift();
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page({gem(0), gem(1)}, 1, 1));
    for (const Case& c : cases) {
        const std::size_t pages = sentOf(kPageRequestId).size();
        tap(partButton(*pWindow, "BtnGetGifts"));
        ASSERT_TRUE(pWindow->isAcceptInFlight());
        deliverMultiple(c.type, c.code, c.entries);
        ASSERT_TRUE(awaitSent(kPageRequestId, pages + 1));
        EXPECT_EQ(sentOf(kPageRequestId).back(), pageRequest(1, 1));
        // The answer to an accept first makes the window ask for its page again. The message is
        // held back until that page arrives, so there must be no pop-up yet, and it appears after
        // the delivery below.
        EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
        deliverPage(page({gem(0), gem(1)}, 1, 1));
        EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre(c.text)) << c.code;
        dismiss();
    }
}

TEST_F(GiftPageWindowTest, TakesOnlyTheAnswerOfThePageAskedForUnlessThePageCountFell)
{
    struct Case {
        int pageNo;
        int pageMax;
        bool taken;
    };
    // The window is on page 5 of 5.
    const Case cases[] = {{3, 5, false}, {5, 5, true}, {2, 4, true}, {7, 0, true}, {4, 2147483647, false}};
    startGift();
    for (const Case& c : cases) {
        std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page({item(0, 1)}, 1, 5));
        // A hold jumps past the last page, which stops it at 5; page 5 is asked for.
        jqv::gui::Button* pNext = partButton(*pWindow, "BtnNext");
        const engine::Vec2 at = pNext->convertToWorldSpace(
            engine::Vec2(pNext->getContentSize().width / 2, pNext->getContentSize().height / 2));
        harness().touchDown(0, at);
        harness().runFor(0.5);
        harness().touchUp(0, at);
        // The request goes out half a second after the release, so the wait has to be longer than
        // that before an answer to it is delivered.
        harness().runFor(0.7);
        ASSERT_EQ(pWindow->getCurrentPageNo(), 5);
        deliverPage(page({item(0, 1), item(1, 1)}, c.pageNo, c.pageMax));
        // The first page held one gift and the answer holds two, so the number of records tells
        // whether the answer was drawn.
        EXPECT_EQ(pWindow->getRecords().size(), c.taken ? 2u : 1u) << c.pageNo << " of " << c.pageMax;
        jqv::gui::WindowManager::closeWindow(pWindow);
        harness().runFor(0.2);
    }
}

TEST_F(GiftPageWindowTest, HoldingThePagerJumpsTenPagesAndAsksHalfASecondAfterTheRelease)
{
    startGift();
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page({item(0, 1)}, 1, 40));
    jqv::gui::Button* pNext = partButton(*pWindow, "BtnNext");
    // The touch goes to the button's centre, turned into world coordinates because the harness
    // presses points and not parts.
    const engine::Vec2 at = pNext->convertToWorldSpace(
        engine::Vec2(pNext->getContentSize().width / 2, pNext->getContentSize().height / 2));
    const std::size_t pages = sentOf(kPageRequestId).size();
    harness().touchDown(0, at);
    // A press of 0.3 seconds is not yet a hold, though the mask is already up. By 0.5 seconds the
    // first jump has gone from page 1 to 11, and by 1.0 the second has reached 21.
    harness().runFor(0.3);
    EXPECT_EQ(pWindow->getCurrentPageNo(), 1);
    EXPECT_TRUE(pWindow->getMask()->isVisible());
    harness().runFor(0.2);
    EXPECT_EQ(pWindow->getCurrentPageNo(), 11);
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getCurrentPageNo(), 21);
    harness().touchUp(0, at);
    harness().runFor(0.4);
    EXPECT_EQ(pWindow->getCurrentPageNo(), 21);
    // Jumping asks for nothing, neither while held nor 0.4 seconds after the release. One request
    // for the final page follows, instead of one for each page passed.
    EXPECT_EQ(sentOf(kPageRequestId).size(), pages);
    harness().runFor(0.2);
    ASSERT_TRUE(awaitSent(kPageRequestId, pages + 1));
    EXPECT_EQ(sentOf(kPageRequestId).back(), pageRequest(21, 1));

    // Page 21 has to arrive first, because input is off while the window waits. The short tap that
    // follows moves a single page, to 22.
    deliverPage(page({item(0, 1)}, 21, 40));
    harness().tap(at);
    harness().runFor(0.7);
    ASSERT_TRUE(awaitSent(kPageRequestId, pages + 2));
    EXPECT_EQ(sentOf(kPageRequestId).back(), pageRequest(22, 1));
}

TEST_F(GiftPageWindowTest, ThePreviousButtonOnTheFirstPageDoesNothing)
{
    startGift();
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page({item(0, 1)}, 1, 3));
    jqv::gui::Button* pPrev = partButton(*pWindow, "BtnPrev");
    const std::size_t pages = sentOf(kPageRequestId).size();
    harness().tap(pPrev->convertToWorldSpace(
        engine::Vec2(pPrev->getContentSize().width / 2, pPrev->getContentSize().height / 2)));
    harness().runFor(1.0);
    // There is no page before the first, so nothing is sent. Input and mask must be as before too,
    // or the window would stay locked waiting for an answer that never comes.
    EXPECT_EQ(sentOf(kPageRequestId).size(), pages);
    EXPECT_TRUE(pWindow->isInputEnabled());
    EXPECT_FALSE(pWindow->getMask()->isVisible());
}

TEST_F(GiftPageWindowTest, SortsByTheChosenRowAndStoresTheSortAtExit)
{
    startGift();
    // No row of the sort table has the id 7, so the window falls back to sort 1. The stored option
    // bits are kept as they are.
    jqv::LocalStorageUserAccessor::set(jqv::kAccountGiftSort, {"sort"}, std::string("7"));
    jqv::LocalStorageUserAccessor::set(jqv::kAccountGiftSort, {"autoselect_option"}, std::string("1024"));
    std::shared_ptr<jqv::GiftPageWindow> pWindow =
        openWith(page({item(0, 1), item(1, 1, kMaterialCategory)}, 2, 3));
    EXPECT_EQ(pWindow->getSortId(), 1);
    EXPECT_EQ(pWindow->getOptionBits(), 1024);
    EXPECT_EQ(partButton(*pWindow, "BtnSort")->getNormalLabel()
                  ? partButton(*pWindow, "BtnSort")->getNormalLabel()->getText()
                  : std::string("New"),
              "New");
    tap(partButton(*pWindow, "BtnSort"));
    ASSERT_NE(pWindow->getDropDownList(), nullptr);
    const std::size_t pages = sentOf(kPageRequestId).size();
    pWindow->onSelectDropDownListSort("Expiring");
    ASSERT_TRUE(awaitSent(kPageRequestId, pages + 1));
    // A new order makes the old page number meaningless, so the request starts again at page 1,
    // now with sort 2.
    EXPECT_EQ(sentOf(kPageRequestId).back(), pageRequest(1, 2));
    EXPECT_EQ(pWindow->getSortId(), 2);
    jqv::gui::WindowManager::closeWindow(pWindow);
    // The sort is written when the window exits, so the stored value is read only after the close
    // has had time to finish.
    harness().runFor(0.2);
    std::string stored;
    jqv::LocalStorageUserAccessor::get(jqv::kAccountGiftSort, {"sort"}, stored);
    EXPECT_EQ(stored, "2");
}

TEST_F(GiftPageWindowTest, SelectingAllForSaleTakesMaterialsOnlyWithTheOption)
{
    struct Case {
        const char* option;
        std::vector<int> marks;
    };
    // Items of rarity 0 and 1 are picked in both cases. The material joins them only with the
    // option 1024, while the rarity-2 item and the gem are left out either way.
    const Case cases[] = {{"0", {1, 0, 0, 0, 1}}, {"1024", {1, 1, 0, 0, 1}}};
    startGift();
    for (const Case& c : cases) {
        jqv::LocalStorageUserAccessor::set(jqv::kAccountGiftSort, {"autoselect_option"},
                                           std::string(c.option));
        std::shared_ptr<jqv::GiftPageWindow> pWindow =
            openWith(page({item(0, 1), item(1, 1, kMaterialCategory), item(2, 2), gem(3), item(4, 0)}, 1, 1));
        tap(partButton(*pWindow, "BtnSellGifts"));
        EXPECT_EQ(visibleMarks(*pWindow), c.marks) << c.option;
        jqv::gui::WindowManager::closeWindow(pWindow);
        harness().runFor(0.2);
    }
}

TEST_F(GiftPageWindowTest, AnUnreadablePageClosesTheWindowAfterItsNotice)
{
    startGift();
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openGiftBox();
    // An answer object of another class arrives under the page event, so the window cannot read a
    // page from it and must treat it as a failure.
    auto* pWrongKind = jqv::GiftPage_Response::create();
    dispatch(ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response, pWrongKind);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("No gift page."));
    dismiss();
    // The window stays beneath its notice and closes once that is dismissed, which takes a few
    // frames.
    harness().step(3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>(), nullptr);
}

TEST_F(GiftPageWindowTest, ASilentServerClosesTheWindowAfterTheWaitLimit)
{
    startGift();
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openGiftBox();
    // One second before the limit nothing may show yet. The next 1.5 seconds end half a second
    // after it, when the notice must be up.
    harness().runFor(jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds - 1.0);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    harness().runFor(1.5);
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("No gift page."));
    dismiss();
    harness().step(3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>(), nullptr);
}

TEST_F(GiftPageWindowTest, WithoutAConnectionTheWindowClosesInsteadOfWaiting)
{
    startGift();
    m_game.network().terminate();
    ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() == nullptr; }, 100000));
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openGiftBox();
    // No time is run between opening and this check: without a connection the window gives its
    // notice at once and does not sit out the wait limit.
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("No gift page."));
    dismiss();
    harness().step(3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>(), nullptr);
}

TEST_F(GiftPageWindowTest, AGiftObjectWithoutItsLayoutIsLeftOut)
{
    startGift("gift_objC.lua", "missing.lua");
    std::shared_ptr<jqv::GiftPageWindow> pWindow = openWith(page({item(0, 1), gem(1)}, 1, 1));
    ASSERT_NE(pWindow, nullptr);
    // The window itself opens and stays usable. A gift whose object cannot be built gets no record
    // at all, rather than an empty one.
    EXPECT_TRUE(pWindow->getRecords().empty());
    EXPECT_TRUE(log().contains("Failed to load [gift Object] file. gui/gift/gift_objC.lua"));
}

TEST_F(GiftPageWindowTest, FailsToOpenWithoutItsLayout)
{
    startGift("gift_page.lua", "missing.lua");
    EXPECT_EQ(jqv::GiftPageWindow::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    EXPECT_TRUE(log().contains("Failed to load [gift page window] file. gui/gift/gift_page.lua"));
}

TEST_F(GiftPageWindowTest, FailsToOpenWithoutAPart)
{
    // Unlike the test above, the layout file is found and loads, but it belongs to another window
    // and lacks the parts looked up by name.
    startGift("gift_page.lua", "gift_info.lua");
    EXPECT_EQ(jqv::GiftPageWindow::create(engine::Rect(0, 0, 720, 1104)), nullptr);
}

} // namespace
