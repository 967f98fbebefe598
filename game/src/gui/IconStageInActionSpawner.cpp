/*
 * Builds the slide-in as one sequence of relative moves, so it works from wherever the icon
 * stands.
 */
#include "gui/IconStageInActionSpawner.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

namespace jqv::gui {

engine::FiniteTimeAction* IconStageInActionSpawner::createAction(float duration, const Arguments* pArgs) const
{
    std::array<float, 3> arg{0.0f, 0.1f, -100.0f};
    parse(pArgs, arg);
    // The two moves cancel out, so the icon ends where it stood: with the default -100 it jumps
    // 100 to the right, then slides 100 back to the left in 0.1.
    return engine::Sequence::create({
        engine::Show::create(),
        engine::MoveBy::create(0.0f, engine::Vec2(-arg[2], 0.0f)),
        engine::Delay::create(arg[0]),
        engine::Spawn::create({
            engine::MoveBy::create(arg[1], engine::Vec2(arg[2], 0.0f)),
            engine::FadeIn::create(duration),
        }),
    });
}

} // namespace jqv::gui
