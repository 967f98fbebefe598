#pragma once

#include "gui/Component.h"

#include "engine/math/Size.h"

namespace jqv {

// A component spanning the window exactly with a fixed logical width (or height) in points: it is
// sized to its design size and scaled to the window, whatever the device. The head-up display's
// layers derive from it.
class HUDLayer : public gui::Component {
public:
    static constexpr float kDefaultDesignWidth = 720.0f;

    static HUDLayer* create();
    static HUDLayer* createWithHorizontal(float width);
    static HUDLayer* createWithVertical(float height);

    bool init() override;
    bool initWithHorizontal(float width);
    bool initWithVertical(float height);

    const engine::Size& getDesignSize() const { return m_designSize; }

protected:
    HUDLayer() = default;
    ~HUDLayer() override = default;

private:
    void span(const engine::Size& designSize, float scale);

    engine::Size m_designSize;
};

} // namespace jqv
