#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace net {

// What a transport needs of one request: plain data, so no engine object crosses to its thread.
struct HttpExchange {
    HttpRequest::Method method = HttpRequest::Method::Get;
    std::string url;
    std::vector<char> body;
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds totalTimeout{0};
    std::size_t maxResponseBytes = 0;
};

// A URL as logs show it: its query may hold tokens, so it stays out.
inline std::string urlWithoutQuery(const std::string& url)
{
    return url.substr(0, url.find_first_of("?#"));
}

// Carries exchanges for the HTTP client.
class Transport {
public:
    using Done = std::function<void(HttpResponse response)>;

    virtual ~Transport() = default;

    // Performs the exchange and calls `done` once with its answer, from any thread, unless the
    // transport is stopped first.
    virtual void perform(HttpExchange exchange, Done done) = 0;
    // Once it returns, no `done` is called any more and nothing more is performed.
    virtual void stop() = 0;
};

} // namespace net
} // namespace engine
