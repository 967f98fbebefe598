#include "startup/HudBackHudFeatures.h"

#include "field/emotion/EmotionListWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

bool HudBackHudFeatures::openEmotionList(const engine::Rect& rect)
{
    return gui::WindowManager::createWindow<emotion::EmotionListWindow>(nullptr, rect);
}

} // namespace jqv
