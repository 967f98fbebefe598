#include "startup/HudBackHudFeatures.h"

#include "field/emotion/EmotionListWindow.h"
#include "gui/WindowManager.h"
#include "quest/gui/telop/QuestProgressTelop.h"

namespace jqv {

QuestProgressTelopPart* HudBackHudFeatures::createQuestProgressTelop()
{
    return QuestProgressTelop::create();
}

bool HudBackHudFeatures::openEmotionList(const engine::Rect& rect)
{
    return gui::WindowManager::createWindow<emotion::EmotionListWindow>(nullptr, rect);
}

} // namespace jqv
