/*
 * Builds a layout script's root through the window factory and places it under an owner that first
 * copies its placement.
 */
#include "entrance/login/LayoutAdoption.h"

#include "gui/WindowFactory.h"

namespace jqv::login {

gui::Component* buildLayout(const std::string& path)
{
    // The factory is a shared instance, brought up by whichever caller finds none.
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

void adoptLayout(gui::Component& owner, gui::Component& layout)
{
    owner.setAnchor(layout.getAnchor());
    owner.setAnchorPoint(layout.getAnchorPoint());
    owner.setAnchorRect(layout.getAnchorRect());
    owner.setPosition(layout.getPosition());
    owner.addChildComponent(&layout);
}

} // namespace jqv::login
