/*
 * Makes a TransitionEffectFade whose layer is black and leaves the fading itself to the base
 * class.
 */
#include "system/scene/transition/TransitionEffectBattleOut.h"

namespace jqv {

TransitionEffectBattleOut* TransitionEffectBattleOut::create()
{
    auto* pEffect = new TransitionEffectBattleOut();
    return engine::finishCreate(pEffect, pEffect->init(engine::Color3B::BLACK));
}

} // namespace jqv
