#pragma once

#include "battle/BoutEvent.h"

#include <vector>

namespace jqv {

// Productions the server plays on characters by themselves, once the event's bout is the battle's.
class BoutEventPlayBattleProduction : public BoutEvent {
public:
    struct Play {
        std::uint64_t character = 0;
        unsigned productionId = 0;
    };

    BoutEventPlayBattleProduction(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                  std::uint64_t time, std::vector<Play> plays);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventPlayBattleProduction() override = default;

private:
    std::vector<Play> m_plays;
};

} // namespace jqv
