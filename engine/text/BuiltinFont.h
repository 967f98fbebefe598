#pragma once

#include "engine/math/Size.h"

#include <string>
#include <vector>

namespace engine {

// The layer's own font metrics, the same on every machine so layouts can be tested:
// - a wide character (CJK ideographs, kana, hangul, full-width forms, emoji) advances 1.0 x size,
//   every other printable character 0.5 x size; control characters other than '\n' advance 0;
// - lines are ceil(1.25 x size) high and end at '\n';
// - with a maximum width, a line breaks after the last space that fits, else before the first
//   character that does not fit (a character wider than the maximum gets a line of its own);
//   spaces at a break are dropped;
// - a measured size is (ceil(widest line), lines x line height); empty text measures (0, 0).
// Bytes that are not valid UTF-8 count as one narrow character each.
class BuiltinFont {
public:
    static bool isWide(char32_t codePoint);
    static float advance(char32_t codePoint, float fontSize);
    static float lineHeight(float fontSize);

    // The text split into its lines as laid out; `maxWidth` 0 or less means no wrapping.
    static std::vector<std::u32string> layoutLines(const std::string& utf8, float fontSize, float maxWidth);
    static Size measure(const std::string& utf8, float fontSize, float maxWidth = 0.0f);
    static float lineWidth(const std::u32string& line, float fontSize);

    static std::u32string decodeUtf8(const std::string& utf8);
};

} // namespace engine
