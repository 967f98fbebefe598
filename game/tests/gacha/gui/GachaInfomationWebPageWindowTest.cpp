/*
 * Drives the gacha web page window through createOrOpen and the window manager, and checks which
 * pages it holds, its place in the stack and what it logs. The tests call startWindows first, then
 * go through a shared helper that opens a URL, runs the harness and hands back the window found by
 * type. A second helper reads the URLs back out of the window's web view group, so a refused page
 * shows up as a missing entry. The layout failure test calls create directly instead.
 */
#include "../GachaWindowFixture.h"

#include "gacha/gui/GachaInfomationWebPageWindow.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WebView.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::GachaInfomationWebPageWindow;

class GachaInfomationWebPageWindowTest : public GachaWindowFixture {
protected:
    std::shared_ptr<GachaInfomationWebPageWindow> openPage(const std::string& url)
    {
        GachaInfomationWebPageWindow::createOrOpen(url);
        // Runs 0.1 past the title slide time, so the assertions see the title bar after its slide
        // and not midway.
        harness().runFor(GachaInfomationWebPageWindow::kTitleSlideSeconds + 0.1);
        // Looked up by type, not taken from createOrOpen, so comparing the result with an earlier
        // pointer proves the same window was reused.
        return jqv::gui::WindowManager::searchWindow<GachaInfomationWebPageWindow>();
    }

    static std::vector<std::string> pages(const GachaInfomationWebPageWindow& window)
    {
        std::vector<std::string> urls;
        // A null child list counts as no pages, giving an empty vector.
        if (const auto* pChildren = window.getWebViewGroup()->getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                if (const auto* pView = dynamic_cast<const jqv::gui::WebView*>(pChild.get())) {
                    urls.push_back(pView->getUrl());
                }
            }
        }
        return urls;
    }
};

TEST_F(GachaInfomationWebPageWindowTest, AddsEachGachasPageOnTopOfTheEarlierOnesInOneWindow)
{
    startWindows();
    const auto pWindow = openPage("https://127.0.0.1/info/7");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pages(*pWindow), (std::vector<std::string>{"https://127.0.0.1/info/7"}));
    EXPECT_EQ(openPage("http://example.com/info/8"), pWindow);
    EXPECT_EQ(pages(*pWindow),
              (std::vector<std::string>{"https://127.0.0.1/info/7", "http://example.com/info/8"}));
    const auto* pChildren = pWindow->getWebViewGroup()->getChildComponents();
    ASSERT_NE(pChildren, nullptr);
    // The last child is the newest page, here the one for info/8.
    const jqv::gui::Component& page = *pChildren->back();
    EXPECT_EQ(page.getContentSize(), pWindow->getWebViewGroup()->getContentSize());
    EXPECT_EQ(page.getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(pWindow->getTitleBar()->getOpacity(), 255);
}

TEST_F(GachaInfomationWebPageWindowTest, RefusesPagesOtherThanHttpAndHttpsWithAHost)
{
    startWindows();
    const auto pWindow = openPage("file:///data/secret.html");
    ASSERT_NE(pWindow, nullptr);
    for (const char* url : {"javascript:alert(1)", "https:///nohost", "", "ftp://host/x"}) {
        EXPECT_EQ(openPage(url), pWindow);
    }
    EXPECT_TRUE(pages(*pWindow).empty());
    EXPECT_TRUE(log().contains(
        "[GachaInfomationWebPageWindow] Failed to create WebView from url: file:///data/secret.html"));
    EXPECT_TRUE(pWindow->getTitleBar()->isVisible());
}

TEST_F(GachaInfomationWebPageWindowTest, TheBackButtonSendsTheWindowToTheBottomAndTheNextOpeningBringsItBack)
{
    startWindows();
    // A second window is needed so that another one can come to the front when the page window is
    // sent back.
    auto pBelow = jqv::cc_make_shared(jqv::gui::Window::create());
    jqv::gui::WindowManager::addWindow(pBelow);
    const auto pWindow = openPage("https://127.0.0.1/info/7");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(jqv::gui::WindowManager::getFrontWindow(), pWindow);

    auto* pBack = pWindow->findChildComponentByName<jqv::gui::Button>("BtnBack");
    ASSERT_NE(pBack, nullptr);
    pBack->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().runFor(0.1);
    // Going back keeps the window on the stack, which lets the next opening reuse it with its
    // first page: 1 + 1 = 2.
    EXPECT_TRUE(jqv::gui::WindowManager::isOnStack(pWindow));
    EXPECT_EQ(jqv::gui::WindowManager::getFrontWindow(), pBelow);

    EXPECT_EQ(openPage("https://127.0.0.1/info/8"), pWindow);
    EXPECT_EQ(jqv::gui::WindowManager::getFrontWindow(), pWindow);
    EXPECT_EQ(pages(*pWindow).size(), 2u);
}

TEST_F(GachaInfomationWebPageWindowTest, FailsWithoutARequiredPartOfItsLayout)
{
    startWindows(true, "", "BtnBack");
    EXPECT_EQ(GachaInfomationWebPageWindow::create("https://127.0.0.1/info"), nullptr);
    EXPECT_TRUE(log().contains(
        "[GachaInfomationWebPageWindow] Failed to init from file. gui/gacha/gacha_webview.lua"));
}

} // namespace
} // namespace gachatest
