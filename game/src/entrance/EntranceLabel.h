#pragma once

#include "gui/LabelTTF.h"
#include "gui/SolidColorRectangle.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

// A grey translucent plate with a light text; fading or tinting the plate leaves the text as it is.
class EntranceLabel : public gui::SolidColorRectangle {
public:
    // A plate of the given size, the text centred in it.
    static EntranceLabel* create(const std::string& text, float fontSize, const engine::Size& size);
    // A plate fitted round the text with a margin.
    static EntranceLabel* create(const std::string& text, float fontSize);

    void setText(const std::string& text);
    void setFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    gui::LabelTTF* getLabel() const { return m_pLabel.get(); }

protected:
    EntranceLabel() = default;
    ~EntranceLabel() override = default;

private:
    bool initPlate(const engine::Size& size);
    void styleLabel();

    engine::RefPtr<gui::LabelTTF> m_pLabel;
};

} // namespace jqv
