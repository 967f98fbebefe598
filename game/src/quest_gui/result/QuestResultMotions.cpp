/*
 * Builds the action that brings in a result title.
 */
#include "quest_gui/result/QuestResultMotions.h"

#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <cstdint>

namespace jqv::quest_result {

engine::FiniteTimeAction* titleEntrance()
{
    constexpr std::uint8_t kOpaque = 255;
    // Scaling and fading start together, but the fade takes 0.075 s, half of the 0.15 s stretch.
    // The return to scale 1 adds 0.05 s, so the entrance lasts 0.2 s.
    return engine::Sequence::create(
        {engine::Spawn::create(
             {engine::Ease::create(engine::EaseKind::In, engine::ScaleTo::create(0.15f, 1.3f, 1.1f), 0.25f),
              engine::FadeTo::create(0.075f, kOpaque)}),
         engine::ScaleTo::create(0.05f, 1.0f)});
}

} // namespace jqv::quest_result
