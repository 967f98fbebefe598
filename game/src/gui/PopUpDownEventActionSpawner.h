#pragma once

#include "gui/IEventActionSpawner.h"

namespace jqv::gui {

// The standard opening and closing of dialogs: the begin action grows the dialog from a small scale
// with a slight overshoot while it fades in (arguments: the start and end scales); the end action
// shrinks it while it fades out and hides it (argument: the end scale). The other moments make nothing.
class PopUpDownEventActionSpawner final : public IEventActionSpawner {
public:
    static constexpr const char* kActionName = "PopUpDown";

    engine::FiniteTimeAction* createBeginAction(float duration, const Arguments* pArgs) const override;
    engine::FiniteTimeAction* createEndAction(float duration, const Arguments* pArgs) const override;
};

} // namespace jqv::gui
