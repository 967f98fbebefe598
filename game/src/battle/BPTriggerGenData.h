/*
 * Record that ties a trigger name and a production id, both given at construction, to a player
 * that is attached afterwards through setPlayer.
 */
#pragma once

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {

class BattleProductionPlayer;

// One production that an effect generates, started when its parent production reaches the trigger.
class BPTriggerGenData {
public:
    BPTriggerGenData(std::string triggerName, std::uint32_t productionId);
    virtual ~BPTriggerGenData();
    BPTriggerGenData(const BPTriggerGenData&) = delete;
    BPTriggerGenData& operator=(const BPTriggerGenData&) = delete;
    BPTriggerGenData(BPTriggerGenData&&) noexcept;
    BPTriggerGenData& operator=(BPTriggerGenData&&) noexcept;

    const std::string& getTriggerName() const { return m_triggerName; }
    std::uint32_t getProductionID() const { return m_productionId; }
    BattleProductionPlayer* getPlayer() const { return m_pPlayer.get(); }
    void setPlayer(BattleProductionPlayer* pPlayer);

private:
    std::string m_triggerName;
    std::uint32_t m_productionId;
    // Holds a reference, so an attached player lives at least as long as this record keeps it;
    // getPlayer hands out a borrowed pointer.
    engine::RefPtr<BattleProductionPlayer> m_pPlayer;
};

} // namespace jqv
