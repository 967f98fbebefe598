/*
 * Turns the JSON answer of the service-state web API into a state, a message and a maintenance
 * flag, and sends the request whose answer callers then pass to parseJsonText().
 */
#include "network/hostentry/ServiceState.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"

namespace jqv {

bool ServiceState::parseJsonText(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(text, error);
    if (!error.empty()) {
        log::push(log::Character, log::Error, "[ServiceState][parseJsonText] error:%s", error.c_str());
        return false;
    }
    // A missing or non-string "service" reads as an empty string and so counts as not running.
    m_state = answer["service"].string_value() == "running" ? kRunning : kNotRunning;
    if (answer["warning"].string_value() == "maintenance") {
        m_maintenanceWarning = true;
    }
    m_message = answer["message"].string_value();
    return true;
}

bool ServiceState::callServiceStateWebApi(webapi::Callback callback)
{
    return webapi::Call(webapi::ApiType::ServiceState, webapi::RequestType::GET, "", {}, std::move(callback));
}

} // namespace jqv
