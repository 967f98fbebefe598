/*
 * Declares the PvP encounter, which handles one exchange at a time. The frame call starts
 * challenges and runs the timer, the receive methods move the state on, and all of them share the
 * state, the remaining wait and the target.
 */
#pragma once

#include "character/encounter/EncounterBase.h"

#include <cstdint>

namespace jqv::character {
class Character;
} // namespace jqv::character

namespace jqv::character::encounter {

// The own character's encounter in PvP areas: it challenges the first player of another team it
// touches and answers the challenges of others.
class EncounterPvP : public EncounterBase {
public:
    // kWaiting is the pause after a failure; kAccepted means that an entry was agreed and its
    // result is awaited.
    enum State : int { kIdle = 0, kRequested = 1, kAccepted = 2, kWaiting = 3, kDecided = 4 };

    // Seconds before a new search after a refused or failed entry.
    static constexpr float kFailureWait = 1.0f;
    static constexpr int kAccept = 0;
    static constexpr int kRefuse = -1;

    EncounterPvP(const EncounterInitializeParam& param, std::uint64_t ownTeamUID);

    void checkBattleEntry(float dt, const engine::Vec2& position, std::uint32_t direction,
                          const std::shared_ptr<shape::ShapeBase>& pShape) override;
    void receivePvPBattleEntryReponse(PvPBattleEntry_Response* pAnswer) override;
    void receivePvPBattleEntryConfirm(PvPBattleEntryConfirm* pRequest) override;
    void receivePvPBattleEntryResult(PvPBattleEntryResult* pResult) override;

    bool isAcceptableBattleEntry(std::uint64_t cuid) const;
    int getState() const { return m_state; }
    float getWaitTime() const { return m_waitTime; }
    std::uint64_t getTargetCUID() const { return m_targetCUID; }

private:
    void requestBattleEntry(const engine::Vec2& position, std::uint32_t direction, const Character& target);
    void updateWaitState(float dt);
    void resetState();
    void wait(int state, float seconds);

    std::uint64_t m_ownTeamUID;
    int m_state = kIdle;
    // Seconds left in kAccepted or kWaiting; 0 means no time limit.
    float m_waitTime = 0.0f;
    // The opponent challenged or accepted last; 0 once the exchange has been reset.
    std::uint64_t m_targetCUID = 0;
};

} // namespace jqv::character::encounter
