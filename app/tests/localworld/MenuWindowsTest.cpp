#include "localworld/EquipmentWindowsDetail.h"
#include "localworld/GachaWindows.h"
#include "localworld/GiftWindows.h"
#include "localworld/Layouts.h"
#include "localworld/LoadingWindows.h"
#include "localworld/MonthlyCardWindows.h"
#include "localworld/MonthlyCardWorld.h"
#include "localworld/Pictures.h"
#include "localworld/ShopWindows.h"

#include "WorldWindowsFixture.h"

#include "community/AreaList.h"
#include "garage/gui/GarageStockCountView.h"
#include "gift/GiftDetailWindow.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/DropDownList.h"
#include "gui/DropDownListRecord.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/LabelEdge.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"
#include "gui/SolidColorRectangle.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/ItemCostGui.h"
#include "scene/ReleaseScene/LoadingWindow.h"
#include "shop/ShopExtendInventory.h"
#include "shop/ShopPage.h"
#include "shop/ShopRecoverEP.h"
#include "shop/monthly_card/MonthlyCardPage.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::gui::Button;
using jqv::gui::Component;

// The menus' layouts as the local world packages them, built by the window factory as their windows
// build them, over the world's pictures.
class LocalWorldMenuWindowsTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::giftWindows(),
                      vardel::localworld::shopWindows(), vardel::localworld::gachaWindows(),
                      vardel::localworld::loadingWindows(), vardel::localworld::monthlyCardWindows(),
                      vardel::localworld::equipmentDetailWindows(), vardel::localworld::layouts()});
    }

    // The button's word, and its touch area at its scale within the bounds, in the root's space.
    static void expectWordedInside(const Component& root, const std::string& name, float left, float right,
                                   float scale = 1.0f)
    {
        SCOPED_TRACE(name);
        auto* pButton = root.findChildComponentByName<Button>(name);
        ASSERT_NE(pButton, nullptr);
        ASSERT_NE(pButton->getNormalLabel(), nullptr);
        EXPECT_FALSE(pButton->getNormalLabel()->getText().empty());
        pButton->setScale(scale);
        const engine::Rect box = localworldtest::boxIn(root, *pButton);
        EXPECT_GT(pButton->getContentSize().width, 0.0f);
        EXPECT_GE(box.getMinX(), left);
        EXPECT_LE(box.getMaxX(), right);
    }
};

// Every button of the gift box reads its word and stays on the screen, the page buttons at the half
// again larger scale the page gives them.
TEST_F(LocalWorldMenuWindowsTest, TheGiftBoxButtonsReadTheirWordsOnTheScreen)
{
    const engine::RefPtr<Component> pPage = build("gui/gift/gift_page.lua");
    ASSERT_TRUE(pPage);
    for (const char* name :
         {"ButtonBack", "BtnGetGifts", "BtnGetSelects", "BtnSellGifts", "BtnSellSelects", "BtnSellError"}) {
        expectWordedInside(*pPage, name, 0.0f, 720.0f);
    }
    for (const char* name : {"BtnPrev", "BtnNext"}) {
        expectWordedInside(*pPage, name, 0.0f, 720.0f, 1.5f);
    }
}

// The shop menu stacks its worded choices inside its panel.
TEST_F(LocalWorldMenuWindowsTest, TheShopMenuReadsItsWordsInsideItsPanel)
{
    const engine::RefPtr<Component> pMenu = build("gui/shop/shop_popWindow.lua");
    ASSERT_TRUE(pMenu);
    const Component* pPanel = pMenu->findChildComponentByName<Component>("image9BG");
    ASSERT_NE(pPanel, nullptr);
    const float panelLeft =
        pMenu->convertToNodeSpace(pPanel->convertToWorldSpace(engine::Vec2(0.0f, 0.0f))).x;
    const float panelRight = panelLeft + pPanel->getContentSize().width;
    for (const char* name :
         {"btnBuyStone", "btnRecoverEP", "btnExtendInventory", "btnOpenMonthlyCard", "btnClosePopMenu"}) {
        expectWordedInside(*pMenu, name, panelLeft, panelRight);
    }
}

// The buttons read their words and stay on their windows: the age check's bands and the confirmation's
// answers, the shop's pages and windows, the gacha's list, details and result and the gift's detail.
TEST_F(LocalWorldMenuWindowsTest, TheWindowsButtonsReadTheirWordsOnTheScreen)
{
    struct Window {
        std::string path;
        std::vector<const char*> buttons;
        float width = 720.0f;
    };
    const Window windows[] = {
        {"gui/shop/shop_windowAgeCheck.lua", {"BtnOverAge", "BtnRangeAge", "BtnUnderAge"}, 640.0f},
        {"gui/shop/shop_windowAgeCheckPhase2.lua", {"BtnYes", "BtnNo"}, 640.0f},
        {"gui/shop/shop_pageBase.lua", {"BtnBack"}},
        {jqv::ShopRecoverEP::kPagePath, {"BtnBack"}},
        {jqv::ShopRecoverEP::kWindowPath, {"BtnRecover", "BtnBuy", "BtnCancel"}},
        {jqv::ShopExtendInventory::kPagePath, {"BtnBack"}},
        {jqv::ShopExtendInventory::kWindowPath, {"BtnExtend", "BtnBuy", "BtnCancel"}},
        {jqv::ShopPage::kBusinessLawPath, {"BtnBack"}},
        {"gui/gacha/gacha_list.lua", {"buttonBack"}},
        {"gui/gacha/gacha_detail_vardel.lua", {"buttonDraw", "buttonBuyMagicStone", "buttonBack"}},
        {"gui/gacha/gacha_detail_poro.lua", {"buttonDraw", "buttonBack"}},
        {"gui/gacha/gacha_result_itemlist.lua", {"buttonClose"}},
        {jqv::GiftDetailWindow::kLayoutPath, {"infoBtnClose"}},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.path);
        const engine::RefPtr<Component> pWindow = build(window.path);
        ASSERT_TRUE(pWindow);
        for (const char* name : window.buttons) {
            expectWordedInside(*pWindow, name, 0.0f, window.width);
        }
    }
}

// The kinds the windows look their parts up as.
template <class Kind> bool isA(const Component* pPart)
{
    return dynamic_cast<const Kind*>(pPart) != nullptr;
}

// Each window finds every part it looks up, of the kind it looks it up as, in the world's layout: the
// screens off the session's way (the stone shop's product row and legal notice, the EP refill, the bag
// extension, the money gacha, the gift's detail, the drop-down list and its entry, the monthly card's
// page and card, the skill detail and its row, the duel set's cost, the garage's count) as well as those
// on it.
TEST_F(LocalWorldMenuWindowsTest, EveryWindowFindsThePartsItLooksUpOfTheirKinds)
{
    using Check = std::function<bool(const Component*)>;
    const Check button = isA<Button>;
    const Check label = isA<jqv::gui::Label>;
    const Check group = isA<jqv::gui::Group>;
    const Check image = isA<jqv::gui::Image>;
    const Check any = isA<Component>;
    const std::pair<std::string, std::vector<std::pair<const char*, Check>>> windows[] = {
        {jqv::ShopPage::kScrollListPath, {{"ScrollArea", isA<jqv::gui::ScrollArea>}}},
        {jqv::ShopPage::kProductPath,
         {{"TouchButton", button},
          {"BtnBuy", button},
          {"LabelProductName", label},
          {"LabelProductPrice", label},
          {"LabelExtraMsg", label}}},
        {jqv::ShopPage::kBusinessLawPath, {{"BtnBack", button}, {"GroupWebViewSize", group}}},
        {jqv::ShopRecoverEP::kPagePath, {{"BtnBack", button}, {"GroupContentCenter", group}}},
        {jqv::ShopRecoverEP::kWindowPath,
         {{"BtnRecover", button},
          {"BtnBuy", button},
          {"BtnCancel", button},
          {"LabelCost", label},
          {"LabelOwnStone", label}}},
        {jqv::ShopExtendInventory::kPagePath, {{"BtnBack", button}, {"GroupContentCenter", group}}},
        {jqv::ShopExtendInventory::kWindowPath,
         {{"BtnExtend", button},
          {"BtnBuy", button},
          {"BtnCancel", button},
          {"LabelCost", label},
          {"LabelOwnStone", label},
          {"LabelInventoryValue", label},
          {"LabelCurrentInventory", label},
          {"LabelNextInventory", label},
          {"LabelExtendableInventory", label}}},
        {"gui/gacha/gacha_list_one_poro.lua",
         {{"labelSalesRestTime", isA<jqv::gui::LabelEdge>},
          {"labelPromotionTextWhenSalesPeriod", label},
          {"labelPromotionText", label},
          {"groupNodeBase", group},
          {"buttonBackground", button},
          {"groupBanner", group},
          {"imageBannerCover", image},
          {"image9CaptionBackground", isA<jqv::gui::Image9Slice>}}},
        {"gui/gacha/gacha_detail_poro.lua",
         {{"buttonBack", button},
          {"buttonDraw", button},
          {"buttonDrawMulti", button},
          {"labelHaveCost", label},
          {"labelCost", label},
          {"labelExplainText", label},
          {"labelSalesPeriod", label},
          {"groupPickupIcon", group},
          {"groupDetail", group},
          {"groupNodeBase", group},
          {"groupBanner", group},
          {"groupMultiDrawCount", group},
          {"imageTitle", image},
          {"imageSalesPeriod", image}}},
        {jqv::GiftDetailWindow::kLayoutPath,
         {{"IconFrame", any},
          {"groupBase", group},
          {"infoMsg", label},
          {"infoTitle", label},
          {"infoLimitDate", label},
          {"infoBtnClose", button},
          {"bmlabelporoValue", isA<jqv::gui::BMFontLabelNumber>}}},
        {jqv::LoadingWindow::kLayoutPath,
         {{"labelQuestTitle", label},
          {"groupSymbolBase", group},
          {"imageBackground", image},
          {"groupNodeBase", group},
          {"imageQuestTitleBackground", image}}},
        {jqv::gui::DropDownListRecord::kLayoutPath,
         {{"button_bg", button}, {"image_select", image}, {"image_icon", image}, {"label_name", label}}},
        {jqv::AreaList::kDropDownPath,
         {{"scrollerList", isA<jqv::gui::Scroller>},
          {"imageTopShadow", isA<jqv::gui::Image9Slice>},
          {"imageBottomShadow", isA<jqv::gui::Image9Slice>},
          {"solidColorRectBackground", isA<jqv::gui::SolidColorRectangle>}}},
        {jqv::MonthlyCardPage::kBasePath, {{"ScrollArea", isA<jqv::gui::ScrollArea>}, {"BtnBack", button}}},
        {jqv::MonthlyCardPage::kProductPath,
         {{"BtnBuy", button},
          {"LabelProductName", label},
          {"LabelProductPrice", label},
          {"LabelExtraMsg", label},
          {"LabelProductDate", label},
          {"messageFrame", group},
          {"contentsFrame", group},
          {"windowFrame", group}}},
        {jqv::EquipmentSkillDetailWindow::kLayoutFile,
         {{"ListScroll", isA<jqv::gui::ScrollArea>},
          {"CloseButton", button},
          {"Window", isA<jqv::gui::Image9Slice>},
          {"ParameterLayout", group},
          {"WindowLayout", group}}},
        {jqv::EquipmentSkillDetailWindow::kRowLayoutFile,
         {{"layout", group},
          {"skill_name_frame", group},
          {"skill_name", label},
          {"skill_level", label},
          {"recast_name", label},
          {"recast_time", label},
          {"explain", label},
          {"skill_type", image},
          {"action_attribute", image},
          {"skill_element", image},
          {"effect_show_kind", image}}},
        {jqv::ItemCostGui::kLayoutFile,
         {{"costGroup", group},
          {"label_total_equip_cost", isA<jqv::gui::BMFontLabelNumber>},
          {"label_max_total_equip_cost", isA<jqv::gui::BMFontLabelNumber>}}},
        {jqv::garage::GarageStockCountView::kLayoutFile,
         {{"groupLoading", group},
          {"groupGarageStockCount", group},
          {"bmFontLabelGarageStockCount", isA<jqv::gui::BMFontLabelNumber>}}},
    };
    for (const auto& [path, parts] : windows) {
        SCOPED_TRACE(path);
        const engine::RefPtr<Component> pWindow = build(path);
        ASSERT_TRUE(pWindow);
        for (const auto& [name, isKind] : parts) {
            EXPECT_TRUE(isKind(pWindow->findChildComponentByName<Component>(name))) << name;
        }
    }
}

// A product's row, filled as the stone shop fills it, keeps its words clear of its buy button.
TEST_F(LocalWorldMenuWindowsTest, AProductsRowKeepsItsWordsClearOfItsBuyButton)
{
    const engine::RefPtr<Component> pRow = build(jqv::ShopPage::kProductPath);
    ASSERT_TRUE(pRow);
    auto* pBuy = pRow->findChildComponentByName<Button>("BtnBuy");
    ASSERT_NE(pBuy, nullptr);
    expectWordedInside(*pRow, "BtnBuy", 0.0f, pRow->getContentSize().width);
    const float buyLeft = pRow->convertToNodeSpace(pBuy->convertToWorldSpace(engine::Vec2(0.0f, 0.0f))).x;
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"LabelProductName", "300 stones"},
                                     {"LabelProductPrice", "3000"}}) {
        SCOPED_TRACE(name);
        auto* pLabel = pRow->findChildComponentByName<jqv::gui::Label>(name);
        ASSERT_NE(pLabel, nullptr);
        pLabel->setText(text);
        const float right = pRow->convertToNodeSpace(pLabel->convertToWorldSpace(
                                                         engine::Vec2(pLabel->getContentSize().width, 0.0f)))
                                .x;
        EXPECT_GT(pLabel->getContentSize().width, 0.0f);
        EXPECT_LT(right, buyLeft);
    }
}

// The drop-down list's button that takes the focused entry carries the tag the list looks it up by, and
// reads its word; an entry's plate lies inside the cell the list gives it, from the cell's lower-left
// corner.
TEST_F(LocalWorldMenuWindowsTest, TheDropDownListsButtonAndEntriesStandWhereTheListLooksForThem)
{
    const engine::RefPtr<Component> pList = build(jqv::AreaList::kDropDownPath);
    ASSERT_TRUE(pList);
    const auto* pEnter = pList->findChildComponentByTag<Button>(jqv::gui::DropDownList::kTagEnterButton);
    ASSERT_NE(pEnter, nullptr);
    ASSERT_NE(pEnter->getNormalLabel(), nullptr);
    EXPECT_EQ(pEnter->getNormalLabel()->getText(), "OK");

    const engine::RefPtr<Component> pEntry = build(jqv::gui::DropDownListRecord::kLayoutPath);
    ASSERT_TRUE(pEntry);
    const Component* pPlate = pEntry->findChildComponentByName<Component>("button_bg");
    ASSERT_NE(pPlate, nullptr);
    const engine::Size cell(jqv::gui::DropDownList::kRowWidth / 2.0f - 6.0f,
                            jqv::gui::DropDownList::kRowHeight);
    localworldtest::expectInside(localworldtest::boxIn(*pEntry, *pPlate), engine::Rect(engine::Vec2(), cell));
    EXPECT_EQ(pEntry->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
}

// The monthly card's description, as the world's card list gives it, fits its frame, so that the page
// keeps the card's band as the layout draws it.
TEST_F(LocalWorldMenuWindowsTest, TheMonthlyCardsDescriptionFitsItsFrame)
{
    const engine::RefPtr<Component> pCard = build(jqv::MonthlyCardPage::kProductPath);
    ASSERT_TRUE(pCard);
    auto* pMessage = pCard->findChildComponentByName<jqv::gui::Label>("LabelExtraMsg");
    const Component* pFrame = pCard->findChildComponentByName<Component>("messageFrame");
    ASSERT_NE(pMessage, nullptr);
    ASSERT_NE(pFrame, nullptr);
    pMessage->setText(vardel::localworld::MonthlyCardWorld::kCardDescription);
    EXPECT_GT(pMessage->getContentSize().height, 0.0f);
    EXPECT_LE(pMessage->getContentSize().height, pFrame->getContentSize().height);
    expectWordedInside(*pCard, "BtnBuy", 0.0f, pCard->getContentSize().width);
}

} // namespace
