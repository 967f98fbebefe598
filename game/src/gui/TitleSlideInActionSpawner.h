#pragma once

#include "gui/IActionSpawner.h"

namespace jqv::gui {

// A title sliding in from the left: displaced by the distance at once, it waits, then fades in over the fade
// time while sliding back over the duration. The arguments are the wait, the distance (one design width) and
// the fade time (half the duration).
class TitleSlideInActionSpawner final : public IActionSpawner {
public:
    static constexpr const char* kActionName = "TitleSlideIn";

    engine::FiniteTimeAction* createAction(float duration, const Arguments* pArgs) const override;
};

} // namespace jqv::gui
