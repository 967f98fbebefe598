/*
 * Runs ChatWebApiRequester against a local HTTP server over the curl transport and checks both
 * what is sent and what each callback hears. A test registers an answer for a path, asks questions
 * whose callbacks write into locals, then steps the harness until they have run. Chat questions
 * travel as a JSON array in an "x" form field, and the items of the answer array are matched to
 * them by position. Character and member look-ups use paths of their own. The captured log shows
 * how failures are reported.
 */
#include "chat/ChatWebApiRequester.h"

#include "../system/LogCapture.h"
#include "chat/GroupAttribute.h"
#include "chat/GroupSearchParameters.h"
#include "chat/MessageOne.h"
#include "chat/NormalMessageOne.h"
#include "chat/port/ChatCommunityPort.h"
#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChatCharInfo;
using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;
using jqv::chat::MessageID;
using jqv::chat::MessageOne;
using jqv::chat::Range;

// The id the requester is created with. It ends the path of chat questions asked without a target,
// which is why most answers are registered under /chat/4242; the overloads that take a target use
// that id instead.
constexpr std::uint64_t kOwn = 4242;

class ApiBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    // The addresses are built once here from the server given, so the server has to be constructed
    // before this object.
    explicit ApiBaseUrls(const testkit::HttpServer& web)
        : m_chat(web.url("/chat/")), m_character(web.url("/char/"))
    {
    }
    std::string baseUrl(jqv::webapi::ApiType api) const override
    {
        // Only Character is told apart; any other api type gets the chat base.
        return api == jqv::webapi::ApiType::Character ? m_character : m_chat;
    }

private:
    std::string m_chat;
    std::string m_character;
};

// Stands in for the community port with a fixed set of ids. A test installs it through a
// ScopedPort local, so the block list lasts only for that test.
class BlackList : public jqv::ChatCommunityPort {
public:
    explicit BlackList(std::set<std::uint64_t> blocked) : m_blocked(std::move(blocked)) {}
    bool isBlackListed(std::uint64_t cuid) const override { return m_blocked.count(cuid) != 0; }

private:
    std::set<std::uint64_t> m_blocked;
};

testkit::HttpAnswer reply(int status, const std::string& body)
{
    testkit::HttpAnswer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

// The body is pasted in as raw JSON, so callers pass JSON text and not a plain string. The status
// belongs to this one item and is separate from the HTTP status: answerItem("[]", 404) gives
// {"status":404,"body":[]} and can still travel in a 200 reply.
std::string answerItem(const std::string& body, int status = 200)
{
    return "{\"status\":" + std::to_string(status) + ",\"body\":" + body + "}";
}

class ChatWebApiRequesterTest : public ::testing::Test {
protected:
    ChatWebApiRequesterTest()
    {
        // Members are built before this body runs, so the harness already exists when the client
        // is switched to curl. From here on requests really travel to m_web.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    }

    // Runs before the members are destroyed, so the requester is shut down while the harness, the
    // server and the base URLs still exist.
    ~ChatWebApiRequesterTest() override { m_pRequester->terminate(); }

    // The "x" texts the chat API received, in order.
    std::vector<std::string> sentQuestions() const
    {
        std::vector<std::string> texts;
        for (const auto& request : m_web.requests()) {
            // rfind with position 0 is a prefix test. It leaves out the character look-ups, which
            // go to /char/ and carry no "x" field.
            if (request.path().rfind("/chat/", 0) == 0) {
                EXPECT_EQ(0U, request.body.rfind("x=", 0));
                texts.push_back(jqv::webapi::UrlDecode(request.body.substr(2)));
            }
        }
        return texts;
    }

    // Returns false when the limit runs out first. Callers assert the result, because the locals
    // their callbacks fill hold nothing useful until then.
    bool runUntil(const std::function<bool()>& done) { return m_harness.runUntil(done, 2000); }

    // The order of these members matters: m_urls reads addresses from m_web, and the requester is
    // created once both are there. Destruction runs the other way round.
    engine::testing::Harness m_harness;
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{std::make_unique<ApiBaseUrls>(m_web)};
    std::shared_ptr<ChatWebApiRequester> m_pRequester = ChatWebApiRequester::create(kOwn, 20);
    LogCapture m_log;
};

TEST_F(ChatWebApiRequesterTest, QuestionsOfOneHalfSecondGoAsOnePostAndEachAnswerReachesItsAsker)
{
    // Three items for the three questions below, in the order they are asked: one message, an
    // empty list and a time written as a string.
    m_web.answer(
        "/chat/4242",
        reply(
            200,
            "[" +
                answerItem(
                    R"([{"id":"3.0","from":"1.7","to":"9.1","time":"50","body":{"type":"message","text":"a"}}])") +
                "," + answerItem("[]") + "," + answerItem(R"(["777"])") + "]"));
    std::vector<std::string> heard;
    m_pRequester->requestShow(
        Group({9, 1}), Range(100, 0),
        [&](const Group& group, const Range& range, std::vector<std::shared_ptr<MessageOne>>& list) {
            heard.push_back("s " + group.toString() + " " + range.toString() + " " +
                            std::to_string(list.size()));
        });
    m_pRequester->requestShow(
        Group({200, 946652400}), Range(),
        [&](const Group&, const Range&, std::vector<std::shared_ptr<MessageOne>>& list) {
            heard.push_back("s2 " + std::to_string(list.size()));
        });
    m_pRequester->requestLastUpdate(Group({8, 1234, 1, 99}), Range(MessageID(5, 1), 0),
                                    [&](const Group&, unsigned long long lastUpdate) {
                                        heard.push_back("u " + std::to_string(lastUpdate));
                                    });
    // Asking only queues a question. Nothing has been stepped yet, so all three are still waiting
    // here and can leave together.
    EXPECT_TRUE(m_pRequester->needRequest());
    ASSERT_TRUE(runUntil([&] { return heard.size() == 3; }));

    // A single text in the vector means a single post. A zero end of a range is left blank, so
    // Range(100, 0) becomes "100 to ", while the empty Range() drops the "r" key altogether.
    EXPECT_EQ((std::vector<std::string>{
                  R"([{"x":"s","group":"9.1","r":"100 to "},{"x":"s","group":"200.946652400"},)"
                  R"({"x":"u","group":"8.1234.1.99","r":"5.1 to "}])"}),
              sentQuestions());
    EXPECT_EQ((std::vector<std::string>{"s 9.1 100 to  1", "s2 0", "u 777"}), heard);
    EXPECT_FALSE(m_pRequester->needRequest());
    EXPECT_TRUE(m_log.contains("[success][chat][webapi][200]Request Success. ----------"));
}

TEST_F(ChatWebApiRequesterTest, ShownMessagesSkipBlackListedSendersAndUnknownKinds)
{
    testkit::ScopedPort<jqv::ChatCommunityPort> blackList{
        std::make_unique<BlackList>(std::set<std::uint64_t>{66})};
    // The block list is matched against the last part of "from", so "1.66" is sender 66. With that
    // entry and the unknown "poll" left out, two kinds can only come out if an entry after the
    // bare 5 was read. A non-object therefore does not end this list, unlike the conversation list
    // further down.
    m_web.answer("/chat/4242",
                 reply(200, "[" +
                                answerItem(R"([{"id":"1.0","from":"1.66","body":{"type":"message"}},)"
                                           R"({"id":"2.0","from":"1.7","body":{"type":"stamp","id":3}},)"
                                           R"({"id":"3.0","from":"1.7","body":{"type":"poll"}}, 5,)"
                                           R"({"id":"4.0","from":"1.7","body":{"type":"select"}},)"
                                           R"({"id":"5.0","from":"1.7"}])") +
                                "]"));
    std::vector<int> kinds;
    bool answered = false;
    m_pRequester->requestShow(
        Group({32, 1}), Range(),
        [&](const Group&, const Range&, std::vector<std::shared_ptr<MessageOne>>& list) {
            for (const auto& pMessage : list) {
                kinds.push_back(pMessage->type());
            }
            answered = true;
        });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    EXPECT_EQ((std::vector<int>{2, 1}), kinds);
}

TEST_F(ChatWebApiRequesterTest, FailedRequestsAndItemsAnswerEveryQuestionWithItsEmptyResult)
{
    struct Case {
        const char* name;
        jqv::chat::Group group;
        testkit::HttpAnswer answer;
        std::string logLine;
    };
    // Both items are valid and would give 9, so the zeros expected for the HTTP failure show that
    // a failed reply's body is not used.
    const std::string twoItems = "[" + answerItem(R"(["9"])") + "," + answerItem(R"(["9"])") + "]";
    // Each case has its own second group number, which is also its target and so its path. Two
    // questions are asked per case, so one item too few fails both of them and not just the
    // second. Items that are not objects still match in number: the request is logged as a
    // success, yet each question hears 0.
    const Case cases[] = {
        {"http failure", Group({1, 1}), reply(500, twoItems),
         "[error][chat][webapi][500]Internal Server Error. ----------"},
        {"not json", Group({1, 2}), reply(200, "{nope"),
         "[error][chat][webapi][500]Failed to parse JSON. ----------"},
        {"not an array", Group({1, 3}), reply(200, "{}"),
         "[error][chat][webapi][500]Failed to parse JSON. ----------"},
        {"one item fewer", Group({1, 4}), reply(200, "[" + answerItem(R"(["9"])") + "]"),
         "[error][chat][webapi][500]Differed in Request and Response. ----------"},
        {"items not objects", Group({1, 5}), reply(200, "[1,\"x\"]"),
         "[success][chat][webapi][200]Request Success."},
    };
    for (const Case& c : cases) {
        m_log.clear();
        const std::uint64_t target = c.group[1];
        m_web.answer("/chat/" + std::to_string(target), c.answer);
        std::vector<unsigned long long> times;
        for (int i = 0; i < 2; ++i) {
            m_pRequester->requestLastUpdate(
                target, c.group, Range(),
                [&](const Group&, unsigned long long time) { times.push_back(time); });
        }
        ASSERT_TRUE(runUntil([&] { return times.size() == 2; })) << c.name;
        // Steps on after both answers have come, so that a question answered a second time would
        // make the vector longer than two.
        m_harness.step(60);
        EXPECT_EQ((std::vector<unsigned long long>{0, 0}), times) << c.name << ": answered once each, empty";
        EXPECT_TRUE(m_log.contains(c.logLine)) << c.name;
    }
}

TEST_F(ChatWebApiRequesterTest, AFailedItemLogsItsStatusAndItsBodyIsStillRead)
{
    // The item status is logged but does not discard the body for this kind of question: the 403
    // item still yields 12. The 404 item yields 0 because its list is empty. The membership list
    // treats a failed item differently.
    m_web.answer("/chat/4242",
                 reply(200, "[" + answerItem(R"(["12"])", 403) + "," + answerItem("[]", 404) + "]"));
    std::vector<unsigned long long> times;
    for (int i = 0; i < 2; ++i) {
        m_pRequester->requestLastUpdate(
            Group({9}), Range(), [&](const Group&, unsigned long long time) { times.push_back(time); });
    }
    ASSERT_TRUE(runUntil([&] { return times.size() == 2; }));
    EXPECT_EQ((std::vector<unsigned long long>{12, 0}), times);
    EXPECT_TRUE(m_log.contains("[error][chat][webapi][403]Forbidden. ----------"));
    EXPECT_TRUE(m_log.contains("[error][chat][webapi][404]Not Found. ----------"));
}

TEST_F(ChatWebApiRequesterTest, AConversationListIsNewestFirstWithoutBlockedOrUndatedOnesAndEndsAtANonObject)
{
    testkit::ScopedPort<jqv::ChatCommunityPort> blackList{
        std::make_unique<BlackList>(std::set<std::uint64_t>{9})};
    // Id 8 has no date, 9 is blocked and one entry has no id, so these are skipped. The bare 3
    // ends the reading: id 11 behind it has the newest date, 900, and would otherwise come first.
    m_web.answer(
        "/chat/4242",
        reply(200, "[" +
                       answerItem(R"([{"id":"5","last_update":"100"},{"id":"7","last_update":"300"},)"
                                  R"({"id":"8"},{"id":"9","last_update":"400"},{"last_update":"1"},)"
                                  R"(3,{"id":"11","last_update":"900"}])") +
                       "]"));
    std::vector<ChatWebApiRequester::GroupListElement> list;
    bool answered = false;
    m_pRequester->requestGroupList(Group({1}), Range(), [&](const Group& group, const auto& elements) {
        EXPECT_EQ(Group({1}), group);
        list = elements;
        answered = true;
    });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    ASSERT_EQ(2U, list.size());
    // An element's group is the asked group with the entry's id appended, so asking for 1 and
    // reading id 7 gives 1.7. It comes before 1.5 because 300 is later than 100.
    EXPECT_EQ(Group({1, 7}), list[0].group);
    EXPECT_EQ(300U, list[0].lastUpdate);
    EXPECT_EQ(Group({1, 5}), list[1].group);
    EXPECT_EQ((std::vector<std::string>{R"([{"x":"l","group":"1"}])"}), sentQuestions());
}

TEST_F(ChatWebApiRequesterTest, AFourPartConversationListIsReportedAndKeepsTheAskedGroup)
{
    m_web.answer("/chat/4242", reply(200, "[" + answerItem(R"([{"id":"5","last_update":"100"}])") + "]"));
    std::vector<ChatWebApiRequester::GroupListElement> list;
    bool answered = false;
    m_pRequester->requestGroupList(Group({8, 1, 2, 3}), Range(), [&](const Group&, const auto& elements) {
        list = elements;
        answered = true;
    });
    // Checked before the harness is stepped, so the report comes from the call itself and not from
    // reading the answer. The question is sent all the same.
    EXPECT_TRUE(m_log.contains("Assert failed: Invalid group !! specify 3 or less."));
    ASSERT_TRUE(runUntil([&] { return answered; }));
    ASSERT_EQ(1U, list.size());
    // With four parts already in the asked group, the entry's id 5 is not appended and the element
    // keeps the group as it was asked.
    EXPECT_EQ(Group({8, 1, 2, 3}), list[0].group);
}

TEST_F(ChatWebApiRequesterTest, AnAnswerMakesAtMostAThousandMessages)
{
    std::string items;
    // 1200 entries are 200 more than the limit the test names. They carry no "from", which does
    // not stop them from being counted as messages.
    for (int i = 0; i < 1200; ++i) {
        items += (i == 0 ? "" : ",") + std::string(R"({"id":")") + std::to_string(i) +
                 R"(.0","body":{"type":"message"}})";
    }
    m_web.answer("/chat/4242", reply(200, "[" + answerItem("[" + items + "]") + "]"));
    std::size_t count = 0;
    bool answered = false;
    m_pRequester->requestShow(
        Group({9}), Range(), [&](const Group&, const Range&, std::vector<std::shared_ptr<MessageOne>>& list) {
            count = list.size();
            answered = true;
        });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    EXPECT_EQ(ChatWebApiRequester::kMaxMessagesPerAnswer, count);
}

TEST_F(ChatWebApiRequesterTest, LooksOfTwentyFiveCharactersGoAsTwoRequestsAndShareAnEntryPerId)
{
    std::string ids20;
    // Ids 100 to 119 fill the first look-up, and 120 to 124 are left for the second.
    for (int i = 0; i < 20; ++i) {
        ids20 += (i == 0 ? "" : ",") + std::to_string(100 + i);
    }
    m_web.answer("/char/detail/" + ids20,
                 reply(200, R"([{"cuid":"103","name":"Third"},{"cuid":"x","name":"Bad"}])"));
    // The second look-up fails as a whole, so each of its five askers must still be called, with
    // found set to false.
    m_web.answer("/char/detail/120,121,122,123,124", reply(500, ""));

    std::vector<std::string> heard;
    for (int i = 0; i < 25; ++i) {
        m_pRequester->requestCharInfo(100 + i, [&heard](ChatCharInfo& info, bool found) {
            heard.push_back(std::to_string(info.cuid) + (found ? "=" + info.name : "?"));
        });
    }
    // Id 103 is asked for twice, which gives 26 callbacks but only 25 ids in the paths: the second
    // asker joins the entry that is already waiting.
    m_pRequester->requestCharInfo(
        103, [&heard](ChatCharInfo& info, bool found) { heard.push_back("again " + info.name); });
    ASSERT_TRUE(runUntil([&] { return heard.size() == 26; }));

    std::vector<std::string> paths;
    for (const auto& request : m_web.requests()) {
        EXPECT_EQ("GET", request.method);
        paths.push_back(request.path());
    }
    // The two look-ups travel at once, so either may arrive and be answered first.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ((std::vector<std::string>{"/char/detail/" + ids20, "/char/detail/120,121,122,123,124"}), paths);
    // An entry that was not heard gives heard.size(), so comparing a position with that size also
    // tells whether the entry is there.
    const auto at = [&heard](const std::string& entry) {
        return static_cast<std::size_t>(std::find(heard.begin(), heard.end(), entry) - heard.begin());
    };
    const std::size_t third = at("103=Third");
    // Guards the two reads below, which look one and two places past the first answer for 103.
    ASSERT_LT(third + 2, heard.size());
    // Both askers of 103 are called one after the other, in the order they asked. Ids the answer
    // lacks follow the ones it holds, so the placeholder for 100 comes next although 100 was asked
    // first.
    EXPECT_EQ("again Third", heard[third + 1]);
    EXPECT_EQ("100?", heard[third + 2]) << "characters the answer lacks get their placeholder";
    EXPECT_LT(at("120?"), at("124?"));
    EXPECT_LT(at("124?"), heard.size());
}

TEST_F(ChatWebApiRequesterTest, GroupInfoAndMembershipAnswersAreReadInAddressTextOrder)
{
    m_web.answer(
        "/chat/4242",
        reply(
            200,
            "[" +
                answerItem(R"({"32.7":{"name":"Guild","members":["1.101","1.202"],"want_level":1,"color":2,)"
                           R"("description":"hi"},"32.10":{"name":"Ten"},"0":{"name":"zero"},"32.9":5})") +
                "," +
                answerItem(
                    R"({"32.7":{"name":"Guild","member_count":3,"last_update":1700000000,)"
                    R"("posted_time":1700000001,"created_time":1690000000,"owner":{"name":"Dan","sex":1}},)"
                    R"("32.10":{"name":"Ten","owner":"nobody"}})") +
                "]"));
    std::vector<ChatWebApiRequester::GroupInfoElement> infos;
    std::vector<ChatWebApiRequester::GroupMembershipElement> memberships;
    // Starts as true, so the later check for false passes only if the callback really reported
    // success.
    bool failed = true;
    int answers = 0;
    m_pRequester->requestGroupInfo(Group({32, 7}), [&](const auto& list) {
        infos = list;
        ++answers;
    });
    m_pRequester->requestGroupMembershipList(Group({32}), [&](const auto& list, bool isFailed) {
        memberships = list;
        failed = isFailed;
        ++answers;
    });
    ASSERT_TRUE(runUntil([&] { return answers == 2; }));

    EXPECT_EQ((std::vector<std::string>{R"([{"x":"g","group":"32.7"},{"x":"h","group":"32"}])"}),
              sentQuestions());
    ASSERT_EQ(2U, infos.size()) << "keys that are no address or hold no object are left out";
    // Keys are ordered as text, not as numbers: "32.10" comes before "32.7" because '1' sorts
    // before '7'. The key "0" and the entry holding 5 are the two left out.
    EXPECT_EQ("32.10", infos[0].group.toString());
    EXPECT_TRUE(infos[0].members.empty());
    EXPECT_EQ("Guild", infos[1].name);
    EXPECT_EQ((std::vector<std::string>{"1.101", "1.202"}),
              (std::vector<std::string>{infos[1].members[0].toString(), infos[1].members[1].toString()}));
    // The attribute takes want_level first and color second, the reverse of how easily the two
    // small numbers could be read.
    EXPECT_EQ(jqv::chat::GroupAttribute(1, 2, "hi"), infos[1].attribute);
    EXPECT_FALSE(failed);
    ASSERT_EQ(2U, memberships.size());
    EXPECT_EQ("32.10", memberships[0].group.toString());
    // The owner here is a string and not an object, which gives an empty name and does not drop
    // the group.
    EXPECT_EQ("", memberships[0].ownerName);
    const auto& guild = memberships[1];
    EXPECT_EQ(3U, guild.memberCount);
    EXPECT_EQ(1700000000U, guild.lastUpdate);
    EXPECT_EQ(1700000001U, guild.postedTime);
    EXPECT_EQ(1690000000U, guild.createdTime);
    EXPECT_EQ("Dan", guild.ownerName);
}

TEST_F(ChatWebApiRequesterTest, AMembershipListTellsItsAskerWhenItFailed)
{
    struct Case {
        const char* name;
        std::uint64_t target;
        testkit::HttpAnswer answer;
        bool failed;
    };
    // The flag tells "no groups" apart from "could not be read". Only an item with status 200 and
    // an object as its body counts as success, even when that object is empty. An empty array, a
    // failed status or an absent status is a failure, and groups in such an item are not passed
    // on.
    const Case cases[] = {
        {"http failure", 1, reply(503, "[" + answerItem("{}") + "]"), true},
        {"item failure", 2, reply(200, "[" + answerItem("{}", 500) + "]"), true},
        {"item not an object", 3, reply(200, "[7]"), true},
        {"body not an object", 4, reply(200, "[" + answerItem("[]") + "]"), true},
        {"no groups", 5, reply(200, "[" + answerItem("{}") + "]"), false},
        // A failed item's groups say nothing either.
        {"item failure with groups", 6,
         reply(200, "[" + answerItem(R"({"32.7":{"name":"Guild"}})", 503) + "]"), true},
        {"item without a status", 7, reply(200, R"([{"body":{"32.7":{"name":"Guild"}}}])"), true},
    };
    for (const Case& c : cases) {
        m_web.answer("/chat/" + std::to_string(c.target), c.answer);
        int answers = 0;
        bool failed = false;
        m_pRequester->requestGroupMembershipList(c.target, Group({32}), [&](const auto& list, bool isFailed) {
            EXPECT_TRUE(list.empty()) << c.name;
            failed = isFailed;
            ++answers;
        });
        ASSERT_TRUE(runUntil([&] { return answers == 1; })) << c.name;
        // More steps after the first answer, so that a second call of the same callback would show
        // in the count.
        m_harness.step(60);
        EXPECT_EQ(1, answers) << c.name;
        EXPECT_EQ(c.failed, failed) << c.name;
    }
}

TEST_F(ChatWebApiRequesterTest, MemberLookUpsOfOneGroupShareOnePostWithDistinctIdsAndAnswerInEntryOrder)
{
    // Id 4 appears twice and its first entry is the one used, so the time 99 must not show up. Id
    // 6 was not asked for, and the "x" at the end is not an object.
    m_web.answer("/chat/group_member_list/4242",
                 reply(200, R"([{"status":200,"cuid":"4","body":{"lastlogintime":10,"lastlogouttime":5,)"
                            R"("name":"Four","model":{"sex":1}}},)"
                            R"({"status":200,"cuid":"3","body":{"lastlogintime":1,"lastlogouttime":2}},)"
                            R"({"status":200,"cuid":"4","body":{"lastlogintime":99}},)"
                            R"({"status":200,"cuid":"6"},"x"])"));
    m_web.answer("/chat/group_member_list/7", reply(500, ""));
    std::vector<std::vector<ChatWebApiRequester::GroupCharInfoElement>> heard;
    const auto record = [&heard](const auto& list) { heard.push_back(list); };
    // The first two look-ups agree in target, group and flag, so their ids merge into 3,4,5 with 4
    // sent once. The third has another target and sets the flag, so it goes in a post of its own
    // with simple=1.
    m_pRequester->requestGroupCharInfo(Group({32, 7}), {3, 4}, false, record);
    m_pRequester->requestGroupCharInfo(Group({32, 7}), {4, 5}, false, record);
    m_pRequester->requestGroupCharInfo(7, Group({32, 7}), {3}, true, record);
    ASSERT_TRUE(runUntil([&] { return heard.size() == 3; }));

    std::vector<std::string> bodies;
    for (const auto& request : m_web.requests()) {
        EXPECT_EQ("POST", request.method);
        bodies.push_back(request.path() + " " + jqv::webapi::UrlDecode(request.body));
    }
    // The two posts may arrive in either order, so the texts are sorted before they are compared.
    // The same is done below with the lists heard.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ((std::vector<std::string>{"/chat/group_member_list/4242 group=32.7&cuids=3,4,5",
                                        "/chat/group_member_list/7 group=32.7&simple=1&cuids=3"}),
              bodies);
    std::vector<std::string> texts;
    for (const auto& list : heard) {
        std::string text;
        for (const auto& element : list) {
            text += std::to_string(element.cuid) + ":" + element.name + ":" +
                    std::to_string(element.lastLoginTime) + "/" + std::to_string(element.lastLogoutTime) +
                    " ";
        }
        texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    // Each asker gets only the ids it asked for. The server sent 4 before 3, yet the first list
    // starts with 3. For {4, 5} the absent 5 becomes an element with id 0 and zero times. The
    // empty text is the look-up answered with 500.
    EXPECT_EQ((std::vector<std::string>{"", "3::1/2 4:Four:10/5 ", "4:Four:10/5 0::0/0 "}), texts)
        << "the first element of an id wins; an id the answer lacks gives id 0; a failure gives none";
}

TEST_F(ChatWebApiRequesterTest, ASearchAndItsPageCountAskWithTheParametersAndReadTheirRowsAndCounts)
{
    m_web.answer(
        "/chat/4242",
        reply(200, "[" +
                       answerItem(R"([{"address":"32.7","name":"Guild","member_count":3,)"
                                  R"("created_time":1700000000,"posted_time":1700000050,)"
                                  R"("last_update":1700000060,"color":2,"want_level":1,"description":"hi",)"
                                  R"("owner":{"cuid":"202","name":"Bob"}},{"address":"32.8"},7,)"
                                  R"({"address":"32.9"}])") +
                       "," + answerItem(R"({"pages":5,"page_size":12,"rows":60})") + "]"));
    // Sort id and direction end up in "o" and "d". Of the filter, type, comparison and value are
    // sent, but its label "Calm" is not.
    jqv::chat::GroupSearchParameters parameters;
    parameters.setSortID(2);
    parameters.setDescending(true);
    parameters.setAtmosphereFilter(jqv::chat::GroupFilterTable::Filter("Calm", "color", "equal", 3));
    std::vector<ChatWebApiRequester::SearchGroupInfoElement> rows;
    ChatWebApiRequester::SearchGroupListPageNumElement counts;
    int answers = 0;
    m_pRequester->requestSearchGroupList(Group({32}), parameters, [&](const auto& list) {
        rows = list;
        ++answers;
    });
    m_pRequester->requestSearchGroupListPageNum(Group({32}), parameters, [&](const auto& element) {
        counts = element;
        ++answers;
    });
    ASSERT_TRUE(runUntil([&] { return answers == 2; }));

    // Both questions carry the filter, but only the list question has the sort, direction and page
    // keys; the count question goes without them.
    EXPECT_EQ(
        (std::vector<std::string>{
            R"([{"x":"gl","group":"32","d": 1, "f": [{"equal": 3, "type": "color"}], "o": 2, "p": 0, "v": 0},)"
            R"({"x":"glp","group":"32","f": [{"equal": 3, "type": "color"}], "v": 0}])"}),
        sentQuestions());
    // The 7 stands before 32.9, so that row is not read. The row holding just an address is kept.
    ASSERT_EQ(2U, rows.size()) << "reading stops at the first item that is not an object";
    EXPECT_EQ(Group({32, 7}), rows[0].address);
    EXPECT_EQ("Guild", rows[0].name);
    EXPECT_EQ(3U, rows[0].memberCount);
    EXPECT_EQ(1700000000U, rows[0].createdTime);
    EXPECT_EQ(1700000060U, rows[0].lastUpdate);
    EXPECT_EQ(jqv::chat::GroupAttribute(1, 2, "hi"), rows[0].attribute);
    EXPECT_EQ(202U, rows[0].owner.cuid);
    EXPECT_EQ("Bob", rows[0].owner.name);
    EXPECT_EQ(Group({32, 8}), rows[1].address);
    EXPECT_FALSE(counts.error);
    EXPECT_EQ(5U, counts.pages);
    EXPECT_EQ(12U, counts.pageSize);
    EXPECT_EQ(60U, counts.rows);
}

TEST_F(ChatWebApiRequesterTest, AFailedSearchFindsNothingAndAPageCountThatIsNoObjectIsAnError)
{
    // The first answer fails as a request. The second succeeds, but its item bodies are a number
    // and an array, neither of which is what its question expects. Both must look the same to the
    // askers.
    for (const auto& answer :
         {reply(500, "[]"), reply(200, "[" + answerItem("3") + "," + answerItem("[]") + "]")}) {
        m_web.answer("/chat/4242", answer);
        // The starting values are the opposite of what is expected, so the checks pass only if the
        // callbacks overwrote them.
        std::size_t found = 99;
        ChatWebApiRequester::SearchGroupListPageNumElement counts;
        counts.error = false;
        counts.pages = 7;
        int answers = 0;
        m_pRequester->requestSearchGroupList(Group({32}), jqv::chat::GroupSearchParameters(),
                                             [&](const auto& list) {
                                                 found = list.size();
                                                 ++answers;
                                             });
        m_pRequester->requestSearchGroupListPageNum(Group({32}), jqv::chat::GroupSearchParameters(),
                                                    [&](const auto& element) {
                                                        counts = element;
                                                        ++answers;
                                                    });
        ASSERT_TRUE(runUntil([&] { return answers == 2; }));
        EXPECT_EQ(0U, found);
        EXPECT_TRUE(counts.error);
        EXPECT_EQ(0U, counts.pages);
    }
}

} // namespace
