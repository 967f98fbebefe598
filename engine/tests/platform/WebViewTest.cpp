/*
 * Tests the web view through the records it keeps, so no page is really fetched. loadUrl is the
 * direct way in and takes http and https only. navigate stands for a link followed inside the
 * page: web links load, while other schemes go to the scheme callback. The harness lists the views
 * that are alive, and the tests hold them by shared pointer.
 */
#include "engine/platform/WebView.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Rect;
using engine::platform::WebView;
using engine::testing::Harness;

class WebViewTest : public ::testing::Test {
protected:
    Harness harness;
};

TEST_F(WebViewTest, PagesLoadWithTheAdditionalUserAgentAfterTheDefault)
{
    const std::shared_ptr<WebView> plain = WebView::create();
    EXPECT_TRUE(plain->loadUrl("https://example.test/terms"));
    // The setting is static and is read at each load, so it also applies to a view that already
    // exists. The earlier load keeps the agent it was made with.
    WebView::setAdditionalUserAgent("JQV");
    EXPECT_TRUE(plain->loadUrl("http://example.test/news?page=2"));
    ASSERT_EQ(plain->loads().size(), 2u);
    EXPECT_EQ(plain->loads()[0].userAgent, WebView::kDefaultUserAgent);
    EXPECT_EQ(plain->loads()[1].userAgent, std::string(WebView::kDefaultUserAgent) + " JQV");
    EXPECT_EQ(plain->getUrl(), "http://example.test/news?page=2");
}

// A refused URL changes neither the list of loads nor the current URL. The log names the scheme
// but not the rest, as the text of a URL may hold private data. The last line shows that the
// scheme is matched without regard to case.
TEST_F(WebViewTest, OnlyWebPagesLoadAndOtherSchemesAreRefusedWithoutTheirText)
{
    const std::shared_ptr<WebView> view = WebView::create();
    for (const char* url : {"javascript:alert(document.cookie)", "file:///data/data/app/tokens.json",
                            "intent://scan#secret", "example.test/no-scheme", ""}) {
        EXPECT_FALSE(view->loadUrl(url)) << url;
    }
    EXPECT_TRUE(view->loads().empty());
    EXPECT_TRUE(view->getUrl().empty());
    EXPECT_TRUE(harness.logContains("refused to load a URL with the scheme 'file'"));
    EXPECT_FALSE(harness.logContains("tokens.json"));
    EXPECT_TRUE(view->loadUrl("HTTPS://example.test/"));
}

TEST_F(WebViewTest, CustomSchemeRequestsGoToTheCallbackAndWebLinksLoad)
{
    const std::shared_ptr<WebView> view = WebView::create();
    std::vector<std::pair<std::string, std::string>> requests;
    view->setSchemeCallback(
        [&](const std::string& scheme, const std::string& url) { requests.emplace_back(scheme, url); });
    view->navigate("inquiry://open?topic=login");
    // The callback gets the scheme in lower case but the URL as it was written, and the form
    // without slashes counts as well.
    view->navigate("Inquiry:help");
    view->navigate("https://example.test/next");
    // Text without a scheme is dropped: it neither reaches the callback nor replaces the current
    // URL.
    view->navigate("no scheme here");
    EXPECT_EQ(requests, (std::vector<std::pair<std::string, std::string>>{
                            {"inquiry", "inquiry://open?topic=login"}, {"inquiry", "Inquiry:help"}}));
    EXPECT_EQ(view->getUrl(), "https://example.test/next");
}

TEST_F(WebViewTest, VisibilityFrameScriptsAndCallsAreRecorded)
{
    const std::shared_ptr<WebView> view = WebView::create();
    EXPECT_TRUE(view->isVisible());
    view->setVisible(false);
    EXPECT_FALSE(view->isVisible());
    view->setRect(10, 20, 300, 400);
    // getRect gives the latest frame, while rects keeps every one that was set.
    view->setRect(10, 30, 300, 400);
    EXPECT_EQ(view->getRect().origin.y, 30.0f);
    ASSERT_EQ(view->rects().size(), 2u);
    EXPECT_EQ(view->rects()[0].size.height, 400.0f);
    view->evaluateJS("window.scrollTo(0, 0)");
    view->handleCalledFromJS("ready");
    EXPECT_EQ(view->evaluatedScripts(), std::vector<std::string>{"window.scrollTo(0, 0)"});
    EXPECT_EQ(view->callsFromJS(), std::vector<std::string>{"ready"});
}

TEST_F(WebViewTest, TheHarnessSeesTheViewsAlive)
{
    std::shared_ptr<WebView> first = WebView::create();
    const std::shared_ptr<WebView> second = WebView::create();
    // The list holds bare pointers in order of creation and does not keep a view alive, so
    // resetting the last shared pointer removes its entry.
    EXPECT_EQ(harness.webViews(), (std::vector<WebView*>{first.get(), second.get()}));
    first.reset();
    EXPECT_EQ(harness.webViews(), std::vector<WebView*>{second.get()});
}

TEST_F(WebViewTest, ACallbackMayDropItsView)
{
    std::shared_ptr<WebView> view = WebView::create();
    int calls = 0;
    // Resetting view here destroys the last owner while navigate is still running on that object.
    // navigate therefore must not depend on the view or its stored callback surviving the call.
    view->setSchemeCallback([&](const std::string&, const std::string&) {
        ++calls;
        view.reset();
    });
    // Calling through a plain pointer avoids using the shared pointer that the callback empties.
    WebView* pView = view.get();
    pView->navigate("close:now");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(harness.webViews().empty());
}

} // namespace
