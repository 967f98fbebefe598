#include "SpendingPageFixture.h"

#include "gui/Image9Slice.h"
#include "shop/FirstDisplay.h"
#include "shop/ShopExtendInventory.h"
#include "shop/ShopPage.h"
#include "shop/ShopRecoverEP.h"
#include "shop/ShopSelectMenu.h"
#include "shop/monthly_card/MonthlyCardPage.h"

#include <gmock/gmock.h>

namespace {

class ShopSelectMenuTest : public SpendingPageFixture {
protected:
    void setPaymentChannel(int javaChannel)
    {
        m_pJava->define("com/tornav/jqv/quelda/Helper", "getPaymentChannel", "()I",
                        [javaChannel](const auto&) { return standin::JValue::integer(javaChannel); });
    }

    std::shared_ptr<jqv::ShopSelectMenu> openMenu()
    {
        jqv::gui::WindowManager::createWindow<jqv::ShopSelectMenu>(nullptr, engine::Rect(0, 0, 720, 1104));
        // The window is looked up after its creation and the result can be null, so callers assert
        // on it before they use it.
        return openedWindow<jqv::ShopSelectMenu>();
    }

    static jqv::gui::Button* button(const std::shared_ptr<jqv::ShopSelectMenu>& pMenu, const char* name)
    {
        // The menu owns the button, so the raw pointer is good only while the menu lives.
        return pMenu->getPopWindow()->findChildComponentByName<jqv::gui::Button>(name);
    }
};

TEST_F(ShopSelectMenuTest, GrowsThePanelAndShowsTheWebShopOnlyOnChannelThree)
{
    struct Case {
        int javaChannel;
        bool webShop;
    };
    // Of the three Java values only 2000 brings up the web shop button; 2 and 0 leave it hidden.
    const Case cases[] = {{2000, true}, {2, false}, {0, false}};
    startSpending();
    for (const Case& c : cases) {
        setPaymentChannel(c.javaChannel);
        // The menu is made directly, not through the window manager, and is checked without
        // running a frame: the channel set just above must already have taken effect when create()
        // returns.
        jqv::ShopSelectMenu* pMenu = jqv::ShopSelectMenu::create(engine::Rect(0, 0, 720, 1104));
        ASSERT_NE(pMenu, nullptr);
        const auto* pButton =
            pMenu->getPopWindow()->findChildComponentByName<jqv::gui::Button>("btnOpenMShop");
        EXPECT_EQ(pButton->isVisible(), c.webShop) << c.javaChannel;
        // The panel grows by 12, from 500 to 512, when the web shop button is shown, while its
        // width stays at 440.
        EXPECT_FLOAT_EQ(pMenu->getPanel()->getScaledSize().height, c.webShop ? 512.0f : 500.0f)
            << c.javaChannel;
        EXPECT_FLOAT_EQ(pMenu->getPanel()->getScaledSize().width, 440.0f);
        // Of the bits in the mask, 0x10000, 0x40, 0x20 and 0x10 must be set and 0x1 must be clear.
        // Other attribute bits are not checked.
        EXPECT_EQ(pMenu->getAttributes() & 0x10071u, 0x10070u);
    }
}

TEST_F(ShopSelectMenuTest, PopsUpOnEntryAndDownBeforeItCloses)
{
    startSpending();
    const std::shared_ptr<jqv::ShopSelectMenu> pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    // The extra 0.05 seconds carry the run past the end of the animation, so that opacity and
    // scale have reached their final values.
    harness().runFor(jqv::ShopSelectMenu::kPopUpSeconds + 0.05);
    EXPECT_EQ(pMenu->getBackground()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pMenu->getPanel()->getScale(), 1.0f);
    tap(button(pMenu, "btnClosePopMenu"));
    harness().step(2);
    // Two frames after the tap the menu must still be registered, as it puts off its shutdown
    // while it pops down. It may be gone only once kPopDownSeconds have passed.
    EXPECT_TRUE(pMenu->isDeferringShutdown());
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>(), nullptr);
    harness().runFor(jqv::ShopSelectMenu::kPopDownSeconds + 0.1);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>(), nullptr);
    EXPECT_TRUE(log().contains("ShopSelectMenu::touchButton_Close"));
}

TEST_F(ShopSelectMenuTest, OpensEachPageInPlaceOfTheMenuOnce)
{
    startSpending();
    struct Case {
        const char* button;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {"btnBuyStone", [] { return jqv::gui::WindowManager::searchWindow<jqv::ShopPage>() != nullptr; }},
        {"btnRecoverEP",
         [] { return jqv::gui::WindowManager::searchWindow<jqv::ShopRecoverEP>() != nullptr; }},
        {"btnExtendInventory",
         [] { return jqv::gui::WindowManager::searchWindow<jqv::ShopExtendInventory>() != nullptr; }},
        {"btnOpenMonthlyCard",
         [] { return jqv::gui::WindowManager::searchWindow<jqv::MonthlyCardPage>() != nullptr; }},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<jqv::ShopSelectMenu> pMenu = openMenu();
        ASSERT_NE(pMenu, nullptr) << c.button;
        // Counted with the menu already open. The menu goes and one page comes, so the number has
        // to be the same at the end; a page opened twice would make it one higher.
        const std::size_t windows = jqv::gui::WindowManager::countDisplayWindows();
        // Twice in one frame: the busy flag lets one through.
        tap(button(pMenu, c.button));
        tap(button(pMenu, c.button));
        harness().runFor(0.5);
        EXPECT_TRUE(c.opened()) << c.button;
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>(), nullptr) << c.button;
        EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), windows) << c.button;
        jqv::gui::WindowManager::closeWindow(static_cast<jqv::gui::WindowManager::CloseAllMode>(10));
        harness().runFor(0.5);
    }
}

TEST_F(ShopSelectMenuTest, ClosingTheMenuAlsoClosesTheShopPageThatOpenedIt)
{
    startSpending();
    // The shop page is opened first and the menu over it, so a single tap on the menu's close
    // button has to take down both windows.
    jqv::gui::WindowManager::createWindow<jqv::ShopPage>(nullptr, engine::Rect(0, 0, 720, 1104), 1);
    ASSERT_NE(openedWindow<jqv::ShopPage>(), nullptr);
    const std::shared_ptr<jqv::ShopSelectMenu> pMenu = openMenu();
    ASSERT_NE(pMenu, nullptr);
    tap(button(pMenu, "btnClosePopMenu"));
    harness().runFor(0.5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>(), nullptr);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::ShopPage>(), nullptr);
}

TEST_F(ShopSelectMenuTest, OpensOnlyAWebAddressWithAHostInTheBrowser)
{
    struct Case {
        const char* texts;
        bool opened;
    };
    // The first text file gives a file address, which has no host and is refused; the second gives
    // an https address with a host and is opened.
    const Case cases[] = {{"./json_resource/menu/shop_text.json", false},
                          {"./json_resource/web/shop_text.json", true}};
    package().file("json_resource/web/shop_text.json", R"({"mShopUrl": "https://shop.example.test/m"})");
    startSpending();
    setPaymentChannel(2000);
    m_pJava->define("com/tornav/jqv/nativebrowser/NativeBrowser", "open", "(Ljava/lang/String;)Z",
                    [](const auto&) { return standin::JValue::boolean(true); });
    for (const Case& c : cases) {
        // The texts are loaded again before the menu opens, so each round works with its own
        // address.
        useTexts(c.texts);
        const std::shared_ptr<jqv::ShopSelectMenu> pMenu = openMenu();
        ASSERT_NE(pMenu, nullptr);
        const std::size_t opens = m_pJava->callsOf("open").size();
        tap(button(pMenu, "btnOpenMShop"));
        EXPECT_EQ(m_pJava->callsOf("open").size(), opens + (c.opened ? 1 : 0)) << c.texts;
        EXPECT_NE(jqv::gui::WindowManager::searchWindow<jqv::ShopSelectMenu>(), nullptr);
        jqv::gui::WindowManager::closeWindow(pMenu);
        harness().runFor(0.5);
    }
    EXPECT_TRUE(log().contains("refused web shop address \"file:///data/shop.html\""));
}

TEST_F(ShopSelectMenuTest, FailsToOpenWithoutTheMonthlyCardButton)
{
    // The layout is swapped for itself with one button left out. create() must then give null and
    // log the missing part, not return a menu that lacks it.
    startSpending("shop_popWindow.lua", "shop_popWindow.lua", "btnOpenMonthlyCard");
    EXPECT_EQ(jqv::ShopSelectMenu::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    EXPECT_TRUE(log().contains(
        "btnOpenMonthlyCard is null [shop pop menu window] file. gui/shop/shop_popWindow.lua"));
}

TEST_F(ShopSelectMenuTest, StoresTheFirstDisplayFlagAsOne)
{
    startSpending();
    EXPECT_FALSE(jqv::first_display::LoadFirstDisplayFlag());
    jqv::first_display::SaveFirstDisplayFlag();
    EXPECT_TRUE(jqv::first_display::LoadFirstDisplayFlag());
    std::string stored;
    // The value is read from the storage directly, past the load function, to pin the stored text
    // itself and not just that saving and loading agree.
    jqv::LocalStorageUserAccessor::get(jqv::kAccountShopAgeCheck, {"FirstDisplayFlag"}, stored);
    EXPECT_EQ(stored, "1");
}

} // namespace
