#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Color3B.h"

#include <array>
#include <string>

namespace jqv {

namespace gui {
class LabelTTF;
}

// Outlined text of the battle screen: the text drawn four times in the outer colour, one point off
// diagonally each way, under the text in the inner colour.
class BoutTextLabel : public gui::Window {
public:
    static constexpr int kInnerTag = 10;
    static constexpr int kOuterTag = 11;
    static constexpr float kDefaultFontSize = 20.0f;

    // A dark brown outline around white text.
    static BoutTextLabel* create(const std::string& text);
    static BoutTextLabel* create(const std::string& text, const engine::Color3B& outer,
                                 const engine::Color3B& inner);

    void setText(const std::string& text);
    void setFont(const std::string& font);
    void setFontSize(float size);
    // Anchors the five texts on the label's origin, which stays at the label's position.
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void setOuterColor(const engine::Color3B& color);
    void setInnerColor(const engine::Color3B& color);
    // The inner text's; empty without it. The label's content size is the inner text's too.
    std::string getText() const;
    gui::LabelTTF* getInnerLabel() const { return m_labels[0].get(); }

protected:
    BoutTextLabel() = default;
    ~BoutTextLabel() override = default;

private:
    using gui::Window::init;
    bool init(const std::string& text, const engine::Color3B& outer, const engine::Color3B& inner);
    void fitToInnerLabel();

    // The inner label first, then the four outline copies.
    std::array<engine::RefPtr<gui::LabelTTF>, 5> m_labels;
};

} // namespace jqv
