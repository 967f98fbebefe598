/*
 * Forwards the wipe effect calls to QuestEndWipeEffect's static functions and hands out a new
 * HudSkitPlayer per request, a null pointer if its creation fails.
 */
#include "startup/adapters/hud/HudSkitStory.h"

#include "quest_gui/result/QuestEndWipeEffect.h"
#include "startup/adapters/hud/HudSkitPlayer.h"

namespace jqv {

void HudSkitStory::terminateQuestEndWipeEffect()
{
    QuestEndWipeEffect::terminate();
}

void HudSkitStory::addQuestEndWipeEffect()
{
    QuestEndWipeEffect::addToFrontEffectLayer();
}

engine::RefPtr<SkitScenePlayer> HudSkitStory::createSkitEventPlayer()
{
    return engine::RefPtr<SkitScenePlayer>(HudSkitPlayer::create());
}

} // namespace jqv
