#pragma once

#include "character/EmotionExecInfo.h"
#include "character/state/CharacterState.h"

namespace jqv::character {

// An emote: it plays the front or the rear emote motion as the model faces and lasts until the actor
// moves.
class EmotionState : public CharacterState {
public:
    EmotionState(std::shared_ptr<CharacterActor> pActor, const emotion::EmotionExecInfo& info)
        : CharacterState(std::move(pActor)), m_info(info)
    {
    }

    const emotion::EmotionExecInfo& getInfo() const { return m_info; }

    void onEnter() override;
    void onExit() override {}
    void update(float delta) override;

private:
    emotion::EmotionExecInfo m_info;
};

} // namespace jqv::character
