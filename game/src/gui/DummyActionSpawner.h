#pragma once

#include "gui/IEventActionSpawner.h"

namespace jqv::gui {

// What the factory answers for a name nobody registered: every action it makes is null.
class DummyActionSpawner final : public IEventActionSpawner {};

} // namespace jqv::gui
