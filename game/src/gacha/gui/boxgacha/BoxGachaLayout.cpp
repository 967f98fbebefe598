/*
 * Turns a layout file into the frame of an owning component and tints components by whether prizes
 * remain; on a failed load the owner is left untouched.
 */
#include "gacha/gui/boxgacha/BoxGachaLayout.h"

#include "base/logging/Log.h"
#include "gui/Component.h"
#include "gui/WindowFactory.h"

namespace jqv::gacha::boxgacha {

gui::Component* buildLayout(gui::Component& owner, const std::string& path, const char* pName)
{
    // The factory is created by the first caller that needs it, so the call below has an instance
    // to work on.
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(path);
    if (pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [%s] file. %s", pName, path.c_str());
        return nullptr;
    }
    owner.setContentSize(pLayout->getContentSize());
    owner.setAnchorPoint(pLayout->getAnchorPoint());
    owner.setAnchor(pLayout->getAnchor());
    owner.addChildComponent(pLayout);
    return pLayout;
}

void shade(gui::Component& component, bool remaining)
{
    // The same value goes to all three channels, 255 or 120, which gives a neutral grey.
    const unsigned char value = remaining ? kWhite : kGrey;
    component.setColor(value, value, value);
}

} // namespace jqv::gacha::boxgacha
