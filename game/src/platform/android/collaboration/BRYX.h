#pragma once

namespace GmClProto {
class e_collabo_bryx_reward_result;
}

// The collaboration reward that a launch URI of another game's campaign asks the game server for.
// Main thread only.
namespace jqv::collaboration::BRYX {

// Forgets the requests of the last game session; the request ids go on counting.
void initialize();
// Asks for the reward of the campaign the launch URIs named, unless it is asked or settled already.
void tryRequestReward();
void C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int requestId,
                                             const GmClProto::e_collabo_bryx_reward_result& result);

} // namespace jqv::collaboration::BRYX
