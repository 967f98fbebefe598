#include "engine/text/BuiltinFontBackend.h"

#include "engine/text/BuiltinFont.h"

#include <cmath>

namespace engine {

namespace {

bool isBlank(char32_t codePoint)
{
    return codePoint == U' ' || codePoint == U'\t' || codePoint == 0x3000;
}

// The first pixel whose centre is at or after `edge`.
int firstCentreFrom(float edge)
{
    return static_cast<int>(std::ceil(edge - 0.5f));
}

} // namespace

float BuiltinFontBackend::advance(char32_t codePoint, float fontSize)
{
    return BuiltinFont::advance(codePoint, fontSize);
}

float BuiltinFontBackend::lineHeight(float fontSize)
{
    return BuiltinFont::lineHeight(fontSize);
}

float BuiltinFontBackend::ascent(float fontSize)
{
    return fontSize;
}

void BuiltinFontBackend::drawGlyph(char32_t codePoint, float fontSize, float penX, float baselineY,
                                   GlyphCoverage& coverage)
{
    const float width = advance(codePoint, fontSize);
    if (width <= 0.0f || isBlank(codePoint)) {
        return;
    }
    const int left = firstCentreFrom(penX + width * 0.1f);
    const int right = firstCentreFrom(penX + width * 0.9f);
    const int top = firstCentreFrom(baselineY - fontSize * 0.75f);
    const int bottom = firstCentreFrom(baselineY);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            coverage.cover(x, y, 1.0f);
        }
    }
}

} // namespace engine
