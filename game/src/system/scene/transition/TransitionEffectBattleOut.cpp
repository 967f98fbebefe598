#include "system/scene/transition/TransitionEffectBattleOut.h"

namespace jqv {

TransitionEffectBattleOut* TransitionEffectBattleOut::create()
{
    auto* effect = new TransitionEffectBattleOut();
    return engine::finishCreate(effect, effect->init(engine::Color3B::BLACK));
}

} // namespace jqv
