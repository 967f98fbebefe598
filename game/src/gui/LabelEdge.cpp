/*
 * Draws outlined text by tinting one rendered texture several times. A new text, and a new font or
 * colour on a label that has text, go through updateLabel, which marks the label dirty and
 * measures the text, so the content size is right before anything is drawn. Rendering waits for
 * visit, where updateContent makes the texture, drops the old sprites and adds new ones. Measuring
 * and rendering build their font definitions separately and must agree on font name, size and
 * content scale, or the size would jump at the next draw.
 */
#include "gui/LabelEdge.h"

#include "gui/GUIType.h"

#include "engine/loop/Director.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/Texture.h"
#include "engine/text/FontBackend.h"
#include "engine/text/FontDefinition.h"
#include "engine/text/TextRenderer.h"

#include <array>
#include <cmath>

namespace jqv::gui {

namespace {

constexpr float kDefaultFontSize = 12.0f;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
// The four diagonal shifts of the edge sprites, in points; updateContent adds one sprite for each
// entry.
const std::array<engine::Vec2, 4> kEdgeOffsets{engine::Vec2(1.0f, 1.0f), engine::Vec2(-1.0f, 1.0f),
                                               engine::Vec2(1.0f, -1.0f), engine::Vec2(-1.0f, -1.0f)};

float contentScale()
{
    return engine::Director::getInstance().getContentScaleFactor();
}

} // namespace

LabelEdge::~LabelEdge() = default;

LabelEdge* LabelEdge::create()
{
    auto* pLabel = new LabelEdge();
    return engine::finishCreate(pLabel, pLabel->init());
}

LabelEdge* LabelEdge::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, kWhite, kBlack);
}

LabelEdge* LabelEdge::create(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Color3B& fillColor, const engine::Color3B& edgeColor)
{
    auto* pLabel = new LabelEdge();
    return engine::finishCreate(pLabel, pLabel->initWithText(text, fontName, fontSize, fillColor, edgeColor));
}

int LabelEdge::getGUIType() const
{
    return kGUI_LabelEdge;
}

bool LabelEdge::init()
{
    return initWithText("", "", kDefaultFontSize);
}

bool LabelEdge::initWithText(const std::string& text, const std::string& fontName, float fontSize)
{
    return initWithText(text, fontName, fontSize, kWhite, kBlack);
}

bool LabelEdge::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Color3B& fillColor, const engine::Color3B& edgeColor)
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_fillColor = fillColor;
    m_edgeColor = edgeColor;
    // The font fields have to be set by now, because a new text reaches updateLabel, which
    // measures with them.
    setText(text);
    // The same text again still has to be drawn in the new font.
    updateLabel();
    return true;
}

void LabelEdge::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                      std::uint32_t parentFlags)
{
    // The rebuild comes before the base class visits the children, so the new sprites are drawn in
    // this same frame.
    if (m_dirty) {
        updateContent();
    }
    Component::visit(renderer, parentTransform, parentFlags);
}

void LabelEdge::setBlendFunc(const engine::gfx::BlendFunc& blend)
{
    m_blend = blend;
    // Remembered because updateContent replaces the sprites: addSprite gives the stored blend to
    // the new ones, while the loop below reaches just those that exist now.
    m_customBlend = true;
    if (m_pFillSprite) {
        m_pFillSprite->setBlendFunc(blend);
    }
    for (const auto& pSprite : m_edgeSprites) {
        pSprite->setBlendFunc(blend);
    }
}

void LabelEdge::setFontSize(float fontSize)
{
    if (fontSize != m_fontSize) {
        m_fontSize = fontSize;
        lookChanged();
    }
}

void LabelEdge::setFontName(const std::string& fontName)
{
    if (fontName != m_fontName) {
        m_fontName = fontName;
        lookChanged();
    }
}

void LabelEdge::setFontFillColor(const engine::Color3B& color)
{
    if (color != m_fillColor) {
        m_fillColor = color;
        lookChanged();
    }
}

void LabelEdge::setFontFillColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    setFontFillColor(engine::Color3B(r, g, b));
}

void LabelEdge::enableEdge(const engine::Color3B& color)
{
    // After disableEdge the same colour still gets past this test, since the outline has to be
    // built again.
    if (m_edgeEnabled && color == m_edgeColor) {
        return;
    }
    m_edgeEnabled = true;
    m_edgeColor = color;
    lookChanged();
}

void LabelEdge::enableEdge(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    enableEdge(engine::Color3B(r, g, b));
}

void LabelEdge::disableEdge()
{
    if (!m_edgeEnabled) {
        return;
    }
    m_edgeEnabled = false;
    // Hiding needs no new rendering. The hidden sprites stay in the list until the next
    // updateContent, which removes them and adds no others while the edge is off.
    for (const auto& pSprite : m_edgeSprites) {
        pSprite->setVisible(false);
    }
}

void LabelEdge::updateLabel()
{
    m_dirty = true;
    Component::setContentSize(measureText());
}

void LabelEdge::lookChanged()
{
    // With an empty text the new look is just stored; the next text set reaches updateLabel and is
    // drawn with it.
    if (!getText().empty()) {
        updateLabel();
    }
}

// Returns a texture even when there is no text or the render is empty, because updateContent
// builds its sprites on it in either case.
engine::Texture* LabelEdge::renderText() const
{
    engine::Texture* pTexture = engine::Texture::create();
    if (getShownText().empty()) {
        return pTexture;
    }
    engine::FontDefinition definition;
    definition.fontName = m_fontName;
    // The font is rendered in pixels: 12 points at a content scale of 2 become 24. The same scale
    // is handed to the texture below, so that its size reads in points again.
    definition.fontSize = m_fontSize * contentScale();
    definition.horizontal = engine::TextHAlignment::Center;
    definition.vertical = engine::TextVAlignment::Top;
    const engine::RenderedText rendered =
        engine::TextRenderer::render(getShownText(), definition, engine::FontBackend::current());
    if (rendered.width > 0 && rendered.height > 0) {
        pTexture->initWithData(
            rendered.rgba.data(), rendered.rgba.size(), engine::PixelFormat::RGBA8888, rendered.width,
            rendered.height,
            engine::Size(static_cast<float>(rendered.width), static_cast<float>(rendered.height)), true,
            contentScale());
        pTexture->setVolatile(true);
    }
    return pTexture;
}

engine::Size LabelEdge::measureText() const
{
    if (getShownText().empty()) {
        return engine::Size();
    }
    engine::FontDefinition definition;
    definition.fontName = m_fontName;
    definition.fontSize = m_fontSize * contentScale();
    const engine::Size box =
        engine::TextRenderer::boxSize(getShownText(), definition, engine::FontBackend::current());
    // As the texture reports the pixels it is given.
    const float scale = contentScale();
    // Rounds up to whole pixels, then cuts to whole points: a box 100.5 wide at a scale of 2 gives
    // 101 pixels, then 50.5, then 50 points.
    return engine::Size(std::trunc(std::ceil(box.width) / scale), std::trunc(std::ceil(box.height) / scale));
}

void LabelEdge::updateContent()
{
    const engine::RefPtr<engine::Texture> pTexture(renderText());
    removeSprites();
    if (m_edgeEnabled) {
        for (const engine::Vec2& offset : kEdgeOffsets) {
            m_edgeSprites.emplace_back(addSprite(pTexture.get(), m_edgeColor, offset));
        }
    }
    // Added after the edge sprites at the same z order, so the fill covers their middle and leaves
    // just the shifted rims showing.
    m_pFillSprite = addSprite(pTexture.get(), m_fillColor, engine::Vec2());
    // The size of the real render takes the place of the measured one.
    Component::setContentSize(m_pFillSprite->getContentSize());
    m_dirty = false;
}

void LabelEdge::removeSprites()
{
    if (m_pFillSprite) {
        removeChild(m_pFillSprite.get(), true);
        m_pFillSprite = nullptr;
    }
    // The list holds its references during the loop and is cleared afterwards, so no sprite goes
    // away while it is being removed.
    for (const auto& pSprite : m_edgeSprites) {
        removeChild(pSprite.get(), true);
    }
    m_edgeSprites.clear();
}

engine::Sprite* LabelEdge::addSprite(engine::Texture* pTexture, const engine::Color3B& color,
                                     const engine::Vec2& position)
{
    engine::Sprite* pSprite = engine::Sprite::createWithTexture(pTexture);
    // With the anchor in the lower-left corner the position is the bare offset, and the five
    // sprites line up exactly apart from it.
    pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    if (m_customBlend) {
        pSprite->setBlendFunc(m_blend);
    }
    addChild(pSprite, 0);
    pSprite->setCascadeColorEnabled(true);
    pSprite->setCascadeOpacityEnabled(true);
    // The font definition sets no colour; the tint is applied here, which lets edge and fill share
    // one texture.
    pSprite->setColor(color);
    pSprite->setPosition(position);
    return pSprite;
}

} // namespace jqv::gui
