/*
 * Declares a timed action that keeps a reference to its phase record and the position its target
 * had at the start.
 */
#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/IntervalAction.h"
#include "engine/math/Vec2.h"

namespace jqv {

class BoutCharacter;

// Brings the caster home over the return phase, turning it to face its way home.
class BPActionMoveReturn : public engine::IntervalAction {
public:
    static BPActionMoveReturn* create(const battleProduction::BPReturnPhaseSrc& phase, BoutCharacter* pCaster,
                                      float secondsPerFrame);

    // Copying and reversing are not supported; both calls give null.
    BPActionMoveReturn* clone() const override { return nullptr; }
    BPActionMoveReturn* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* pTarget) override;
    void update(float u) override;

protected:
    BPActionMoveReturn(const battleProduction::BPReturnPhaseSrc& phase, float duration)
        : engine::IntervalAction(duration), m_phase(phase)
    {
    }
    ~BPActionMoveReturn() override = default;

private:
    // Held by reference, so the record must outlive the action.
    const battleProduction::BPReturnPhaseSrc& m_phase;
    // Written by startWithTarget and read by update, so the action must be started before it is
    // updated.
    engine::Vec2 m_start;
};

} // namespace jqv
