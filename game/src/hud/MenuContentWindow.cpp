/*
 * Sets up a menu screen at a fixed 720 x 1104 design size and scales it as a whole to the given
 * rectangle, so content can be laid out in design units.
 */
#include "hud/MenuContentWindow.h"

#include "gui/Anchor.h"
#include "gui/Gui.h"
#include "gui/Rect.h"
#include "gui/WindowAttribute.h"

namespace jqv {

engine::Size MenuContentWindow::getVisibleSize()
{
    return {kDesignWidth, kDesignHeight};
}

bool MenuContentWindow::init(const engine::Rect& rect)
{
    if (!gui::Window::init()) {
        return false;
    }
    addAttribute(gui::kWindowAttribute_Opaque | gui::kWindowAttribute_MenuContent);
    // The pivot is the middle of the top edge, so scaling leaves that edge at the rectangle's
    // maximum y.
    setAnchorPoint({0.5f, 1.0f});
    setAnchor(static_cast<int>(gui::Anchor::kBottom) | static_cast<int>(gui::Anchor::kHorizontalCenter));
    setAnchorRect(gui::Rect(0.0f, rect.getMaxY(), 0.0f, 0.0f));
    setContentSize(getVisibleSize());
    setScale(gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, getVisibleSize(), rect.size));
    m_rect = rect;
    return true;
}

} // namespace jqv
