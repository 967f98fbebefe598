#pragma once

#include "network/port/FeaturePorts.h"
#include "network/webapi/WebApi.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv {

struct WarningReceiveInfo;

// What authentication and the login flow ask of the screens, the platform integration and the web:
// pop-ups and the warning window, the publisher SDK's login method and log-out, analytics, the device
// description, the version check, the own character's community record, and the web requests. The defaults
// stand in headless: pop-ups are logged and close at once (answering yes), the version is current, web
// requests go to the web API client. Main thread only.
class LoginServices {
public:
    static constexpr const char* kName = "LoginServices";

    using AnalyticsValues = std::vector<std::pair<std::string, std::string>>;
    // The button pressed: 1 is yes or OK.
    using PopUpClosed = std::function<void(int button)>;

    static constexpr int kTouchButtons = 0;
    static constexpr int kOkButton = 1;
    static constexpr int kYesNoButtons = 2;

    virtual ~LoginServices() = default;

    virtual void popUpMessage(const std::string& text, int buttonType, PopUpClosed onClosed);
    // Takes down, unanswered, the pop-ups `popUpMessage` still shows, as a stopped login run does.
    virtual void closePopUps() { FeaturePorts::logNotWired(kName, __func__); }
    virtual void openWarningWindow(const WarningReceiveInfo& info, std::function<void()> onClosed);
    virtual void showKickOutNotice(const std::string& text);

    // 1 up to date, 2 a newer version exists, 3 update required.
    virtual int checkServiceVersion()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 1;
    }
    virtual void notifyVersion(int result, std::function<void()> onClosed);

    virtual int getLoginMethod() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 4;
    }
    virtual void logOutPublisher() { FeaturePorts::logNotWired(kName, __func__); }
    virtual std::string getDeviceModel() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return "desktop";
    }
    virtual std::string getOSVersion() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return "linux";
    }
    virtual void sendAnalyticsEvent(const std::string& name, const AnalyticsValues& values);

    // Fills the own character's community record from the character-detail answer; throws
    // std::invalid_argument for a malformed one.
    virtual void updateCharacterDetail(const json11::Json& detail);
    // The game-entry scene that waits for a relogin's first warp; `onEntered` runs once it is the
    // current scene, so that the warp finds it there.
    virtual void changeToGameEntryScene(std::function<void()> onEntered);
    virtual void unregisterPushDevice() { FeaturePorts::logNotWired(kName, __func__); }

    // The app's older secure store of the hand-over code.
    virtual std::string getKeychainValue(const std::string& key) const;
    virtual void setKeychainValue(const std::string& key, const std::string& value);

    virtual bool callWebApi(webapi::ApiType api, webapi::RequestType type, const std::string& path,
                            const std::vector<webapi::Parameter>& params, webapi::Callback callback);
    // The host entry of the service host named current; false, sending nothing, when none is.
    virtual bool callHostEntry(webapi::Callback callback);
    virtual bool callServiceState(webapi::Callback callback);

private:
    std::vector<std::pair<std::string, std::string>> m_keychain;
};

} // namespace jqv
