/*
 * Converts between view pixels and physical lengths, using the mean of the view's two scales and
 * its dots per inch.
 */
#include "gui/Screen.h"

#include "engine/loop/Director.h"
#include "engine/loop/View.h"

namespace jqv::gui {

namespace {

constexpr float kTouchThresholdMillimetres = 3.0f;
// 127 / 5 is 25.4.
constexpr float kMillimetresPerInch = 127.0f / 5.0f;

float viewScale()
{
    const engine::View& view = engine::Director::getInstance().getView();
    return (view.getScaleX() + view.getScaleY()) * 0.5f;
}

float dpi()
{
    return engine::Director::getInstance().getView().getDpi();
}

} // namespace

float Screen::touchThreshhold()
{
    return kTouchThresholdMillimetres;
}

float Screen::convertPixelToInch(float pixels)
{
    // With a scale of 2 and 400 dpi, 100 pixels give 100 * 2 / 400 = 0.5 inch, or 12.7
    // millimetres; `convertToPixel` reverses this.
    return pixels * viewScale() / dpi();
}

float Screen::convertPixelToMilliMeter(float pixels)
{
    return convertPixelToInch(pixels) * kMillimetresPerInch;
}

float Screen::convertToPixel(float inches)
{
    return inches / viewScale() * dpi();
}

} // namespace jqv::gui
