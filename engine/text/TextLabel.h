#pragma once

#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color4B.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// A text in the system font, measured with the built-in font metrics. Its content size is the
// dimensions when both are set; with only a width, that width and the height of the text wrapped
// to it; otherwise the size of the text. A negative font size counts as 0. Anchor (0.5, 0.5). Drawing the
// glyphs comes with the font backend; until then a label queues no draw.
class TextLabel : public Node {
public:
    static constexpr const char* kDefaultFontName = "Arial";

    static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions = Size(),
                             TextHAlignment horizontal = TextHAlignment::Left,
                             TextVAlignment vertical = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& fontName) { m_fontName = fontName; }
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment) { m_horizontal = alignment; }
    TextHAlignment getHorizontalAlignment() const { return m_horizontal; }
    void setVerticalAlignment(TextVAlignment alignment) { m_vertical = alignment; }
    TextVAlignment getVerticalAlignment() const { return m_vertical; }
    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }

    void enableShadow(const Color4B& color, const Size& offset, int blurRadius);
    bool isShadowEnabled() const { return m_shadowEnabled; }
    const Color4B& getShadowColor() const { return m_shadowColor; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    int getShadowBlurRadius() const { return m_shadowBlur; }
    void enableOutline(const Color4B& color, int size);
    bool isOutlineEnabled() const { return m_outlineSize > 0; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    int getOutlineSize() const { return m_outlineSize; }
    // Removes shadow and outline together.
    void disableEffects();

    void setBlendFunc(const gfx::BlendFunc& blend) { m_blend = blend; }
    const gfx::BlendFunc& getBlendFunc() const { return m_blend; }

    // The text's own size under the current width limit, whatever the dimensions.
    Size getTextSize() const;
    std::size_t getLineCount() const;

protected:
    TextLabel(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
              TextHAlignment horizontal, TextVAlignment vertical);

private:
    void updateContentSize();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize;
    Size m_dimensions;
    TextHAlignment m_horizontal;
    TextVAlignment m_vertical;
    Color4B m_textColor;
    bool m_shadowEnabled = false;
    Color4B m_shadowColor;
    Size m_shadowOffset;
    int m_shadowBlur = 0;
    Color4B m_outlineColor;
    int m_outlineSize = 0;
    gfx::BlendFunc m_blend = gfx::BlendFunc::kPremultipliedAlpha;
};

} // namespace engine
