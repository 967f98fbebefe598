// The walk through the shop menu's spending pages and the gift box against the scripted game server:
// the menu opened through the start-up's feature pages, an EP refill while the points change, an
// inventory extension, then a full gift page accepted, its refreshed page sold; every request is
// checked byte for byte.
#include "ShopWalkFixture.h"

#include "character/OwnManagerPort.h"
#include "gift/GiftPageSellWindow.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "hud/port/FeatureWindowsPort.h"
#include "network/port/OwnPort.h"
#include "shop/ShopExtendInventory.h"
#include "shop/ShopPage.h"
#include "shop/ShopRecoverEP.h"
#include "shop/ShopSelectMenu.h"
#include "shop/port/ShopMenuPort.h"
#include "startup/adapters/hud/HudShopWindows.h"
#include "startup/adapters/shop/ShopMenuOpener.h"

#include "protocol/runtime/BinaryWriter.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class GiftEndToEndTest : public ShopWalkFixture {};

// One continuous session, so the steps depend on each other: the counts given to awaitSent are
// totals since the start, and the final check covers the order of all requests. A request added in
// the middle shifts the later indexes and that list.
TEST_F(GiftEndToEndTest, SpendingPagesThenAFullGiftPageAcceptedAndSold)
{
    startWalk();
    GmClProto::t_ObjectParamOne record;
    // The mask names the fields the record carries: 0x0080 goes with ulMoney, as in setMoney, and
    // 0x1000 with maxEnergyPoint. The 100 set here and the current EP of 40 come back later in the
    // refill request.
    record.ulMask = 0x1000 | 0x0080;
    record.maxEnergyPoint = 100;
    record.ulMoney = 9500;
    jqv::OwnManager::getInstance()->setPlayerParam(record);
    jqv::OwnManager::getInstance()->setCurrentEP(40);
    m_game.peer().sendGameProcedure(
        testkit::GameProcedureWriter(kPaymentPointId).u32(400).u32(50).u32(0).bytes());
    // The point message arrives through the server connection, so the walk waits until the manager
    // holds 400 before it opens a page.
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::OwnManager::getInstance()->getPaymentPoint().point == 400; }, 100000));

    // 7. The shop menu, EP recovery.
    std::shared_ptr<jqv::ShopSelectMenu> pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    press(pMenu, "btnRecoverEP");
    harness().runFor(0.5);
    const std::shared_ptr<jqv::ShopRecoverEP> pEP =
        jqv::gui::WindowManager::searchWindow<jqv::ShopRecoverEP>();
    ASSERT_NE(pEP, nullptr);
    ASSERT_TRUE(awaitSent(kEPInfoId, 1));
    EXPECT_EQ(sentOf(kEPInfoId)[0], testkit::GameProcedureWriter(kEPInfoId).bytes());
    // The last value, 50, is what the refill request must send back as its first field, followed
    // by the current EP 40 and the maximum 100.
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kEPInfoAnswerId).i32(0).i32(450).i32(50).bytes(),
                       jqv::ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response));
    EXPECT_TRUE(pEP->getRecoverButton()->isVisible());
    tap(pEP->getRecoverButton());
    ASSERT_TRUE(awaitSent(kEPRefillId, 1));
    EXPECT_EQ(sentOf(kEPRefillId)[0],
              testkit::GameProcedureWriter(kEPRefillId).i32(50).i32(40).i32(100).bytes() + identity());
    // The points change while the refill is still unanswered. The page reacts by asking for its
    // information a second time, which must not release the pending refill.
    m_game.peer().sendGameProcedure(
        testkit::GameProcedureWriter(kPaymentPointId).u32(350).u32(50).u32(0).bytes());
    ASSERT_TRUE(awaitSent(kEPInfoId, 2));
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kEPInfoAnswerId).i32(0).i32(400).i32(50).bytes(),
                       jqv::ReceiveEventType::C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ_Response));
    tap(pEP->getRecoverButton());
    // Five frames give a second refill request time to go out. The count must stay at 1, because
    // the first one has no answer yet.
    harness().step(5);
    EXPECT_EQ(sentOf(kEPRefillId).size(), 1u);
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kEPRefillAnswerId).i32(0).bytes(),
                       jqv::ReceiveEventType::C_GMCL_TW_PAYMENT_USE_HEAL_ENERGY_POINT_REQ_Response));
    // Result 0 brings the success text and hides the recovery part at once, but the window itself
    // closes only after the pop-up is dismissed.
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("EP refilled."));
    EXPECT_FALSE(pEP->getRecoveryWindow()->isVisible());
    dismiss();
    harness().step(3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopRecoverEP>(), nullptr);

    // 7. Inventory extension from the menu.
    pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    press(pMenu, "btnExtendInventory");
    harness().runFor(0.5);
    const auto pInventory = jqv::gui::WindowManager::searchWindow<jqv::ShopExtendInventory>();
    ASSERT_NE(pInventory, nullptr);
    ASSERT_TRUE(awaitSent(kInventoryInfoId, 1));
    ASSERT_TRUE(answer(
        testkit::GameProcedureWriter(kInventoryInfoAnswerId).i32(0).i32(50).i32(10).i32(100).i32(20).bytes(),
        jqv::ReceiveEventType::C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ_Response));
    // The 10 and the 100 of the answer add up to 110, shown in red. The extension request then
    // carries the 100.
    EXPECT_EQ(pInventory->getNextLabel()->getText(), "110");
    EXPECT_EQ(pInventory->getNextLabel()->getColor(), (engine::Color3B{255, 0, 0}));
    tap(pInventory->getExtendButton());
    ASSERT_TRUE(awaitSent(kInventoryExtendId, 1));
    EXPECT_EQ(sentOf(kInventoryExtendId)[0],
              testkit::GameProcedureWriter(kInventoryExtendId).i32(100).bytes() + identity());
    ASSERT_TRUE(answer(testkit::GameProcedureWriter(kInventoryExtendAnswerId).i32(0).i32(10).bytes(),
                       jqv::ReceiveEventType::C_GMCL_TW_PAYMENT_EXPAND_INVENTORY_REQ_Response));
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Added 10 slots."));
    dismiss();
    // Dismissing the success pop-up makes the window ask for fresh inventory information, hence a
    // total of 2.
    ASSERT_TRUE(awaitSent(kInventoryInfoId, 2));

    // 9. The gift box, by the community's way in: the feature windows, as the character detail's gift button.
    setMoney(9996000);
    // Both numbers are 100, so the inventory is full and a selected item cannot be received.
    items().count = {100, 100};
    jqv::gui::WindowManager::closeWindow(static_cast<jqv::gui::WindowManager::CloseAllMode>(10));
    ASSERT_TRUE(jqv::FeaturePorts::get<jqv::FeatureWindowsPort>().createWindow(
        jqv::FeatureWindow::GiftPageWindow, engine::Rect(0, 0, 720, 1104), nullptr));
    harness().runFor(0.5);
    EXPECT_TRUE(
        jqv::FeaturePorts::get<jqv::FeatureWindowsPort>().isStacked(jqv::FeatureWindow::GiftPageWindow));
    const auto pGifts = jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>();
    ASSERT_NE(pGifts, nullptr);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopExtendInventory>(), nullptr);
    ASSERT_TRUE(awaitSent(kPageRequestId, 1));
    EXPECT_EQ(sentOf(kPageRequestId)[0], pageRequest(1, 1));
    std::vector<GmClProto::t_GiftInfo> gifts;
    // The page by index: 0 to 2 gems, 3 to 7 money of 2000, 8 and 9 category 10005, 10 a material,
    // 11 to 17 ordinary items of rarity 1, 18 and 19 items of rarity 2. The index decides the uid
    // through uidOf, so the later ranges rely on this order.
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
    ASSERT_TRUE(answer(procedure(kPageAnswerId, page(gifts, 1, 1)),
                       jqv::ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response));
    // A fresh page keeps the window's input off for a moment. Taps are only sent after the 0.3
    // seconds that bring it back.
    EXPECT_FALSE(pGifts->isInputEnabled());
    harness().runFor(0.3);
    EXPECT_TRUE(pGifts->isInputEnabled());
    ASSERT_EQ(pGifts->getRecords().size(), 20u);
    // With the inventory full, selecting an item disables the receive button and shows the error
    // picture in its place. The second tap on the same gift takes the selection back, so the next
    // button starts from none.
    tapGift(*pGifts, 11);
    EXPECT_FALSE(partButton(*pGifts, "BtnGetSelects")->isEnabled());
    EXPECT_TRUE(part(*pGifts, "BtnGetSelectsError")->isVisible());
    tapGift(*pGifts, 11);
    EXPECT_TRUE(pGifts->isNoSelect());

    tap(partButton(*pGifts, "BtnGetGifts"));
    ASSERT_TRUE(awaitSent(kAcceptRequestId, 1));
    // Receiving everything leaves out only the money gifts 5 to 7, which no longer fit under the
    // cap, so 20 - 3 = 17 uids remain. The items stay in the request although the inventory is
    // full.
    std::vector<int> accepted;
    for (int i = 0; i < 20; ++i) {
        if (i < 5 || i > 7) {
            accepted.push_back(uidOf(i));
        }
    }
    ASSERT_EQ(accepted.size(), 17u);
    // The writer needs a name because acceptList takes it by reference and returns the same one,
    // to which the identity fields are then appended.
    testkit::GameProcedureWriter acceptWriter(kAcceptRequestId);
    EXPECT_EQ(sentOf(kAcceptRequestId)[0],
              acceptList(acceptWriter, accepted).text(kOpenId).u32(2).text(kAccessToken).bytes());
    GmClProto::t_arrGiftAcceptInfoList sevenAccepted;
    for (int i = 0; i < 7; ++i) {
        sevenAccepted.add(GmClProto::t_GiftAcceptInfo(GmClProto::t_GiftUID(0, uidOf(i)), 2));
    }
    // Code 1 reports a partial success, shown as the multiFull text. The window asks for page 1
    // again by itself.
    ASSERT_TRUE(answer(procedure(kAcceptAnswerId, sevenAccepted) + code(1),
                       jqv::ReceiveEventType::C_GMCL_TW_GIFT_MULTIPLE_ACCEPT_REQ_Response));
    ASSERT_TRUE(awaitSent(kPageRequestId, 2));
    EXPECT_EQ(sentOf(kPageRequestId)[1], pageRequest(1, 1));
    // The refreshed page holds the three money gifts 5 to 7 and then gifts 10 to 19, which makes
    // 13 records. Record 3 is therefore gift 10, and record 4 is gift 11.
    const std::vector<GmClProto::t_GiftInfo> left(gifts.begin() + 5, gifts.begin() + 8);
    std::vector<GmClProto::t_GiftInfo> refreshed = left;
    refreshed.insert(refreshed.end(), gifts.begin() + 10, gifts.end());
    ASSERT_TRUE(answer(procedure(kPageAnswerId, page(refreshed, 1, 1)),
                       jqv::ReceiveEventType::C_GMCL_GIFT_PAGE_REQ_Response));
    EXPECT_THAT(popUps(NotifyWindow::kNotifyWindowType_Normal), ElementsAre("Something is full."));
    dismiss();
    harness().runFor(0.3);
    ASSERT_EQ(pGifts->getRecords().size(), 13u);

    // The sale of every rarity-1 item that is not a material.
    tap(partButton(*pGifts, "BtnSellGifts"));
    std::vector<int> marks;
    for (const jqv::GiftRecord& gift : pGifts->getRecords()) {
        marks.push_back(gift.getSelectImage().getVisibleType());
    }
    // The selling mode marks records 4 to 10, the gifts 11 to 17, with type 3. Money, the material
    // at record 3 and the two rarity-2 items at the end keep 0.
    EXPECT_EQ(marks, (std::vector<int>{0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 0, 0}));
    tap(partButton(*pGifts, "BtnSellSelects"));
    harness().runFor(0.5);
    const auto pSale = jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>();
    ASSERT_NE(pSale, nullptr);
    // Seven items at the default price of 100 each.
    EXPECT_EQ(pSale->getTotalLabel()->getText(), "700");
    std::vector<std::pair<int, int>> rows;
    // An empty cell is a plain Image and an item cell is not, so the cast tells them apart. Seven
    // items in rows of five give five and two, then three empty cells and two empty rows.
    for (const auto& pRow : *pSale->getItemList()->getChildComponents()) {
        int icons = 0;
        int empty = 0;
        for (const auto& pCell : *pRow->getChildComponents()) {
            (dynamic_cast<jqv::gui::Image*>(pCell.get()) ? empty : icons) += 1;
        }
        rows.emplace_back(icons, empty);
    }
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{5, 0}, {2, 3}, {0, 5}, {0, 5}}));
    tap(pSale->getOkButton());
    ASSERT_TRUE(awaitSent(kSellRequestId, 1));
    testkit::GameProcedureWriter sellWriter(kSellRequestId);
    // Unlike the accept request, the sell request ends after the uid list and carries no identity.
    EXPECT_EQ(sentOf(kSellRequestId)[0], acceptList(sellWriter, {uidOf(11), uidOf(12), uidOf(13), uidOf(14),
                                                                 uidOf(15), uidOf(16), uidOf(17)})
                                             .bytes());
    GmClProto::t_arrGiftAcceptInfoList sold;
    for (int i = 11; i < 18; ++i) {
        sold.add(GmClProto::t_GiftAcceptInfo(GmClProto::t_GiftUID(0, uidOf(i)), 2));
    }
    // Code 0 is a full success: no pop-up appears, the confirmation closes and the gift page asks
    // for its contents a third time.
    ASSERT_TRUE(answer(procedure(kSellAnswerId, sold) + code(0),
                       jqv::ReceiveEventType::C_GMCL_GIFT_MULTIPLE_SELL_REQ_Response));
    harness().step(3);
    EXPECT_TRUE(popUps(NotifyWindow::kNotifyWindowType_Normal).empty());
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageSellWindow>(), nullptr);
    ASSERT_TRUE(awaitSent(kPageRequestId, 3));
    EXPECT_EQ(sentOf(kPageRequestId)[2], pageRequest(1, 1));

    // The requests of these pages, in order, none twice where one was asked.
    EXPECT_EQ(sentIds(),
              (std::vector<std::uint32_t>{kEPInfoId, kEPRefillId, kEPInfoId, kInventoryInfoId,
                                          kInventoryExtendId, kInventoryInfoId, kPageRequestId,
                                          kAcceptRequestId, kPageRequestId, kSellRequestId, kPageRequestId}));
    // The accept request carried both values to the server, so this checks that sending them wrote
    // neither to the log.
    for (const std::string& line : log().lines()) {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(kOpenId)));
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(kAccessToken)));
    }
    jqv::gui::WindowManager::closeWindow(static_cast<jqv::gui::WindowManager::CloseAllMode>(3));
    harness().runFor(0.5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftPageWindow>(), nullptr);
}

TEST_F(GiftEndToEndTest, ThePointPagesNoOpensTheShopMenuThroughTheStartUp)
{
    // Puts the start-up's opener in as the menu port, so that the page's No button leads to the
    // real ShopSelectMenu.
    testkit::ScopedPort<jqv::ShopMenuPort> menu{std::make_unique<jqv::ShopMenuOpener>()};
    startWalk();
    jqv::gui::WindowManager::createWindow<jqv::ShopPage>(nullptr, engine::Rect(0, 0, 720, 1104), 1);
    const std::shared_ptr<jqv::ShopPage> pShop = openedWindow<jqv::ShopPage>();
    ASSERT_NE(pShop, nullptr);
    // The current content is asked for again before the second tap, so BtnNo is looked up in
    // whatever content the first tap leaves in place.
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnOverAge"));
    tap(pShop->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnNo"));
    harness().runFor(0.5);
    const auto pMenu = jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>();
    ASSERT_NE(pMenu, nullptr);
    // Closing the menu also closes the point page under it.
    press(pMenu, "btnClosePopMenu");
    harness().runFor(0.5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>(), nullptr);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopPage>(), nullptr);
}

} // namespace
