/*
 * Loads layouts through a window factory that is set up on the first call, folds window attributes
 * into one bit mask, and picks the rectangle a page fills.
 */
#include "shop/ShopLayout.h"

#include "gui/Component.h"
#include "gui/WindowFactory.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/MenuContentWindow.h"

namespace jqv::shop {

gui::Component* loadLayout(const char* path)
{
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

std::uint32_t attributeBits(std::initializer_list<gui::WindowAttribute> bits)
{
    std::uint32_t value = 0;
    for (const gui::WindowAttribute bit : bits) {
        // Bits are OR-ed, so a repeated attribute changes nothing and an empty list gives 0.
        value |= static_cast<std::uint32_t>(bit);
    }
    return value;
}

engine::Rect targetRect()
{
    if (DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance()) {
        return pHud->getTargetRect();
    }
    const engine::Size size = MenuContentWindow::getVisibleSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height);
}

} // namespace jqv::shop
