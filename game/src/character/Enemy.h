#pragma once

#include "character/Character.h"

#include <cstdint>

namespace jqv {
class BattleEntry_Response;
} // namespace jqv

namespace jqv::character {

// An enemy walking on the field: touching it starts a battle. It shows its level, a prefix icon and,
// when the server asks, its kill count.
class Enemy : public Character {
public:
    static constexpr float kEncounterRange = 25.0f;
    // Attribute bits of the appear message.
    static constexpr int kAttributeActive = 1;
    static constexpr int kAttributeShowKillCount = 2;

    static Enemy* create(unsigned int motionObject, unsigned int symbolID, unsigned int level,
                         int attributes);

    Type type() const override { return Type::Enemy; }
    float getEncounterRange() const override { return kEncounterRange; }
    using Character::init;
    bool init(unsigned int motionObject, unsigned int symbolID, unsigned int level, int attributes);
    // The counter takes the count and stays hidden until the model shows again.
    void setKillCount(unsigned int count);
    void battleEntryResponse(BattleEntry_Response* pAnswer);
    void onChangedMotion() override;
    void showModel(const CameraMesurementData& data) override;
    void hideModel() override;
    void update(float dt) override;

    unsigned int getSymbolID() const { return m_symbolID; }
    unsigned int getLevel() const { return m_level; }
    int getAttributes() const { return m_attributes; }
    unsigned int getKillCount() const { return m_killCount; }

protected:
    Enemy() = default;
    ~Enemy() override = default;

private:
    unsigned int m_symbolID = 0;
    unsigned int m_level = 0;
    int m_attributes = 0;
    unsigned int m_killCount = 0;
};

} // namespace jqv::character
