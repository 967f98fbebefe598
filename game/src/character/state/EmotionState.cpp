/*
 * Picks the emote motion once on entry, from the way the model faces at that moment, so a later
 * turn does not switch it. Each update then checks for movement and hands over to `MoveState`.
 */
#include "character/state/EmotionState.h"

#include "character/actor/CharacterActor.h"
#include "character/model/Model.h"
#include "character/state/MoveState.h"

namespace jqv::character {

void EmotionState::onEnter()
{
    if (actor() == nullptr) {
        return;
    }
    const std::uint32_t emotionID =
        actor()->getModel().isFacingFront() ? m_info.frontEmotionID : m_info.rearEmotionID;
    actor()->playMotion(static_cast<int>(emotionID));
}

void EmotionState::update(float /*delta*/)
{
    if (actor() != nullptr && actor()->isMoving()) {
        setState(std::make_unique<MoveState>(actor()));
    }
}

} // namespace jqv::character
