#pragma once

namespace jqv::gui {

// Lengths on the physical screen, from the view's scale and the device's density.
class Screen {
public:
    Screen() = delete;

    // Movement below which a touch is a tap rather than a drag, in millimetres.
    static float touchThreshhold();
    static float convertPixelToInch(float pixels);
    static float convertPixelToMilliMeter(float pixels);
    static float convertToPixel(float inches);
};

} // namespace jqv::gui
