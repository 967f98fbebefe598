#pragma once

#include "engine/text/FontBackend.h"

namespace engine {

// The built-in font's metrics (BuiltinFont) with glyphs drawn as plain boxes, the same on every
// machine: a printable character other than a space fills the pixels whose centres lie from 0.1 to
// 0.9 of its advance and from 0.75 x size above its baseline down to the baseline, which lies
// 1.0 x size below the top of its line.
class BuiltinFontBackend : public FontBackend {
public:
    float advance(char32_t codePoint, float fontSize) override;
    float lineHeight(float fontSize) override;
    float ascent(float fontSize) override;
    void drawGlyph(char32_t codePoint, float fontSize, float penX, float baselineY,
                   GlyphCoverage& coverage) override;
};

} // namespace engine
