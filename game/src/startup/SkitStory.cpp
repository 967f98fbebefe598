/*
 * Passes the HUD's quest-end wipe requests to the wipe effect's static functions and hands out a
 * new skit player for event scenes.
 */
#include "startup/SkitStory.h"

#include "quest_gui/result/QuestEndWipeEffect.h"
#include "startup/StorySkitPlayer.h"

namespace jqv {

void SkitStory::terminateQuestEndWipeEffect()
{
    QuestEndWipeEffect::terminate();
}

void SkitStory::addQuestEndWipeEffect()
{
    QuestEndWipeEffect::addToFrontEffectLayer();
}

engine::RefPtr<SkitScenePlayer> SkitStory::createSkitEventPlayer()
{
    return engine::RefPtr<SkitScenePlayer>(StorySkitPlayer::create());
}

} // namespace jqv
