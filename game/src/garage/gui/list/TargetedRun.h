#pragma once

namespace engine {
class FiniteTimeAction;
}

namespace jqv::gui {
class Component;
}

namespace jqv::garage {

// An action that starts `pAction` on `pTarget` and lasts as long, so that a sequence run on one
// node can drive the animations of others. Null when either is null.
engine::FiniteTimeAction* runOnTarget(gui::Component* pTarget, engine::FiniteTimeAction* pAction);

} // namespace jqv::garage
