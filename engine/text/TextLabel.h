#pragma once

#include "engine/base/RefPtr.h"
#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color4B.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/FontDefinition.h"
#include "engine/text/TextAlignment.h"

#include <string>

namespace engine {

// A text in the system font, measured and drawn with the current font backend (FontBackend). Its
// content size is the dimensions when both are set; with only a width, that width and the height
// of the text wrapped to it; otherwise the size of the text. A negative font size counts as 0.
// Anchor (0.5, 0.5). It draws its text, rendered into a volatile texture (Texture::initWithString)
// again whenever the text or its look changed, as one quad over its content, tinted by its
// displayed colour and opacity; an empty text draws nothing.
class TextLabel : public Node {
public:
    static constexpr const char* kDefaultFontName = "Arial";

    static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions = Size(),
                             TextHAlignment horizontal = TextHAlignment::Left,
                             TextVAlignment vertical = TextVAlignment::Top);
    // Font, size, dimensions, alignment, fill colour and effects from the definition.
    static TextLabel* createWithFontDefinition(const std::string& text, const FontDefinition& definition);

    // The text already held changes nothing: it is neither measured nor rendered again.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_definition.fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_definition.fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_definition.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_definition.horizontal; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return m_definition.vertical; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return m_definition.fillColor; }
    void setFontDefinition(const FontDefinition& definition);
    const FontDefinition& getFontDefinition() const { return m_definition; }

    void enableShadow(const Color4B& color, const Size& offset, int blurRadius);
    bool isShadowEnabled() const { return m_definition.shadowEnabled; }
    const Color4B& getShadowColor() const { return m_definition.shadowColor; }
    const Size& getShadowOffset() const { return m_definition.shadowOffset; }
    int getShadowBlurRadius() const { return m_definition.shadowBlur; }
    void enableOutline(const Color4B& color, int size);
    bool isOutlineEnabled() const { return m_definition.outlineSize > 0; }
    const Color4B& getOutlineColor() const { return m_definition.outlineColor; }
    int getOutlineSize() const { return m_definition.outlineSize; }
    // Removes shadow and outline together.
    void disableEffects();

    void setBlendFunc(const gfx::BlendFunc& blend) { m_blend = blend; }
    const gfx::BlendFunc& getBlendFunc() const { return m_blend; }

    // The text's own size under the current width limit, whatever the dimensions.
    Size getTextSize() const;
    std::size_t getLineCount() const;
    // The texture of the last drawn text; null before the first draw and for an empty text.
    Texture* getTexture() const { return m_pTexture.get(); }

    void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags) override;

protected:
    TextLabel(const std::string& text, const FontDefinition& definition);

private:
    void updateContentSize();
    void textChanged();
    void updateTexture();

    std::string m_text;
    FontDefinition m_definition;
    gfx::BlendFunc m_blend = gfx::BlendFunc::kPremultipliedAlpha;
    RefPtr<Texture> m_pTexture;
    bool m_textureDirty = true;
};

} // namespace engine
