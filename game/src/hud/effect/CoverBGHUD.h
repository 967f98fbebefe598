#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/ColorLayer.h"

namespace jqv {

namespace gui {
class Button;
} // namespace gui

// A translucent black cover over its parent whose button swallows the touches that reach it.
class CoverBGHUD : public gui::Window {
public:
    static constexpr std::uint8_t kCoverOpacity = 100;

    static CoverBGHUD* create();

    bool init() override;
    void onEnter() override;

    engine::ColorLayer* getColorLayer() const { return m_pColorLayer.get(); }
    gui::Button* getButton() const { return m_pButton.get(); }

private:
    CoverBGHUD() = default;

    engine::RefPtr<engine::ColorLayer> m_pColorLayer;
    engine::RefPtr<gui::Button> m_pButton;
};

} // namespace jqv
