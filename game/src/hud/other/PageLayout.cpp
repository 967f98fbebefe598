/*
 * Gives the page's windows one place where a failed load is logged; `OtherPageWindow` and
 * `RestoreCharacterWindow` give up their `init` on null.
 */
#include "hud/other/PageLayout.h"

#include "base/logging/Log.h"
#include "gui/WindowFactory.h"

namespace jqv::other {

engine::RefPtr<gui::Component> loadPageLayout(const char* pLayoutFile)
{
    engine::RefPtr<gui::Component> pLayout =
        gui::WindowFactory::getInstance()->createWindowFromFile(pLayoutFile);
    if (!pLayout) {
        log::push(log::OtherPage, log::Error, "Failed to load [other page window] file. %s", pLayoutFile);
    }
    return pLayout;
}

} // namespace jqv::other
