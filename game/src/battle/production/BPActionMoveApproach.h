#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/IntervalAction.h"
#include "engine/math/Vec2.h"

namespace jqv {

class BattleProductionPlayer;
class BoutCharacter;

// Moves the caster from where it stands to the approach point over the approach phase; the point
// is worked out anew every frame, so the caster follows a moving target.
class BPActionMoveApproach : public engine::IntervalAction {
public:
    static BPActionMoveApproach* create(const battleProduction::BPApproachPhaseSrc& phase,
                                        BoutCharacter* pCaster, BoutCharacter* pTarget,
                                        float secondsPerFrame);

    BPActionMoveApproach* clone() const override { return nullptr; }
    BPActionMoveApproach* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* pTarget) override;
    void update(float u) override;

protected:
    BPActionMoveApproach(const battleProduction::BPApproachPhaseSrc& phase, BoutCharacter* pCaster,
                         BoutCharacter* pTarget, float duration)
        : engine::IntervalAction(duration), m_phase(phase), m_pCaster(pCaster), m_pTarget(pTarget)
    {
    }
    ~BPActionMoveApproach() override = default;

private:
    engine::Vec2 endPoint(const BattleProductionPlayer& player) const;

    const battleProduction::BPApproachPhaseSrc& m_phase;
    // Retained by the player for its lifetime.
    BoutCharacter* m_pCaster;
    BoutCharacter* m_pTarget;
    engine::Vec2 m_start;
};

} // namespace jqv
