/*
 * Draws a text into an RGBA picture with premultiplied alpha. The text is laid out and its glyphs
 * gathered as coverage from 0 to 1; outline and shadow are derived from that coverage, and each
 * pixel is then built from the bottom up as shadow, outline and fill. The picture is the box
 * rounded up to whole pixels, and whatever falls outside is cut off. Lines and glyph coverage sit
 * in per-thread storage that is reused from call to call and given back after a large text.
 */
#include "engine/text/TextRenderer.h"

#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace engine {

namespace {

// Colour already multiplied by alpha, each channel from 0 to 1, so that `over` can blend with
// plain sums.
struct Premultiplied {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// Coverage scales alpha and so every channel: opaque red at coverage 0.5 gives (0.5, 0, 0, 0.5).
Premultiplied premultiply(const Color4B& color, float coverage)
{
    const float alpha = color.a / 255.0f * coverage;
    return {color.r / 255.0f * alpha, color.g / 255.0f * alpha, color.b / 255.0f * alpha, alpha};
}

Premultiplied over(const Premultiplied& top, const Premultiplied& below)
{
    // What the top leaves uncovered shows the layer below: alpha 0.25 over an opaque pixel gives
    // 0.25 + 0.75 = 1. A top with zero coverage changes nothing.
    const float keep = 1.0f - top.a;
    return {top.r + below.r * keep, top.g + below.g * keep, top.b + below.b * keep, top.a + below.a * keep};
}

std::uint8_t toByte(float value)
{
    // Blending can end a rounding error above 1, which must not reach the cast. 0.5 becomes 128.
    const float unit = std::min(1.0f, std::max(0.0f, value));
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, so this rounds half up.
    return static_cast<std::uint8_t>(unit * 255.0f + 0.5f);
}

// The glyphs grown by `radius` pixels in every direction (within a circle).
GlyphCoverage dilate(const GlyphCoverage& glyphs, int radius)
{
    GlyphCoverage grown(glyphs.width, glyphs.height);
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            float strongest = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Radius 1 takes the pixel and its four direct neighbours; radius 2 adds the
                    // diagonals, as 1 + 1 <= 4, but not (2, 1), as 5 > 4. The work per pixel grows
                    // with the square of the radius.
                    if (dx * dx + dy * dy <= radius * radius) {
                        strongest = std::max(strongest, glyphs.at(x + dx, y + dy));
                    }
                }
            }
            grown.cover(x, y, strongest);
        }
    }
    return grown;
}

// The shape moved by (dx, dy) pixels (dy down) and averaged over a square of `blur` pixels each side.
GlyphCoverage castShadow(const GlyphCoverage& shape, int dx, int dy, int blur)
{
    GlyphCoverage shadow(shape.width, shape.height);
    // Blur 0 averages a single pixel, a plain move; blur 1 averages 3 x 3 with weight 1/9.
    const int side = 2 * blur + 1;
    const float weight = 1.0f / static_cast<float>(side * side);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            float sum = 0.0f;
            for (int by = -blur; by <= blur; ++by) {
                for (int bx = -blur; bx <= blur; ++bx) {
                    // Works back from the target pixel: with dx 3, column 10 reads around column
                    // 7. Pixels outside count as 0 but keep their share of the average, so a
                    // shadow fades towards the picture's edge.
                    sum += shape.at(x - dx + bx, y - dy + by);
                }
            }
            shadow.cover(x, y, sum * weight);
        }
    }
    return shadow;
}

float lineStart(TextHAlignment alignment, float boxWidth, float lineWidth)
{
    switch (alignment) {
    case TextHAlignment::Center:
        // Rounded down to a whole pixel: a line of 37 in a box of 100 starts at 31. One of 105
        // starts at -3 and is cut on both sides.
        return std::floor((boxWidth - lineWidth) / 2.0f);
    case TextHAlignment::Right:
        return boxWidth - lineWidth;
    case TextHAlignment::Left:
        break;
    }
    return 0.0f;
}

float blockTop(TextVAlignment alignment, float boxHeight, float blockHeight)
{
    switch (alignment) {
    case TextVAlignment::Center:
        return std::floor((boxHeight - blockHeight) / 2.0f);
    case TextVAlignment::Bottom:
        // A block taller than the box gets a negative top and loses its first rows: 30 - 45 = -15.
        return boxHeight - blockHeight;
    case TextVAlignment::Top:
        break;
    }
    return 0.0f;
}

// Each side of the dimensions that is not positive takes the text's own extent.
Size boxOf(const Size& text, const FontDefinition& definition)
{
    return Size(definition.dimensions.width > 0.0f ? definition.dimensions.width : text.width,
                definition.dimensions.height > 0.0f ? definition.dimensions.height : text.height);
}

// Pictures up to this many pixels keep their storage for the next text; larger ones give it back.
constexpr std::size_t kKeptPixels = 512 * 512;

// The thread's own storage for the text being rendered: its lines and its glyphs' coverage.
struct RenderStorage {
    TextLayout::Lines lines;
    GlyphCoverage glyphs{0, 0};
};

RenderStorage& renderStorage()
{
    thread_local RenderStorage t_storage;
    return t_storage;
}

} // namespace

Size TextRenderer::boxSize(const std::string& utf8, const FontDefinition& definition, FontBackend& font)
{
    const float fontSize = std::max(0.0f, definition.fontSize);
    // The width also serves as the wrapping limit; the height only sets the box.
    return boxOf(TextLayout::measure(utf8, font, fontSize, definition.dimensions.width), definition);
}

RenderedText TextRenderer::render(const std::string& utf8, const FontDefinition& definition,
                                  FontBackend& font)
{
    RenderedText result;
    render(utf8, definition, font, result);
    return result;
}

void TextRenderer::render(const std::string& utf8, const FontDefinition& definition, FontBackend& font,
                          RenderedText& result)
{
    // Emptied first, so an early return leaves an empty picture. Clearing keeps the vector's
    // storage for a caller that passes the same result again.
    result.width = 0;
    result.height = 0;
    result.rgba.clear();
    const float fontSize = std::max(0.0f, definition.fontSize);
    RenderStorage& storage = renderStorage();
    TextLayout::Lines& lines = storage.lines;
    TextLayout::layout(utf8, font, fontSize, definition.dimensions.width, lines);
    // Measures the lines just laid out, which spares a second layout.
    const Size box = boxOf(TextLayout::measure(lines, font, fontSize), definition);
    const int width = static_cast<int>(std::ceil(box.width));
    const int height = static_cast<int>(std::ceil(box.height));
    // A text can be without extent though not empty, such as line breaks alone with no width set.
    if (utf8.empty() || width <= 0 || height <= 0) {
        lines.releaseLarge();
        return;
    }
    // Rounded as in TextLayout::measure, so the lines fill exactly the height measured for them.
    const float lineHeight = std::ceil(font.lineHeight(fontSize));
    const float ascent = font.ascent(fontSize);
    const float top =
        blockTop(definition.vertical, box.height, lineHeight * static_cast<float>(lines.size()));

    GlyphCoverage& glyphs = storage.glyphs;
    // The last text's values must go, as `cover` keeps the larger one.
    glyphs.reset(width, height);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string_view line = lines.line(i);
        float penX = lineStart(definition.horizontal, box.width, TextLayout::lineWidth(line, font, fontSize));
        // With top 0, line height 15 and ascent 12, the second line's baseline is at 27.
        const float baseline = top + lineHeight * static_cast<float>(i) + ascent;
        for (char32_t c : line) {
            font.drawGlyph(c, fontSize, penX, baseline, glyphs);
            // The pen keeps its fraction; a backend that rounds it does so for each glyph, so the
            // errors do not add up along the line.
            penX += font.advance(c, fontSize);
        }
    }

    const bool outlined = definition.outlineSize > 0;
    // The grown shape includes the glyphs themselves, so a translucent fill lets the outline show
    // through.
    const GlyphCoverage outline = outlined ? dilate(glyphs, definition.outlineSize) : GlyphCoverage(0, 0);
    const bool shadowed = definition.shadowEnabled;
    // The shadow is cast by the outlined shape when there is an outline. The offset's height
    // points up and the rows run down, hence the minus: (2, -3) moves it 2 right and 3 down.
    const GlyphCoverage shadow =
        shadowed ? castShadow(outlined ? outline : glyphs,
                              static_cast<int>(std::round(definition.shadowOffset.width)),
                              -static_cast<int>(std::round(definition.shadowOffset.height)),
                              std::max(0, definition.shadowBlur))
                 : GlyphCoverage(0, 0);

    result.width = width;
    result.height = height;
    // Widened before multiplying, so a large picture's byte count does not overflow an int.
    result.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied pixel;
            // Each layer goes over the ones before it, so this order decides what hides what.
            if (shadowed) {
                pixel = premultiply(definition.shadowColor, shadow.at(x, y));
            }
            if (outlined) {
                pixel = over(premultiply(definition.outlineColor, outline.at(x, y)), pixel);
            }
            pixel = over(premultiply(definition.fillColor, glyphs.at(x, y)), pixel);
            std::uint8_t* out = &result.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                              static_cast<std::size_t>(x)) *
                                             4];
            out[0] = toByte(pixel.r);
            out[1] = toByte(pixel.g);
            out[2] = toByte(pixel.b);
            out[3] = toByte(pixel.a);
        }
    }
    // Assigning a new object frees the buffer; `reset` would keep it for the life of the thread.
    if (glyphs.values.capacity() > kKeptPixels) {
        glyphs = GlyphCoverage(0, 0);
    }
    lines.releaseLarge();
}

} // namespace engine
