#pragma once

#include "gui/IActionSpawner.h"

namespace jqv::gui {

// An icon sliding in: shown displaced by the distance's negative, it waits, then slides back over the slide
// time while fading in over the duration. The arguments are the wait, the slide time and the distance.
class IconStageInActionSpawner final : public IActionSpawner {
public:
    static constexpr const char* kActionName = "IconStageIn";

    engine::FiniteTimeAction* createAction(float duration, const Arguments* pArgs) const override;
};

} // namespace jqv::gui
