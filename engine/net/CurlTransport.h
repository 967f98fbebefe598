#pragma once

#include "engine/net/Transport.h"

#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace net {

// Carries exchanges with libcurl on one worker thread, started by the first exchange. Peer and host
// verification stay on, redirects are not followed, only http and https are spoken. A time-out
// answers 408; a body larger than the exchange allows fails with status 0 and no body. Each exchange
// sends its request once: a reused connection that closes without an answer fails it with status 0.
class CurlTransport : public Transport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void perform(HttpExchange exchange, Done done) override;
    void stop() override;

private:
    struct Pending {
        HttpExchange exchange;
        Done done;
    };
    class Worker;

    // Guards m_pending and m_stopped, shared with the worker thread.
    std::mutex m_mutex;
    std::deque<Pending> m_pending;
    bool m_stopped = false;
    std::unique_ptr<Worker> m_pWorker;
};

} // namespace net
} // namespace engine
