/*
 * Both handlers are plain forwards to the owner of the message: the arguments pass through
 * unchanged, nothing is stored or checked here, and the request id goes along with the result.
 */
#include "platform_hud/sns/SnsRewardReceiver.h"

#include "platform/android/collaboration/BRYX.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"

namespace jqv::sns {

void SnsRewardReceiver::receiveAdvertisedRewardUpdate(
    const GmClProto::t_AdvertisedApplicationRewardInfo& info)
{
    AdvertisedApplicationReward::getInstance()->receiveAdvertisedRewardUpdate(info);
}

void SnsRewardReceiver::C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(
    int requestId, const GmClProto::e_collabo_bryx_reward_result& result)
{
    collaboration::BRYX::C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(requestId, result);
}

} // namespace jqv::sns
