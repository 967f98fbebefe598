/*
 * Connects the back HUD to chat, emote, quest and share features through a port, so the HUD need
 * not name their classes. The create methods return new parts as their base types, while the open
 * methods pass a rectangle to the window manager and return its result as a bool.
 */
#include "startup/adapters/hud/HudBackHudFeatures.h"

#include "chat/stamp/gui/StampListWindow.h"
#include "chat_window/ChatInputBox.h"
#include "field_window/emotion/EmotionListWindow.h"
#include "gui/WindowManager.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"
#include "platform_hud/sns/ShareMessageSelectWindow.h"
#include "quest_gui/telop/QuestProgressTelop.h"

#include <utility>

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

bool HudBackHudFeatures::openShareMessageSelect(const engine::Rect& rect)
{
    return gui::WindowManager::createWindow<sns::ShareMessageSelectWindow>(nullptr, rect);
}

// Returns a plain connection, which does not disconnect when it is destroyed; the caller has to
// disconnect it or keep it in a scoped_connection.
boost::signals2::connection HudBackHudFeatures::connectShareRewardUpdate(const std::function<void()>& slot)
{
    return sns::AdvertisedApplicationReward::getInstance()->updateEvent.connect(slot);
}

} // namespace jqv
