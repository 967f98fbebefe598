// A log's polls go through the real requester to a local chat API.
#include "chat/ChatLog.h"

#include "base/time/GameTimer.h"
#include "chat/AreaChatLog.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/GroupChatLog.h"
#include "chat/NormalMessageOne.h"
#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChatMessageBox;
using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;
using jqv::chat::MessageID;
using jqv::chat::MessageOne;
using jqv::chat::Range;

constexpr std::uint64_t kPollingOwn = 5;
constexpr int kPollingNow = 1700000000;

// Gives the same address for every API type, so whatever the requester asks for ends at the test's
// own server.
class ChatApi : public jqv::webapi::BaseUrlSource {
public:
    explicit ChatApi(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

class ChatLogPollingTest : public ::testing::Test {
protected:
    ChatLogPollingTest()
    {
        // Requests have to leave through the curl transport, because the answers come from a real
        // HTTP server.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kPollingNow, 0);
        // Every "u" answers the scripted last update; every "s" one message at that time.
        m_web.answerWith("/chat/5", [this](const testkit::HttpRecordedRequest& request) {
            // The first two characters of the body stand before the JSON and are cut off before
            // decoding, so the recorded question can be compared as a whole.
            const std::string text = jqv::webapi::UrlDecode(request.body.substr(2));
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_questions.push_back(text);
            }
            const bool isShow = text.find("\"x\":\"s\"") != std::string::npos;
            testkit::HttpAnswer answer;
            // The message has the id 900.0 each time, so a repeated fetch brings the same message
            // again and not another one. Its time is the scripted last update, the same number a
            // "u" gets.
            answer.body =
                isShow ? R"([{"status":200,"body":[{"id":"900.0","to":"32.4","time":")" +
                             std::to_string(m_lastUpdate.load()) + R"(","body":{"type":"message"}}]}])"
                       : R"([{"status":200,"body":[")" + std::to_string(m_lastUpdate.load()) + R"("]}])";
            return answer;
        });
    }

    ~ChatLogPollingTest() override
    {
        m_pRequester->terminate();
        jqv::GameTimer::terminate();
    }

    std::vector<std::string> questions() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_questions;
    }

    // Files one message as if a fetch had brought it. Its id starts with 10 and its time is the
    // argument, and the two serve different questions: the check for news starts at the time, the
    // fetch at the 10 of the id.
    void seed(std::uint64_t time)
    {
        std::vector<std::shared_ptr<MessageOne>> held{std::make_shared<jqv::chat::NormalMessageOne>(
            MessageID(10, 0), Group({1, 7}), Group({32, 4}), time, "")};
        m_pBox->onRequestShow(Group(), Range(), held);
    }

    engine::testing::Harness m_harness;
    testkit::HttpServer m_web;
    // Stands before the requester so that the address is already replaced when the requester is
    // made, and after the server whose address it needs.
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{std::make_unique<ChatApi>(m_web.url("/chat/"))};
    std::shared_ptr<ChatWebApiRequester> m_pRequester = ChatWebApiRequester::create(kPollingOwn, 20);
    std::shared_ptr<ChatMessageBox> m_pBox = ChatMessageBox::create(kPollingOwn, m_pRequester);
    std::atomic<std::uint64_t> m_lastUpdate{50};
    // Guards m_questions, written on the server's thread.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_questions;
};

TEST_F(ChatLogPollingTest, WithNothingNewALogAsksFiveTimesAndStops)
{
    seed(50);
    const auto pLog = jqv::chat::GroupChatLog::create(Group({32, 4}), m_pBox, m_pRequester, false);
    // Waits for the fifth request and for the log to have no poll waiting; the 300 steps after it
    // give a sixth request time to show up if there were one.
    m_harness.runUntil([&] { return m_web.requests().size() >= 5 && !pLog->isCheckScheduled(); }, 2000);
    m_harness.step(60 * 5);
    const std::vector<std::string> asked =
        m_web.requests().empty() ? std::vector<std::string>() : questions();
    ASSERT_EQ(5U, asked.size());
    for (const std::string& text : asked) {
        EXPECT_EQ(R"([{"x":"u","group":"32.4","r":"50 to "}])", text);
    }
    EXPECT_EQ(0, pLog->getChecksLeft());
    pLog->terminate();
}

TEST_F(ChatLogPollingTest, SomethingNewerIsFetchedFromTheLastMessagesPostingTime)
{
    seed(50);
    // Set before the log exists, so its first check already hears of 80, which is newer than the
    // seeded 50.
    m_lastUpdate = 80;
    const auto pLog = jqv::chat::GroupChatLog::create(Group({32, 4}), m_pBox, m_pRequester, false);
    // The two elements are the seeded 10.0 and the fetched 900.0.
    ASSERT_TRUE(m_harness.runUntil([&] { return pLog->getDataCount() == 2; }, 2000));
    const std::vector<std::string> asked = questions();
    ASSERT_EQ(2U, asked.size());
    EXPECT_EQ(R"([{"x":"u","group":"32.4","r":"50 to "}])", asked[0]);
    EXPECT_EQ(R"([{"x":"s","group":"32.4","r":"10 to "}])", asked[1]);
    EXPECT_TRUE(pLog->hasUnreadMessage() == false) << "the first merge of a log opened by a view";
    pLog->terminate();
}

TEST_F(ChatLogPollingTest, AnEmptyAreaLogAsksOnlyForItsStartWindow)
{
    // The window is in milliseconds and the question in seconds: 3600 * 1000 gives a start of
    // 1700000000 - 3600 = 1699996400. The scripted last update of 50 is far older than that, yet
    // the empty log still goes on to fetch.
    const auto pLog = jqv::chat::AreaChatLog::create(m_pBox, m_pRequester, 3600 * 1000);
    ASSERT_TRUE(m_harness.runUntil([&] { return m_web.requests().size() >= 2; }, 2000));
    const std::vector<std::string> asked = questions();
    const std::string from = std::to_string(kPollingNow - 3600);
    EXPECT_EQ(R"([{"x":"u","group":"8.5","r":")" + from + R"( to "}])", asked[0]);
    // The fetch takes "now" again when the answer has come, a moment later on the server clock.
    const std::string prefix = R"([{"x":"s","group":"8.5","r":")";
    ASSERT_EQ(0U, asked[1].rfind(prefix, 0)) << asked[1];
    // Reading stops at the space before "to", which leaves just the start time.
    const long long fetchedFrom = std::stoll(asked[1].substr(prefix.size()));
    EXPECT_GE(fetchedFrom, kPollingNow - 3600);
    EXPECT_LE(fetchedFrom, kPollingNow - 3600 + 5);
    pLog->terminate();
}

TEST_F(ChatLogPollingTest, ANegativeStartWindowLooksBackNoFurtherThanNow)
{
    // Subtracting -5000 ms as it stands would start the question at 1700000005, in the future; the
    // expected start is the clock itself.
    const auto pLog = jqv::chat::AreaChatLog::create(m_pBox, m_pRequester, -5000);
    ASSERT_TRUE(m_harness.runUntil([&] { return !m_web.requests().empty(); }, 2000));
    EXPECT_EQ(R"([{"x":"u","group":"8.5","r":")" + std::to_string(kPollingNow) + R"( to "}])",
              questions()[0]);
    pLog->terminate();
}

} // namespace
