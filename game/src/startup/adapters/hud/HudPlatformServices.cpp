/*
 * Routes the HUD's login, support and push-option requests to the platform code, and keeps one
 * push-sync connection per owner pointer. Starting a sync returns true without reporting its
 * outcome; listeners learn that from the sync event.
 */
#include "startup/adapters/hud/HudPlatformServices.h"

#include "platform/android/publisher_sdk/QueldaWrapper.h"
#include "platform/android/push_notification/PushNotification.h"
#include "platform_hud/user_support/UserSupport.h"

namespace jqv {

HudPlatformServices::~HudPlatformServices()
{
    // Destroying a signals2 connection does not disconnect it, so without this loop the listeners
    // would stay attached to the push singleton.
    for (auto& [pOwner, connection] : m_connections) {
        connection.disconnect();
    }
}

int HudPlatformServices::getLoginPlatform() const
{
    return queldaWrapper::IsLogin();
}

void HudPlatformServices::browseSupportPage()
{
    user_support::UserSupport::browseSupportPage({});
}

bool HudPlatformServices::syncPushOptionWithServer()
{
    push_notification::PushNotification::getInstance()->syncOptionWithServer();
    return true;
}

void HudPlatformServices::addPushSyncListener(const void* pOwner, const SyncResultListener& listener)
{
    // Overwriting the map entry alone would leave the owner's earlier slot connected, with nothing
    // left to disconnect it by.
    removePushSyncListener(pOwner);
    m_connections[pOwner] = push_notification::PushNotification::getInstance()->syncOptionEvent.connect(
        [listener](const std::shared_ptr<push_notification::SyncOptionResult>& pResult) {
            if (pResult) {
                listener(pResult->success);
            }
        });
}

void HudPlatformServices::removePushSyncListener(const void* pOwner)
{
    const auto found = m_connections.find(pOwner);
    if (found != m_connections.end()) {
        found->second.disconnect();
        m_connections.erase(found);
    }
}

} // namespace jqv
