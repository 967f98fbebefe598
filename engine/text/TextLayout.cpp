/*
 * Decodes UTF-8 into code points, splits them into lines at '\n' and, under a width limit, at
 * spaces, and sums advances into sizes. A line is a pair of indexes into the decoded text, so
 * spans mean something only beside the text in the same Lines. layout fills a Lines, which measure
 * and TextRenderer then read; measuring a string directly borrows the thread's storage for it.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 when it cannot start one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they are left out.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    // Leads from 0xF5 on would pass 0x10FFFF, the last code point.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool isBreakableSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Breaks the paragraph [begin, end) of the text into lines; each line is contiguous in the text, as
// only the characters at a line's start are ever skipped.
void wrap(const std::u32string& text, std::size_t begin, std::size_t end, FontBackend& font, float fontSize,
          float maxWidth, std::vector<TextLayout::LineSpan>& spans)
{
    // `spans` may hold earlier paragraphs; a size above this mark means that this paragraph has
    // already been broken.
    const std::size_t firstLine = spans.size();
    TextLayout::LineSpan line{begin, begin};
    float width = 0.0f;
    const auto isEmpty = [&line] { return line.begin == line.end; };
    for (std::size_t k = begin; k < end; ++k) {
        const char32_t c = text[k];
        const float step = font.advance(c, fontSize);
        // An empty line takes its character however wide it is, so the loop always moves on. A
        // space never causes a break; it may hang over the limit.
        if (!isEmpty() && width + step > maxWidth && !isBreakableSpace(c)) {
            std::size_t cut = line.end;
            // Looks back for the last space. With advances of 10 and a limit of 50, "ab cdef"
            // overflows at 'e': the cut falls before 'c', "ab" is kept, and "cd" starts the next
            // line with width 20. Without a space the cut stays right before the current
            // character.
            for (std::size_t i = line.end; i > line.begin; --i) {
                if (isBreakableSpace(text[i - 1])) {
                    cut = i;
                    break;
                }
            }
            TextLayout::LineSpan kept{line.begin, cut};
            while (kept.end > kept.begin && isBreakableSpace(text[kept.end - 1])) {
                --kept.end;
            }
            spans.push_back(kept);
            line.begin = cut;
            width =
                TextLayout::lineWidth(std::u32string_view(text).substr(cut, line.end - cut), font, fontSize);
        }
        // Spaces right after a break are dropped, while those that open the paragraph are kept as
        // indentation.
        if (isEmpty() && isBreakableSpace(c) && spans.size() > firstLine) {
            continue;
        }
        if (isEmpty()) {
            line.begin = k;
        }
        line.end = k + 1;
        width += step;
    }
    // Trailing spaces go only if the paragraph was broken; one that fits keeps them in its width.
    while (!isEmpty() && isBreakableSpace(text[line.end - 1]) && spans.size() > firstLine) {
        --line.end;
    }
    // Added even when empty, so a blank paragraph still takes a line.
    spans.push_back(line);
}

// The thread's own storage for measuring.
TextLayout::Lines& measureStorage()
{
    thread_local TextLayout::Lines t_lines;
    return t_lines;
}

} // namespace

float TextLayout::lineWidth(std::u32string_view line, FontBackend& font, float fontSize)
{
    float width = 0.0f;
    for (char32_t c : line) {
        width += font.advance(c, fontSize);
    }
    return width;
}

std::u32string TextLayout::decodeUtf8(const std::string& utf8)
{
    std::u32string decoded;
    decodeUtf8(utf8, decoded);
    return decoded;
}

void TextLayout::decodeUtf8(const std::string& utf8, std::u32string& decoded)
{
    decoded.clear();
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 1) {
            decoded.push_back(lead);
            ++i;
            continue;
        }
        char32_t value = length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        // The length is checked first, so the loop cannot read past the end.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms of three and four bytes show only in the value: E0 80 AF gives 0x2F,
        // below 0x800, and is refused.
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (!valid || overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            decoded.push_back(kReplacement);
            // Only one byte is passed over, so a good character after a broken sequence survives:
            // E2 82 41 gives two replacements and then 'A'.
            ++i;
            continue;
        }
        decoded.push_back(value);
        i += static_cast<std::size_t>(length);
    }
}

void TextLayout::layout(const std::string& utf8, FontBackend& font, float fontSize, float maxWidth,
                        Lines& lines)
{
    lines.spans.clear();
    decodeUtf8(utf8, lines.text);
    // Empty text has no lines, while "\n" has two empty ones.
    if (lines.text.empty()) {
        return;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = lines.text.find(U'\n', start);
        const std::size_t end = found == std::u32string::npos ? lines.text.size() : found;
        if (maxWidth > 0.0f) {
            wrap(lines.text, start, end, font, fontSize, maxWidth, lines.spans);
        } else {
            lines.spans.push_back(LineSpan{start, end});
        }
        if (found == std::u32string::npos) {
            return;
        }
        start = end + 1;
    }
}

std::vector<std::u32string> TextLayout::layoutLines(const std::string& utf8, FontBackend& font,
                                                    float fontSize, float maxWidth)
{
    Lines laid;
    layout(utf8, font, fontSize, maxWidth, laid);
    std::vector<std::u32string> lines;
    lines.reserve(laid.size());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        // Copied, as the views point into `laid`, which ends with this call.
        lines.emplace_back(laid.line(i));
    }
    return lines;
}

Size TextLayout::measure(const std::string& utf8, FontBackend& font, float fontSize, float maxWidth)
{
    Lines& lines = measureStorage();
    layout(utf8, font, fontSize, maxWidth, lines);
    const Size size = measure(lines, font, fontSize);
    lines.releaseLarge();
    return size;
}

Size TextLayout::measure(const Lines& lines, FontBackend& font, float fontSize)
{
    float widest = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        widest = std::max(widest, lineWidth(lines.line(i), font, fontSize));
    }
    // The line height is rounded up before multiplying: three lines of 14.2 measure 45.
    // TextRenderer steps its lines by the same rounded height.
    return Size(std::ceil(widest), static_cast<float>(lines.size()) * std::ceil(font.lineHeight(fontSize)));
}

} // namespace engine
