#pragma once

#include "battle/BoutEvent.h"

#include "protocol/battle_quest.h"

#include <vector>

namespace jqv {

class BoutCharacter;

// A character charging a skill: it takes the charged item's look once it stands by and stays
// queued until the execution or a cancellation ends the charge.
class BoutEventChargeSkill : public BoutEvent {
public:
    struct Charge {
        unsigned productionId = 0;
        unsigned itemId = 0;
        unsigned motionObjectId = 0;
        std::uint64_t character = 0;
        int maxEP = 0;
        int nowEP = 0;
        std::vector<std::uint64_t> targets;
        std::uint64_t startTime = 0;
        std::uint64_t finishTime = 0;
        GmClProto::arrCharShape shapes;
    };

    BoutEventChargeSkill(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                         std::uint64_t time, Charge charge);

    bool execute(std::uint64_t time, float timeScale) override;
    // The event finishes at its next execution; a living character stands by again.
    void chargeOver();
    bool isChargeOver() const { return m_chargeOver; }
    std::uint64_t getCharacterUID() const { return m_charge.character; }

protected:
    ~BoutEventChargeSkill() override = default;

private:
    BoutCharacter* findCharacter() const;
    bool startCharge();

    Charge m_charge;
    bool m_chargeOver = false;
    int m_step = 0;
};

} // namespace jqv
