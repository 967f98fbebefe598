#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>

namespace engine {
class ColorLayer;
}

namespace jqv::gui {

// Fills its content size with one colour at one opacity. The colour and opacity are the
// component's own, passed down to a white colour layer that follows the component's size.
class SolidColorRectangle : public Component {
public:
    static SolidColorRectangle* create(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                       std::uint8_t alpha, const engine::Size& size);

    using Component::init;
    bool init(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha,
              const engine::Size& size);
    int getGUIType() const override;
    void setContentSize(const engine::Size& size) override;

protected:
    SolidColorRectangle();
    ~SolidColorRectangle() override;

private:
    engine::RefPtr<engine::ColorLayer> m_pColorLayer;
};

} // namespace jqv::gui
