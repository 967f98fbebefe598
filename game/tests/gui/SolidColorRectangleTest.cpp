/*
 * Checks that a SolidColorRectangle draws itself through a single ColorLayer child, which takes
 * over its colour, opacity and size. One test follows these values from create() to the vertices
 * sent to the recording device, and the other resizes the rectangle and looks at the child.
 */
#include "GuiFixture.h"

#include "gui/GUIType.h"
#include "gui/SolidColorRectangle.h"

#include "engine/scene/ColorLayer.h"

namespace {

using jqv::gui::SolidColorRectangle;

using SolidColorRectangleTest = GuiFixture;

TEST_F(SolidColorRectangleTest, FillsItsSizeWithItsColourAndOpacity)
{
    SolidColorRectangle* pRectangle = SolidColorRectangle::create(0, 0, 0, 128, engine::Size(100, 50));
    ASSERT_NE(pRectangle, nullptr);
    EXPECT_EQ(pRectangle->getGUIType(), jqv::gui::kGUI_SolidColorRectangle);
    pRectangle->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pRectangle->setPosition(10, 20);
    addRoot()->addChildComponent(pRectangle);
    harness().step();

    // The cast fails with null if the child is of another type, so the layer checks depend on it.
    ASSERT_EQ(pRectangle->getChildrenCount(), 1u);
    const auto* pLayer = dynamic_cast<const engine::ColorLayer*>(pRectangle->getChildren().front());
    ASSERT_NE(pLayer, nullptr);
    EXPECT_EQ(pLayer->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(pLayer->getDisplayedOpacity(), 128);
    EXPECT_EQ(pLayer->getDisplayedColor(), engine::Color3B(0, 0, 0));

    const auto& draws = harness().device().draws();
    ASSERT_EQ(draws.size(), 1u);
    const auto& corner = draws[0].vertices.front();
    EXPECT_EQ(corner.a, 128);
    EXPECT_EQ(corner.r, 0);
    // The largest coordinates give the upper right corner: 10 + 100 = 110 and 20 + 50 = 70.
    // Starting from 0 works because the rectangle lies wholly at positive coordinates.
    float right = 0.0f;
    float top = 0.0f;
    for (const auto& vertex : draws[0].vertices) {
        right = std::max(right, vertex.x);
        top = std::max(top, vertex.y);
    }
    EXPECT_FLOAT_EQ(right, 110.0f);
    EXPECT_FLOAT_EQ(top, 70.0f);
}

TEST_F(SolidColorRectangleTest, ResizingResizesTheColour)
{
    SolidColorRectangle* pRectangle = SolidColorRectangle::create(255, 0, 0, 255, engine::Size(10, 10));
    ASSERT_NE(pRectangle, nullptr);
    pRectangle->setContentSize(engine::Size(300, 40));
    EXPECT_EQ(pRectangle->getContentSize(), engine::Size(300, 40));
    // The child has to follow the new size, since it is what gets drawn.
    EXPECT_EQ(pRectangle->getChildren().front()->getContentSize(), engine::Size(300, 40));
    EXPECT_EQ(pRectangle->getChildren().front()->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
}

} // namespace
