/*
 * Blends the player's position from where the phase found it to the zero offset, moving the ground
 * position along.
 */
#include "battle/production/BPActionMoveReturn.h"

#include "battle/BattleProductionPlayer.h"

namespace jqv {

BPActionMoveReturn* BPActionMoveReturn::create(const battleProduction::BPReturnPhaseSrc& phase,
                                               BoutCharacter*, float secondsPerFrame)
{
    return engine::finishCreate(
        new BPActionMoveReturn(phase, static_cast<float>(phase.frame) * secondsPerFrame), true);
}

void BPActionMoveReturn::startWithTarget(engine::Node* pTarget)
{
    engine::IntervalAction::startWithTarget(pTarget);
    m_start = pTarget->getPosition();
}

void BPActionMoveReturn::update(float u)
{
    auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(getTarget());
    if (!pPlayer) {
        return;
    }
    // The comparison uses the place set by the previous update: from -100, once the node has
    // reached -90, the record's flag is inverted; from 100 it is used as it is.
    pPlayer->setReverse(m_start.x < pPlayer->getPositionX() ? !m_phase.reverse : m_phase.reverse);
    const engine::Vec2 position = m_start * (1.0f - u);
    pPlayer->setPosition(position);
    pPlayer->setGroundPosition(position);
}

} // namespace jqv
