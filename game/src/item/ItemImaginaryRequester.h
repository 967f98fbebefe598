#pragma once

#include "base/utility/MultiID.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace jqv {

class GetItems_Response;

namespace item {

// One request for imaginary items at a time, whose callback gets the raw answer.
class ItemImaginaryRequester {
public:
    using Callback = std::function<void(GetItems_Response*)>;

    // The protocol's maximum of ids in one request.
    static constexpr std::size_t kMaxImaginaryIds = 100;
    // An answer not here by then is taken as SERVICE_UNAVAILABLE.
    static constexpr float kAnswerBoundSeconds = 15.0F;

    // The process-wide request number: from 1, never 0 or 4294967295.
    static std::uint32_t issueRequestID();
    // false, with nothing stored or sent, for no ids or more than 100, while a request is pending or
    // without a connection; true when sent.
    static bool request(const std::vector<MultiID>& ids, Callback callback);
    // Every answer of the procedure comes here; only the pending request's is taken.
    static void recv(GetItems_Response* pResponse);
    static void clear();
    static std::uint32_t getPendingRequestID() { return s_ItemRequestID; }
    // Puts the shared counter at `next` (1 in a fresh process).
    static void resetCounter(std::uint32_t next = 1);

private:
    static void onAnswerBound();
    static void showFailures(const GetItems_Response& response);

    static std::uint32_t s_ItemRequestID;
    static Callback s_callbackRecv;
    static std::uint32_t s_nextRequestID;
};

} // namespace item
} // namespace jqv
