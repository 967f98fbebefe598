#pragma once

#include "gui/GUITextAlignment.h"
#include "gui/Label.h"

#include "engine/base/RefPtr.h"
#include "engine/gfx/BlendFunc.h"
#include "engine/math/Color3B.h"
#include "engine/math/Size.h"
#include "engine/text/FontDefinition.h"

#include <string>

namespace engine {
class TextLabel;
}

namespace jqv::gui {

// The text component of the layouts: its shown text drawn by the engine's system-font label, its
// only child, at its lower-left corner. Its content size is always that of the rendered text: the
// engine label measures at every change, and a size set from outside is not kept. Anchor (0.5, 0.5).
//
// The trailing flags of the look setters are the layouts' "update at once" and change nothing:
// the engine label redraws its text by itself.
class LabelTTF : public Label {
public:
    // Centred horizontally, aligned to the top.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const engine::Size& dimensions, GUITextHorizontalAlignment horizontal);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const engine::Size& dimensions, GUITextHorizontalAlignment horizontal,
                            GUITextVerticalAlignment vertical);
    static LabelTTF* createWithFontDefinition(const std::string& text,
                                              const engine::FontDefinition& definition);
    // Empty, in the default font at 12 points.
    static LabelTTF* create();

    int getGUIType() const override;
    bool init() override;
    // Aligned left and to the top.
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize,
                      const engine::Size& dimensions, GUITextHorizontalAlignment horizontal);
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize,
                      const engine::Size& dimensions, GUITextHorizontalAlignment horizontal,
                      GUITextVerticalAlignment vertical);
    bool initWithTextAndDefinition(const std::string& text, const engine::FontDefinition& definition);

    // Hands the shown text to the engine label even when the text did not change; the engine label
    // renders it again only when it differs from the one it holds.
    void setText(const std::string& text) override;
    // Nothing for the current limit; otherwise the text is cut to it, and the cut text becomes the
    // full text.
    void setTextLimit(unsigned int limit, bool addDots);

    virtual void setBlendFunc(const engine::gfx::BlendFunc& blend);
    virtual const engine::gfx::BlendFunc& getBlendFunc() const;
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    void setContentSize(const engine::Size& contentSize) override;

    GUITextHorizontalAlignment getHorizontalAlignment() const;
    GUITextVerticalAlignment getVerticalAlignment() const;
    const engine::Size& getDimensions() const;
    float getFontSize() const;
    const std::string& getFontName() const;
    // An alignment outside the three known ones changes nothing.
    void setHorizontalAlignment(GUITextHorizontalAlignment alignment, bool update = true);
    void setVerticalAlignment(GUITextVerticalAlignment alignment, bool update = true);
    // Each side a whole number of points; a negative side counts as 0 (the text's own extent).
    void setDimensions(const engine::Size& dimensions, bool update = true);
    void setFontSize(float fontSize);
    void setFontName(const std::string& fontName);

    // A black shadow at the opacity (0 to 1), the blur a whole number of pixels.
    void enableShadow(const engine::Size& offset, float opacity, float blur, bool update = true);
    // With the last shadow settings.
    void enableShadow(bool update = true);
    // An outline of the colour, its size a whole number of pixels.
    void enableStroke(const engine::Color3B& color, float size, bool update = true);
    void enableStroke(std::uint8_t r, std::uint8_t g, std::uint8_t b, float size, bool update = true);
    // With the last outline settings.
    void enableStroke(bool update = true);
    // Both switch off shadow and outline together, as the engine label keeps them.
    void disableShadow(bool update = true);
    void disableStroke(bool update = true);
    void setFontFillColor(const engine::Color3B& color, bool update = true);
    void setFontFillColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, bool update = true);

    engine::TextLabel* getTextLabel() const { return m_pLabel.get(); }
    const engine::Size& getShadowOffset() const { return m_shadowOffset; }
    float getShadowOpacity() const { return m_shadowOpacity; }
    float getShadowBlur() const { return m_shadowBlur; }
    const engine::Color3B& getStrokeColor() const { return m_strokeColor; }
    float getStrokeSize() const { return m_strokeSize; }

protected:
    LabelTTF();
    ~LabelTTF() override;

    void updateLabel() override {}

private:
    // Takes the rendered text's size as the component's own.
    void takeTextSize();

    engine::RefPtr<engine::TextLabel> m_pLabel;
    engine::Size m_shadowOffset;
    float m_shadowOpacity = 0.0f;
    float m_shadowBlur = 0.0f;
    engine::Color3B m_strokeColor{0, 0, 0};
    float m_strokeSize = 0.0f;
};

} // namespace jqv::gui
