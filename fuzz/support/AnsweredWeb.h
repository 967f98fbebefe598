#pragma once

#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/testing/FakeTransport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The fuzz targets' way of answering the game's web requests with arbitrary bytes.
namespace fuzzsupport {

// The statuses an answer byte picks from: successes, the edges of the success range, refusals, the
// client's time-out and a failed exchange (0).
inline long answerStatus(std::uint8_t choice)
{
    constexpr long kStatuses[] = {200, 201, 204, 299, 300, 404, 408, 500, 503, 0};
    return kStatuses[choice % (sizeof kStatuses / sizeof kStatuses[0])];
}

// Puts a fresh transport in place of the one in use, whose requests and records go with it, that
// answers every request at once with the status and the body: 0 as a failed exchange, any other as
// an HTTP answer. The client hands the answers over in the next frame.
inline void answerEveryRequest(long status, const std::string& body)
{
    auto pWeb = std::make_unique<engine::testing::FakeTransport>();
    pWeb->setHandler([status, body](const engine::net::HttpExchange&) {
        return engine::net::HttpResponse(status != 0, status, std::vector<char>(body.begin(), body.end()));
    });
    engine::net::HttpClient::getInstance()->setTransport(std::move(pWeb));
}

} // namespace fuzzsupport
