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
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool isBreakableSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::vector<std::u32string> wrap(const std::u32string& paragraph, FontBackend& font, float fontSize,
                                 float maxWidth)
{
    std::vector<std::u32string> lines;
    std::u32string line;
    float width = 0.0f;
    for (char32_t c : paragraph) {
        const float step = font.advance(c, fontSize);
        if (!line.empty() && width + step > maxWidth && !isBreakableSpace(c)) {
            std::size_t cut = line.size();
            for (std::size_t i = line.size(); i > 0; --i) {
                if (isBreakableSpace(line[i - 1])) {
                    cut = i;
                    break;
                }
            }
            std::u32string rest = line.substr(cut);
            line.erase(cut);
            while (!line.empty() && isBreakableSpace(line.back())) {
                line.pop_back();
            }
            lines.push_back(line);
            line = rest;
            width = TextLayout::lineWidth(line, font, fontSize);
        }
        if (line.empty() && isBreakableSpace(c) && !lines.empty()) {
            continue;
        }
        line.push_back(c);
        width += step;
    }
    while (!line.empty() && isBreakableSpace(line.back()) && !lines.empty()) {
        line.pop_back();
    }
    lines.push_back(line);
    return lines;
}

} // namespace

float TextLayout::lineWidth(const std::u32string& line, FontBackend& font, float fontSize)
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
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (!valid || overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        decoded.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return decoded;
}

std::vector<std::u32string> TextLayout::layoutLines(const std::string& utf8, FontBackend& font,
                                                    float fontSize, float maxWidth)
{
    std::vector<std::u32string> lines;
    if (utf8.empty()) {
        return lines;
    }
    const std::u32string text = decodeUtf8(utf8);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(U'\n', start);
        const std::u32string paragraph = text.substr(start, end == std::u32string::npos ? end : end - start);
        if (maxWidth > 0.0f) {
            const auto wrapped = wrap(paragraph, font, fontSize, maxWidth);
            lines.insert(lines.end(), wrapped.begin(), wrapped.end());
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::u32string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

Size TextLayout::measure(const std::string& utf8, FontBackend& font, float fontSize, float maxWidth)
{
    const auto lines = layoutLines(utf8, font, fontSize, maxWidth);
    float widest = 0.0f;
    for (const auto& line : lines) {
        widest = std::max(widest, lineWidth(line, font, fontSize));
    }
    return Size(std::ceil(widest), static_cast<float>(lines.size()) * std::ceil(font.lineHeight(fontSize)));
}

} // namespace engine
