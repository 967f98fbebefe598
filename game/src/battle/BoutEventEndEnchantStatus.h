#pragma once

#include "battle/BoutEvent.h"

namespace jqv {

// A status (enchantment) ending on a character, with the character's status after it.
class BoutEventEndEnchantStatus : public BoutEvent {
public:
    struct Status {
        int nowHP = 0;
        int maxHP = 0;
        int nowEP = 0;
        int maxEP = 0;
    };

    BoutEventEndEnchantStatus(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                              std::uint64_t time, std::uint64_t character, std::uint64_t enchantUid,
                              const Status& status);

    bool execute(std::uint64_t time, float timeScale) override;

protected:
    ~BoutEventEndEnchantStatus() override = default;

private:
    std::uint64_t m_character;
    std::uint64_t m_enchantUid;
    Status m_status;
};

} // namespace jqv
