#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/IntervalAction.h"
#include "engine/math/Vec2.h"

namespace jqv {

// One stretch of the attack motion: the caster moves by a velocity that slows every production
// frame down to a minimum speed. The place is worked out from the start on every frame, in whole
// production frames and a linear remainder, so it does not depend on the display's frame rate.
class BPActionMotionTransform : public engine::IntervalAction {
public:
    static BPActionMotionTransform* create(const battleProduction::BPMotionTransformSrc& transform,
                                           float endTime, float secondsPerFrame);

    BPActionMotionTransform* clone() const override { return nullptr; }
    BPActionMotionTransform* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* pTarget) override;
    void update(float u) override;

    // The offset from the start after the share u of the stretch.
    engine::Vec2 travelAt(float u) const;

protected:
    BPActionMotionTransform(const battleProduction::BPMotionTransformSrc& transform, float duration,
                            float secondsPerFrame);
    ~BPActionMotionTransform() override = default;

private:
    const battleProduction::BPMotionTransformSrc& m_transform;
    // The record's deceleration, each factor held within -1 to 1.
    engine::Vec2 m_deceleration;
    // The share of the stretch one production frame takes; 0 for a stretch without length.
    float m_frameStep;
    int m_maxSteps;
    engine::Vec2 m_start;
};

} // namespace jqv
