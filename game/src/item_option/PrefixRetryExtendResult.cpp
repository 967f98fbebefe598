/*
 * Opens the fusion extend result window through the window manager, packing the rectangle, both
 * items, the close callback and the option flag into one shared parameter object.
 */
#include "item_option/PrefixRetryExtendResult.h"

#include "gui/WindowManager.h"
#include "item_fusion/extend/FusionExtendResult.h"

namespace jqv {

void PrefixRetryExtendResult::open(const engine::Rect& rect, const ItemOne& before, const ItemOne& after,
                                   const std::function<void()>& closed, bool showsOption)
{
    gui::WindowManager::createWindow<FusionExtendResult>(
        nullptr, std::make_shared<FusionExtendResult::CreateParam>(rect, before, after, closed, showsOption));
}

} // namespace jqv
