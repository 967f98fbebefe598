#pragma once

#include "engine/text/FontBackend.h"

#include <memory>
#include <string>

namespace engine {

// The system font drawn through FreeType from one font file, whatever font name a label asks for:
// the project's setup installs a CJK-capable font for the localized texts. Sizes are whole pixels
// (at least 1); glyphs are cached per size.
class FreeTypeFont : public FontBackend {
public:
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Null when FreeType cannot open the face.
    static std::unique_ptr<FreeTypeFont> open(const std::string& path, int faceIndex = 0);
    ~FreeTypeFont() override;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    float advance(char32_t codePoint, float fontSize) override;
    float lineHeight(float fontSize) override;
    float ascent(float fontSize) override;
    void drawGlyph(char32_t codePoint, float fontSize, float penX, float baselineY,
                   GlyphCoverage& coverage) override;

    // Whether the face has a glyph of its own for the character.
    bool hasGlyph(char32_t codePoint) const;

private:
    struct Impl;
    explicit FreeTypeFont(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_pImpl;
};

} // namespace engine
