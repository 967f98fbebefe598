/*
 * Declares the event that carries one character's new HP and EP with a list of value changes, and
 * the phase that tracks whether they have been applied. The trigger callback moves the phase to
 * PhaseApplied, and execute reads it to know when to finish.
 */
#pragma once

#include "battle/BoutEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

class BattleProductionPlayer;

// A character's new status with one pop-up per change: shown at its parent skill's hit frame when
// the parent is a running execution, else at once.
class BoutEventStatusChanged : public BoutEvent {
public:
    struct ValueChangeInfo {
        ValueChangeInfo() = default;
        ValueChangeInfo(std::int32_t type, std::uint32_t effectClass, std::uint32_t effectId,
                        std::int32_t amount)
            : effectType(type), hitEffectClass(effectClass), hitEffectId(effectId), value(amount)
        {
        }
        // Declaring the destructor suppresses the implicit moves, so copying and moving are
        // defaulted by name.
        virtual ~ValueChangeInfo() = default;
        ValueChangeInfo(const ValueChangeInfo&) = default;
        ValueChangeInfo& operator=(const ValueChangeInfo&) = default;
        ValueChangeInfo(ValueChangeInfo&&) = default;
        ValueChangeInfo& operator=(ValueChangeInfo&&) = default;

        std::int32_t effectType = 0;
        std::uint32_t hitEffectClass = 0;
        std::uint32_t hitEffectId = 0;
        std::int32_t value = 0;
    };

    struct Change {
        std::uint64_t character = 0;
        std::int32_t nowHP = 0;
        std::int32_t maxHP = 0;
        std::int32_t nowEP = 0;
        std::int32_t maxEP = 0;
        // Held by value, so a type derived from ValueChangeInfo would be sliced to its base here.
        std::vector<ValueChangeInfo> changes;
    };

    // The phase goes from 0 to 2 when the status is applied at once, and from 0 over 1 to 2 when
    // the hit is awaited.
    enum Phase : std::int32_t { PhaseNew = 0, PhaseWaitingForHit = 1, PhaseApplied = 2 };

    BoutEventStatusChanged(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                           std::uint64_t time, Change change);

    bool execute(std::uint64_t time, float timeScale) override;
    // The signature has to fit BattleProductionPlayer::TriggerHandler, to which this is cast; none
    // of the arguments is used.
    void applyStatusInfo(BattleProductionPlayer* pPlayer, const std::string& name, float time);
    Phase getPhase() const { return m_phase; }

protected:
    ~BoutEventStatusChanged() override = default;

private:
    bool waitForParentHit();

    Change m_change;
    Phase m_phase = PhaseNew;
};

} // namespace jqv
