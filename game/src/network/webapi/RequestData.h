#pragma once

#include "network/webapi/ApiType.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace jqv::webapi {

using Callback = std::function<void(int statusCode, const std::string& body)>;

// One request from its first send to its answer; shared with the completion of every try.
struct RequestData {
    RequestType type = RequestType::GET;
    ApiType api = ApiType::Invalid;
    std::string url;
    // Sent only for POST.
    std::string body;
    Callback callback;
    std::uint32_t remainingRetries = 0;
    // Not reset by a retry, so the logged time counts from the first send.
    std::chrono::steady_clock::time_point startTime;
};

} // namespace jqv::webapi
