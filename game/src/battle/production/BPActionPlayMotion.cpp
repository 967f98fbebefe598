/*
 * Splits a motion change in two: create has the caster prepare the motion early, and update later
 * hands it to the player as pending.
 */
#include "battle/production/BPActionPlayMotion.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"

namespace jqv {

BPActionPlayMotion* BPActionPlayMotion::create(BoutCharacter* pCaster,
                                               const battleProduction::BPMotionSrc& motion,
                                               float secondsPerFrame)
{
    if (pCaster) {
        pCaster->prepareMotion(motion.motionTypeIndex);
    }
    return engine::finishCreate(new BPActionPlayMotion(motion, secondsPerFrame), true);
}

void BPActionPlayMotion::update(float)
{
    if (auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(getTarget())) {
        // The start frame becomes seconds here: frame 30 at 1/60 second per frame is 0.5.
        pPlayer->setPendingMotion(m_motion.motionTypeIndex,
                                  static_cast<float>(m_motion.startFrame) * m_secondsPerFrame, m_motion.loop);
    }
}

} // namespace jqv
