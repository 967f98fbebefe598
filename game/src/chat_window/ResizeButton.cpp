#include "chat_window/ResizeButton.h"

namespace jqv::chat {

ResizeButton* ResizeButton::create(gui::Component* pNormal, gui::Component* pHighlighted)
{
    auto* pButton = new ResizeButton();
    return engine::finishCreate(pButton, pButton->initWithComponents(pNormal, pHighlighted));
}

bool ResizeButton::touchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (m_onTouchMoved) {
        // The callback may end the window that holds this button.
        const engine::RefPtr<ResizeButton> pKeep(this);
        m_onTouchMoved(pTouch, pEvent);
    }
    return gui::Button::touchMoved(pTouch, pEvent);
}

} // namespace jqv::chat
