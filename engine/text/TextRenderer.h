#pragma once

#include "engine/text/FontBackend.h"
#include "engine/text/FontDefinition.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels of a rendered text: premultiplied RGBA, rows from the top.
struct RenderedText {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Renders a text into pixels. The picture is the box (each side of the dimensions that is not
// positive takes the text's own extent, the width wrapping the text) rounded up to whole pixels;
// the lines are aligned in it, each line on its own, and clipped to it. The outline surrounds the
// glyphs by its size; the shadow is the glyphs' (and outline's) shape moved by its offset and blurred
// by its radius. Shadow, outline and fill are laid over each other in that order.
class TextRenderer {
public:
    // Empty (0 x 0) for an empty text or a box with no area.
    static RenderedText render(const std::string& utf8, const FontDefinition& definition, FontBackend& font);
    // Into `rendered`, reusing its storage.
    static void render(const std::string& utf8, const FontDefinition& definition, FontBackend& font,
                       RenderedText& rendered);
    // The box the text is rendered into, before rounding.
    static Size boxSize(const std::string& utf8, const FontDefinition& definition, FontBackend& font);
};

} // namespace engine
