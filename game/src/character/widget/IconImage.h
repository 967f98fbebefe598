#pragma once

#include <string>

namespace jqv {

class WidgetBase;

namespace gui {
class Image;
}

// Clears the picture of an icon's image.
void clearIconImage(gui::Image& image);
// Shows the picture in the icon's image, centred, and gives the widget the picture's size; the image
// stays empty when the file gives no picture.
void showIconImage(WidgetBase& widget, gui::Image& image, const std::string& path);

} // namespace jqv
