#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "gui/Window.h"

namespace jqv {

// The base of every menu content screen: a window of one design size, placed with its top edge at
// the top of the content rectangle the front HUD reserves and scaled to fit inside it.
class MenuContentWindow : public gui::Window {
public:
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1104.0f;

    // The design size every menu content window is laid out for.
    static engine::Size getVisibleSize();

    using gui::Window::init;
    // Subclasses call it first, with the front HUD's target rectangle; false when the window cannot
    // be set up.
    virtual bool init(const engine::Rect& rect);

    const engine::Rect& getLayoutRect() const { return m_rect; }

protected:
    MenuContentWindow() = default;
    ~MenuContentWindow() override = default;

private:
    engine::Rect m_rect;
};

} // namespace jqv
