/*
 * Sets the player's position once, choosing between the record's raw position, a point relative to
 * the target and a point in front of it.
 */
#include "battle/production/BPActionMoveInitialize.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"

namespace jqv {

BPActionMoveInitialize* BPActionMoveInitialize::create(const battleProduction::BPInitializePhaseSrc& phase,
                                                       BoutCharacter* pCaster, BoutCharacter* pTarget)
{
    return engine::finishCreate(new BPActionMoveInitialize(phase, pCaster, pTarget), true);
}

void BPActionMoveInitialize::update(float)
{
    auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(getTarget());
    if (!pPlayer) {
        return;
    }
    const engine::Vec2 position(m_phase.position.x, m_phase.position.y);
    const int type = m_phase.posType;
    // Here the player keeps the place it already has.
    if (type == battleProduction::kPosTypeNone) {
        return;
    }
    // A missing target falls back to the raw position, which also keeps null from the two
    // dereferences below.
    if (type == battleProduction::kPosTypeCaster || !m_pTarget) {
        pPlayer->setPosition(position);
        return;
    }
    if (type == battleProduction::kPosTypeLayer) {
        pPlayer->setPosition(position - m_pTarget->getPosition());
        return;
    }
    pPlayer->setPosition(m_pCaster->offsetInFrontOf(*m_pTarget, position, *pPlayer));
}

} // namespace jqv
