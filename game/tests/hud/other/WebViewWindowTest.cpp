/*
 * Checks the window that shows a web page: which addresses it accepts, what links in the page do,
 * and when the native view is visible. The fixture links the window stack to a root of its own,
 * and `open` requests a window for an address and returns what the stack then holds. The tests
 * reach through the window to the native view to read its address and visibility or to simulate a
 * link.
 */
#include "hud/other/WebViewWindow.h"

#include "../../gui/GuiFixture.h"
#include "../../gui/TestWindows.h"

#include "base/object/CCMakeShared.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/WebView.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/port/PlatformServicesPort.h"

#include "engine/platform/WebView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using jqv::WebViewWindow;
using jqv::gui::WindowManager;

const engine::Rect kTargetRect(0.0f, 100.0f, 720.0f, 1000.0f);

// Counts the support pages asked for.
class SupportPage : public jqv::PlatformServicesPort {
public:
    explicit SupportPage(int& opened) : m_opened(opened) {}
    void browseSupportPage() override { ++m_opened; }

private:
    int& m_opened;
};

class WebViewWindowTest : public GuiFixture {
protected:
    WebViewWindowTest()
    {
        m_pRoot = jqv::cc_make_shared(addRoot());
        WindowManager::linkToRender(m_pRoot);
    }

    // Windows go first, while the stack is still linked to the root; then the link is cut, and
    // last the root leaves the scene.
    ~WebViewWindowTest() override
    {
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
    }

    // Returns the window found on the stack, which may be one opened earlier, or null when the
    // address was refused.
    std::shared_ptr<WebViewWindow> open(const std::string& url)
    {
        WindowManager::createWindow<WebViewWindow>(nullptr, kTargetRect, url);
        harness().step(2);
        return WindowManager::searchWindow<WebViewWindow>();
    }

    // Declared before the port, which keeps a reference to it, so the counter outlives its user.
    int m_supportPages = 0;
    testkit::ScopedPort<jqv::PlatformServicesPort> m_platform{std::make_unique<SupportPage>(m_supportPages)};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

TEST_F(WebViewWindowTest, ShowsThePageAsAnOpaqueFeaturePageUnderTheMainMenu)
{
    const std::shared_ptr<WebViewWindow> pWindow = open("https://example.com/info");
    ASSERT_NE(nullptr, pWindow);

    // All the bits of 0x10031 are required, and further ones are allowed.
    EXPECT_EQ(0x10031U, pWindow->getAttributes() & 0x10031U);
    ASSERT_NE(nullptr, pWindow->getWebView()->getNativeView());
    EXPECT_EQ("https://example.com/info", pWindow->getWebView()->getNativeView()->getUrl());
    EXPECT_TRUE(pWindow->getWebView()->getNativeView()->isVisible());
}

TEST_F(WebViewWindowTest, OpensNoWindowForAnEmptyUrlOrOneThatIsNotAWebPage)
{
    // Besides the empty address, these cover schemes other than http and https, and web addresses
    // that name no host.
    for (const char* url : {"", "file:///data/data/app/databases/save.db", "javascript:alert(1)",
                            "intent://scan/#Intent;end", "https://", "http:///path"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(nullptr, open(url));
        // No native view may be left behind either, which a missing window alone would not show.
        EXPECT_TRUE(engine::platform::WebView::liveViews().empty());
    }
}

TEST_F(WebViewWindowTest, AnInquiryLinkInThePageOpensTheSupportPage)
{
    const std::shared_ptr<WebViewWindow> pWindow = open("https://example.com/help");
    ASSERT_NE(nullptr, pWindow);

    pWindow->getWebView()->getNativeView()->navigate("inquiry://support");
    EXPECT_EQ(1, m_supportPages);
    // An ordinary link must leave the count at 1, so only the inquiry scheme leads to the support
    // page.
    pWindow->getWebView()->getNativeView()->navigate("https://example.com/help/2");
    EXPECT_EQ(1, m_supportPages);
}

TEST_F(WebViewWindowTest, AWindowAboveHidesThePageAndClosingItShowsThePageAgain)
{
    const std::shared_ptr<WebViewWindow> pWindow = open("https://example.com/terms");
    ASSERT_NE(nullptr, pWindow);
    // The reference stays usable because `pWindow` holds the window throughout the test.
    engine::platform::WebView& native = *pWindow->getWebView()->getNativeView();

    auto pLog = std::make_shared<std::vector<std::string>>();
    WindowManager::createWindow<TestWindow<1>>(nullptr, std::string("above"), pLog);
    harness().step(2);
    // The page's own window stays open underneath; only its native view is hidden until the window
    // above closes.
    EXPECT_FALSE(native.isVisible());

    WindowManager::executeCloseWindow<TestWindow<1>>();
    harness().step(2);
    EXPECT_TRUE(native.isVisible());
}

TEST_F(WebViewWindowTest, ASecondRequestBringsTheOpenPageToTheFrontWithoutLoadingTheNewUrl)
{
    const std::shared_ptr<WebViewWindow> pFirst = open("https://example.com/info");
    ASSERT_NE(nullptr, pFirst);
    const std::shared_ptr<WebViewWindow> pSecond = open("https://example.com/guide");

    // The second request yields the same window, and its address is still the first one, so the
    // new address is dropped.
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ("https://example.com/info", pFirst->getWebView()->getNativeView()->getUrl());
}

} // namespace
