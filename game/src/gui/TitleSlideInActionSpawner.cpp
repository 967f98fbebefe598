#include "gui/TitleSlideInActionSpawner.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv::gui {

engine::FiniteTimeAction* TitleSlideInActionSpawner::createAction(float duration,
                                                                  const Arguments* pArgs) const
{
    std::array<float, 3> arg{0.0f, 720.0f, duration * 0.5f};
    parse(pArgs, arg);
    return engine::Sequence::create({
        engine::MoveBy::create(0.0f, engine::Vec2(-arg[1], 0.0f)),
        engine::Delay::create(arg[0]),
        engine::Spawn::create({
            engine::FadeIn::create(arg[2]),
            engine::MoveBy::create(duration, engine::Vec2(arg[1], 0.0f)),
        }),
    });
}

} // namespace jqv::gui
