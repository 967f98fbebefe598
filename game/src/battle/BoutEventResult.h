#pragma once

#include "battle/BattleResultInfo.h"
#include "battle/BoutEvent.h"

namespace jqv {

// The bout's result: it sends the bout into its finishing flow, waiting longer in a continuous
// battle.
class BoutEventResult : public BoutEvent {
public:
    BoutEventResult(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                    std::uint64_t time, BattleResultInfo result);

    bool execute(std::uint64_t time, float timeScale) override;
    const BattleResultInfo& getResult() const { return m_result; }

protected:
    ~BoutEventResult() override = default;

private:
    bool isContinuousBattle() const;

    BattleResultInfo m_result;
};

} // namespace jqv
