/*
 * Makes the concrete parts and windows behind the back HUD's port, so its caller sees the abstract
 * part types alone. The two create methods return the new part, while the two open methods go
 * through the window manager and return a bool.
 */
#include "startup/HudBackHudFeatures.h"

#include "chat/chatwindow/ChatInputBox.h"
#include "chat/stamp/gui/StampListWindow.h"
#include "field/emotion/EmotionListWindow.h"
#include "gui/WindowManager.h"
#include "quest/gui/telop/QuestProgressTelop.h"

namespace jqv {

ChatInputBoxPart* HudBackHudFeatures::createChatInputBox()
{
    return ChatInputBox::create();
}

QuestProgressTelopPart* HudBackHudFeatures::createQuestProgressTelop()
{
    return QuestProgressTelop::create();
}

bool HudBackHudFeatures::openEmotionList(const engine::Rect& rect)
{
    return gui::WindowManager::createWindow<emotion::EmotionListWindow>(nullptr, rect);
}

bool HudBackHudFeatures::openStampList(const engine::Rect& rect)
{
    return gui::WindowManager::createWindow<stamp::StampListWindow>(nullptr, rect);
}

} // namespace jqv
