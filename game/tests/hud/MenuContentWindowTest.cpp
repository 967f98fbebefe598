/*
 * Pins down how a menu content window fits its fixed 720 by 1104 design into the content rectangle
 * it is given. A minimal subclass makes the window creatable, and the tests compare its scale,
 * anchor, attributes and sizes after init. The content size stays that of the design; only the
 * scale follows the rectangle.
 */
#include "hud/MenuContentWindow.h"

#include "../gui/GuiFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/WindowAttribute.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::MenuContentWindow;

class TestContentWindow : public MenuContentWindow {
public:
    static TestContentWindow* create(const engine::Rect& rect)
    {
        auto* pWindow = new TestContentWindow();
        return engine::finishCreate(pWindow, pWindow->init(rect));
    }
};

class MenuContentWindowTest : public GuiFixture {};

TEST_F(MenuContentWindowTest, DesignSizeIs720By1104)
{
    EXPECT_EQ(MenuContentWindow::getVisibleSize(), engine::Size(720.0f, 1104.0f));
}

struct ScaleCase {
    engine::Rect rect;
    float scale;
};

TEST_F(MenuContentWindowTest, ScalesTheDesignToFitTheContentRectangle)
{
    // One scale serves both axes, the smaller of width / 720 and height / 1104. For 1080 by 1920
    // these are 1.5 and about 1.74, so 1.5 wins; for 720 by 552 they are 1 and 0.5, so the height
    // decides.
    const ScaleCase cases[] = {
        {{0.0f, 0.0f, 1080.0f, 1920.0f}, 1.5f},
        {{0.0f, 100.0f, 720.0f, 1104.0f}, 1.0f},
        {{0.0f, 0.0f, 360.0f, 1104.0f}, 0.5f},
        {{0.0f, 0.0f, 720.0f, 552.0f}, 0.5f},
    };
    for (const ScaleCase& c : cases) {
        const auto pWindow = jqv::cc_make_shared(TestContentWindow::create(c.rect));
        ASSERT_TRUE(pWindow);
        EXPECT_FLOAT_EQ(pWindow->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(pWindow->getScaleY(), c.scale);
        EXPECT_EQ(pWindow->getLayoutRect(), c.rect);
    }
}

TEST_F(MenuContentWindowTest, IsAnOpaqueMenuContentWindowPinnedToTheTopOfTheRectangle)
{
    const engine::Rect rect(0.0f, 120.0f, 1080.0f, 1600.0f);
    const auto pWindow = jqv::cc_make_shared(TestContentWindow::create(rect));
    ASSERT_TRUE(pWindow);

    EXPECT_EQ(pWindow->getAttributes(), 0x11u);
    EXPECT_TRUE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    EXPECT_TRUE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_MenuContent));
    EXPECT_EQ(pWindow->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(pWindow->getAnchor().value(), 24);
    // The anchor rectangle is a point without size at the top edge of the content rectangle: y 120
    // + height 1600 = 1720.
    EXPECT_EQ(pWindow->getAnchorRect(), jqv::gui::Rect(0.0f, 1720.0f, 0.0f, 0.0f));
    EXPECT_EQ(pWindow->getContentSize(), engine::Size(720.0f, 1104.0f));
}

} // namespace
