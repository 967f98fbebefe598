#pragma once

#include "gui/IActionSpawner.h"

namespace jqv::gui {

// A mark falling onto the floor: lifted at once, then dropped back with a bounce while it turns to its
// resting angle. The duration is not used; the arguments are the drop height (up by its negative), the start
// angle and the end angle.
class FallOnFloorActionSpawner final : public IActionSpawner {
public:
    static constexpr const char* kActionName = "FallOnFloor";

    engine::FiniteTimeAction* createAction(float duration, const Arguments* pArgs) const override;
};

} // namespace jqv::gui
