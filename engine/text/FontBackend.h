#pragma once

#include "engine/text/GlyphCoverage.h"

#include <memory>

namespace engine {

// Measures and draws the glyphs of the system font at a size in points (one point a pixel). The
// current backend lays out every label; the built-in font is current until another is set. Main
// thread only.
class FontBackend {
public:
    virtual ~FontBackend();

    virtual float advance(char32_t codePoint, float fontSize) = 0;
    virtual float lineHeight(float fontSize) = 0;
    // From the top of a line to its baseline.
    virtual float ascent(float fontSize) = 0;
    // Covers the glyph's pixels with its pen at `penX` on the baseline `baselineY` (from the top).
    virtual void drawGlyph(char32_t codePoint, float fontSize, float penX, float baselineY,
                           GlyphCoverage& coverage) = 0;

    static FontBackend& current();
    // Null goes back to the built-in font.
    static void setCurrent(std::unique_ptr<FontBackend> backend);
};

} // namespace engine
