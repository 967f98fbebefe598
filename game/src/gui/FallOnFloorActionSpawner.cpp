/*
 * Builds a sequence of three steps: an instant turn to the start angle, an instant lift, then a
 * spawn that runs the bouncing drop alongside a delayed turn.
 */
#include "gui/FallOnFloorActionSpawner.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv::gui {

namespace {

constexpr float kDropTime = 0.5f;
// Delay and turn together last as long as the drop, 0.3 + 0.2 = 0.5 s, so the end angle is reached
// just as the bounce ends.
constexpr float kTurnDelay = 0.3f;
constexpr float kTurnTime = 0.2f;

} // namespace

engine::FiniteTimeAction* FallOnFloorActionSpawner::createAction(float, const Arguments* pArgs) const
{
    std::array<float, 3> arg{-100.0f, 0.0f, -8.0f};
    parse(pArgs, arg);
    const float height = arg[0];
    return engine::Sequence::create({
        engine::RotateTo::create(0.0f, arg[1]),
        engine::MoveBy::create(0.0f, engine::Vec2(0.0f, -height)),
        engine::Spawn::create({
            engine::Ease::create(engine::EaseKind::BounceOut,
                                 engine::MoveBy::create(kDropTime, engine::Vec2(0.0f, height))),
            engine::Sequence::create(
                {engine::Delay::create(kTurnDelay), engine::RotateTo::create(kTurnTime, arg[2])}),
        }),
    });
}

} // namespace jqv::gui
