#pragma once

#include "character/encounter/EncounterBase.h"

#include <cstdint>

namespace jqv::character::encounter {

// The encounter of an enemy, a battle symbol or a party member's reported touch: it asks the
// server for the battle once the own character touches its shape.
class Encounter : public EncounterBase {
public:
    static constexpr float kRetryWait = 1.0f;

    // Disabled when the object UID is 0.
    Encounter(const EncounterInitializeParam& param, std::uint32_t symbolID);

    void checkBattleEntry(float dt, const engine::Vec2& position, std::uint32_t direction,
                          const std::shared_ptr<shape::ShapeBase>& pShape) override;
    void receiveBattleEntryResponse(BattleEntry_Response* pAnswer) override;

    // Clears the error, so that a symbol that became enterable again may be asked for.
    void setEntryState(std::uint32_t state);
    std::uint32_t getEntryState() const { return m_entryState; }
    bool isRequesting() const { return m_requesting; }
    bool hasError() const { return m_error; }

private:
    void updateWaitTime(float dt);
    void requestBattleEntry(const engine::Vec2& position);

    std::uint32_t m_symbolID;
    std::uint32_t m_entryState = 0;
    bool m_error = false;
    bool m_requesting = false;
    float m_retryTimer = 0.0f;
};

} // namespace jqv::character::encounter
