/*
 * Checks the HUD's answers to the toolkit's metrics port: whether a pop-up of a given type is
 * open, and the render and menu sizes. An exit dialog is shown and cleared over a web view, whose
 * native view must disappear and return with it. Frames run after each change, before the results
 * are read.
 */
#include "NotifyFixture.h"

#include "game/testing/platform/ScopedApplication.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/WebView.h"
#include "hud/ExitMessageDialog.h"
#include "hud/HUDLayoutManager.h"
#include "hud/HudMetrics.h"
#include "system/localize/LocalizeText.h"

#include "engine/base/RefPtr.h"
#include "engine/platform/WebView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::NotifyWindow;

// The notice pop-ups over a package with the exit text, read by the toolkit through the port.
class HudMetricsTest : public NotifyFixture {
protected:
    // The text file goes into the package before start(), and the texts are read last, once the
    // package is in use. The exit dialog needs them.
    HudMetricsTest()
    {
        package().file("json_resource/system_strings.json",
                       R"({"application": {"exit_message": "Quit the game?"}})");
        start();
        jqv::LocalizeText::initialize({"./json_resource/system_strings.json"});
    }

    ~HudMetricsTest() override { jqv::LocalizeText::terminate(); }

    testkit::ScopedApplication m_application{testkit::ScopedApplication::Values{}};
    testkit::ScopedPort<jqv::HudMetricsPort> m_metrics{std::make_unique<jqv::HudMetrics>()};
};

TEST_F(HudMetricsTest, ASystemPopUpIsSeenAndHidesAWebViewUntilItCloses)
{
    engine::RefPtr<jqv::gui::WebView> pView = jqv::gui::WebView::create("https://example.com/");
    harness().scene().addChild(pView.get());
    harness().step();
    auto& port = jqv::FeaturePorts::get<jqv::HudMetricsPort>();
    EXPECT_FALSE(port.isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_System));
    EXPECT_TRUE(pView->getNativeView()->isVisible());

    const NotifyWindow::Handle pHandle = jqv::ExitMessageDialog::show();
    harness().step();

    EXPECT_TRUE(port.isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_System));
    EXPECT_FALSE(port.isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
    // The answer goes by type, so an open system pop-up must not count for the normal type or for
    // type 2.
    EXPECT_FALSE(port.isAnyPopupWindowPopped(2));
    EXPECT_FALSE(pView->getNativeView()->isVisible());

    // Clearing the system layer closes the dialog without a button press; the web view comes back
    // after the next frame.
    NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_System);
    harness().step();
    EXPECT_TRUE(pView->getNativeView()->isVisible());
    EXPECT_EQ(port.renderSize(), jqv::HUDLayoutManager::renderSize());
    EXPECT_EQ(port.menuVisibleSize(), engine::Size(720.0f, 1104.0f));
}

} // namespace
