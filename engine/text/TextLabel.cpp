#include "engine/text/TextLabel.h"

#include "engine/text/BuiltinFont.h"

#include <algorithm>

namespace engine {

TextLabel::TextLabel(const std::string& text, const std::string& fontName, float fontSize,
                     const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical)
    : m_text(text), m_fontName(fontName.empty() ? kDefaultFontName : fontName),
      m_fontSize(std::max(0.0f, fontSize)), m_dimensions(dimensions), m_horizontal(horizontal),
      m_vertical(vertical)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    updateContentSize();
}

TextLabel* TextLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical)
{
    return finishCreate(new TextLabel(text, fontName, fontSize, dimensions, horizontal, vertical), true);
}

void TextLabel::setString(const std::string& text)
{
    m_text = text;
    updateContentSize();
}

void TextLabel::setFontSize(float fontSize)
{
    m_fontSize = std::max(0.0f, fontSize);
    updateContentSize();
}

void TextLabel::setDimensions(const Size& dimensions)
{
    m_dimensions = dimensions;
    updateContentSize();
}

void TextLabel::enableShadow(const Color4B& color, const Size& offset, int blurRadius)
{
    m_shadowEnabled = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blurRadius;
}

void TextLabel::enableOutline(const Color4B& color, int size)
{
    m_outlineColor = color;
    m_outlineSize = size > 0 ? size : 0;
}

void TextLabel::disableEffects()
{
    m_shadowEnabled = false;
    m_outlineSize = 0;
}

Size TextLabel::getTextSize() const
{
    return BuiltinFont::measure(m_text, m_fontSize, m_dimensions.width);
}

std::size_t TextLabel::getLineCount() const
{
    return BuiltinFont::layoutLines(m_text, m_fontSize, m_dimensions.width).size();
}

void TextLabel::updateContentSize()
{
    if (m_dimensions.width > 0.0f && m_dimensions.height > 0.0f) {
        setContentSize(m_dimensions);
        return;
    }
    const Size text = getTextSize();
    setContentSize(m_dimensions.width > 0.0f ? Size(m_dimensions.width, text.height) : text);
}

} // namespace engine
