/*
 * Tests HttpClient against a FakeTransport, so no network is touched and each answer is scripted
 * by URL. The fixture installs the fake into a fresh client singleton. A test then builds a
 * request and passes it to send, which records an exchange in the fake but leaves the completion
 * waiting on the MainThreadQueue. Draining that queue with nextFrame stands for the next frame and
 * runs the completion. The client, queue, autorelease pool and log sink are global, so the fixture
 * resets them around each test.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/testing/FakeTransport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using engine::testing::FakeTransport;

// Copies by iterator range, so a NUL byte inside the text is kept instead of ending it.
std::vector<char> bytes(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Swallows log lines; a test that checks logging installs its own sink over this one.
        engine::setLogSink([](const std::string&) {});
        HttpClient::destroyInstance();
        engine::MainThreadQueue::instance().clear();
        auto fake = std::make_unique<FakeTransport>();
        // The raw pointer is taken before the move hands ownership to the client. It is valid only
        // until destroyInstance, so nothing may use m_fake after that call.
        m_fake = fake.get();
        HttpClient::getInstance()->setTransport(std::move(fake));
    }
    void TearDown() override
    {
        HttpClient::destroyInstance();
        engine::MainThreadQueue::instance().clear();
        engine::AutoreleasePool::getInstance().clear();
        engine::setLogSink(nullptr);
    }

    // What the director does at the start of a frame.
    void nextFrame() { engine::MainThreadQueue::instance().drain(); }

    // The completion captures answer by reference, so the caller's optional must outlive the run
    // of the completion, or the completion must be dropped first. An optional that is still empty
    // means the completion has not run.
    HttpRequest* request(const std::string& url, std::optional<HttpResponse>& answer,
                         HttpRequest::Method method = HttpRequest::Method::Get)
    {
        HttpRequest* request = HttpRequest::create();
        request->setMethod(method);
        request->setUrl(url);
        request->setCompletion([&answer](const HttpResponse& response) { answer = response; });
        return request;
    }

    FakeTransport* m_fake = nullptr;
};

TEST_F(HttpClientTest, CompletionRunsInALaterFrameWithTheAnswer)
{
    // The explicit length 4 keeps the NUL and the x after it. Built from the bare literal, the
    // string would stop at 2 characters and the test could not show that bodies are binary safe.
    m_fake->answer("http://api.test/item", HttpResponse(true, 200, bytes(std::string("{}\0x", 4))));
    std::optional<HttpResponse> answer;
    HttpRequest* sent = request("http://api.test/item", answer);

    HttpClient::getInstance()->send(sent);
    EXPECT_FALSE(answer);
    nextFrame();

    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->succeeded());
    EXPECT_EQ(answer->responseCode(), 200);
    EXPECT_EQ(answer->dataString(), std::string("{}\0x", 4));
    EXPECT_EQ(answer->request(), sent);
}

// A refused URL must still answer its caller: the completion runs a frame later with a failed
// response and code 0, while the transport sees nothing.
TEST_F(HttpClientTest, OnlyHttpAndHttpsUrlsWithAHostAreSent)
{
    struct Case {
        const char* url;
        bool sent;
    };
    const Case cases[] = {
        {"http://api.test/item", true},
        {"HTTPS://api.test", true},
        {"http://127.0.0.1:8080/?a=1", true},
        {"/service_state", false},
        {"", false},
        {"api.test/item", false},
        {"ftp://api.test/x", false},
        {"file:///etc/passwd", false},
        {"http://", false},
        {"http:///path", false},
        {"https://:80/", false},
        {"http://api test/", false},
        {"http://api.test/\r\nX: y", false},
    };
    for (const Case& c : cases) {
        // The fake's list grows over the whole loop, so each case compares the size before and
        // after instead of the total.
        const std::size_t before = m_fake->exchanges().size();
        std::optional<HttpResponse> answer;
        HttpClient::getInstance()->send(request(c.url, answer));
        nextFrame();
        EXPECT_EQ(m_fake->exchanges().size() - before, c.sent ? 1u : 0u) << c.url;
        ASSERT_TRUE(answer) << c.url;
        if (!c.sent) {
            EXPECT_FALSE(answer->succeeded()) << c.url;
            EXPECT_EQ(answer->responseCode(), 0) << c.url;
        }
    }
}

// The refusal must write exactly one line, which names the path but leaves out the query, since a
// query can carry credentials.
TEST_F(HttpClientTest, RefusedUrlIsLoggedWithoutItsQuery)
{
    std::vector<std::string> log;
    engine::setLogSink([&log](const std::string& line) { log.push_back(line); });
    std::optional<HttpResponse> answer;
    HttpClient::getInstance()->send(request("/auth/login?account_token=secret", answer));
    nextFrame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("/auth/login"), std::string::npos);
    EXPECT_EQ(log[0].find("secret"), std::string::npos);
}

TEST_F(HttpClientTest, ExchangeCarriesMethodBodyAndTimeouts)
{
    HttpClient::getInstance()->setTimeouts(std::chrono::milliseconds(100), std::chrono::milliseconds(250));
    std::optional<HttpResponse> answer;
    HttpRequest* post = request("http://api.test/auth", answer, HttpRequest::Method::Post);
    post->setBody("a=1&b=%20", 9);
    HttpRequest* get = request("http://api.test/state", answer);
    // A body set on a GET is accepted by the request but must not reach the exchange.
    get->setBody("ignored", 7);
    HttpClient::getInstance()->send(post);
    HttpClient::getInstance()->send(get);

    // Exchanges can be read without nextFrame because send hands them over at once; only the
    // completions wait. Those two never run here, as TearDown drops them.
    const auto& exchanges = m_fake->exchanges();
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].method, HttpRequest::Method::Post);
    EXPECT_EQ(std::string(exchanges[0].body.begin(), exchanges[0].body.end()), "a=1&b=%20");
    EXPECT_EQ(exchanges[0].connectTimeout, std::chrono::milliseconds(100));
    EXPECT_EQ(exchanges[0].totalTimeout, std::chrono::milliseconds(250));
    EXPECT_EQ(exchanges[1].method, HttpRequest::Method::Get);
    EXPECT_TRUE(exchanges[1].body.empty());
}

TEST_F(HttpClientTest, DefaultsAreTenAndThirtySeconds)
{
    // The next getInstance builds a new client on which setTimeouts was never called, so its
    // getters show the defaults.
    HttpClient::destroyInstance();
    EXPECT_EQ(HttpClient::getInstance()->connectTimeout(), std::chrono::seconds(10));
    EXPECT_EQ(HttpClient::getInstance()->totalTimeout(), std::chrono::seconds(30));
}

// The completion holds the last strong reference to the sentinel, so the weak pointer expires
// exactly when the completion is destroyed.
TEST_F(HttpClientTest, RequestLivesUntilItsCompletionHasRun)
{
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> watch = sentinel;
    HttpRequest* sent = HttpRequest::create();
    sent->setUrl("http://api.test/x");
    sent->setCompletion([sentinel](const HttpResponse&) {});
    sentinel.reset();
    HttpClient::getInstance()->send(sent);

    // Clearing the pool drops its hold on the request. From here on only the reference taken by
    // send can keep the request alive.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(watch.expired());
    nextFrame();
    EXPECT_TRUE(watch.expired());
}

TEST_F(HttpClientTest, DestroyDropsCompletionsNotYetRun)
{
    std::optional<HttpResponse> answer;
    HttpClient::getInstance()->send(request("http://api.test/x", answer));
    HttpClient::destroyInstance();
    nextFrame();
    EXPECT_FALSE(answer);
}

// The same request object is sent again from inside its own completion. A drain must leave work
// queued during it for the next frame: tries reads 1, 2 and 3 after three frames, not 3 after the
// first.
TEST_F(HttpClientTest, CompletionCanSendAgainAndThatAnswerComesAFrameLater)
{
    m_fake->answer("http://api.test/retry", HttpResponse(false, 0, {}));
    int tries = 0;
    HttpRequest* first = HttpRequest::create();
    first->setUrl("http://api.test/retry");
    first->setCompletion([&tries](const HttpResponse& response) {
        if (++tries < 3) {
            HttpClient::getInstance()->send(response.request());
        }
    });
    HttpClient::getInstance()->send(first);
    engine::AutoreleasePool::getInstance().clear();

    for (int frame = 1; frame <= 3; ++frame) {
        nextFrame();
        EXPECT_EQ(tries, frame);
    }
    // The third run did not send again, so a fourth frame finds nothing to do.
    nextFrame();
    EXPECT_EQ(tries, 3);
}

// The fake answers an unknown URL with 404. The exchange still counts as succeeded, because
// succeeded tells whether an answer came and not what its status was.
TEST_F(HttpClientTest, UnscriptedUrlIsNotFound)
{
    std::optional<HttpResponse> answer;
    HttpClient::getInstance()->send(request("http://api.test/unknown", answer));
    nextFrame();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->succeeded());
    EXPECT_EQ(answer->responseCode(), 404);
}

} // namespace
