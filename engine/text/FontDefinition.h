#pragma once

#include "engine/math/Color4B.h"
#include "engine/math/Size.h"
#include "engine/text/TextAlignment.h"

#include <string>

namespace engine {

// How a text is rendered into a texture: font, size and box (0 on a side: the text's own extent
// on that side), alignment inside the box, fill colour, and the optional shadow (offset right and
// up, blur radius in pixels) and outline (thickness in pixels).
struct FontDefinition {
    std::string fontName = "Arial";
    float fontSize = 12.0f;
    Size dimensions;
    TextHAlignment horizontal = TextHAlignment::Left;
    TextVAlignment vertical = TextVAlignment::Top;
    Color4B fillColor;
    bool shadowEnabled = false;
    Color4B shadowColor{0, 0, 0, 255};
    Size shadowOffset;
    int shadowBlur = 0;
    Color4B outlineColor{0, 0, 0, 255};
    int outlineSize = 0;
};

} // namespace engine
