#include "testing/http/HttpServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <gtest/gtest.h>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

struct Outcome {
    boost::system::error_code error;
    int status = 0;
    std::string body;
};

Outcome get(std::uint16_t port, const std::string& target)
{
    asio::io_context context;
    tcp::socket socket(context);
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request(http::verb::get, target, 11);
    request.set(http::field::host, "127.0.0.1");
    http::write(socket, request);
    Outcome outcome;
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response, outcome.error);
    outcome.status = static_cast<int>(response.result_int());
    outcome.body = response.body();
    return outcome;
}

TEST(HttpServerScriptTest, AnswersInTurnAndRepeatsTheLast)
{
    testkit::HttpServer server;
    testkit::HttpAnswer gone;
    gone.closeWithoutAnswer = true;
    testkit::HttpAnswer busy;
    busy.status = 503;
    testkit::HttpAnswer ready;
    ready.body = "ready";
    server.answerInTurn("/step", {gone, busy, ready});

    EXPECT_TRUE(get(server.port(), "/step").error);
    EXPECT_EQ(get(server.port(), "/step").status, 503);
    for (int i = 0; i < 2; ++i) {
        const Outcome outcome = get(server.port(), "/step?again");
        EXPECT_FALSE(outcome.error);
        EXPECT_EQ(outcome.body, "ready");
    }
    EXPECT_EQ(server.requestCount(), 4u);
}

} // namespace
