/*
 * Requests a campaign reward from the game server when a matching launch action arrives, and
 * avoids asking twice for the same thing. A request moves from the in-flight map, keyed by request
 * id, to the settled set when the server reports success or an earlier grant. Any other answer
 * only removes it from the map, which leaves the way open for another try.
 */
#include "platform/android/collaboration/BRYXImpl.h"

#include "base/logging/Log.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceivedEnumName.h"
#include "network/webapi/WebApi.h"

#include "protocol/shop_gift_avatar.h"

#include <functional>
#include <optional>
#include <utility>

namespace jqv::collaboration {
namespace {

void logDebug(const std::string& text)
{
    log::push(log::DebugChannel, log::Debug, text);
}

std::uint32_t requestHash(const std::string& text)
{
    return static_cast<std::uint32_t>(std::hash<std::string>{}(text));
}

std::optional<std::string> readParameter(const char* key)
{
    std::optional<std::string> value = InterProcessCommand::getParamater(BRYXImpl::kActionName, key);
    if (!value) {
        logDebug(std::string("[BRYX] not found key : ") + key);
    }
    return value;
}

} // namespace

// The hash reads the members, not the arguments, which have been moved from by then. That works
// because campaignID and parameter are declared before hash and are therefore initialized first.
BRYXImpl::Param::Param(std::string campaign, std::string query)
    : campaignID(std::move(campaign)), parameter(std::move(query)), hash(requestHash(campaignID + parameter))
{
}

std::string BRYXImpl::Param::toString() const
{
    return "campaignID : " + campaignID + ", query : " + parameter;
}

bool BRYXImpl::Param::operator==(const Param& other) const
{
    // The cheap hash test comes first and spares building two strings for most unequal pairs.
    // Campaign "ab" with "c" equals campaign "a" with "bc", since both join to "abc".
    return hash == other.hash && campaignID + parameter == other.campaignID + other.parameter;
}

BRYXImpl& BRYXImpl::getInstance()
{
    static BRYXImpl s_instance;
    return s_instance;
}

BRYXImpl::BRYXImpl()
{
    initialize();
}

BRYXImpl::~BRYXImpl() = default;

void BRYXImpl::initialize()
{
    m_requestsInFlight.clear();
    m_settledRequests.clear();
    // Later calls keep the existing connection and only clear the records. The slot captures this,
    // and the scoped connection member cuts it when the object is destroyed.
    if (!m_openUriConnection.connected()) {
        m_openUriConnection = InterProcessCommand::getEvent().connect(
            [this](const std::string& action, const InterProcessCommand::Parameters& parameters) {
                onOpenUri(action, parameters);
            });
    }
}

// The event's own parameters are ignored: tryRequestReward reads them back from
// InterProcessCommand, so it works the same when called without an event.
void BRYXImpl::onOpenUri(const std::string& action, const InterProcessCommand::Parameters&)
{
    if (action == kActionName) {
        tryRequestReward();
        return;
    }
    logDebug("[BRYX] not desired action : " + action);
}

bool BRYXImpl::isInFlight(const Param& param) const
{
    for (const auto& [requestId, inFlight] : m_requestsInFlight) {
        if (inFlight == param) {
            return true;
        }
    }
    return false;
}

void BRYXImpl::tryRequestReward()
{
    const std::optional<std::string> campaignID = readParameter(kCampaignKey);
    if (!campaignID) {
        return;
    }
    const std::optional<std::string> parameter = readParameter(kParameterKey);
    if (!parameter) {
        return;
    }
    Param param(*campaignID, *parameter);
    if (isInFlight(param)) {
        logDebug("[BRYX] same request. : " + param.toString());
        return;
    }
    if (m_settledRequests.count(param) != 0) {
        logDebug("[BRYX] already request. : " + param.toString());
        return;
    }
    // Nothing has been recorded yet at this point, so a request made while disconnected can be
    // tried again later.
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        logDebug("[BRYX] network disconnect. : " + param.toString());
        return;
    }
    logDebug("[BRYX] request. : " + param.toString());
    // The counter is not reset by initialize, so a late answer cannot match a newer request. If
    // ids 0 and 1 were sent before a reset, the next is 2, and an answer to 1 finds no entry.
    const int requestId = m_requestIdCounter++;
    // Recorded before sending, so the answer always has an entry to find. The map takes a copy
    // because param is still needed for the call; only the sent texts are URL-encoded.
    m_requestsInFlight.emplace(requestId, param);
    pContract->C_GMCL_COLLABO_BRYX_REWARD_REQ(requestId, webapi::UrlEncode(param.campaignID).c_str(),
                                              webapi::UrlEncode(param.parameter).c_str());
}

void BRYXImpl::C_GMCL_COLLABO_BRYX_REWARD_REQ_Response(int requestId,
                                                       const GmClProto::e_collabo_bryx_reward_result& result)
{
    const auto found = m_requestsInFlight.find(requestId);
    if (found == m_requestsInFlight.end()) {
        return;
    }
    if (result.value == GmClProto::e_collabo_bryx_reward_result::SUCCESS ||
        result.value == GmClProto::e_collabo_bryx_reward_result::ALREADY) {
        m_settledRequests.insert(found->second);
    }
    logDebug("[BRYX] response : ReqID " + std::to_string(requestId) + " : " + receivedEnumName(result));
    // Erased last, since the settled set copies its entry from found.
    m_requestsInFlight.erase(found);
}

} // namespace jqv::collaboration
