/*
 * Sends real HTTP requests to a local server and checks what the server received, what the
 * callback got and what was logged. A call takes the base URL of its API from the installed
 * BaseUrlSource, here mostly one that reads the loaded host entry, adds the path and the encoded
 * parameters, and answers during a later harness step. Host entry data and the base URL source are
 * shared state, so tests set them up and clear them again. The last tests check the URL lookup and
 * the encoding without sending anything.
 */
#include "../NetworkTestLog.h"

#include "network/hostentry/HostBaseUrlSource.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"

#include "engine/base/Ref.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>

namespace {

using jqv::webapi::ApiType;
using jqv::webapi::Parameter;
using jqv::webapi::RequestType;

struct Answer {
    // Counted rather than flagged, so that a callback run twice is noticed.
    int calls = 0;
    int status = -1;
    std::string body;
    std::thread::id thread;
};

// Every service at one base URL.
class FixedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit FixedBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(ApiType) const override { return m_url; }

private:
    std::string m_url;
};

// A host entry whose "community" and "authentication" services live on the local server.
class WebApiTest : public ::testing::Test {
protected:
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> baseUrls{std::make_unique<jqv::HostBaseUrlSource>()};

    WebApiTest()
    {
        // Requests go through libcurl over real connections, which the tests of dropped
        // connections and time-outs depend on.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        // The document is put together here because the server's URLs are known only at run time.
        // It lists no "chat" service, and the test of a refused request relies on that.
        const std::string document = R"({"cusapi_state":"running","world":[{"name":"w1","worldnumber":[1],
            "gameserver":[{"ip":"127.0.0.1","port":1}],
            "apiserver":[{"api":"community","url":")" +
                                     server.url("/community/") + R"("},
                         {"api":"authentication","url":")" +
                                     server.url("/auth/") + R"("}],
            "patchserver":{"url":")" +
                                     server.url("/patch/") + R"("}}]})";
        // EXPECT is used because the fatal ASSERT macros of GoogleTest cannot be used in a
        // constructor.
        EXPECT_TRUE(jqv::HostEntry::loadHostEntryFromText(document, "w1"));
    }
    ~WebApiTest() override { jqv::HostEntry::clear(); }

    jqv::webapi::Callback recordInto(Answer& answer)
    {
        // The answer is captured by reference, so it must live until the callback has run.
        return [&answer](int status, const std::string& body) {
            ++answer.calls;
            answer.status = status;
            answer.body = body;
            answer.thread = std::this_thread::get_id();
        };
    }

    bool runUntilAnswered(const Answer& answer)
    {
        return harness.runUntil([&] { return answer.calls > 0; });
    }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::HttpServer server;
};

TEST_F(WebApiTest, GetSendsTheQueryAfterThePathAndAnswersOnTheMainThread)
{
    testkit::HttpAnswer reply;
    // The length is given because the body contains a zero byte; without it the string would end
    // there, after six of the seven bytes.
    reply.body = std::string("{\"x\":\0}", 7);
    server.answer("/community/char_detail", reply);
    Answer answer;
    ASSERT_TRUE(jqv::webapi::Call(ApiType::Community, RequestType::GET, "char_detail",
                                  {{"owner", "12"}, {"target", "a b&c=d+e\xC3\xA9"}}, recordInto(answer)));
    ASSERT_TRUE(runUntilAnswered(answer));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // Each reserved character is escaped on its own: the space becomes %20, & becomes %26, =
    // becomes %3D and + becomes %2B. The two UTF-8 bytes of the accented letter become %C3%A9.
    EXPECT_EQ(requests[0].target, "/community/char_detail?owner=12&target=a%20b%26c%3Dd%2Be%C3%A9");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, reply.body);
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(log.contains("Request: { RequestType::GET " + server.url("/community/") + " }"));
    EXPECT_TRUE(log.contains("Response: {\n\tRequestType::GET " + server.url("/community/") +
                             "\n\tResponse code: 200 Response data length: 7 Response time: "));
    // Only the base URL is logged, so the values of the parameters stay out of the log.
    EXPECT_FALSE(log.contains("owner=12"));
}

TEST_F(WebApiTest, GetWithoutParametersHasNoQueryAndPostCarriesTheParametersAsBody)
{
    Answer get;
    Answer post;
    jqv::webapi::Call(ApiType::Community, RequestType::GET, "list", {}, recordInto(get));
    jqv::webapi::Call(ApiType::Auth, RequestType::POST, "get_session_token",
                      {{"device_token", "d t"}, {"quelda_token", "AT"}}, recordInto(post));
    // Both calls are under way together and may reach the server in either order, which is why the
    // loop below tells them apart by method.
    ASSERT_TRUE(harness.runUntil([&] { return get.calls > 0 && post.calls > 0; }));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        if (request.method == "GET") {
            EXPECT_EQ(request.target, "/community/list");
        } else {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.target, "/auth/get_session_token");
            EXPECT_EQ(request.body, "device_token=d%20t&quelda_token=AT");
        }
    }
    // No answer was set for this path. The server's 404 reaches the callback like any other status
    // and is not treated as a failed exchange.
    EXPECT_EQ(get.status, 404);
    EXPECT_TRUE(log.contains("Request: { RequestType::POST " + server.url("/auth/") + ", }"));
    EXPECT_FALSE(log.contains("quelda_token"));
}

TEST_F(WebApiTest, FailedExchangesAreRetriedUpToTheNumberOfSends)
{
    testkit::HttpAnswer dropped;
    dropped.body = "never whole";
    // The body breaks off after two bytes, so the exchange fails although the server had begun to
    // answer.
    dropped.dropAfterBodyBytes = 2;
    server.answer("/community/flaky", dropped);
    // A number of 0 selects the default, which is three sends for GET and one for POST. Any other
    // number here is the exact total, first send included: 5 gives five requests, not six.
    const struct {
        RequestType type;
        unsigned sends;
        std::size_t expectedSends;
    } cases[] = {
        {RequestType::GET, 0, 3},
        {RequestType::POST, 0, 1},
        {RequestType::GET, 5, 5},
        {RequestType::POST, 2, 2},
    };
    for (const auto& c : cases) {
        // The server counts over the whole test, so each case looks only at the difference.
        const std::size_t before = server.requestCount();
        Answer answer;
        jqv::webapi::Call(ApiType::Community, c.type, "flaky", {{"k", "v"}}, recordInto(answer), c.sends);
        ASSERT_TRUE(runUntilAnswered(answer));
        // The extra steps give a surplus send or a second callback time to show.
        harness.step(3);
        EXPECT_EQ(server.requestCount() - before, c.expectedSends) << c.sends;
        EXPECT_EQ(answer.calls, 1);
    }
}

// The server reads each request on a connection kept from an earlier answer and drops it unanswered:
// every send the call allows reaches it once, and no more.
TEST_F(WebApiTest, TheNumberOfSendsIsExactWhenAKeptConnectionDropsAfterTheRequest)
{
    testkit::HttpAnswer warm;
    warm.body = "ok";
    server.answer("/community/warm", warm);
    testkit::HttpAnswer dropped;
    dropped.closeWithoutAnswer = true;
    server.answer("/auth/register_account", dropped);
    const struct {
        RequestType type;
        unsigned sends;
        std::size_t expectedSends;
    } cases[] = {
        {RequestType::POST, 0, 1},
        {RequestType::GET, 0, 3},
        {RequestType::POST, 3, 3},
        {RequestType::GET, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type == RequestType::POST ? "POST" : "GET");
        // Each case needs a fresh answered request, since the case before it ended with its
        // connection dropped. libcurl by itself repeats a request when a reused connection closes
        // before any answer byte, and such a hidden send would push the count above the expected
        // number.
        Answer warmed;
        jqv::webapi::Call(ApiType::Community, RequestType::GET, "warm", {}, recordInto(warmed));
        ASSERT_TRUE(runUntilAnswered(warmed));
        // Read after the warming request, so that this one is not counted.
        const std::size_t before = server.requestCount();
        Answer answer;
        jqv::webapi::Call(ApiType::Auth, c.type, "register_account", {{"device_token", "d"}},
                          recordInto(answer), c.sends);
        ASSERT_TRUE(runUntilAnswered(answer));
        harness.step(3);
        EXPECT_EQ(server.requestCount() - before, c.expectedSends) << c.sends;
        EXPECT_EQ(answer.calls, 1);
        // Status 0 stands for an exchange that ended without any HTTP answer.
        EXPECT_EQ(answer.status, 0);
    }
}

TEST_F(WebApiTest, RetryEndsAtTheFirstAnswerAndCountsTimeFromTheFirstSend)
{
    testkit::HttpAnswer dropped;
    dropped.closeWithoutAnswer = true;
    // The failed first send takes at least 120 ms. Time counted from the second send alone could
    // come out as 0 ms, which the log check below rules out.
    dropped.delay = std::chrono::milliseconds(120);
    testkit::HttpAnswer answered;
    answered.body = "ok";
    // The first request is dropped and the second answered, so the third send that a GET would be
    // allowed is not used.
    server.answerInTurn("/community/second", {dropped, answered});
    Answer answer;
    jqv::webapi::Call(ApiType::Community, RequestType::GET, "second", {}, recordInto(answer));
    ASSERT_TRUE(runUntilAnswered(answer));
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "ok");
    EXPECT_FALSE(log.contains("Response time: 0ms"));
    // One response entry is logged for the whole call, not one for each send.
    EXPECT_EQ(log.count("Response: {"), 1);
}

TEST_F(WebApiTest, ClientTimeOutIsStatus408)
{
    // The limit of 150 ms lies far below the server's delay of 2000 ms. The call is a POST, which
    // is sent once by default, so the time-out is not followed by another try.
    engine::net::HttpClient::getInstance()->setTimeouts(std::chrono::milliseconds(1000),
                                                        std::chrono::milliseconds(150));
    testkit::HttpAnswer slow;
    slow.delay = std::chrono::milliseconds(2000);
    server.answer("/community/slow", slow);
    Answer answer;
    jqv::webapi::Call(ApiType::Community, RequestType::POST, "slow", {}, recordInto(answer));
    ASSERT_TRUE(runUntilAnswered(answer));
    EXPECT_EQ(answer.status, 408);
    EXPECT_EQ(answer.calls, 1);
}

TEST_F(WebApiTest, RequestWithoutSchemeAndHostIsRefusedNotSent)
{
    Answer answer;
    // Chat is not in the fixture's document, so its base URL is empty and only the bare path is
    // left. The call still returns true, and the refusal comes through the callback as status 0.
    EXPECT_TRUE(jqv::webapi::Call(ApiType::Chat, RequestType::POST, "get_session_token",
                                  {{"device_token", "secret"}}, recordInto(answer)));
    ASSERT_TRUE(runUntilAnswered(answer));
    harness.step(3);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(log.contains("Request refused"));
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(WebApiTest, RequestsGoToTheBaseUrlOfTheInstalledSource)
{
    Answer answer;
    {
        // The inner source replaces the fixture's until the end of the block, so even Chat, which
        // the host entry lacks, has a URL.
        testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{
            std::make_unique<FixedBaseUrls>(server.url("/fixed/"))};
        ASSERT_TRUE(jqv::webapi::Call(ApiType::Chat, RequestType::GET, "list", {}, recordInto(answer)));
        ASSERT_TRUE(runUntilAnswered(answer));
        ASSERT_EQ(server.requestCount(), 1u);
        EXPECT_EQ(server.requests()[0].target, "/fixed/list");
    }
    // Community is in the loaded host entry, yet its URL is empty now: the end of the inner port
    // leaves no source installed and does not bring the fixture's back.
    EXPECT_EQ(jqv::webapi::GetApiUrl(ApiType::Community), "");
    EXPECT_TRUE(log.contains("BaseUrlSource::baseUrl not wired"));
}

TEST_F(WebApiTest, UnknownRequestTypeSendsNothing)
{
    Answer answer;
    // An unknown type is rejected by the return value and the callback is never run, unlike a
    // request without a host, which returns true and then answers.
    EXPECT_FALSE(
        jqv::webapi::Call(ApiType::Community, static_cast<RequestType>(7), "x", {}, recordInto(answer)));
    harness.step(3);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(server.requestCount(), 0u);
}

class AnsweringScreen : public engine::Ref {
public:
    static AnsweringScreen* create() { return engine::finishCreate(new AnsweringScreen(), true); }
    void onAnswer(int status, const std::string& body)
    {
        ++calls;
        lastStatus = status;
    }
    int calls = 0;
    int lastStatus = 0;
};

TEST_F(WebApiTest, TargetFormKeepsItsTargetUntilTheAnswer)
{
    // A default answer is a 200, as the status check below shows.
    server.answer("/community/page", testkit::HttpAnswer{});
    AnsweringScreen* screen = AnsweringScreen::create();
    screen->retain();
    jqv::webapi::Call(ApiType::Community, RequestType::GET, "page", {}, screen, &AnsweringScreen::onAnswer);
    EXPECT_GT(screen->getReferenceCount(), 1u);
    ASSERT_TRUE(harness.runUntil([&] { return screen->calls > 0; }));
    // The reference held for the call may be dropped a little after the callback, so some steps
    // run before the count must be back at the test's own.
    harness.step(2);
    EXPECT_EQ(screen->lastStatus, 200);
    EXPECT_EQ(screen->getReferenceCount(), 1u);
    screen->release();

    Answer none;
    // A null target is accepted and the request is still sent. There is no callback to wait for,
    // so the server's second request is the proof.
    EXPECT_TRUE(jqv::webapi::Call<AnsweringScreen>(ApiType::Community, RequestType::GET, "page", {}, nullptr,
                                                   &AnsweringScreen::onAnswer));
    ASSERT_TRUE(harness.runUntil([&] { return server.requestCount() == 2; }));
}

TEST(WebApiUrlTest, ApiTypesNameTheirHostEntryServices)
{
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> baseUrls{std::make_unique<jqv::HostBaseUrlSource>()};
    // Nothing is sent here, so short made-up URLs are enough; each differs from the others, so a
    // mixed-up service would show.
    const std::string document = R"({"world":[{"name":"w","apiserver":[
        {"api":"chat","url":"c/"},{"api":"friend","url":"f/"},{"api":"clan","url":"cl/"},
        {"api":"community","url":"co/"},{"api":"mercenary","url":"m/"},{"api":"job","url":"j/"},
        {"api":"service_state","url":"ss/"},{"api":"character","url":"ch/"},{"api":"party","url":"p/"},
        {"api":"item","url":"i/"},{"api":"account","url":"a/"},{"api":"ranking","url":"r/"},
        {"api":"push_notification","url":"pn/"},{"api":"quelda_guest_bind","url":"b/"},
        {"api":"authentication","url":"au/"},{"api":"in_app_purchase","url":"iap/"},
        {"api":"revcode2","url":"rc/"},{"api":"ad","url":"ad/"},{"api":"location","url":"l/"},
        {"api":"rebate_card","url":"rb/"}],"patchserver":{"url":"patch/"}}]})";
    ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(document, "w"));
    // Several services are not named like their enumerators: Bind reads "quelda_guest_bind",
    // RevCode reads "revcode2" and UseMockLocationCheck reads "location". Patch comes from the
    // patchserver entry instead of the apiserver list. Invalid and a value outside the enumeration
    // give an empty URL.
    const std::pair<ApiType, const char*> expected[] = {
        {ApiType::Invalid, ""},
        {ApiType::Chat, "c/"},
        {ApiType::Friend, "f/"},
        {ApiType::Clan, "cl/"},
        {ApiType::Community, "co/"},
        {ApiType::Mercenary, "m/"},
        {ApiType::Job, "j/"},
        {ApiType::ServiceState, "ss/"},
        {ApiType::Character, "ch/"},
        {ApiType::Party, "p/"},
        {ApiType::Item, "i/"},
        {ApiType::Account, "a/"},
        {ApiType::Ranking, "r/"},
        {ApiType::PushNotification, "pn/"},
        {ApiType::Bind, "b/"},
        {ApiType::Auth, "au/"},
        {ApiType::InAppPurchase, "iap/"},
        {ApiType::RevCode, "rc/"},
        {ApiType::Ad, "ad/"},
        {ApiType::UseMockLocationCheck, "l/"},
        {ApiType::RebateCard, "rb/"},
        {ApiType::Patch, "patch/"},
        {static_cast<ApiType>(99), ""},
    };
    for (const auto& [api, url] : expected) {
        EXPECT_EQ(jqv::webapi::GetApiUrl(api), url) << static_cast<int>(api);
    }
    // These names are separate from the service names above: Auth is "auth" here but
    // "authentication" in the host entry. An API without a name of its own, such as Chat, gives an
    // empty string.
    EXPECT_EQ(jqv::webapi::GetApiName(ApiType::Auth), "auth");
    EXPECT_EQ(jqv::webapi::GetApiName(ApiType::Item), "item");
    EXPECT_EQ(jqv::webapi::GetApiName(ApiType::InAppPurchase), "in_app_purchase");
    EXPECT_EQ(jqv::webapi::GetApiName(ApiType::Invalid), "invalid");
    EXPECT_EQ(jqv::webapi::GetApiName(ApiType::Chat), "");
    jqv::HostEntry::clear();
    EXPECT_EQ(jqv::webapi::GetApiUrl(ApiType::Chat), "");
}

TEST(WebApiUrlTest, EncodingKeepsUnreservedBytesAndDecodingReversesIt)
{
    EXPECT_EQ(jqv::webapi::UrlEncode("Az09-._~"), "Az09-._~");
    // The length of 9 takes in the final zero byte, which is encoded as %00 like any other byte.
    EXPECT_EQ(jqv::webapi::UrlEncode(std::string("a b&=+/\xff\0", 9)), "a%20b%26%3D%2B%2F%FF%00");
    // Decoding also accepts lower-case hex digits, while encoding writes upper-case ones.
    EXPECT_EQ(jqv::webapi::UrlDecode("a%20b%2b%FF"), "a b+\xff");
    EXPECT_EQ(jqv::webapi::ParamertersToString({}), "");
    // A parameter with an empty value keeps its equals sign.
    EXPECT_EQ(jqv::webapi::ParamertersToString({{"a b", "1"}, {"c", ""}}), "a%20b=1&c=");
}

} // namespace
