/*
 * Receiving interface for two kinds of reward message, whose default handlers log the call and
 * discard the data.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
// The reward types are only named here; an override that reads their contents must include their
// definitions.
class e_collabo_bryx_reward_result;
class t_AdvertisedApplicationRewardInfo;
} // namespace GmClProto

namespace jqv {

// The publisher-side rewards: advertised applications and the collaboration reward.
class SnsRewardPort {
public:
    static constexpr const char* kName = "SnsRewardPort";

    virtual ~SnsRewardPort() = default;

    virtual void receiveAdvertisedRewardUpdate(const GmClProto::t_AdvertisedApplicationRewardInfo&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int, const GmClProto::e_collabo_bryx_reward_result&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
