/*
 * Forwards each free function to the one BRYXImpl instance, which holds all the state; whichever
 * call comes first creates it and connects it to launch events.
 */
#include "platform/android/collaboration/BRYX.h"

#include "platform/android/collaboration/BRYXImpl.h"

namespace jqv::collaboration::BRYX {

void initialize()
{
    BRYXImpl::getInstance().initialize();
}

void tryRequestReward()
{
    BRYXImpl::getInstance().tryRequestReward();
}

void C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int requestId,
                                             const GmClProto::e_collabo_bryx_reward_result& result)
{
    BRYXImpl::getInstance().C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(requestId, result);
}

} // namespace jqv::collaboration::BRYX
