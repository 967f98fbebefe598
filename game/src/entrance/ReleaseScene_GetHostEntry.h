#pragma once

#include "entrance/ReleaseScene_Entrance.h"

#include <string>

namespace jqv {

// Fetches the host entry from the chosen service host, picks the host of the player's world and
// moves on to the publisher login; any failure tells the player and returns to the host selector.
class ReleaseScene_GetHostEntry : public ReleaseScene_Entrance {
public:
    static constexpr float kStartWait = 0.25f;
    static constexpr const char* kTextTable = "system_strings";
    static constexpr const char* kLostWorldKey = "network_system.error_messages.call_hostentry.lost_world";
    static constexpr const char* kTimeoutKey = "network_system.error_messages.call_hostentry.timeout";
    static constexpr const char* kConnectKey = "network_system.error_messages.call_hostentry.connect";

    // Autoreleased.
    static ReleaseScene_GetHostEntry* create();

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;

    void onStartWaitEnd();
    // 1 when the request was issued, 3 when no service host is current and nothing was sent.
    int callHostentryWebApi();
    void callbackHostentry(int status, const std::string& body);

protected:
    ReleaseScene_GetHostEntry() = default;
    ~ReleaseScene_GetHostEntry() override = default;

private:
    // The text key of a host entry answer that gives no world host: the lost world for status 200,
    // the time-out for 408 and 504, the failed connection for any other status.
    static const char* errorKeyOf(int status);
    // Tells the player the text of `pKey` in a system pop-up whose button returns to the host selector.
    static void showErrorAndReturn(const char* pKey);
};

} // namespace jqv
