/*
 * Tracks the own name prefix across a request and its answer. A request is sent under a running
 * number and remembered as pending; a successful answer with that number turns the pending prefix
 * into the current one.
 */
#include "character/NamePrefixRequest.h"

#include "base/logging/Log.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"

#include "protocol/common.h"
#include "protocol/login_social_field.h"

namespace jqv::character {

namespace {

struct RequestState {
    NamePrefix current;
    NamePrefixRequest pending;
    std::uint32_t counter = 0;
};

RequestState& state()
{
    static RequestState s_state;
    return s_state;
}

} // namespace

bool requestSetNamePrefix(const NamePrefix& prefix)
{
    RequestState& requests = state();
    GmClContract* pContract = NetworkManager::getGmCl();
    // Compared with the accepted prefix, not the pending one, so the same prefix can be sent again
    // while its answer is outstanding.
    if (!pContract || prefix == requests.current) {
        return false;
    }
    const GmClProto::name_prefix_t record = prefix.toProtocol();
    pContract->C_GMCL_SET_NAME_PREFIX(requests.counter, record);
    // Only the latest request is remembered. After requests 0 and 1, an answer to 0 no longer
    // matches and is ignored, even if it reports success.
    requests.pending = NamePrefixRequest{requests.counter, prefix};
    log::push(log::Character, log::Information, "[ character ] request set name prefix. %s",
              record.toString().c_str());
    ++requests.counter;
    return true;
}

void receiveSetNamePrefixResponse(std::uint32_t requestNumber, const GmClProto::chat_result& result)
{
    RequestState& requests = state();
    if (result.value != GmClProto::chat_result::OK || requestNumber != requests.pending.requestNumber) {
        return;
    }
    log::push(log::Character, log::Information, "[ character ] response set name prefix. %s -> %s",
              requests.current.getText().c_str(), requests.pending.prefix.getText().c_str());
    requests.current = requests.pending.prefix;
}

void resetNamePrefixRequest()
{
    // Replaces prefix, pending request and counter together, so the next request goes out as
    // number 0.
    state() = RequestState{};
}

void setAcceptedNamePrefix(const NamePrefix& prefix)
{
    state().current = prefix;
}

const NamePrefix& getAcceptedNamePrefix()
{
    return state().current;
}

} // namespace jqv::character
