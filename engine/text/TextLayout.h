#pragma once

#include "engine/math/Size.h"
#include "engine/text/FontBackend.h"

#include <string>
#include <vector>

namespace engine {

// Lays a UTF-8 text out in lines with a font backend's advances:
// - lines end at '\n';
// - with a maximum width, a line breaks after the last space that fits, else before the first
//   character that does not fit (a character wider than the maximum gets a line of its own);
//   spaces at a break are dropped;
// - a measured size is (ceil(widest line), lines x line height); empty text measures (0, 0).
// Bytes that are not valid UTF-8 count as one U+FFFD each.
class TextLayout {
public:
    // `maxWidth` 0 or less means no wrapping.
    static std::vector<std::u32string> layoutLines(const std::string& utf8, FontBackend& font, float fontSize,
                                                   float maxWidth);
    static Size measure(const std::string& utf8, FontBackend& font, float fontSize, float maxWidth = 0.0f);
    static float lineWidth(const std::u32string& line, FontBackend& font, float fontSize);

    static std::u32string decodeUtf8(const std::string& utf8);
};

} // namespace engine
