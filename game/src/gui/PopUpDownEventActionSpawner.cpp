/*
 * Builds the two action chains that open and close a dialog. Each method fills an array with
 * default scales, passes it to `parse` with the caller's arguments, and builds a sequence from the
 * result. `parse` has to run first, because the scales are read while the sequence is being made.
 */
#include "gui/PopUpDownEventActionSpawner.h"

#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

namespace jqv::gui {

engine::FiniteTimeAction* PopUpDownEventActionSpawner::createBeginAction(float duration,
                                                                         const Arguments* pArgs) const
{
    std::array<float, 2> arg{0.3f, 1.0f};
    parse(pArgs, arg);
    // The zero-length scale and fade set the starting pose, so growth runs from `arg[0]` to
    // `arg[1]` (0.3 to 1 by default) however the node was left.
    return engine::Sequence::create({
        engine::Show::create(),
        engine::ScaleTo::create(0.0f, arg[0]),
        engine::FadeTo::create(0.0f, 0),
        engine::Spawn::create({
            engine::Ease::create(engine::EaseKind::BackOut, engine::ScaleTo::create(duration, arg[1])),
            engine::FadeIn::create(duration),
        }),
    });
}

engine::FiniteTimeAction* PopUpDownEventActionSpawner::createEndAction(float duration,
                                                                       const Arguments* pArgs) const
{
    std::array<float, 1> arg{0.6f};
    parse(pArgs, arg);
    // Hiding comes last, since a node hidden first would not be seen shrinking.
    return engine::Sequence::create({
        engine::Spawn::create({
            engine::Ease::create(engine::EaseKind::SineOut, engine::ScaleTo::create(duration, arg[0])),
            engine::FadeOut::create(duration),
        }),
        engine::Hide::create(),
    });
}

} // namespace jqv::gui
