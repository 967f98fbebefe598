#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// What the server answers to one path.
struct HttpAnswer {
    int status = 200;
    HttpHeaders headers;
    std::string body;
    // Waits this long before answering.
    std::chrono::milliseconds delay{0};
    // Announces the whole body but sends only this many of its bytes, then closes the connection.
    std::optional<std::size_t> dropAfterBodyBytes;
    // Closes the connection without answering at all.
    bool closeWithoutAnswer = false;

    // A 200 answer whose body is the JSON text, labelled as JSON.
    static HttpAnswer json(const std::string& body);
};

// The value of the field in a form or query ("a=1&b=2") as sent, not decoded; empty when it has none.
std::string formValue(const std::string& form, const std::string& name);

struct HttpRecordedRequest {
    std::string method;
    std::string target;
    HttpHeaders headers;
    std::string body;

    // The target without its query.
    std::string path() const;
    // The first header of that name, compared without case; empty when absent.
    std::string header(const std::string& name) const;
};

// An HTTP/1.1 server for tests on 127.0.0.1 with a port of the system's choice. Each path answers as
// scripted (404 with an empty body when it is not); every request is recorded. Answers are made on
// the server's own thread, so a delayed or held answer holds up no other connection.
class HttpServer {
public:
    using Responder = std::function<HttpAnswer(const HttpRecordedRequest&)>;

    // Tls speaks HTTPS with a self-signed certificate for 127.0.0.1 made at start, which no client
    // that verifies its peer accepts.
    enum class Security { Plain, Tls };

    explicit HttpServer(Security security = Security::Plain);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::uint16_t port() const { return m_port; }
    // "http://127.0.0.1:<port>" (or "https://...") followed by the target.
    std::string url(const std::string& target) const;

    void answer(const std::string& path, const HttpAnswer& answer);
    // The responder runs on the server's thread for every request to the path.
    void answerWith(const std::string& path, Responder responder);
    // The answers in turn, one per request to the path; the last one answers every request after it.
    void answerInTurn(const std::string& path, std::vector<HttpAnswer> answers);

    // Later requests to a path that starts with `prefix` wait unanswered until the prefix is released,
    // so that a test decides when they are answered rather than how fast the threads run.
    void hold(const std::string& prefix);
    // Answers the requests the prefix holds, each as its path's route says, and later ones at once.
    // Any thread.
    void release(const std::string& prefix);

    std::vector<HttpRecordedRequest> requests() const;
    // Each request so far as "<method> <target>", in arrival order.
    std::vector<std::string> requestLines() const;
    std::size_t requestCount() const;
    // Waits until at least `count` requests have arrived; false when the limit passed first.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds limit) const;

    // Closes the listener and every connection; also done by the destructor.
    void stop();

private:
    class Impl;
    friend class Impl;

    HttpAnswer answerFor(const HttpRecordedRequest& request);
    void record(const HttpRecordedRequest& request);
    bool isHeld(const std::string& path) const;

    // Guards m_routes, m_heldPrefixes and m_requests; m_requestArrived waits on it.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_requestArrived;
    std::map<std::string, Responder> m_routes;
    std::set<std::string> m_heldPrefixes;
    std::vector<HttpRecordedRequest> m_requests;
    std::uint16_t m_port = 0;
    Security m_security;
    std::unique_ptr<Impl> m_impl;
};

} // namespace testkit
