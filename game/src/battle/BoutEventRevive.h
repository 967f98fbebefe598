#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// A dead character coming back with its production.
class BoutEventRevive : public BoutEvent {
public:
    BoutEventRevive(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                    std::uint64_t time, std::uint64_t character, unsigned productionId);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventRevive() override = default;

private:
    std::uint64_t m_character;
    unsigned m_productionId;
};

} // namespace jqv
