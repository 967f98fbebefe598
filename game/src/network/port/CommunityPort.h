/*
 * Collects the server messages for the party, the black list and the location board behind one
 * interface. Party answers carry a request number and a dialog status, black list changes an
 * integer result and the entry concerned, and location answers come as pointers to response
 * objects. Until a method is overridden, its message is logged as not wired and otherwise ignored.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class dialog_result;
class t_Black;
class t_BlackList;
class t_CUID;
class t_GmPartySyncInfo;
} // namespace GmClProto

namespace jqv {

// Declared in jqv, not in GmClProto: a declaration in the other namespace would name a different
// type and no longer match the callers' objects.
class GpsSearchLocationBonus_Response;
class GpsSubmitCharLocation_Response;

// The community managers' receiving side: the party, the black list and the location board.
class CommunityPort {
public:
    static constexpr const char* kName = "CommunityPort";

    virtual ~CommunityPort() = default;

    virtual void receivePartySyncInfo(const GmClProto::t_GmPartySyncInfo& partySyncInfo)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void C_GMCL_INVITE_TO_PARTY_Response(unsigned requestId, const GmClProto::dialog_result& status)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void C_GMCL_APPLY_TO_PARTY_Response(unsigned requestId, const GmClProto::dialog_result& status)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvGmClBlackListHave(const GmClProto::t_BlackList& blackList)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Reports one entry with its result, whereas recvGmClBlackListHave brings a list; an
    // implementation should look at the result before changing its own copy.
    virtual void recvGmClBlackListAppend(int result, const GmClProto::t_Black& black)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void recvGmClBlackListDelete(int result, const GmClProto::t_CUID& cuid)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The default neither reads nor frees the object, and the raw pointer in the signature says
    // nothing about who owns it.
    virtual void receiveSubmitCharLocation(GpsSubmitCharLocation_Response* pAnswer)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveSearchLocationBonus(GpsSearchLocationBonus_Response* pAnswer)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
