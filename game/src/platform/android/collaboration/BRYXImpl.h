#pragma once

#include "system/command/InterProcessCommand.h"

#include <boost/signals2/connection.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace GmClProto {
class e_collabo_bryx_reward_result;
}

namespace jqv::collaboration {

// Asks the game server for a collaboration campaign's reward once per campaign and parameter in a run
// of the program: it remembers the requests in flight and those the server settled. Main thread only.
class BRYXImpl {
public:
    static constexpr const char* kActionName = "external_prize_collabo";
    static constexpr const char* kCampaignKey = "campaign_id";
    static constexpr const char* kParameterKey = "str";

    // One request's identity.
    struct Param {
        Param(std::string campaignID, std::string parameter);

        std::string toString() const;
        // Equal hashes of different texts are different requests: only the same concatenation is
        // the same request.
        bool operator==(const Param& other) const;

        std::string campaignID;
        std::string parameter;
        // The low 32 bits of the standard string hash of the campaign ID followed by the parameter.
        std::uint32_t hash = 0;
    };

    struct ParamHash {
        std::size_t operator()(const Param& param) const { return param.hash; }
    };

    static BRYXImpl& getInstance();

    BRYXImpl();
    ~BRYXImpl();
    BRYXImpl(const BRYXImpl&) = delete;
    BRYXImpl& operator=(const BRYXImpl&) = delete;

    void initialize();
    void onOpenUri(const std::string& action, const InterProcessCommand::Parameters& parameters);
    void tryRequestReward();
    void C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int requestId,
                                                 const GmClProto::e_collabo_bryx_reward_result& result);

private:
    bool isInFlight(const Param& param) const;

    std::int32_t m_requestIdCounter = 0;
    std::unordered_map<int, Param> m_requestsInFlight;
    std::unordered_set<Param, ParamHash> m_settledRequests;
    boost::signals2::scoped_connection m_openUriConnection;
};

} // namespace jqv::collaboration
