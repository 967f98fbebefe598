#pragma once

#include "gui/IActionSpawner.h"

namespace jqv::gui {

// A spawner of the animations that belong to a moment of an interaction or of a window's life:
// appearing (begin) and disappearing (end). Null here for every moment.
class IEventActionSpawner : public IActionSpawner {
public:
    virtual engine::FiniteTimeAction* createTouchDownAction(float duration, const Arguments* pArgs) const;
    virtual engine::FiniteTimeAction* createTouchUpAction(float duration, const Arguments* pArgs) const;
    virtual engine::FiniteTimeAction* createTouchCancelAction(float duration, const Arguments* pArgs) const;
    virtual engine::FiniteTimeAction* createTouchHoldAction(float duration, const Arguments* pArgs) const;
    virtual engine::FiniteTimeAction* createBeginAction(float duration, const Arguments* pArgs) const;
    virtual engine::FiniteTimeAction* createEndAction(float duration, const Arguments* pArgs) const;
};

} // namespace jqv::gui
