#pragma once

#include "network/port/FeaturePorts.h"

#include <string>

namespace GmClProto {
class ObjectUID;
class t_EventFlags;
class t_TelopElements;
class t_arrLevelModifyExtendEffectID;
} // namespace GmClProto

namespace jqv {

struct WarningReceiveInfo;

// What the session's receivers hand to the platform integration, the notice screens and the own
// character: opening a URL or another application, the review dialog, warning windows, telops,
// event flags and level changes.
// The receivers check what the server names before it gets here. The default only logs.
class ServerCommandPort {
public:
    static constexpr const char* kName = "ServerCommandPort";

    virtual ~ServerCommandPort() = default;

    virtual void openUrl(const std::string& url);
    virtual void openApplicationFromLuaFile(const std::string& scriptName, const std::string& parameter);
    virtual void showReviewDialog(int reason);
    virtual void addWarning(unsigned requestId, const WarningReceiveInfo& info);
    virtual void closeWarningWindow(unsigned requestId);
    virtual void enableWarningWindow(unsigned requestId);
    virtual void syncTelops(const GmClProto::t_TelopElements& telops);
    // The state of the active quest; 0 without one.
    virtual int getActiveQuestState() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    // The notice and the presentation task of a level change, shown at the priority given.
    virtual void receiveLevelModify(const GmClProto::ObjectUID& ouid, const std::string& name, int before,
                                    int after, const GmClProto::t_arrLevelModifyExtendEffectID& effects,
                                    int priority);
};

// An absolute http or https URL with a host.
bool isOpenableUrl(const std::string& url);
// A relative script path inside the resources: no empty, "." or ".." segment, no backslash and only
// letters, digits and "_-./".
bool isResourceScriptName(const std::string& name);

} // namespace jqv
