#pragma once

#include "network/port/SnsRewardPort.h"

namespace jqv::sns {

// Hands the session's invitation reward updates to the reward model and the collaboration reward
// answers to their requester.
class SnsRewardReceiver : public SnsRewardPort {
public:
    void receiveAdvertisedRewardUpdate(const GmClProto::t_AdvertisedApplicationRewardInfo& info) override;
    void
    C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int requestId,
                                            const GmClProto::e_collabo_bryx_reward_result& result) override;
};

} // namespace jqv::sns
