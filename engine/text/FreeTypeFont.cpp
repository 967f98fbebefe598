/*
 * Turns one font file into advances, line metrics and 8-bit glyph bitmaps through FreeType,
 * computed on first use for a whole pixel size and then served from maps. The font methods round
 * the size with pixelSize and ask Impl, which switches the face to that size only when a map has
 * no entry. The face has one active size and one glyph slot at a time, so results are copied out
 * of it before the next load.
 */
#include "engine/text/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Glyph {
    float advance = 0.0f;
    // Offsets in pixels: from the pen right to the bitmap's first column, and from the baseline up
    // to its top row.
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> bitmap;
};

struct Metrics {
    float lineHeight = 0.0f;
    float ascent = 0.0f;
};

// 12.4 becomes 12, 12.5 becomes 13, and 0 or 0.3 becomes 1.
int pixelSize(float fontSize)
{
    const float rounded = std::round(fontSize);
    return rounded < 1.0f ? 1 : static_cast<int>(rounded);
}

} // namespace

struct FreeTypeFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // pixelSize never gives 0, so the first useSize always reaches FreeType.
    int currentSize = 0;
    // Entries are never removed, and a map keeps its elements in place as it grows, so the
    // references handed out by glyphAt stay valid.
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::map<int, Metrics> metrics;

    // The face goes before the library that owns it; either is null when open stopped early.
    ~Impl()
    {
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }

    void useSize(int size)
    {
        if (size != currentSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
            currentSize = size;
        }
    }

    const Metrics& metricsAt(int size)
    {
        const auto found = metrics.find(size);
        if (found != metrics.end()) {
            return found->second;
        }
        useSize(size);
        const FT_Size_Metrics& faceMetrics = face->size->metrics;
        Metrics measured;
        measured.ascent = std::ceil(static_cast<float>(faceMetrics.ascender) / 64.0f);
        // The face's line height may be a pixel short of its ascender and descender once FreeType has
        // rounded them outwards; the line takes both, so that no glyph's lowest row falls outside it.
        const float descent = -std::floor(static_cast<float>(faceMetrics.descender) / 64.0f);
        // With an ascender of 768, a descender of -192 and a height of 896, in FreeType's 64ths of
        // a pixel, ascent is 12, descent 3 and height 14, so the line takes 15.
        measured.lineHeight =
            std::max(std::ceil(static_cast<float>(faceMetrics.height) / 64.0f), measured.ascent + descent);
        return metrics.emplace(size, measured).first->second;
    }

    const Glyph& glyphAt(char32_t codePoint, int size)
    {
        const auto key = std::make_pair(size, codePoint);
        const auto found = glyphs.find(key);
        if (found != glyphs.end()) {
            return found->second;
        }
        useSize(size);
        Glyph glyph;
        // A failed load leaves an empty glyph with advance 0, which is cached too: the character
        // draws nothing and is not tried again at this size.
        if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
            glyph.left = slot->bitmap_left;
            glyph.top = slot->bitmap_top;
            glyph.width = static_cast<int>(slot->bitmap.width);
            glyph.rows = static_cast<int>(slot->bitmap.rows);
            glyph.bitmap.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows));
            // Rows in the slot lie `pitch` bytes apart, which can be more than the width; the copy
            // packs them without gaps, as drawGlyph indexes by width.
            for (int row = 0; row < glyph.rows; ++row) {
                const unsigned char* from =
                    slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
                std::copy(from, from + glyph.width,
                          glyph.bitmap.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width);
            }
        }
        return glyphs.emplace(key, std::move(glyph)).first->second;
    }
};

std::unique_ptr<FreeTypeFont> FreeTypeFont::open(const std::string& path, int faceIndex)
{
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) {
        return nullptr;
    }
    if (FT_New_Face(impl->library, path.c_str(), faceIndex, &impl->face) != 0) {
        return nullptr;
    }
    // Callers pass Unicode code points, so a face without a Unicode charmap is refused; Impl's
    // destructor frees what was opened.
    if (FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE) != 0) {
        return nullptr;
    }
    return std::unique_ptr<FreeTypeFont>(new FreeTypeFont(std::move(impl)));
}

FreeTypeFont::FreeTypeFont(std::unique_ptr<Impl> impl) : m_pImpl(std::move(impl))
{
}

FreeTypeFont::~FreeTypeFont() = default;

float FreeTypeFont::advance(char32_t codePoint, float fontSize)
{
    // Control characters take no room, and drawGlyph skips them by the same test; the two must
    // agree.
    if (codePoint < 0x20 || codePoint == 0x7F) {
        return 0.0f;
    }
    return m_pImpl->glyphAt(codePoint, pixelSize(fontSize)).advance;
}

float FreeTypeFont::lineHeight(float fontSize)
{
    return m_pImpl->metricsAt(pixelSize(fontSize)).lineHeight;
}

float FreeTypeFont::ascent(float fontSize)
{
    return m_pImpl->metricsAt(pixelSize(fontSize)).ascent;
}

void FreeTypeFont::drawGlyph(char32_t codePoint, float fontSize, float penX, float baselineY,
                             GlyphCoverage& coverage)
{
    if (codePoint < 0x20 || codePoint == 0x7F) {
        return;
    }
    const Glyph& glyph = m_pImpl->glyphAt(codePoint, pixelSize(fontSize));
    // Glyphs land on whole pixels. A pen at 10.4 with left 1 starts in column 11; a baseline at 12
    // with top 9 starts in row 3.
    const int originX = static_cast<int>(std::round(penX)) + glyph.left;
    const int originY = static_cast<int>(std::round(baselineY)) - glyph.top;
    for (int row = 0; row < glyph.rows; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const unsigned char value =
                glyph.bitmap[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width) +
                             static_cast<std::size_t>(column)];
            if (value != 0) {
                coverage.cover(originX + column, originY + row, static_cast<float>(value) / 255.0f);
            }
        }
    }
}

bool FreeTypeFont::hasGlyph(char32_t codePoint) const
{
    // FreeType gives index 0 for a character the charmap lacks.
    return FT_Get_Char_Index(m_pImpl->face, codePoint) != 0;
}

} // namespace engine
