/*
 * Builds the pop as one sequence, from default scales that are passed to parse together with the
 * caller's arguments.
 */
#include "gui/IconPopUpActionSpawner.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

namespace jqv::gui {

engine::FiniteTimeAction* IconPopUpActionSpawner::createAction(float duration, const Arguments* pArgs) const
{
    std::array<float, 3> arg{1.0f, 1.6f, 1.0f};
    parse(pArgs, arg);
    // The two zero-length steps fix scale and opacity before the timed ones; a duration of 0.4
    // gives 0.2 to each scaling.
    return engine::Sequence::create({
        engine::Show::create(),
        engine::ScaleTo::create(0.0f, arg[0]),
        engine::FadeTo::create(0.0f, 255),
        engine::ScaleTo::create(duration * 0.5f, arg[1]),
        engine::ScaleTo::create(duration * 0.5f, arg[2]),
    });
}

} // namespace jqv::gui
