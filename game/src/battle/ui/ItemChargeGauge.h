#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace jqv {

namespace gui {
class SolidColorRectangle;
}

// The dark mask over an item that shrinks from the bottom as the item's skill charges; it eases a
// tenth of the way to the charge each report.
class ItemChargeGauge : public gui::Window {
public:
    static constexpr float kEase = 0.1f;
    static constexpr std::uint8_t kMaskAlpha = 125;

    static ItemChargeGauge* create(const engine::Size& size);

    virtual bool init(const engine::Size& size);
    // The rate is clamped to 0 to 1; the mask shows while not ready.
    void setChargeRate(float rate, bool ready);
    float getTargetRate() const { return m_targetRate; }
    gui::SolidColorRectangle* getMask() const { return m_pMask.get(); }

protected:
    ItemChargeGauge() = default;
    ~ItemChargeGauge() override = default;

private:
    using gui::Window::init;

    engine::RefPtr<gui::SolidColorRectangle> m_pMask;
    float m_targetRate = 1.0f;
};

} // namespace jqv
