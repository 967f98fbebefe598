#pragma once

#include "network/port/FeaturePorts.h"

#include <functional>

namespace jqv {

// What the menus reach of the platform integration built above the HUD: the publisher login, the
// support page and the push option's synchronisation with the game server. Without it no one is
// logged in, the support page does not open and no synchronisation starts.
class PlatformServicesPort {
public:
    static constexpr const char* kName = "PlatformServicesPort";
    // What `getLoginPlatform` answers for a guest login.
    static constexpr int kLoginPlatformGuest = 4;

    using SyncResultListener = std::function<void(bool success)>;

    virtual ~PlatformServicesPort() = default;

    // The platform of the saved publisher login, 0 when there is none.
    virtual int getLoginPlatform() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual void browseSupportPage() { FeaturePorts::logNotWired(kName, __func__); }
    // True when a synchronisation started: its result then reaches the listeners.
    virtual bool syncPushOptionWithServer()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // Every result of a push option synchronisation goes to the owner's listener until removed.
    virtual void addPushSyncListener(const void* pOwner, const SyncResultListener& listener)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void removePushSyncListener(const void* pOwner) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
