#pragma once

#include "character/Character.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <string>

namespace jqv {
class BattleEffectUpdate;
class BattleEntry_Response;
} // namespace jqv

namespace jqv::character {

class AvatarModel;

// A battle marker on the field: touching it starts a battle once the player has passed the battle
// tutorial and the symbol's entry state allows it. It pulses with the enemy's figure.
class BattleSymbol : public Character {
public:
    static constexpr float kEncounterRange = 25.0f;
    // The own event flag of the passed battle tutorial.
    static constexpr std::uint32_t kBattleTutorialFlag = 60;
    static constexpr int kEnterableEntryState = 0;
    static constexpr float kSymbolScale = 1.4f;
    static constexpr const char* kSymbolObject = "BATTLE_SIMBOL";
    static constexpr const char* kEnterableSymbolObject = "BATTLE_SIMBOL_2";

    static BattleSymbol* create(unsigned int symbolID, int entryState, int rarity, unsigned int level,
                                int attributes);

    using Character::init;

    Type type() const override { return Type::BattleSymbol; }
    float getEncounterRange() const override { return kEncounterRange; }
    // The name widget only.
    void setName(const std::string& name);
    void setKillCount(unsigned int count);
    void applyBattleSymbolParam(BattleEffectUpdate* pMessage);
    void battleEntryResponse(BattleEntry_Response* pAnswer);
    // The server's shape is the enemy figure pulsing over the symbol; the symbol itself keeps its look.
    bool loadShape(const ShapeInfo& shape) override;
    void showModel(const CameraMesurementData& data) override;
    void hideModel() override;
    void update(float dt) override;
    void onEnter() override;

    int getEntryState() const { return m_entryState; }
    bool isEnterable() const { return m_enterable; }
    AvatarModel* getFigure() const { return m_pFigure.get(); }

protected:
    BattleSymbol() = default;
    ~BattleSymbol() override;

private:
    bool init(unsigned int symbolID, int entryState, int rarity, unsigned int level, int attributes);
    void updateSymbol();
    void setupSymbol(bool enterable);

    unsigned int m_symbolID = 0;
    engine::RefPtr<AvatarModel> m_pFigure;
    int m_entryState = 1;
    int m_rarity = 0;
    unsigned int m_level = 0;
    int m_attributes = 0;
    unsigned int m_killCount = 0;
    bool m_enterable = false;
};

} // namespace jqv::character
