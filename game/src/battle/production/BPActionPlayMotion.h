#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/InstantAction.h"

namespace jqv {

class BoutCharacter;

// Asks the caster to load a motion when the production is built and leaves it pending on the
// player when the chain reaches it; the caster plays it in its next frame.
class BPActionPlayMotion : public engine::InstantAction {
public:
    static BPActionPlayMotion* create(BoutCharacter* pCaster, const battleProduction::BPMotionSrc& motion,
                                      float secondsPerFrame);

    BPActionPlayMotion* clone() const override { return nullptr; }
    BPActionPlayMotion* reverse() const override { return nullptr; }
    void update(float u) override;

protected:
    BPActionPlayMotion(const battleProduction::BPMotionSrc& motion, float secondsPerFrame)
        : m_motion(motion), m_secondsPerFrame(secondsPerFrame)
    {
    }
    ~BPActionPlayMotion() override = default;

private:
    const battleProduction::BPMotionSrc& m_motion;
    float m_secondsPerFrame;
};

} // namespace jqv
