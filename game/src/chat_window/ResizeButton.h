#pragma once

#include "gui/Button.h"

#include <functional>

namespace jqv::chat {

// The button that resizes the field chat window; it also reports every move of a touch it holds, so
// the window can follow a drag that left the button.
class ResizeButton : public gui::Button {
public:
    using TouchMovedCallback = std::function<void(engine::Touch*, engine::Event*)>;

    // Autoreleased; null when the button cannot be made.
    static ResizeButton* create(gui::Component* pNormal, gui::Component* pHighlighted);

    bool touchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;

    void setTouchMovedCallback(TouchMovedCallback callback) { m_onTouchMoved = std::move(callback); }

protected:
    ResizeButton() = default;
    ~ResizeButton() override = default;

private:
    TouchMovedCallback m_onTouchMoved;
};

} // namespace jqv::chat
