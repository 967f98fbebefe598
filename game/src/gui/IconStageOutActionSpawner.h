#pragma once

#include "gui/IActionSpawner.h"

namespace jqv::gui {

// An icon sliding out: shown, it waits, then slides by the distance over the slide time while fading out over
// the duration. The arguments are the wait, the slide time and the distance.
class IconStageOutActionSpawner final : public IActionSpawner {
public:
    static constexpr const char* kActionName = "IconStageOut";

    engine::FiniteTimeAction* createAction(float duration, const Arguments* pArgs) const override;
};

} // namespace jqv::gui
