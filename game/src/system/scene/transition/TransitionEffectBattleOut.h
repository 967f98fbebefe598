#pragma once

#include "system/scene/transition/TransitionEffectFade.h"

namespace jqv {

// The black fade back from a battle to a field that is still loaded.
class TransitionEffectBattleOut : public TransitionEffectFade {
public:
    static TransitionEffectBattleOut* create();

private:
    TransitionEffectBattleOut() = default;
};

} // namespace jqv
