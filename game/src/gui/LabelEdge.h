#pragma once

#include "gui/Label.h"

#include "engine/base/RefPtr.h"
#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color3B.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace jqv::gui {

// A text with a one-point outline: rendered once into a texture that five sprites share, four in
// the edge colour shifted one point diagonally each way and the fill colour's on top. Changes
// rebuild the sprites at the next draw, once however many came in the frame; the content size (the
// rendered text's) follows every change at once. Anchor (0.5, 0.5).
class LabelEdge : public Label {
public:
    static LabelEdge* create();
    // White on a black edge.
    static LabelEdge* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelEdge* create(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Color3B& fillColor, const engine::Color3B& edgeColor);

    int getGUIType() const override;
    bool init() override;
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize,
                      const engine::Color3B& fillColor, const engine::Color3B& edgeColor);
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;

    virtual void setBlendFunc(const engine::gfx::BlendFunc& blend);
    virtual const engine::gfx::BlendFunc& getBlendFunc() const { return m_blend; }

    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return m_fontName; }
    void setFontFillColor(const engine::Color3B& color);
    void setFontFillColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    const engine::Color3B& getFontFillColor() const { return m_fillColor; }
    void enableEdge(const engine::Color3B& color);
    void enableEdge(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // Hides the outline at once.
    void disableEdge();
    bool isEdgeEnabled() const { return m_edgeEnabled; }
    const engine::Color3B& getEdgeColor() const { return m_edgeColor; }

    // Null before the first draw.
    engine::Sprite* getFillSprite() const { return m_pFillSprite.get(); }
    const std::vector<engine::RefPtr<engine::Sprite>>& getEdgeSprites() const { return m_edgeSprites; }

protected:
    LabelEdge() = default;
    ~LabelEdge() override;

    void updateLabel() override;

private:
    // The text rendered at the font size in pixels, its size in points.
    engine::Texture* renderText() const;
    engine::Size measureText() const;
    void updateContent();
    void removeSprites();
    engine::Sprite* addSprite(engine::Texture* pTexture, const engine::Color3B& color,
                              const engine::Vec2& position);
    // A change of the look rebuilds a label that has something to show.
    void lookChanged();

    float m_fontSize = 0.0f;
    std::string m_fontName;
    engine::Color3B m_fillColor{255, 255, 255};
    engine::Color3B m_edgeColor{0, 0, 0};
    bool m_dirty = false;
    bool m_edgeEnabled = true;
    bool m_customBlend = false;
    engine::RefPtr<engine::Sprite> m_pFillSprite;
    std::vector<engine::RefPtr<engine::Sprite>> m_edgeSprites;
    engine::gfx::BlendFunc m_blend = engine::gfx::BlendFunc::kPremultipliedAlpha;
};

} // namespace jqv::gui
