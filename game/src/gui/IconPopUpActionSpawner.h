#pragma once

#include "gui/IActionSpawner.h"

namespace jqv::gui {

// An icon popping: shown at the start scale and full opacity, it swells to the peak scale and settles on the
// end scale, each over half the duration. The arguments are the three scales.
class IconPopUpActionSpawner final : public IActionSpawner {
public:
    static constexpr const char* kActionName = "IconPopUp";

    engine::FiniteTimeAction* createAction(float duration, const Arguments* pArgs) const override;
};

} // namespace jqv::gui
