#include "localworld/GachaWindows.h"
#include "localworld/GiftWindows.h"
#include "localworld/Pictures.h"
#include "localworld/ShopWindows.h"

#include "game/tests/gui/PictureFixture.h"

#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/lua/LuaEngine.h"
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::gui::Button;
using jqv::gui::Component;

// The menus' layouts as the local world packages them, built by the window factory as their windows
// build them, over the world's pictures.
class LocalWorldMenuWindowsTest : public PictureFixture {
protected:
    ~LocalWorldMenuWindowsTest() override
    {
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    void SetUp() override
    {
        resourcetest::StorageContents package;
        for (const vardel::localworld::Files& files :
             {vardel::localworld::pictures(), vardel::localworld::giftWindows(),
              vardel::localworld::shopWindows(), vardel::localworld::gachaWindows()}) {
            for (const auto& [path, bytes] : files) {
                package.file(path, bytes);
            }
        }
        startWith(package);
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::gui::WindowFactory::initialize();
    }

    static engine::RefPtr<Component> build(const std::string& path)
    {
        return engine::RefPtr<Component>(jqv::gui::WindowFactory::getInstance()->createWindowFromFile(path));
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
        const engine::Size size = pButton->getContentSize();
        const engine::Vec2 lowerLeft =
            root.convertToNodeSpace(pButton->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)));
        const engine::Vec2 upperRight =
            root.convertToNodeSpace(pButton->convertToWorldSpace(engine::Vec2(size.width, size.height)));
        EXPECT_GT(size.width, 0.0f);
        EXPECT_GE(lowerLeft.x, left);
        EXPECT_LE(upperRight.x, right);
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

// The shop menu stacks its worded choices inside its panel; the age check's bands and the
// confirmation's answers read their words.
TEST_F(LocalWorldMenuWindowsTest, TheShopMenuAndTheAgeCheckReadTheirWordsInsideTheirPanels)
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
    const engine::RefPtr<Component> pAges = build("gui/shop/shop_windowAgeCheck.lua");
    ASSERT_TRUE(pAges);
    for (const char* name : {"BtnOverAge", "BtnRangeAge", "BtnUnderAge"}) {
        expectWordedInside(*pAges, name, 0.0f, 640.0f);
    }
    const engine::RefPtr<Component> pConfirm = build("gui/shop/shop_windowAgeCheckPhase2.lua");
    ASSERT_TRUE(pConfirm);
    for (const char* name : {"BtnYes", "BtnNo"}) {
        expectWordedInside(*pConfirm, name, 0.0f, 640.0f);
    }
    const engine::RefPtr<Component> pBase = build("gui/shop/shop_pageBase.lua");
    ASSERT_TRUE(pBase);
    expectWordedInside(*pBase, "BtnBack", 0.0f, 720.0f);
}

// The gacha's list, detail and result read the words of their buttons.
TEST_F(LocalWorldMenuWindowsTest, TheGachaButtonsReadTheirWords)
{
    const std::pair<const char*, std::vector<const char*>> windows[] = {
        {"gui/gacha/gacha_list.lua", {"buttonBack"}},
        {"gui/gacha/gacha_detail_vardel.lua", {"buttonDraw", "buttonBuyMagicStone", "buttonBack"}},
        {"gui/gacha/gacha_result_itemlist.lua", {"buttonClose"}},
    };
    for (const auto& [path, buttons] : windows) {
        SCOPED_TRACE(path);
        const engine::RefPtr<Component> pWindow = build(path);
        ASSERT_TRUE(pWindow);
        for (const char* name : buttons) {
            expectWordedInside(*pWindow, name, 0.0f, 720.0f);
        }
    }
}

} // namespace
