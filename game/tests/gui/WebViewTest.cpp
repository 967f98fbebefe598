/*
 * Checks that a web view component keeps a native view in step with itself and passes requested
 * addresses on to callbacks registered by scheme. The fixture puts one view under a root and steps
 * the harness once. Tests then change the component, the root or the pop-up number, step a frame,
 * and read the native view's rectangle and visibility. Callbacks need no frame: navigate() on the
 * native view has called them by the time it returns.
 */
#include "GuiFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/GUIType.h"
#include "gui/WebView.h"
#include "gui/port/CommandLinePort.h"
#include "gui/port/HudMetricsPort.h"

#include "engine/platform/WebView.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::WebView;

// Notice pop-ups a test opens and closes.
class PopupHud : public jqv::HudMetricsPort {
public:
    explicit PopupHud(int* pShownType) : m_pShownType(pShownType) {}
    // Reads the test's variable at each call, so a test opens or closes a pop-up by assigning a
    // number, without installing the port again.
    bool isAnyPopupWindowPopped(int type) override { return *m_pShownType == type; }

private:
    int* m_pShownType;
};

class OptionsGiven : public jqv::CommandLinePort {
public:
    bool exist(const std::string& name) override { return name == "no_webview"; }
};

class WebViewTest : public GuiFixture {
protected:
    WebViewTest()
    {
        // With both anchor points at the lower left corner, the native rectangle's origin is
        // simply the root's position plus the view's.
        m_pRoot = addRoot();
        m_pRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pView = WebView::create("https://example.com/terms");
        m_pView->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pView->setPosition(10.0f, 20.0f);
        m_pView->setContentSize(engine::Size(300.0f, 400.0f));
        m_pRoot->addChildComponent(m_pView);
        harness().step();
    }

    engine::platform::WebView& native() const { return *m_pView->getNativeView(); }

    // Declared before the port that keeps its address, so it is initialised first and destroyed
    // last. The value -1 matches neither pop-up type used here, 0 or 1.
    int m_shownPopup = -1;
    testkit::ScopedPort<jqv::HudMetricsPort> m_hud{std::make_unique<PopupHud>(&m_shownPopup)};
    jqv::gui::Component* m_pRoot = nullptr;
    WebView* m_pView = nullptr;
};

TEST_F(WebViewTest, TheNativeViewLoadsThePageAndLiesOnTheComponent)
{
    ASSERT_NE(m_pView->getNativeView(), nullptr);
    EXPECT_EQ(m_pView->getGUIType(), jqv::gui::kGUI_WebView);
    EXPECT_EQ(native().getUrl(), "https://example.com/terms");
    EXPECT_EQ(m_pView->getUrl(), "https://example.com/terms");
    EXPECT_EQ(native().getRect(), engine::Rect(10.0f, 20.0f, 300.0f, 400.0f));
    EXPECT_TRUE(native().isVisible());
}

TEST_F(WebViewTest, MovingTheWindowMovesTheNativeViewInTheSameFrameAndOnlyThen)
{
    // rects() grows with each rectangle sent, so an equal count after two idle frames shows that
    // nothing was sent again.
    const std::size_t sent = native().rects().size();
    harness().step(2);
    EXPECT_EQ(native().rects().size(), sent);

    m_pRoot->setPosition(100.0f, 50.0f);
    harness().step();
    // The root's (100, 50) plus the view's (10, 20) gives (110, 70); the size stays as it was.
    EXPECT_EQ(native().getRect(), engine::Rect(110.0f, 70.0f, 300.0f, 400.0f));
    EXPECT_EQ(native().rects().size(), sent + 1);
}

struct PopupCase {
    const char* name;
    int type;
};

class WebViewPopupTest : public WebViewTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(WebViewPopupTest, ANoticePopUpHidesTheNativeViewUntilTheFrameAfterItCloses)
{
    m_shownPopup = GetParam().type;
    harness().step();
    EXPECT_FALSE(native().isVisible());

    m_shownPopup = -1;
    harness().step();
    EXPECT_TRUE(native().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WebViewPopupTest,
                         testing::Values(PopupCase{"Normal", 0}, PopupCase{"System", 1}),
                         [](const testing::TestParamInfo<PopupCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WebViewTest, DisablingOrHidingAnAncestorHidesTheNativeViewWithoutRemovingIt)
{
    m_pView->setEnabled(false);
    harness().step();
    EXPECT_FALSE(native().isVisible());
    EXPECT_EQ(harness().webViews().size(), 1u);

    // The view is enabled again first, so that the next check can fail only over the hidden root.
    m_pView->setEnabled(true);
    m_pRoot->setVisible(false);
    harness().step();
    EXPECT_FALSE(native().isVisible());

    m_pRoot->setVisible(true);
    harness().step();
    EXPECT_TRUE(native().isVisible());
}

TEST_F(WebViewTest, EveryCallbackOfTheRequestedSchemeIsCalledInOrder)
{
    std::vector<std::string> calls;
    m_pView->addSchemeCallback("jqv", [&](const std::string& text) { calls.push_back("first " + text); });
    m_pView->addSchemeCallback("jqv", [&](const std::string& text) { calls.push_back("second " + text); });
    m_pView->addSchemeCallback("other", [&](const std::string& text) { calls.push_back("other " + text); });

    native().navigate("jqv://close");
    native().navigate("unknown://x");

    EXPECT_EQ(calls, (std::vector<std::string>{"first jqv://close", "second jqv://close"}));

    // Removing one scheme leaves the callback for "other" in place; clearing then takes that too,
    // so neither request adds to the two calls.
    m_pView->removeSchemeCallback("jqv");
    native().navigate("jqv://close");
    m_pView->clearSchemeCallback();
    native().navigate("other://x");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(WebViewTest, ACallbackThatRemovesTheOthersLeavesTheRunningRequestWhole)
{
    std::vector<std::string> calls;
    m_pView->addSchemeCallback("jqv", [&](const std::string&) {
        calls.push_back("first");
        // Clears the list while a request is being handed out. The request under way still reaches
        // the second callback; the next one finds none.
        m_pView->clearSchemeCallback();
    });
    m_pView->addSchemeCallback("jqv", [&](const std::string&) { calls.push_back("second"); });

    native().navigate("jqv://a");
    native().navigate("jqv://b");

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WebViewTest, ACallbackThatDestroysTheViewLetsTheLaterCallbacksRun)
{
    engine::RefPtr<WebView> pView = WebView::create("https://example.com/");
    // The frame's end lets the autorelease go, so that the pointer here is the view's only owner.
    harness().step();
    // Taken beforehand because the first callback empties pView, after which the native view could
    // not be reached through it.
    engine::platform::WebView* pNative = pView->getNativeView();
    std::vector<std::string> calls;
    pView->addSchemeCallback("jqv", [&](const std::string& text) {
        calls.push_back("first " + text);
        pView.reset();
    });
    pView->addSchemeCallback("jqv", [&](const std::string& text) { calls.push_back("second " + text); });

    pNative->navigate("jqv://done");

    EXPECT_EQ(calls, (std::vector<std::string>{"first jqv://done", "second jqv://done"}));
    // The one view left is the fixture's own; the native view of the destroyed component is gone
    // from the harness.
    EXPECT_EQ(harness().webViews().size(), 1u);
}

TEST_F(WebViewTest, TheNoWebViewOptionMakesNoNativeView)
{
    // Has to be in place before create(), which decides whether a native view is made.
    testkit::ScopedPort<jqv::CommandLinePort> options{std::make_unique<OptionsGiven>()};
    engine::RefPtr<WebView> pView = WebView::create("https://example.com/");

    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->getNativeView(), nullptr);
    EXPECT_EQ(pView->getUrl(), "https://example.com/");
    // Without a native view the call must still return normally.
    pView->evaluateJS("x()");
    EXPECT_EQ(harness().webViews().size(), 1u);
}

} // namespace
