/*
 * Passes a stored name and time to the player's onTrigger when the action runs; a target that is
 * not a BattleProductionPlayer is passed over without a report.
 */
#include "battle/production/BPActionTrigger.h"

#include "battle/BattleProductionPlayer.h"

#include <utility>

namespace jqv {

BPActionTrigger* BPActionTrigger::create(const std::string& name, float time)
{
    return engine::finishCreate(new BPActionTrigger(name, time), true);
}

BPActionTrigger::BPActionTrigger(std::string name, float time) : m_name(std::move(name)), m_time(time)
{
}

void BPActionTrigger::update(float)
{
    if (auto* pPlayer = dynamic_cast<BattleProductionPlayer*>(getTarget())) {
        pPlayer->onTrigger(m_name, m_time);
    }
}

} // namespace jqv
