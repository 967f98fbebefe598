#pragma once

#include "garage/ForwardingEventHandler.h"
#include "garage/accomplished/EventHandler.h"

namespace jqv::accomplished_item_garage {

// Forwards each accomplished-item garage event to its function object, when one is set.
class EventHandlerImpl final : public garage::ForwardingEventHandler<EventHandler, AccomplishedItem> {};

} // namespace jqv::accomplished_item_garage
