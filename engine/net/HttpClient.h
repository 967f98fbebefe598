#pragma once

#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Transport.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {
namespace net {

// Sends requests through a transport (libcurl on a worker thread unless a test installs another)
// and runs each completion on the main thread, at the start of a later frame, exactly once. Only
// http and https URLs with a host are sent; any other request fails without being sent. The client
// holds each request until its completion has run. Main thread only.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30000};
    static constexpr std::size_t kDefaultMaxResponseBytes = 16 * 1024 * 1024;

    static HttpClient* getInstance();
    // Stops the transport and drops the completions that have not run yet.
    static void destroyInstance();

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void send(HttpRequest* request);

    // Stops the transport in use, dropping the requests it still had, and sends through this one.
    void setTransport(std::unique_ptr<Transport> transport);
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    std::chrono::milliseconds connectTimeout() const { return m_connectTimeout; }
    std::chrono::milliseconds totalTimeout() const { return m_totalTimeout; }
    void setMaxResponseBytes(std::size_t bytes) { m_maxResponseBytes = bytes; }
    std::size_t maxResponseBytes() const { return m_maxResponseBytes; }

    // http:// or https:// followed by a host, and no blank or control character.
    static bool isSendableUrl(const std::string& url);

private:
    // The requests awaiting their completions; completions queued for the main thread find it
    // through a weak reference, so those that run after the client is gone do nothing.
    struct InFlight {
        std::map<std::uint64_t, RefPtr<HttpRequest>> requests;
    };

    HttpClient();

    static void postCompletion(const std::weak_ptr<InFlight>& inFlight, std::uint64_t id,
                               HttpResponse response);
    static void complete(InFlight& inFlight, std::uint64_t id, HttpResponse response);

    static std::unique_ptr<HttpClient> s_pInstance;

    std::unique_ptr<Transport> m_pTransport;
    std::shared_ptr<InFlight> m_pInFlight;
    std::uint64_t m_lastId = 0;
    std::chrono::milliseconds m_connectTimeout = kDefaultConnectTimeout;
    std::chrono::milliseconds m_totalTimeout = kDefaultTotalTimeout;
    std::size_t m_maxResponseBytes = kDefaultMaxResponseBytes;
};

} // namespace net
} // namespace engine
