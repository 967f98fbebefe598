#pragma once

#include "engine/math/Size.h"
#include "engine/text/FontBackend.h"

#include <cstddef>
#include <string>
#include <string_view>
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
    // The characters [begin, end) of the decoded text.
    struct LineSpan {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    // A text laid out in lines. Kept from one layout to the next, it reuses its storage, so that
    // laying out a text no longer than an earlier one takes no new memory.
    struct Lines {
        static constexpr std::size_t kKeptCharacters = 64 * 1024;

        std::u32string text;
        std::vector<LineSpan> spans;

        // Gives back the storage of a text longer than kKeptCharacters, so that kept lines stay small.
        void releaseLarge()
        {
            if (text.capacity() > kKeptCharacters) {
                // A swap, as assigning a short string keeps the long one's buffer.
                std::u32string().swap(text);
                std::vector<LineSpan>().swap(spans);
            }
        }

        std::size_t size() const { return spans.size(); }
        std::u32string_view line(std::size_t index) const
        {
            return std::u32string_view(text).substr(spans[index].begin,
                                                    spans[index].end - spans[index].begin);
        }
    };

    // `maxWidth` 0 or less means no wrapping.
    static void layout(const std::string& utf8, FontBackend& font, float fontSize, float maxWidth,
                       Lines& lines);
    static std::vector<std::u32string> layoutLines(const std::string& utf8, FontBackend& font, float fontSize,
                                                   float maxWidth);
    // Lays the text out in storage the thread keeps for it.
    static Size measure(const std::string& utf8, FontBackend& font, float fontSize, float maxWidth = 0.0f);
    static Size measure(const Lines& lines, FontBackend& font, float fontSize);
    static float lineWidth(std::u32string_view line, FontBackend& font, float fontSize);

    static std::u32string decodeUtf8(const std::string& utf8);
    // Into `decoded`, replacing what it held.
    static void decodeUtf8(const std::string& utf8, std::u32string& decoded);
};

} // namespace engine
