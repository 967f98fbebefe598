#include "startup/SkitStory.h"

#include "hud/LayoutLayerFrontEffect.h"
#include "quest/gui/result/QuestEndWipeEffect.h"
#include "startup/StorySkitPlayer.h"

namespace jqv {

void SkitStory::terminateQuestEndWipeEffect()
{
    QuestEndWipeEffect::terminate();
}

void SkitStory::addQuestEndWipeEffect()
{
    if (QuestEndWipeEffect::isInitialize() || !QuestEndWipeEffect::isEndWipePlay()) {
        return;
    }
    if (QuestEndWipeEffect* pWipe = QuestEndWipeEffect::getInstance()) {
        LayoutLayerFrontEffect::getInstance().addChildComponent(pWipe);
    }
}

engine::RefPtr<SkitScenePlayer> SkitStory::createSkitEventPlayer()
{
    return engine::RefPtr<SkitScenePlayer>(StorySkitPlayer::create());
}

} // namespace jqv
