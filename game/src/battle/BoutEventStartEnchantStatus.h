#pragma once

#include "battle/BoutEvent.h"

#include "protocol/battle_quest/t_BoutCharStatus.h"

#include <string>

namespace jqv {

// A status (enchantment) starting on a character: it waits on the character and starts now, or,
// for a target of its parent skill, at that skill's hit.
class BoutEventStartEnchantStatus : public BoutEvent {
public:
    struct Enchant {
        std::uint64_t character = 0;
        std::uint64_t enchantUid = 0;
        std::string name;
        GmClProto::t_BoutCharStatus status;
        int productionId = 0;
    };

    BoutEventStartEnchantStatus(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                                std::uint64_t time, Enchant enchant);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventStartEnchantStatus() override = default;

private:
    // True when the parent is a skill execution aimed at this character.
    bool isTargetOfExecution(const BoutEvent& parent) const;

    Enchant m_enchant;
};

} // namespace jqv
