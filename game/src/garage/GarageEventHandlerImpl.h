#pragma once

#include "garage/ForwardingEventHandler.h"
#include "garage/GarageEventHandler.h"

namespace jqv::garage {

// Forwards each garage event to its function object, when one is set.
class GarageEventHandlerImpl final : public ForwardingEventHandler<GarageEventHandler, GarageItemOne> {};

} // namespace jqv::garage
