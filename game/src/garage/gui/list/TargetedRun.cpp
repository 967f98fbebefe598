/*
 * Wraps an action meant for another component in a two-step sequence: a call that starts it there,
 * then a delay of the same duration.
 */
#include "garage/gui/list/TargetedRun.h"

#include "gui/Component.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"

namespace jqv::garage {

engine::FiniteTimeAction* runOnTarget(gui::Component* pTarget, engine::FiniteTimeAction* pAction)
{
    if (pTarget == nullptr || pAction == nullptr) {
        return nullptr;
    }
    const float duration = pAction->getDuration();
    // The lambda owns these references, so both objects outlive this function until the sequence
    // is released.
    engine::RefPtr<gui::Component> pKeptTarget(pTarget);
    engine::RefPtr<engine::FiniteTimeAction> pKeptAction(pAction);
    return engine::Sequence::create(
        {engine::Call::create([pKeptTarget, pKeptAction] { pKeptTarget->runAction(pKeptAction.get()); }),
         engine::Delay::create(duration)});
}

} // namespace jqv::garage
