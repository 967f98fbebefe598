#pragma once

#include "hud/port/PlatformServicesPort.h"

#include <boost/signals2/connection.hpp>

#include <map>

namespace jqv {

// The menus' view of the platform integration: the publisher login of the saved account, the
// support form and the push option's synchronisation with the game server.
class HudPlatformServices final : public PlatformServicesPort {
public:
    ~HudPlatformServices() override;

    int getLoginPlatform() const override;
    void browseSupportPage() override;
    bool syncPushOptionWithServer() override;
    void addPushSyncListener(const void* pOwner, const SyncResultListener& listener) override;
    void removePushSyncListener(const void* pOwner) override;

private:
    std::map<const void*, boost::signals2::connection> m_connections;
};

} // namespace jqv
