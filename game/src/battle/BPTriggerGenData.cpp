/*
 * The special members are defined here, where BattleProductionPlayer can be a complete type,
 * because the header only forward-declares it while the RefPtr member has to release or move one.
 */
#include "battle/BPTriggerGenData.h"

#include "battle/BattleProductionPlayer.h"

#include <utility>

namespace jqv {

BPTriggerGenData::BPTriggerGenData(std::string triggerName, std::uint32_t productionId)
    : m_triggerName(std::move(triggerName)), m_productionId(productionId)
{
}

BPTriggerGenData::~BPTriggerGenData() = default;
BPTriggerGenData::BPTriggerGenData(BPTriggerGenData&&) noexcept = default;
BPTriggerGenData& BPTriggerGenData::operator=(BPTriggerGenData&&) noexcept = default;

void BPTriggerGenData::setPlayer(BattleProductionPlayer* pPlayer)
{
    m_pPlayer = pPlayer;
}

} // namespace jqv
