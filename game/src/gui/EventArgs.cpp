/*
 * Creates the autoreleased argument object that carries an event bit and data pointer.
 */
#include "gui/EventArgs.h"

namespace jqv::gui {

EventArgs* EventArgs::create(std::int32_t eventType, engine::Ref* pData)
{
    return engine::finishCreate(new EventArgs(eventType, pData), true);
}

} // namespace jqv::gui
