/*
 * Sends real requests through HttpClient to test servers and checks what counts as success, which
 * status a failure carries and how often a request goes out. A worker thread carries the exchange,
 * and its completion waits in MainThreadQueue until the test thread drains it. exchange() wraps
 * that path into one blocking call, while tests with several or abandoned requests send and drain
 * for themselves. A response succeeds when a whole HTTP answer arrived, whatever its status code.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/log/Log.h"

#include "testing/http/HttpServer.h"
#include "testing/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

class CurlTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::setLogSink([](const std::string&) {});
        HttpClient::destroyInstance();
        engine::MainThreadQueue::instance().clear();
    }
    void TearDown() override
    {
        // The client goes first, so that nothing it posts on its way out survives the clearing of
        // the queue. m_server is a member and outlives this method, so the client never loses its
        // server while still running.
        HttpClient::destroyInstance();
        engine::MainThreadQueue::instance().clear();
        engine::AutoreleasePool::getInstance().clear();
        engine::setLogSink(nullptr);
    }

    HttpResponse exchange(const std::string& url, HttpRequest::Method method = HttpRequest::Method::Get,
                          const std::string& body = std::string())
    {
        std::optional<HttpResponse> answer;
        std::thread::id completedOn;
        HttpRequest* request = HttpRequest::create();
        request->setMethod(method);
        request->setUrl(url);
        request->setBody(body.data(), body.size());
        request->setCompletion([&](const HttpResponse& response) {
            answer = response;
            completedOn = std::this_thread::get_id();
        });
        HttpClient::getInstance()->send(request);
        // Nothing has drained the queue yet, so a completion seen here would have run inside
        // send() or on the worker thread.
        EXPECT_FALSE(answer);
        runFramesUntil([&] { return answer.has_value(); });
        EXPECT_EQ(completedOn, std::this_thread::get_id());
        // If the wait ran out, -1 stands in for the status, so a missing completion cannot pass
        // for the 0 or 408 that some tests expect.
        return answer.value_or(HttpResponse(false, -1, {}, "no completion"));
    }

    // Frames as the director runs them, while the worker thread carries the exchange.
    template <class Condition> void runFramesUntil(Condition done)
    {
        testkit::waitUntil(
            [&] {
                // Checked before draining, so once the condition holds no further queued work is
                // run.
                if (done()) {
                    return true;
                }
                engine::MainThreadQueue::instance().drain();
                return false;
            },
            std::chrono::seconds(20));
    }

    testkit::HttpServer m_server;
};

TEST_F(CurlTransportTest, GetReachesTheServerAndTheAnswerArrivesOnTheMainThread)
{
    testkit::HttpAnswer answer;
    // The length of 8 covers 5 letters, the zero byte and 2 more letters; without it the string
    // would end at "state". The same bytes must come back through dataString().
    answer.body = std::string("state\0ok", 8);
    m_server.answer("/service_state", answer);

    const HttpResponse response = exchange(m_server.url("/service_state?lang=en"));
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.responseCode(), 200);
    EXPECT_EQ(response.dataString(), std::string("state\0ok", 8));

    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The answer is registered under the bare path, yet the query has to reach the server as part
    // of the target.
    EXPECT_EQ(requests[0].target, "/service_state?lang=en");
}

TEST_F(CurlTransportTest, PostSendsTheBodyAsAForm)
{
    m_server.answer("/auth", testkit::HttpAnswer{});
    const HttpResponse response =
        exchange(m_server.url("/auth"), HttpRequest::Method::Post, "id=a%20b&token=x");
    EXPECT_TRUE(response.succeeded());
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "id=a%20b&token=x");
    // The test sets no header, so the form type comes from the client. The body above arrives with
    // its %20 untouched, as the caller has already encoded it.
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(CurlTransportTest, HttpErrorStatusIsAnAnswerAndRedirectsAreNotFollowed)
{
    testkit::HttpAnswer failure;
    failure.status = 503;
    failure.body = "down";
    m_server.answer("/down", failure);
    testkit::HttpAnswer moved;
    moved.status = 302;
    moved.headers = {{"Location", m_server.url("/elsewhere")}};
    m_server.answer("/moved", moved);

    const HttpResponse down = exchange(m_server.url("/down"));
    EXPECT_TRUE(down.succeeded());
    EXPECT_EQ(down.responseCode(), 503);
    EXPECT_EQ(down.dataString(), "down");

    const HttpResponse redirect = exchange(m_server.url("/moved"));
    EXPECT_TRUE(redirect.succeeded());
    EXPECT_EQ(redirect.responseCode(), 302);
    // One request for /down and one for /moved; following the Location header would make it three.
    EXPECT_EQ(m_server.requestCount(), 2u);
}

TEST_F(CurlTransportTest, ClientTimeoutReportsStatus408)
{
    testkit::HttpAnswer slow;
    slow.delay = std::chrono::seconds(30);
    m_server.answer("/slow", slow);
    // The server holds its answer for 30 seconds, far beyond both limits and beyond the 20 seconds
    // that exchange() waits, so only the client's own timeout can end this in time.
    HttpClient::getInstance()->setTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(200));

    const HttpResponse response = exchange(m_server.url("/slow"));
    EXPECT_FALSE(response.succeeded());
    // The server has sent nothing by then, so the client sets this status itself; succeeded()
    // being false sets it apart from an answer that carries 408.
    EXPECT_EQ(response.responseCode(), 408);
    EXPECT_FALSE(response.errorText().empty());
}

TEST_F(CurlTransportTest, RefusedConnectionFailsWithStatusZero)
{
    std::uint16_t closedPort = 0;
    {
        // The inner server exists to obtain a port number. Once the scope closes nothing listens
        // there, so the connection is refused.
        testkit::HttpServer gone;
        closedPort = gone.port();
    }
    const HttpResponse response = exchange("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.responseCode(), 0);
}

TEST_F(CurlTransportTest, SchemelessUrlIsNeverSent)
{
    // The failure still arrives through the completion, like that of a request that was sent.
    const HttpResponse response = exchange("/service_state");
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.responseCode(), 0);
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(CurlTransportTest, BodyOverTheCapOrCutShortFailsWithoutData)
{
    HttpClient::getInstance()->setMaxResponseBytes(100);
    testkit::HttpAnswer large;
    large.body = std::string(1000, 'x');
    m_server.answer("/large", large);
    testkit::HttpAnswer cut;
    // At 50 bytes this body is under the cap of 100, so the connection dropped after 20 bytes is
    // the one reason left for it to fail.
    cut.body = std::string(50, 'y');
    cut.dropAfterBodyBytes = 20;
    m_server.answer("/cut", cut);

    const HttpResponse tooLarge = exchange(m_server.url("/large"));
    EXPECT_FALSE(tooLarge.succeeded());
    EXPECT_EQ(tooLarge.responseCode(), 0);
    // Bytes received before the cap was hit are not handed on, so a caller never mistakes a part
    // for the whole.
    EXPECT_TRUE(tooLarge.data().empty());

    const HttpResponse cutShort = exchange(m_server.url("/cut"));
    EXPECT_FALSE(cutShort.succeeded());
    EXPECT_EQ(cutShort.responseCode(), 0);
}

TEST_F(CurlTransportTest, DestroyWhileInFlightDropsTheCompletion)
{
    testkit::HttpAnswer slow;
    slow.delay = std::chrono::seconds(30);
    m_server.answer("/slow", slow);
    bool completed = false;
    HttpRequest* request = HttpRequest::create();
    request->setUrl(m_server.url("/slow"));
    request->setCompletion([&completed](const HttpResponse&) { completed = true; });
    HttpClient::getInstance()->send(request);
    // Waits until the server has the request; otherwise the client might be destroyed before
    // anything was in flight.
    ASSERT_TRUE(m_server.waitForRequests(1, std::chrono::seconds(20)));

    HttpClient::destroyInstance();
    // Would run a completion that had been queued before or during the destruction.
    engine::MainThreadQueue::instance().drain();
    EXPECT_FALSE(completed);
}

// libcurl sends a request again on a fresh connection when a reused one dies before any answer; the
// server may have read the first, so an account registration would reach it twice.
TEST_F(CurlTransportTest, ARequestIsSentOnceWhenItsReusedConnectionDropsAfterReadingIt)
{
    for (const HttpRequest::Method method : {HttpRequest::Method::Get, HttpRequest::Method::Post}) {
        const bool post = method == HttpRequest::Method::Post;
        SCOPED_TRACE(post ? "POST" : "GET");
        const std::string path = post ? "/register" : "/list";
        testkit::HttpAnswer answered;
        answered.body = "first";
        testkit::HttpAnswer dropped;
        dropped.closeWithoutAnswer = true;
        // The first exchange is answered and leaves a connection that can be reused; the second is
        // read and then closed without a reply.
        m_server.answerInTurn(path, {answered, dropped});
        // The server keeps counting across both rounds, so each round compares against its own
        // start.
        const std::size_t before = m_server.requestCount();

        EXPECT_TRUE(exchange(m_server.url(path), method, "device_token=d").succeeded());
        const HttpResponse second = exchange(m_server.url(path), method, "device_token=d");
        EXPECT_FALSE(second.succeeded());
        EXPECT_EQ(second.responseCode(), HttpResponse::kStatusNoAnswer);
        // One request per exchange. A silent resend would raise the difference to 3.
        EXPECT_EQ(m_server.requestCount() - before, 2u);
    }
}

TEST_F(CurlTransportTest, SeveralRequestsInFlightEachCompleteOnce)
{
    testkit::HttpAnswer answer;
    answer.body = "ok";
    m_server.answer("/a", answer);
    testkit::HttpAnswer slower = answer;
    // The delay lets later /a answers overtake earlier /b ones, so completions need not come in
    // the order of sending.
    slower.delay = std::chrono::milliseconds(50);
    m_server.answer("/b", slower);

    int completions = 0;
    for (const char* path : {"/a", "/b", "/a", "/b"}) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(m_server.url(path));
        request->setCompletion([&completions](const HttpResponse& response) {
            // Adds 1 only for a successful response with the right body; a single failure keeps
            // the sum below 4 and the wait runs out.
            completions += response.succeeded() && response.dataString() == "ok";
        });
        HttpClient::getInstance()->send(request);
    }
    runFramesUntil([&] { return completions == 4; });
    EXPECT_EQ(completions, 4);
}

TEST_F(CurlTransportTest, UntrustedCertificateIsRefused)
{
    testkit::HttpServer tlsServer(testkit::HttpServer::Security::Tls);
    tlsServer.answer("/auth", testkit::HttpAnswer{});

    const HttpResponse response = exchange(tlsServer.url("/auth"));
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.responseCode(), 0);
    // Other connection failures also give status 0, so the text is what shows that the certificate
    // was the cause.
    EXPECT_NE(response.errorText().find("certificate"), std::string::npos) << response.errorText();
    // The certificate is checked during the handshake, before any HTTP data is sent, so the
    // request and what it carries never reach the server.
    EXPECT_EQ(tlsServer.requestCount(), 0u);
}

} // namespace
