#pragma once

#include <string>

namespace jqv::gui {
class Image;
}

namespace jqv::quest {

// Shows the picture on the image unless the image already shows it; false when the picture cannot
// be made (the image keeps what it showed).
bool setPictureIfChanged(gui::Image& image, const std::string& path);

} // namespace jqv::quest
