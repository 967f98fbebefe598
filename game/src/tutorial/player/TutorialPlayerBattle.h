#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// The first battle: an arrow on an enemy, arrows on a skill and the EP bar, the EP hint once and the
// weapon-change window.
class TutorialPlayerBattle : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kHitEnemyTag = 1002;
    static constexpr int kUseSkillTag = 1003;
    static constexpr int kFlagWeaponChangeShown = 69;

    void start(engine::Node* pEnemy) override;
    void update(engine::Node* pEnemy, float dt) override;
    void close() override;
    void startUseSkillButton(engine::Node* pIcon) override;
    void closeUseSkillButton() override;
    bool isShowingUseSkill() const override;
    bool isHold() const override { return m_hold; }
    void setHold(bool hold) override { m_hold = hold; }
    void startUseEPToBattleHintWindow() override;
    void startChangeWeaponWindow() override;

protected:
    void resetState() override;

private:
    bool m_hold = true;
    bool m_epHintShown = false;
};

} // namespace jqv
