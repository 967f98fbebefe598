#pragma once

#include "battle/BPTriggerGenData.h"
#include "battle/BoutEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

class BattleProductionPlayer;
class BoutCharacter;

// Productions that a skill's effects generate: each starts when the parent execution's production
// reaches its trigger, or at once when that production is over.
class BoutEventEffectGenerated : public BoutEvent {
public:
    struct Generation {
        std::uint64_t self = 0;
        std::uint64_t caster = 0;
        std::vector<std::uint64_t> targets;
        std::vector<BPTriggerGenData> entries;
    };

    BoutEventEffectGenerated(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                             std::uint64_t time, Generation generation);

    bool execute(std::uint64_t time, float timeScale) override;
    void callBackgenerateBP(BattleProductionPlayer* pPlayer, const std::string& name, float time);
    std::size_t getEntryCount() const { return m_generation.entries.size(); }

protected:
    ~BoutEventEffectGenerated() override = default;

private:
    void generate();
    std::vector<BoutCharacter*> findTargets() const;

    Generation m_generation;
    int m_step = 0;
};

} // namespace jqv
