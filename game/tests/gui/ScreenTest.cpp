/*
 * Checks the conversions between pixels, inches and millimetres, which depend on the density set
 * on the director's view beforehand.
 */
#include "GuiFixture.h"

#include "gui/Screen.h"

#include "engine/loop/Director.h"

namespace {

using jqv::gui::Screen;

class ScreenTest : public GuiFixture {};

TEST_F(ScreenTest, ThirtyTwoPixelsAt320DpiAreBelowTheTapThreshold)
{
    engine::Director::getInstance().getView().setDpi(320.0f);

    // 32 / 320 = 0.1 inch, or 2.54 mm. The 3 mm threshold would be about 37.8 pixels at this
    // density.
    EXPECT_FLOAT_EQ(Screen::convertPixelToInch(32.0f), 0.1f);
    EXPECT_FLOAT_EQ(Screen::convertPixelToMilliMeter(32.0f), 2.54f);
    EXPECT_LT(Screen::convertPixelToMilliMeter(32.0f), Screen::touchThreshhold());
    EXPECT_FLOAT_EQ(Screen::touchThreshhold(), 3.0f);
}

TEST_F(ScreenTest, InchesBecomePixelsByTheDensity)
{
    engine::Director::getInstance().getView().setDpi(160.0f);

    EXPECT_FLOAT_EQ(Screen::convertToPixel(0.5f), 80.0f);
    EXPECT_FLOAT_EQ(Screen::convertPixelToInch(80.0f), 0.5f);
}

} // namespace
