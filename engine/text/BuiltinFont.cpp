#include "engine/text/BuiltinFont.h"

#include "engine/text/BuiltinFontBackend.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kWideRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
};

BuiltinFontBackend& metrics()
{
    static BuiltinFontBackend s_metrics;
    return s_metrics;
}

} // namespace

bool BuiltinFont::isWide(char32_t codePoint)
{
    return std::any_of(std::begin(kWideRanges), std::end(kWideRanges), [codePoint](const Range& range) {
        return codePoint >= range.first && codePoint <= range.last;
    });
}

float BuiltinFont::advance(char32_t codePoint, float fontSize)
{
    if (codePoint < 0x20 || codePoint == 0x7F) {
        return 0.0f;
    }
    return isWide(codePoint) ? fontSize : fontSize * 0.5f;
}

float BuiltinFont::lineHeight(float fontSize)
{
    return std::ceil(fontSize * 1.25f);
}

float BuiltinFont::lineWidth(const std::u32string& line, float fontSize)
{
    return TextLayout::lineWidth(line, metrics(), fontSize);
}

std::u32string BuiltinFont::decodeUtf8(const std::string& utf8)
{
    return TextLayout::decodeUtf8(utf8);
}

std::vector<std::u32string> BuiltinFont::layoutLines(const std::string& utf8, float fontSize, float maxWidth)
{
    return TextLayout::layoutLines(utf8, metrics(), fontSize, maxWidth);
}

Size BuiltinFont::measure(const std::string& utf8, float fontSize, float maxWidth)
{
    return TextLayout::measure(utf8, metrics(), fontSize, maxWidth);
}

} // namespace engine
