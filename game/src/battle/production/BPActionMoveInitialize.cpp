#include "battle/production/BPActionMoveInitialize.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"

namespace jqv {

BPActionMoveInitialize* BPActionMoveInitialize::create(const battleProduction::BPInitializePhaseSrc& phase,
                                                       BoutCharacter*, BoutCharacter* pTarget)
{
    return engine::finishCreate(new BPActionMoveInitialize(phase, pTarget), true);
}

void BPActionMoveInitialize::update(float)
{
    auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(getTarget());
    if (!pPlayer) {
        return;
    }
    const engine::Vec2 position(m_phase.position.x, m_phase.position.y);
    const int type = m_phase.posType;
    if (type == battleProduction::kPosTypeNone) {
        return;
    }
    if (type == battleProduction::kPosTypeCaster || !m_pTarget) {
        pPlayer->setPosition(position);
        return;
    }
    const engine::Vec2 target = m_pTarget->getPosition();
    if (type == battleProduction::kPosTypeLayer) {
        pPlayer->setPosition(position - target);
        return;
    }
    // position.x in front of the target, whichever way the target faces.
    pPlayer->setPosition(target.x + position.x * m_pTarget->getHomeDir(), position.y + target.y);
}

} // namespace jqv
