/*
 * Keeps a text and its font definition in a scene node and renders them into a texture only when
 * the node is drawn. Changes that can alter the text's extent go through textChanged, which
 * measures at once and marks the texture stale; changes of look only mark it. draw then has
 * updateTexture rebuild a stale texture and submits one tinted quad. Measuring uses the font
 * backend current at that moment, so setting another backend does not by itself resize a label.
 */
#include "engine/text/TextLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/FontBackend.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

FontDefinition definitionOf(const std::string& fontName, float fontSize, const Size& dimensions,
                            TextHAlignment horizontal, TextVAlignment vertical)
{
    FontDefinition definition;
    definition.fontName = fontName;
    definition.fontSize = fontSize;
    definition.dimensions = dimensions;
    definition.horizontal = horizontal;
    definition.vertical = vertical;
    return definition;
}

// Scales a colour byte by an opacity byte, rounding down: 200 by 128 is 25600 / 255 = 100, and 255
// leaves the value as it is. The product is an int, so it does not overflow.
std::uint8_t scaled(std::uint8_t value, std::uint8_t by)
{
    return static_cast<std::uint8_t>(value * by / 255);
}

} // namespace

TextLabel::TextLabel(const std::string& text, const FontDefinition& definition)
    : m_text(text), m_definition(definition)
{
    if (m_definition.fontName.empty()) {
        m_definition.fontName = kDefaultFontName;
    }
    m_definition.fontSize = std::max(0.0f, m_definition.fontSize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The size is known from creation on; the texture, dirty from the start, waits for the first
    // draw.
    updateContentSize();
}

TextLabel* TextLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                             const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical)
{
    return finishCreate(
        new TextLabel(text, definitionOf(fontName, fontSize, dimensions, horizontal, vertical)), true);
}

TextLabel* TextLabel::createWithFontDefinition(const std::string& text, const FontDefinition& definition)
{
    return finishCreate(new TextLabel(text, definition), true);
}

void TextLabel::textChanged()
{
    m_textureDirty = true;
    updateContentSize();
}

void TextLabel::setString(const std::string& text)
{
    // The same text keeps its size and its rendered picture: labels are often set again each step.
    if (text == m_text) {
        return;
    }
    m_text = text;
    textChanged();
}

void TextLabel::setFontName(const std::string& fontName)
{
    m_definition.fontName = fontName;
    textChanged();
}

void TextLabel::setFontSize(float fontSize)
{
    m_definition.fontSize = std::max(0.0f, fontSize);
    textChanged();
}

void TextLabel::setDimensions(const Size& dimensions)
{
    m_definition.dimensions = dimensions;
    textChanged();
}

void TextLabel::setHorizontalAlignment(TextHAlignment alignment)
{
    m_definition.horizontal = alignment;
    // Alignment moves lines inside the box without changing its extent, so nothing is measured.
    m_textureDirty = true;
}

void TextLabel::setVerticalAlignment(TextVAlignment alignment)
{
    m_definition.vertical = alignment;
    m_textureDirty = true;
}

void TextLabel::setTextColor(const Color4B& color)
{
    m_definition.fillColor = color;
    m_textureDirty = true;
}

void TextLabel::setFontDefinition(const FontDefinition& definition)
{
    // As in the constructor, an empty name becomes the default and a negative size 0, so the
    // stored definition can differ from the one passed in.
    const std::string fontName = definition.fontName.empty() ? kDefaultFontName : definition.fontName;
    m_definition = definition;
    m_definition.fontName = fontName;
    m_definition.fontSize = std::max(0.0f, definition.fontSize);
    textChanged();
}

void TextLabel::enableShadow(const Color4B& color, const Size& offset, int blurRadius)
{
    m_definition.shadowEnabled = true;
    m_definition.shadowColor = color;
    m_definition.shadowOffset = offset;
    m_definition.shadowBlur = blurRadius;
    // Shadow and outline are drawn within the same box and cut off at its edge, so the content
    // size stays.
    m_textureDirty = true;
}

void TextLabel::enableOutline(const Color4B& color, int size)
{
    m_definition.outlineColor = color;
    m_definition.outlineSize = size > 0 ? size : 0;
    m_textureDirty = true;
}

void TextLabel::disableEffects()
{
    // Colours, offset and blur stay in the definition; only the switches are cleared.
    m_definition.shadowEnabled = false;
    m_definition.outlineSize = 0;
    m_textureDirty = true;
}

Size TextLabel::getTextSize() const
{
    // Only the width limits the text; a set height plays no part.
    return TextLayout::measure(m_text, FontBackend::current(), m_definition.fontSize,
                               m_definition.dimensions.width);
}

std::size_t TextLabel::getLineCount() const
{
    return TextLayout::layoutLines(m_text, FontBackend::current(), m_definition.fontSize,
                                   m_definition.dimensions.width)
        .size();
}

void TextLabel::updateContentSize()
{
    const Size& dimensions = m_definition.dimensions;
    // With both sides fixed the text need not be measured.
    if (dimensions.width > 0.0f && dimensions.height > 0.0f) {
        setContentSize(dimensions);
        return;
    }
    const Size text = getTextSize();
    // A text of 80 x 24 with dimensions (100, 0) gives 100 x 24; with (0, 50) it gives 80 x 24, as
    // a height alone is not used.
    setContentSize(dimensions.width > 0.0f ? Size(dimensions.width, text.height) : text);
}

void TextLabel::updateTexture()
{
    // Cleared before rendering, so a failed render is not repeated at every draw; the label then
    // draws nothing until its next change.
    m_textureDirty = false;
    if (m_text.empty()) {
        m_pTexture.reset();
        return;
    }
    FontDefinition definition = m_definition;
    // The picture is made for the area that the quad covers. A label without a width gets its
    // measured width as the wrapping limit here; that was rounded up, so its lines still fit.
    definition.dimensions = getContentSize();
    if (!m_pTexture) {
        m_pTexture = Texture::create();
    }
    if (!m_pTexture->initWithString(m_text, definition)) {
        m_pTexture.reset();
    }
}

void TextLabel::draw(Renderer& renderer, const Mat4& transform, std::uint32_t)
{
    if (m_textureDirty) {
        updateTexture();
    }
    if (!m_pTexture) {
        return;
    }
    const Size& size = getContentSize();
    const std::uint8_t alpha = getDisplayedOpacity();
    const Color3B& color = getDisplayedColor();
    // x, y, u and v of each corner. The node's y runs up while the picture's rows run down, so the
    // bottom corners take v = 1.
    const float corners[4][4] = {
        {0, 0, 0, 1}, {size.width, 0, 1, 1}, {0, size.height, 0, 0}, {size.width, size.height, 1, 0}};
    std::array<gfx::Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec3 world = transform.transformPoint(Vec3(corners[i][0], corners[i][1], 0.0f));
        // The tint is multiplied by the opacity to suit premultiplied blending, the default of
        // m_blend.
        quad[i] = gfx::Vertex{world.x,
                              world.y,
                              world.z,
                              scaled(color.r, alpha),
                              scaled(color.g, alpha),
                              scaled(color.b, alpha),
                              alpha,
                              corners[i][2],
                              corners[i][3]};
    }
    renderer.addQuad(getGlobalZOrder(), gfx::Program::TextureColor, m_pTexture->getName(), m_blend, quad);
}

} // namespace engine
