#pragma once

#include <memory>
#include <string>

namespace jqv {

struct WarningReceiveInfo;

// What the session's receivers hand to the platform integration and the notice screens: opening a
// URL or another application, the review dialog, warning windows and push-notification answers.
// The receivers check what the server names before it gets here. The default only logs.
class ServerCommandPort {
public:
    virtual ~ServerCommandPort() = default;

    virtual void openUrl(const std::string& url);
    virtual void openApplicationFromLuaFile(const std::string& scriptName, const std::string& parameter);
    virtual void showReviewDialog(int reason);
    virtual void addWarning(unsigned requestId, const WarningReceiveInfo& info);
    virtual void closeWarningWindow(unsigned requestId);
    virtual void enableWarningWindow(unsigned requestId);
    virtual void receivePushRegistration(int result);
    virtual void receivePushOptionUpdate(int result);

    static ServerCommandPort& get();
    // A null one puts the logging one back.
    static void install(std::unique_ptr<ServerCommandPort> port);
};

// An absolute http or https URL with a host.
bool isOpenableUrl(const std::string& url);
// A relative script path inside the resources: no empty, "." or ".." segment, no backslash and only
// letters, digits and "_-./".
bool isResourceScriptName(const std::string& name);

} // namespace jqv
