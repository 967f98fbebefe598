/*
 * Runs the group chat and group search windows against a local HTTP server and a scripted game
 * server, and checks the requests as they arrive on the wire. startSession() sets up answers,
 * servers and transport in a needed order, then starts the chat and logs in. The local server
 * passes each request to answer(), which replies itself to the search questions and leaves the
 * rest to the fixture's fake. Since answers cross real sockets, steps wait with runUntil() on
 * request counts or on visible window state. Further tests cover a creation that gets no answer, a
 * held web answer and a failed list.
 */
#include "../system/LogCapture.h"
#include "GroupChatWindowFixture.h"
#include "chat_groupchat/GroupChatLogInfoDetailWindow.h"
#include "chat_groupchat/GroupChatLogSelectWindow.h"
#include "chat_groupchat/GroupChatNewWindow.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchDetailWindow.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchWindow.h"
#include "gui/TextInput.h"

#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using groupchattest::GroupChatWindowFixture;
using jqv::chat::ChatSystem;
using jqv::chat::Group;

// Keys for the scripted server's record of messages, used by awaitSent() and sent().
constexpr std::uint32_t kCreateChatGroup = 0x0c429307;
constexpr std::uint32_t kUpdateGroupAttributes = 0x656fc6ac;

// The one group the search finds.
constexpr const char* kSearchRows =
    R"([{"address":"32.9","name":"Fans club","member_count":4,"created_time":1690000000,)"
    R"("posted_time":1700000000,"last_update":1700000000,"want_level":1,"color":3,)"
    R"("description":"all welcome","owner":{"cuid":"505","name":"Eve","sex":2}}])";

// A search question list as the requester posts it.
std::string searchPost(const std::string& filters)
{
    // Builds the one post that carries both search questions: "gl" for the rows and "glp" for the
    // page count. The same filter text goes into both. The result is compared as encoded text, so
    // the blanks inside the JSON count: "d": 1 and "d":1 would differ.
    return "POST /chat/101 x=" +
           jqv::webapi::UrlEncode(R"([{"x":"gl","group":"32","d": 1, "f": )" + filters +
                                  R"(, "o": 2, "p": 0, "v": 1},{"x":"glp","group":"32",)"
                                  R"("f": )" +
                                  filters + R"(, "v": 1}])");
}

// The chat API as the requester reaches it over the local HTTP server.
class LocalChatApi : public jqv::webapi::BaseUrlSource {
public:
    explicit LocalChatApi(std::string url) : m_url(std::move(url)) {}
    // The API type is ignored, so every kind of request lands on the local server.
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

// The group steps of a session over real sockets: the game server a scripted peer on loopback whose
// answers the test hands to the chat system, the chat web the local HTTP server with every request
// read back as it arrived.
class GroupChatEndToEndTest : public GroupChatWindowFixture {
protected:
    void startSession()
    {
        // The answers are in place before startChat() lets the first request out, since answer()
        // reads them whenever a request arrives.
        m_list = R"({"32.7":{"name":"Guild","last_update":1700000000,"posted_time":1700000000,)"
                 R"("created_time":1690000000,"member_count":3,"owner":{"name":"Dan","sex":1}}})";
        m_info = R"({"32.7":{"name":"Guild","members":["1.101","1.202","1.404"],"want_level":1,"color":2,)"
                 R"("description":"hi"}})";
        // By login and logout times only Bob is online: 9 against 2, while Me has 1 against 2 and
        // Dan 0 against 0. openDetail() waits for the resulting "1 online".
        m_members =
            R"([{"status":200,"cuid":"101","body":{"lastlogintime":1,"lastlogouttime":2,"name":"Me"}},)"
            R"({"status":200,"cuid":"202","body":{"lastlogintime":9,"lastlogouttime":2,"name":"Bob"}},)"
            R"({"status":200,"cuid":"404","body":{"lastlogintime":0,"lastlogouttime":0,"name":"Dan"}}])";
        // The url_action values are paths below the chat URL: "attr/color" becomes GET
        // /chat/attr/color, which must be among the paths registered below. The last piece uses
        // the delimiter j because its text contains a closing bracket followed by a quote, which
        // would end a plain raw string early.
        m_chatOption = R"({"chatOption":{"group_attribute_setting":{"url_action":{"atmosphere":"attr/color",)"
                       R"("recruiting_state":"attr/want_level"}},"group_search_setting":{"url_action":{)"
                       R"("sort":"group_search/sort","filter":"group_search/filter"},)"
                       R"("filter_none_text":{"atmosphere":"Any mood","recruiting_state":"Any state"},)"
                       R"j("sort_label_text":{"desc":" (desc)","asc":" (asc)"}}}})j";
        // Added before startChat(), so the search window's files are in the package by the time
        // the chat starts.
        addSearchWindowFiles(package());
        for (const char* path :
             {"/chat/101", "/chat/attr/color", "/chat/attr/want_level", "/chat/group_member_list/101",
              "/chat/946652400", "/chat/group_search/sort", "/chat/group_search/filter"}) {
            // All paths share one handler, and answer() tells the requests apart by path and body.
            // A new request path in a test needs an entry in this list too.
            m_http.answerWith(
                path, [this](const testkit::HttpRecordedRequest& request) { return answer(request); });
        }
        m_server.emplace(harness());
        // Starting the network again in one process makes a new HTTP client.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        startChat();
        // Waiting for all three keeps the start's requests apart from those of later steps, which
        // count from here. ASSERT_TRUE is allowed because startSession() returns void.
        ASSERT_TRUE(arrived(3)) << "the group list and the two polls";
        m_server->login();
    }

    // The fixture's chat web answers.
    testkit::HttpAnswer answer(const testkit::HttpRecordedRequest& request) const
    {
        testkit::HttpAnswer answer;
        // Looks at the body as sent, still percent-encoded. The encoded quote on both sides limits
        // the match to the detail question "g"; the search's "gl" and "glp" do not match. The
        // delay of 2 s outlasts the time-out that the held test sets.
        if (m_holdDetail && request.body.find("%22g%22") != std::string::npos) {
            answer.delay = std::chrono::seconds(2);
        }
        if (request.path() == "/chat/group_search/sort") {
            // The id 2 is the sort order that searchPost() expects back as "o": 2.
            answer.body = R"([{"id":2,"label":"Newest","descendable":true,"ascendable":true}])";
            return answer;
        }
        if (request.path() == "/chat/group_search/filter") {
            // The names tie the filters to the attribute tables: choosing a mood later sends
            // "color" as the filter's type.
            answer.body = R"([{"name":"color","label":"Mood","type":"int"},)"
                          R"({"name":"want_level","label":"State","type":"int"}])";
            return answer;
        }
        // Without a closing quote the pattern covers "gl" and "glp". Both come in one post, so the
        // answer is an array of two items in the same order: the rows, then the page count.
        if (request.body.find("%22gl") != std::string::npos) {
            answer.body = "[" + chattest::ChatWebFake::item(kSearchRows) + "," +
                          chattest::ChatWebFake::item(R"({"pages":1,"page_size":20,"rows":1})") + "]";
            return answer;
        }
        chattest::ChatWebFake::Request asked;
        asked.post = request.method == "POST";
        asked.path = request.path();
        // Decoded because the fixture's fake works on plain text, while this server records the
        // body as it came.
        asked.body = jqv::webapi::UrlDecode(request.body);
        const chattest::ChatWebFake::Answer given = answerChatWeb(asked);
        answer.status = given.status;
        answer.body = given.body;
        return answer;
    }

    // Runs frames until the chat web has had `count` requests and the chat has taken the answers.
    bool arrived(std::size_t count)
    {
        // The count goes up when a request reaches the server, before its answer is back, so the
        // group box must have stopped requesting as well. The comma expression settles only after
        // a successful wait and then yields true; on a time-out the result is false without
        // settling.
        return harness().runUntil([&] {
            return m_http.requestCount() >= count && !ChatSystem::getGroupInfoBox()->isRequesting();
        }) && (settle(), true);
    }

    std::shared_ptr<jqv::GroupChatLogSelectWindow> openSelector()
    {
        auto pWindow = open<jqv::GroupChatLogSelectWindow>([] {
            return jqv::GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280),
                                                         ChatSystem::getGroupInfoBox(), true, nullptr);
        });
        settle();
        return pWindow;
    }

    // Each request since the first as "<method> <target> <body>", the body as sent.
    std::vector<std::string> requestsSince(std::size_t first) const
    {
        std::vector<std::string> texts;
        // Held in a local, so the loop runs over one list even if further requests come in
        // meanwhile.
        const std::vector<testkit::HttpRecordedRequest> requests = m_http.requests();
        for (std::size_t at = first; at < requests.size(); ++at) {
            texts.push_back(requests[at].method + " " + requests[at].target + " " + requests[at].body);
        }
        return texts;
    }

    std::shared_ptr<jqv::GroupChatNewWindow>
    createThroughTheNewWindow(jqv::GroupChatLogSelectWindow& selector)
    {
        selector.onTapNewRecord();
        settle();
        auto pNew = jqv::gui::WindowManager::searchWindow<jqv::GroupChatNewWindow>();
        // Null tells the caller that the window did not open, so each caller asserts the result.
        if (!pNew) {
            return pNew;
        }
        auto* pInput = pNew->findChildComponentByName<jqv::gui::TextInput>("group_name_input");
        pInput->setText("Fans");
        pNew->editingReturn(pInput);
        pNew->onTapDecideButton(nullptr, nullptr);
        settle();
        // The question quotes the typed name, which proves that the text reached the window before
        // the yes is given.
        EXPECT_EQ("Create Fans?", popUpText());
        answerPopUp("BtnYes");
        return pNew;
    }

    // Holds "Guild" and waits for its detail window with the members looked up and its four requests.
    std::shared_ptr<jqv::GroupChatLogInfoDetailWindow> openDetail(jqv::GroupChatLogSelectWindow& selector)
    {
        // Meant for the first detail of a session: the four requests include the two attribute
        // tables, which are not asked for again once known. A second call would wait for requests
        // that do not come.
        const std::size_t before = m_http.requestCount();
        selector.onHoldGroupRecord(Group({32, 7}));
        std::shared_ptr<jqv::GroupChatLogInfoDetailWindow> pDetail;
        // The window appears before its content is complete, so the wait also needs the member
        // count and all four requests. pDetail keeps the result of the last search and is null if
        // no window opened, which the callers assert.
        harness().runUntil([&] {
            pDetail = jqv::gui::WindowManager::searchWindow<jqv::GroupChatLogInfoDetailWindow>();
            return pDetail && labelOf(pDetail.get(), "login_count") == "1 online" &&
                   m_http.requestCount() >= before + 4;
        });
        settle();
        return pDetail;
    }

    // Declared before m_urls, whose initializer takes the server's URL from it.
    testkit::HttpServer m_http;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<LocalChatApi>(m_http.url("/chat/"))};
    // Optional, so that the game server is built inside startSession(), after the answers and
    // handlers are in place.
    std::optional<testkit::LoggedInGame> m_server;
    // Atomic, so that a test can set it while answer() reads it on whichever thread the HTTP
    // server calls it from.
    std::atomic<bool> m_holdDetail{false};
};

TEST_F(GroupChatEndToEndTest, SelectionCreationDetailAndAttributeUpdateSendExactlyTheirRequests)
{
    startSession();
    std::vector<std::string> atStart = requestsSince(0);
    ASSERT_FALSE(atStart.empty());
    EXPECT_EQ("POST /chat/101 x=%5B%7B%22x%22%3A%22h%22%2C%22group%22%3A%2232%22%7D%5D", atStart[0])
        << "the group box asks at once";
    // Then the polls of the area, party, team and direct logs in one question and the world's own.
    std::sort(atStart.begin() + 1, atStart.end());
    EXPECT_EQ(
        (std::vector<std::string>{
            "POST /chat/101 x=%5B%7B%22x%22%3A%22h%22%2C%22group%22%3A%2232%22%7D%5D",
            "POST /chat/101 "
            "x=%5B%7B%22x%22%3A%22u%22%2C%22group%22%3A%228.101%22%2C%22r%22%3A%221700000000%20"
            "to%20%22%7D%2C%7B%22x%22%3A%22u%22%2C%22group%22%3A%229%22%7D%2C%7B%22x%22%3A%22u%22%2C%22group%"
            "22%"
            "3A%22%22%7D%2C%7B%22x%22%3A%22u%22%2C%22group%22%3A%221%22%7D%5D",
            "POST /chat/946652400 x=%5B%7B%22x%22%3A%22u%22%2C%22group%22%3A%22200.946652400%22%2C%22r%22%3A%"
            "221700000000%20to%20%22%7D%5D"}),
        atStart);

    auto pSelector = openSelector();
    const std::size_t beforeCreate = m_http.requestCount();
    auto pNew = createThroughTheNewWindow(*pSelector);
    ASSERT_TRUE(pNew) << "one group of three";
    ASSERT_TRUE(m_server->awaitSent(kCreateChatGroup, 1));
    testkit::GameProcedureReader create = m_server->sent(kCreateChatGroup)[0];
    // The leading 1 is the request number. The response below has to name it again, and the
    // attribute update later in this test gets number 2.
    EXPECT_EQ(1U, create.u32());
    EXPECT_EQ("Fans", create.text());
    EXPECT_TRUE(create.atEnd());
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(1, 0);
    settle();
    EXPECT_EQ("Created Fans", popUpText());
    answerPopUp("BtnClose");
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(pNew));
    // The group list is wanted again after the creation, but no request leaves the client, so the
    // count is unchanged.
    EXPECT_EQ(beforeCreate, m_http.requestCount()) << "the list is asked again and answered from the cache";

    const std::size_t beforeDetail = m_http.requestCount();
    auto pDetail = openDetail(*pSelector);
    ASSERT_TRUE(pDetail);
    std::vector<std::string> requests = requestsSince(beforeDetail);
    // The order of arrival over separate requests is not part of the check, so both sides are in
    // alphabetical order.
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(
        (std::vector<std::string>{"GET /chat/attr/color ", "GET /chat/attr/want_level ",
                                  "POST /chat/101 x=%5B%7B%22x%22%3A%22g%22%2C%22group%22%3A%2232.7%22%7D%5D",
                                  "POST /chat/group_member_list/101 group=32.7&cuids=101%2C202%2C404"}),
        requests)
        << "not simple: no member was known";

    tapOn(pDetail->findChildComponentByName("buttonAtmosphere"));
    // The list opens after the tap, so frames must pass before shownDropDown() can find it.
    harness().step(2);
    ASSERT_NE(nullptr, shownDropDown(pDetail.get()));
    ASSERT_TRUE(choose(*shownDropDown(pDetail.get()), "Lively"));
    pDetail->close();
    ASSERT_TRUE(m_server->awaitSent(kUpdateGroupAttributes, 1));
    testkit::GameProcedureReader update = m_server->sent(kUpdateGroupAttributes)[0];
    // The update carries the full attribute set: 2 is the request number, 32 and 7 come from group
    // 32.7, 1 is the want_level from m_info, and the final 3 is "Lively", chosen in place of color
    // 2. The description follows unchanged as "hi".
    for (std::uint32_t expected : {2U, 32U, 0U, 7U, 0U, 0U, 0U, 0U, 1U, 3U}) {
        EXPECT_EQ(expected, update.u32());
    }
    EXPECT_EQ("hi", update.text());
    EXPECT_TRUE(update.atEnd());
    ChatSystem::C_GMCL_UPDATE_CHAT_GROUP_ATTRIBUTES_Response(2, 0);
    settle();
    // Still one after the response: neither closing the window nor the answer sends the update
    // again.
    EXPECT_EQ(1U, m_server->sent(kUpdateGroupAttributes).size());

    // The search asks for its two tables (the attribute tables are known), then for the first page
    // and the page count, full groups left out.
    pSelector->close();
    settle();
    // Taken once the selection has closed and settled, so that only the search's own requests are
    // counted.
    const std::size_t beforeSearch = m_http.requestCount();
    auto pSearch = open<jqv::chat::ChatGroupSearchWindow>(
        [] { return jqv::chat::ChatGroupSearchWindow::create(engine::Rect(0, 0, 720, 1104)); });
    ASSERT_TRUE(pSearch);
    ASSERT_TRUE(harness().runUntil([&] { return m_http.requestCount() >= beforeSearch + 3; }));
    settle();
    std::vector<std::string> search = requestsSince(beforeSearch);
    std::sort(search.begin(), search.end());
    EXPECT_EQ((std::vector<std::string>{"GET /chat/group_search/filter ", "GET /chat/group_search/sort ",
                                        searchPost("[]")}),
              search);
    // Both labels read 1: the first page is shown, and the canned page answer says "pages":1.
    EXPECT_EQ("1", labelOf(pSearch->getLayout(), "labelPageCount"));
    EXPECT_EQ("1", labelOf(pSearch->getLayout(), "labelPageMaxCount"));
    ASSERT_EQ(1U, pSearch->getResults()->data.size());
    // The row carries only color 3. The label comes from the attribute table loaded for the detail
    // earlier, which is why no further request was needed.
    EXPECT_EQ("Lively", pSearch->getResults()->data[0]->atmosphereLabel());

    // A mood chosen in its list asks both questions again with the filter.
    const std::size_t beforeFilter = m_http.requestCount();
    tapOn(pSearch->getLayout()->findChildComponentByName("buttonFilterAtmosphere"));
    harness().step(2);
    ASSERT_NE(nullptr, shownDropDown(pSearch->getLayout()));
    ASSERT_TRUE(choose(*shownDropDown(pSearch->getLayout()), "Calm"));
    // One more request is enough, since both questions share a post. "Calm" has the id 2, sent as
    // "equal": 2 in each of them.
    ASSERT_TRUE(harness().runUntil([&] { return m_http.requestCount() >= beforeFilter + 1; }));
    settle();
    EXPECT_EQ((std::vector<std::string>{searchPost(R"([{"equal": 2, "type": "color"}])")}),
              requestsSince(beforeFilter));

    pSearch->onSelectView(pSearch->getResults()->data[0]);
    settle();
    EXPECT_NE(nullptr, jqv::gui::WindowManager::searchWindow<jqv::chat::ChatGroupSearchDetailWindow>());
    EXPECT_EQ(beforeFilter + 1, m_http.requestCount()) << "the detail shows the row it was given";

    // After a relogin the settings are asked for anew, the attribute tables first.
    jqv::gui::WindowManager::terminateAllWindowSync();
    settle();
    ChatSystem::onReload();
    const std::size_t beforeReload = m_http.requestCount();
    auto pAgain = open<jqv::chat::ChatGroupSearchWindow>(
        [] { return jqv::chat::ChatGroupSearchWindow::create(engine::Rect(0, 0, 720, 1104)); });
    ASSERT_TRUE(pAgain);
    // Five now instead of three: onReload() has dropped the attribute tables, so they are fetched
    // again along with the two search tables and the first page.
    ASSERT_TRUE(harness().runUntil([&] { return m_http.requestCount() >= beforeReload + 5; }));
    settle();
    std::vector<std::string> reloaded = requestsSince(beforeReload);
    std::sort(reloaded.begin(), reloaded.end());
    EXPECT_EQ((std::vector<std::string>{"GET /chat/attr/color ", "GET /chat/attr/want_level ",
                                        "GET /chat/group_search/filter ", "GET /chat/group_search/sort ",
                                        searchPost("[]")}),
              reloaded);
}

TEST_F(GroupChatEndToEndTest, ACreationTheServerNeverAnswersFailsAfterItsTimeOutAndTheSelectionStaysUsable)
{
    // Set up before the session, so that it covers everything logged up to the late answer.
    LogCapture log;
    startSession();
    auto pSelector = openSelector();
    auto pNew = createThroughTheNewWindow(*pSelector);
    ASSERT_TRUE(pNew);
    ASSERT_TRUE(m_server->awaitSent(kCreateChatGroup, 1));
    // The yes pop-up's closing has taken 1.5 s of the time-out already.
    harness().runFor(ChatSystem::kRequestTimeoutSeconds - 2.0);
    EXPECT_EQ("", popUpText()) << "still waiting";
    harness().runFor(2.5);
    EXPECT_EQ("Failed Fans (7)", popUpText()) << "SERVICE_UNAVAILABLE";
    answerPopUp("BtnClose");
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(pNew));
    // White is the selection's undimmed colour, so it has come back to the front after the
    // failure.
    EXPECT_EQ(engine::Color3B(255, 255, 255), pSelector->getColor());

    // Answers request number 1 after it has already failed. The entry is gone, so the answer is
    // logged and must not open a pop-up.
    ChatSystem::C_GMCL_CREATE_CHATGROUP_Response(1, 0);
    settle();
    EXPECT_TRUE(log.contains("[error][chat]unknown requestID.")) << "the late answer finds no entry";
    EXPECT_EQ("", popUpText());
    auto pDetail = openDetail(*pSelector);
    ASSERT_TRUE(pDetail) << "the selection still opens a group's detail";
    EXPECT_EQ("Guild", labelOf(pDetail.get(), "group_name"));
}

TEST_F(GroupChatEndToEndTest, ADetailQuestionTheWebHoldsEndsAtTheClientsTimeOutWithTheListedGroup)
{
    startSession();
    auto* pClient = engine::net::HttpClient::getInstance();
    const auto connect = pClient->connectTimeout();
    const auto total = pClient->totalTimeout();
    // The 300 ms limit is well below the 2 s delay in answer(), so the client gives up first. The
    // connect limit stays as it was.
    pClient->setTimeouts(connect, std::chrono::milliseconds(300));
    m_holdDetail = true;
    auto pSelector = openSelector();
    const std::size_t before = m_http.requestCount();
    pSelector->onHoldGroupRecord(Group({32, 7}));
    std::shared_ptr<jqv::GroupChatLogInfoDetailWindow> pDetail;
    // The name comes from the list the session loaded at its start, so it can appear although the
    // detail question never got its answer in time.
    ASSERT_TRUE(harness().runUntil([&] {
        pDetail = jqv::gui::WindowManager::searchWindow<jqv::GroupChatLogInfoDetailWindow>();
        return pDetail && labelOf(pDetail.get(), "group_name") == "Guild";
    }));
    // The usual limits are put back as soon as the held question has ended, so the rest of the
    // test does not run with the short one.
    pClient->setTimeouts(connect, total);
    settle();
    // The 3 is member_count from m_list. The online count needs the member names from the detail,
    // and without them it stays at 0.
    EXPECT_EQ("3/20", labelOf(pDetail.get(), "member_count")) << "the count the list gave";
    EXPECT_EQ("0 online", labelOf(pDetail.get(), "login_count")) << "no members were named";
    const std::vector<std::string> asked = requestsSince(before);
    EXPECT_EQ(0, std::count_if(asked.begin(), asked.end(),
                               [](const std::string& text) {
                                   // rfind() with position 0 can match only at the start, so this
                                   // is a prefix test.
                                   return text.rfind("POST /chat/group_member_list/", 0) == 0;
                               }))
        << "no member look-up without the detail";
    // The time-out must not lead to a repeat: a post the server may already have acted on is not
    // sent again.
    EXPECT_EQ(1, std::count(asked.begin(), asked.end(),
                            "POST /chat/101 x=%5B%7B%22x%22%3A%22g%22%2C%22group%22%3A%2232.7%22%7D%5D"))
        << "a post is sent once";

    pDetail->close();
    settle();
    EXPECT_FALSE(jqv::gui::WindowManager::isExists(pDetail));
    EXPECT_EQ(engine::Color3B(255, 255, 255), pSelector->getColor()) << "the selection stays usable";
}

// The failed-list variant needs no game server.
class GroupChatFailedListTest : public GroupChatWindowFixture {};

TEST_F(GroupChatFailedListTest, AFailedListKeepsTheGroupsListedAndTheNextListAsksAgain)
{
    m_list = R"({"32.7":{"name":"Guild","last_update":1700000000,"member_count":3,"owner":{"name":"Dan"}}})";
    startChat();
    // Turned on after startChat(), so the first list succeeds and brings Guild, and only later
    // lists fail. This test uses the in-process fake, not the HTTP server.
    m_listStatus = 500;
    ChatSystem::S_GMCL_NOTIFY_THEY_ARE_INVITED_TO_THE_CHATGROUP({Group({32, 7})});
    auto pSelector = open<jqv::GroupChatLogSelectWindow>([] {
        return jqv::GroupChatLogSelectWindow::create(engine::Rect(0, 0, 720, 1280),
                                                     ChatSystem::getGroupInfoBox(), true, nullptr);
    });
    settle();
    // The invitation names 32.7, which is already listed, so it adds no row: one group and the row
    // for a new one make 2.
    EXPECT_EQ(2U, pSelector->getRecords()->data.size()) << "the new group row and Guild";
    EXPECT_EQ("Guild", pSelector->getRecords()->data[1].name);
    const std::size_t asked = m_web.count();
    pSelector->requestMembershipList();
    settle();
    // One more request shows that the failure was not cached, whereas a good list is answered
    // without asking the web.
    EXPECT_EQ(asked + 1, m_web.count());
}

} // namespace
