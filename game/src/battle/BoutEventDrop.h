#pragma once

#include "battle/BattleResultInfo.h"
#include "battle/BoutEvent.h"

#include <cstdint>
#include <vector>

namespace jqv {

// What the player's defeat of an enemy yields: the items and the gains, handed to the enemy's death
// event (its parent) as soon as the sequence arrives, so the death can load the drops early.
class BoutEventDrop : public BoutEvent {
public:
    // Battle points of a result that carries none.
    static constexpr std::int32_t kNoBattlePoints = -1;

    BoutEventDrop(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid, std::uint64_t time,
                  std::uint64_t character, std::vector<BattleDropItemInfo> items, std::int32_t exp,
                  std::int32_t poro, std::int32_t battlePoints);

    void onActivate() override;
    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventDrop() override = default;

private:
    std::uint64_t m_character;
    std::vector<BattleDropItemInfo> m_items;
    std::int32_t m_exp;
    std::int32_t m_poro;
    std::int32_t m_battlePoints;
};

} // namespace jqv
