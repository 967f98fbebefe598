/*
 * Declares an interval action that turns a change per frame into a change over its whole duration.
 */
#pragma once

#include "battle/production/BPRecords.h"

#include "engine/actions/IntervalAction.h"

namespace jqv {

// One step of the production's opacity: a percentage of full opacity per production frame.
class BPActionAlpha : public engine::IntervalAction {
public:
    static BPActionAlpha* create(const battleProduction::BPColorElementSrc& element, float endTime,
                                 float secondsPerFrame);

    // Null here and in reverse means that the action cannot be used where a copy or a reversal is
    // needed.
    BPActionAlpha* clone() const override { return nullptr; }
    BPActionAlpha* reverse() const override { return nullptr; }
    void startWithTarget(engine::Node* pTarget) override;
    void update(float u) override;

protected:
    BPActionAlpha(const battleProduction::BPColorElementSrc& element, float duration, float secondsPerFrame);
    ~BPActionAlpha() override = default;

private:
    // Held by reference, so the record must outlive the action.
    const battleProduction::BPColorElementSrc& m_element;
    // One production frame as a fraction of the duration.
    float m_frameStep;
    float m_startOpacity = 1.0f;
};

} // namespace jqv
