/*
 * Slides the player node from its place at the start to a goal set by the phase's position type.
 * startWithTarget has to run first, because it takes the m_start that both update and endPoint
 * read; update then blends start and goal by u and gives the result to the node and its ground
 * position alike.
 */
#include "battle/production/BPActionMoveApproach.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"

namespace jqv {

BPActionMoveApproach* BPActionMoveApproach::create(const battleProduction::BPApproachPhaseSrc& phase,
                                                   BoutCharacter* pCaster, BoutCharacter* pTarget,
                                                   float secondsPerFrame)
{
    return engine::finishCreate(
        new BPActionMoveApproach(phase, pCaster, pTarget, static_cast<float>(phase.frame) * secondsPerFrame),
        true);
}

void BPActionMoveApproach::startWithTarget(engine::Node* pTarget)
{
    engine::IntervalAction::startWithTarget(pTarget);
    m_start = pTarget->getPosition();
}

engine::Vec2 BPActionMoveApproach::endPoint(const BattleProductionPlayer& player) const
{
    const engine::Vec2 position(m_phase.position.x, m_phase.position.y);
    const engine::Vec2 home = m_pCaster->getHomePosition();
    switch (m_phase.posType) {
    case battleProduction::kPosTypeTarget:
    case battleProduction::kPosTypeTargetSelf:
    case battleProduction::kPosTypeTargetOther:
        return m_pTarget ? m_pCaster->offsetInFrontOf(*m_pTarget, position, player) : position;
    case battleProduction::kPosTypeLayer:
        // A field point becomes an offset from start and home, mirrored by the home direction:
        // with direction -1, point 100, start 10 and home 30, x is -60.
        return {m_pCaster->getHomeDir() * (position.x - m_start.x - home.x), position.y - m_start.y - home.y};
    case battleProduction::kPosTypeNone:
        // The goal is then the zero offset, so the node ends at (0, 0).
        return {};
    default:
        return position;
    }
}

void BPActionMoveApproach::update(float u)
{
    auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(getTarget());
    if (!pPlayer) {
        return;
    }
    const engine::Vec2 position = m_start * (1.0f - u) + endPoint(*pPlayer) * u;
    pPlayer->setPosition(position);
    pPlayer->setGroundPosition(position);
}

} // namespace jqv
