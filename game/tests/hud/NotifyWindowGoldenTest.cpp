/*
 * Compares one rendered frame with a stored picture to check that a yes/no pop-up with a black
 * background is drawn over the HUD layers. The constructor switches the harness to pixels, starts
 * the notify fixture and gives three layout layers a window with one coloured bar each; the test
 * opens the pop-up, waits for it and matches the frame. The derived destructor ends the layout
 * layers before the base one takes down the HUD they draw into.
 */
#include "NotifyFixture.h"

#include "engine/testing/GoldenImage.h"

#include "gui/SolidColorRectangle.h"
#include "hud/LayoutLayerBG.h"
#include "hud/LayoutLayerBackHUD.h"
#include "hud/LayoutLayerFrontHUD.h"
#include "hud/LayoutLayers.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

using jqv::HUDLayoutManager;
using jqv::NotifyWindow;

// The background, a back-HUD footer and a front-HUD header in their layers, with a yes/no pop-up
// over them all, on the software device.
class NotifyWindowGoldenTest : public NotifyFixture {
protected:
    NotifyWindowGoldenTest()
    {
        harness().usePixels();
        start();
        jqv::LayoutLayers::initialize();
        fill(jqv::LayoutLayerBG::getInstance(), HUDLayoutManager::kLayerType_BG,
             engine::Color4B(40, 70, 50, 160), engine::Size(720, 1280), 0);
        fill(jqv::LayoutLayerBackHUD::getInstance(), HUDLayoutManager::kLayerType_BackHUD,
             engine::Color4B(90, 60, 40, 255), engine::Size(720, 160), 0);
        // The header starts at 1160 and is 120 high, so it ends at 1280, the top of the 720 by
        // 1280 background.
        fill(jqv::LayoutLayerFrontHUD::getInstance(), HUDLayoutManager::kLayerType_FrontHUD,
             engine::Color4B(50, 60, 120, 255), engine::Size(720, 120), 1160);
    }

    ~NotifyWindowGoldenTest() override { jqv::LayoutLayers::terminate(); }

    static void fill(jqv::LayoutLayer& layer, HUDLayoutManager::LayerType type, const engine::Color4B& color,
                     const engine::Size& size, float y)
    {
        auto pWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
        pWindow->setAnchor(15);
        HUDLayoutManager::add(pWindow, type);
        layer.render(pWindow);
        jqv::gui::SolidColorRectangle* pBar =
            jqv::gui::SolidColorRectangle::create(color.r, color.g, color.b, color.a, size);
        // With the anchor at the lower left corner the position is the bar's bottom edge, so y can
        // be given as that edge.
        pBar->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pBar->setPosition(0.0f, y);
        layer.addChildComponent(pBar);
    }
};

TEST_F(NotifyWindowGoldenTest, APopUpCoversTheHudLayers)
{
    NotifyWindow::Parameter parameter;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    parameter.isVisibleBlackBackground = true;
    ASSERT_NE(NotifyWindow::PopUpMessage("Leave the field?", parameter, nullptr), nullptr);
    // The frame is compared only after the opening has had half a second to finish.
    harness().runFor(0.5);

    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/notify_popup_over_hud.png")));
}

} // namespace
