#pragma once

#include "battle/BoutEvent.h"

#include "engine/math/Vec2.h"

#include <string>

namespace jqv {

class BattleProductionPlayer;

// A character's entry production; the character counts as arrived when it finishes.
class BoutEventEntryEffect : public BoutEvent {
public:
    BoutEventEntryEffect(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                         std::uint64_t time, std::uint64_t character, int productionId,
                         const engine::Vec2& position, float direction);

    bool execute(std::uint64_t time, float timeScale) override;
    // Carried only: the character's home comes from its appearance.
    const engine::Vec2& getPosition() const { return m_position; }
    float getDirection() const { return m_direction; }
    // The entry production's finish trigger.
    void onFinishEntryEffect(BattleProductionPlayer* pPlayer, const std::string& name, float time);
    // The production a character enters with when its own cannot be made.
    static constexpr const char* kFallbackProduction = "200_001_00001";

protected:
    ~BoutEventEntryEffect() override = default;

private:
    std::uint64_t m_character;
    int m_productionId;
    engine::Vec2 m_position;
    float m_direction;
};

} // namespace jqv
