#pragma once

#include "character/widget/WidgetBase.h"
#include "gui/LabelEdge.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Color3B.h"

#include <string>

namespace jqv {

// A widget that is one edged label, centred in it: the text widgets over a character's model. The
// widget takes the label's size after every change and realigns.
class LabelWidget : public WidgetBase {
public:
    // The label's fill colour, and its edge enabled in the edge colour.
    void setLabelColor(const engine::Color3B& fill, const engine::Color3B& edge);
    gui::LabelEdge* getLabel() const { return m_pLabel.get(); }
    const std::string& getText() const;

protected:
    LabelWidget() = default;
    ~LabelWidget() override = default;

    // False when the label cannot be made.
    bool initLabel(const std::string& text, float fontSize);
    void showText(const std::string& text);

private:
    void fitToLabel();

    engine::RefPtr<gui::LabelEdge> m_pLabel;
};

} // namespace jqv
