#pragma once

#include "engine/net/Transport.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::testing {

// Answers exchanges for tests from a table of URLs or a handler, at once; the client still queues
// the completion for the main thread, so completions arrive in the next frame as with the network.
// A URL with neither gets an answer of 404. Main thread only.
class FakeTransport : public net::Transport {
public:
    using Handler = std::function<net::HttpResponse(const net::HttpExchange& exchange)>;

    void answer(const std::string& url, net::HttpResponse response) { m_answers[url] = std::move(response); }
    // Answers every URL without an entry in the table.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    const std::vector<net::HttpExchange>& exchanges() const { return m_exchanges; }

    void perform(net::HttpExchange exchange, Done done) override;
    void stop() override { m_stopped = true; }

private:
    std::map<std::string, net::HttpResponse> m_answers;
    Handler m_handler;
    std::vector<net::HttpExchange> m_exchanges;
    bool m_stopped = false;
};

} // namespace engine::testing
