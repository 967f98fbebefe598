#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// Points at the enemy nearest to the own character on the field; the arrow moves to another one only after it
// stayed the nearest for over a second.
class TutorialPlayerApproachEnemy : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kTag = 1000;

    void start(engine::Node* pTarget) override;
    void setFieldScale(float scale) override;
    void update(engine::Node* pTarget, float dt) override;
    void close() override;

private:
    float m_retargetTimer = 0.0F;
};

} // namespace jqv
