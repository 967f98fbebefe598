#pragma once

#include "character/Enemy.h"

#include "engine/base/RefPtr.h"

#include "protocol/battle_quest.h"

namespace jqv {
class ActiveEnemyIcon;
} // namespace jqv

namespace jqv::character {

// An enemy that notices the own character within a range of tiles while a quest is in progress, asks
// the server to chase it, and shows its state with an icon. Its states follow the server only.
class ActiveEnemy : public Enemy {
public:
    static ActiveEnemy* create(unsigned int motionObject, unsigned int symbolID, unsigned int level,
                               int attributes, unsigned int searchRange,
                               const GmClProto::e_ActiveEnemyState& state);

    Type type() const override { return Type::ActiveEnemy; }
    // dx² + dy² in map tiles to the own character; the largest float without one.
    float getGridDistanceWithSelfPlayer() const;
    bool isPresentSelfPlayerWithinGridRange(float range) const;
    void changeActiveEnemyState(const GmClProto::e_ActiveEnemyState& state);
    // Marks the own character as targeted by this enemy, once.
    void targetSelfPlayer();
    void unTargetSelfPlayer();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    int getState() const { return m_state.value; }
    bool isReady() const { return m_ready; }
    bool isTargeting() const { return m_targeting; }
    bool isInQuest() const { return m_inQuest; }
    ActiveEnemyIcon* getIcon() const { return m_pIcon.get(); }

protected:
    ActiveEnemy() = default;
    ~ActiveEnemy() override;

private:
    bool init(unsigned int motionObject, unsigned int symbolID, unsigned int level, int attributes,
              unsigned int searchRange, const GmClProto::e_ActiveEnemyState& state);
    // An idle enemy asks to chase the own character once it is near, once per idle period.
    void searchTarget();

    bool m_ready = true;
    bool m_inQuest = false;
    GmClProto::e_ActiveEnemyState m_state;
    unsigned int m_searchRange = 0;
    engine::RefPtr<ActiveEnemyIcon> m_pIcon;
    bool m_targeting = false;
};

} // namespace jqv::character
