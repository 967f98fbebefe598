/*
 * Receives the job change table and the job ability status of a character. The table comes without
 * a character uid, while both status messages start with one. Until overridden, the methods log
 * the call and keep nothing.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class e_JobAbilityStatusInfoDevideSendParam;
class t_arrJobAbilityItemStatusEnhancement;
class t_arrJobChangeInfo;
class t_CUID;
class t_JobAbilityStatusEnhancement;
} // namespace GmClProto

namespace jqv {

// The job table dictionary and the job ability status receiver.
class JobPort {
public:
    static constexpr const char* kName = "JobPort";

    virtual ~JobPort() = default;

    virtual void receiveTable(const GmClProto::t_arrJobChangeInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Passes the item enhancements and the status enhancement in one call, so an implementation
    // can replace both together.
    virtual void receiveInfo(const GmClProto::t_CUID&, int,
                             const GmClProto::t_arrJobAbilityItemStatusEnhancement&,
                             const GmClProto::t_JobAbilityStatusEnhancement&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Shares its name with an ItemPort method but has no integer argument, so a class derived from
    // both ports must override each version separately.
    virtual void receiveDevideSendInfo(const GmClProto::t_CUID&,
                                       const GmClProto::e_JobAbilityStatusInfoDevideSendParam&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
