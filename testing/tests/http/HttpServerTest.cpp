#include "testing/http/HttpServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <gtest/gtest.h>

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

struct Reply {
    boost::system::error_code error;
    int status = 0;
    std::string body;
    std::string header;
};

Reply exchange(std::uint16_t port, http::verb method, const std::string& target, const std::string& body = "")
{
    asio::io_context context;
    tcp::socket socket(context);
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request(method, target, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set("X-Probe", "one");
    request.body() = body;
    request.prepare_payload();
    http::write(socket, request);

    Reply reply;
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response, reply.error);
    reply.status = static_cast<int>(response.result_int());
    reply.body = response.body();
    reply.header = std::string(response["X-Answer"]);
    return reply;
}

TEST(HttpServerTest, AnswersAsScriptedAndRecordsTheRequest)
{
    testkit::HttpServer server;
    testkit::HttpAnswer answer;
    answer.status = 201;
    answer.headers = {{"X-Answer", "yes"}};
    answer.body = std::string("a\0b", 3);
    server.answer("/api/item", answer);

    const Reply reply = exchange(server.port(), http::verb::post, "/api/item?x=1", "name=v");
    EXPECT_FALSE(reply.error);
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, std::string("a\0b", 3));
    EXPECT_EQ(reply.header, "yes");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/api/item?x=1");
    EXPECT_EQ(requests[0].path(), "/api/item");
    EXPECT_EQ(requests[0].header("x-probe"), "one");
    EXPECT_EQ(requests[0].body, "name=v");
}

TEST(HttpServerTest, UnscriptedPathIsNotFound)
{
    testkit::HttpServer server;
    const Reply reply = exchange(server.port(), http::verb::get, "/nothing");
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST(HttpServerTest, DroppedAnswerEndsBeforeTheAnnouncedLength)
{
    testkit::HttpServer server;
    testkit::HttpAnswer answer;
    answer.body = std::string(1000, 'x');
    answer.dropAfterBodyBytes = 400;
    server.answer("/patch/file.bin", answer);

    const Reply reply = exchange(server.port(), http::verb::get, "/patch/file.bin");
    EXPECT_EQ(reply.error, http::error::partial_message);
}

TEST(HttpServerTest, ResponderSeesTheRequestAndDelayedAnswerArrives)
{
    testkit::HttpServer server;
    server.answerWith("/echo", [](const testkit::HttpRecordedRequest& request) {
        testkit::HttpAnswer answer;
        answer.body = request.method + " " + request.target;
        answer.delay = std::chrono::milliseconds(20);
        return answer;
    });
    const Reply reply = exchange(server.port(), http::verb::get, "/echo?q=2");
    EXPECT_EQ(reply.body, "GET /echo?q=2");
    EXPECT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
}

// A held request waits for its prefix's release while the server answers every other path, and is
// then answered as its route says, as are later requests to the prefix.
TEST(HttpServerTest, AHeldPathIsAnsweredOnlyOnceReleased)
{
    testkit::HttpServer server;
    testkit::HttpAnswer file;
    file.body = "map";
    server.answer("/patch/map/a.map", file);
    server.answer("/patch/list", file);
    server.hold("/patch/map/");

    asio::io_context context;
    tcp::socket socket(context);
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    http::request<http::string_body> request(http::verb::get, "/patch/map/a.map", 11);
    http::write(socket, request);
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
    EXPECT_EQ(exchange(server.port(), http::verb::get, "/patch/list").body, "map");
    EXPECT_EQ(socket.available(), 0u);
    server.release("/patch/map/");

    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    EXPECT_EQ(response.body(), "map");
    EXPECT_EQ(exchange(server.port(), http::verb::get, "/patch/map/a.map").body, "map");
}

// However the answer waits, a stopped server closes its connection.
TEST(HttpServerTest, StopsWhileAnAnswerStillWaits)
{
    for (const bool held : {false, true}) {
        testkit::HttpServer server;
        testkit::HttpAnswer answer;
        answer.delay = held ? std::chrono::hours(0) : std::chrono::hours(1);
        server.answer("/slow", answer);
        if (held) {
            server.hold("/slow");
        }

        asio::io_context context;
        tcp::socket socket(context);
        socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
        http::request<http::string_body> request(http::verb::get, "/slow", 11);
        http::write(socket, request);
        ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
        server.stop();

        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        boost::system::error_code error;
        http::read(socket, buffer, response, error);
        EXPECT_TRUE(error) << (held ? "held" : "delayed");
    }
}

TEST(HttpServerTest, TlsServerAnswersAClientThatSkipsVerification)
{
    testkit::HttpServer server(testkit::HttpServer::Security::Tls);
    testkit::HttpAnswer answer;
    answer.body = "over tls";
    server.answer("/secure", answer);
    EXPECT_EQ(server.url("/secure").rfind("https://127.0.0.1:", 0), 0u);

    asio::io_context context;
    asio::ssl::context tls(asio::ssl::context::tls_client);
    boost::beast::ssl_stream<tcp::socket> stream(context, tls);
    stream.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    stream.handshake(asio::ssl::stream_base::client);
    http::request<http::string_body> request(http::verb::get, "/secure", 11);
    request.set(http::field::host, "127.0.0.1");
    http::write(stream, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    EXPECT_EQ(response.body(), "over tls");
    EXPECT_EQ(server.requestCount(), 1u);
}

} // namespace
