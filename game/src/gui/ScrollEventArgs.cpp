/*
 * Stores the three scroll values as given and, having no init step that can fail, reports creation
 * as successful.
 */
#include "gui/ScrollEventArgs.h"

namespace jqv::gui {

ScrollEventArgs::ScrollEventArgs(int marker, float position, float delta)
    : EventArgs(kEvent_Change, nullptr), marker(marker), position(position), delta(delta)
{
}

ScrollEventArgs* ScrollEventArgs::create(int marker, float position, float delta)
{
    return engine::finishCreate(new ScrollEventArgs(marker, position, delta), true);
}

} // namespace jqv::gui
