#pragma once

#include "network/webapi/WebApi.h"

#include <string>

namespace jqv {

// The service-state web API's answer: whether the game runs and what to tell the player.
class ServiceState {
public:
    static constexpr int kRunning = 1;
    static constexpr int kNotRunning = 2;

    virtual ~ServiceState() = default;

    // False, changing nothing, for an empty text or one that is not JSON.
    bool parseJsonText(const std::string& text);

    int getState() const { return m_state; }
    const std::string& getMessage() const { return m_message; }
    bool isMaintenanceWarning() const { return m_maintenanceWarning; }

    static bool callServiceStateWebApi(webapi::Callback callback);
    template <class Target>
    static bool callServiceStateWebApi(Target* pTarget, void (Target::*member)(int, const std::string&))
    {
        return webapi::Call(webapi::ApiType::ServiceState, webapi::RequestType::GET, "", {}, pTarget, member);
    }

private:
    int m_state = kNotRunning;
    std::string m_message;
    bool m_maintenanceWarning = false;
};

} // namespace jqv
