/*
 * Answers exchanges without a network, inside perform() itself: first by exact URL, then through
 * the handler, else with an empty 404. Each exchange is recorded before it is answered; after a
 * stop nothing is recorded or answered.
 */
#include "engine/net/FakeTransport.h"

namespace engine {
namespace net {

void FakeTransport::perform(HttpExchange exchange, Done done)
{
    if (m_stopped) {
        return;
    }
    m_exchanges.push_back(exchange);
    const auto found = m_answers.find(exchange.url);
    if (found != m_answers.end()) {
        done(found->second);
    } else if (m_handler) {
        done(m_handler(exchange));
    } else {
        done(HttpResponse(true, 404, {}));
    }
}

}
}
