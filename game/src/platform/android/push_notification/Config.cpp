#include "platform/android/push_notification/Config.h"

#include "base/logging/Log.h"
#include "network/webapi/WebApi.h"

#include "base/json11/Json.h"

namespace jqv::push_notification::config {

namespace {

constexpr int kStatusOk = 200;

} // namespace

std::string Config::toString() const
{
    return std::string("enabled   : ") + (m_enabled ? "true" : "false") + "\nsender_id : " + m_senderID +
           "\n";
}

bool requestGetConfig(ConfigCallback callback)
{
    return webapi::Call(webapi::ApiType::PushNotification, webapi::RequestType::GET,
                        std::string("get_config/") + "android", {},
                        [callback = std::move(callback)](int statusCode, const std::string& body) {
                            callback(statusCode == kStatusOk ? parseConfigFromJSON(body) : Config());
                        });
}

Config parseConfigFromJSON(const std::string& text)
{
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (error.empty()) {
        if (!json.is_object()) {
            error = "not an object";
        } else if (!json["enabled"].is_bool()) {
            error = "\"enabled\" is not a boolean";
        } else if (!json["project_no"].is_string()) {
            error = "\"project_no\" is not a string";
        } else {
            return Config(json["enabled"].bool_value(), json["project_no"].string_value());
        }
    }
    log::push(log::PushNotification, log::Error,
              "[ push notification config ] failed to parse json.\nerror:%s \njson:%s", error.c_str(),
              text.c_str());
    return Config();
}

} // namespace jqv::push_notification::config
