// The job web API's two answers from a local HTTP server: the ability master list and a job's details.
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcRequest.h"
#include "item/job/JobAbilitySrcTable.h"

#include "JobWebUrls.h"

#include "network/webapi/BaseUrlSource.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using jqv::ConnectState;
using jqv::JobAbilityDetailTable;
using jqv::JobAbilitySrcRequest;
using jqv::JobAbilitySrcTable;

testkit::HttpAnswer reply(int status, std::string body)
{
    testkit::HttpAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// A transfer the server breaks off, every time it is tried.
testkit::HttpAnswer dropped()
{
    testkit::HttpAnswer answer;
    answer.closeWithoutAnswer = true;
    return answer;
}

// Builds one element of the master list. The name is made from the id, so id 8 is called "n8".
std::string ability(int job, int level, unsigned id)
{
    return R"({"abilityid":)" + std::to_string(id) + R"(,"job":)" + std::to_string(job) +
           R"(,"typename":"t","name":"n)" + std::to_string(id) + R"(","level":)" + std::to_string(level) +
           "}";
}

// The level is pasted in as raw JSON text, not as a number, so a caller can pass a quoted string
// and produce an element of the wrong type.
std::string detail(int job, const std::string& level, unsigned id)
{
    return R"({"abilityid":)" + std::to_string(id) + R"(,"job":)" + std::to_string(job) +
           R"(,"typename":"t","name":"n","level":)" + level +
           R"(,"explain":"e","inbattle":true,"typeiconid":7})";
}

// The text starts as "[" with size 1, so a comma is put before every element but the first.
// Elements go in unquoted and may be any JSON value, such as null or a bare number.
std::string array(const std::vector<std::string>& elements)
{
    std::string text = "[";
    for (const std::string& element : elements) {
        text += (text.size() > 1 ? "," : "") + element;
    }
    return text + "]";
}

// (level, id) of each ability of the job's list.
std::vector<std::pair<int, unsigned>> srcOrder(int job)
{
    std::vector<std::pair<int, unsigned>> order;
    // A job without a list gives an empty result, so callers can compare directly without a null
    // check.
    if (const auto pList = JobAbilitySrcTable::find(job)) {
        for (const auto& pAbility : pList->getAbilities()) {
            order.emplace_back(pAbility->level, pAbility->abilityID.getValue());
        }
    }
    return order;
}

std::vector<std::pair<int, unsigned>> detailOrder(int job)
{
    std::vector<std::pair<int, unsigned>> order;
    // As with the master list, an unknown job reads as an empty order and not as a failure.
    if (const auto* pList = JobAbilityDetailTable::getInstance().findJobList(job)) {
        for (const auto& entry : pList->getAbilities()) {
            order.emplace_back(entry.src.level, entry.src.abilityID.getValue());
        }
    }
    return order;
}

// Each test talks to its own local server through the real curl transport, while the harness
// drives the requests to their end. Both tables are created anew for every test.
class JobAbilityTablesTest : public ::testing::Test {
protected:
    JobAbilityTablesTest()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        JobAbilitySrcTable::initialize();
        JobAbilityDetailTable::initialize();
    }
    ~JobAbilityTablesTest() override
    {
        // The tables are taken down in the reverse of the order in which they were set up.
        JobAbilityDetailTable::terminate();
        JobAbilitySrcTable::terminate();
    }

    // Runs the master fetch to its end; true when the completion was called.
    bool fetchSrc(const testkit::HttpAnswer& answer)
    {
        server.answer("/job/ability/", answer);
        bool done = false;
        EXPECT_TRUE(JobAbilitySrcRequest::requestAbilitySrc([&done] { done = true; }));
        // Waits for the request to stop running and not for the completion, because a failed fetch
        // never calls it. The flag is captured by reference, so the fetch has to be over before
        // this function returns.
        EXPECT_TRUE(harness.runUntil([] { return !JobAbilitySrcRequest::isRunning(); }));
        return done;
    }

    // Starts the request and returns without waiting. The states go into one shared vector, which
    // also keeps the order in which different requests were told.
    void requestDetail(int job)
    {
        JobAbilityDetailTable::getInstance().requestAbilityDetailInfo(
            job, [this](ConnectState state) { heard.push_back(state); });
    }

    bool runUntilHeard(std::size_t count)
    {
        // The count is a total and not a number of new states: a second request in the same test
        // has to wait for 2.
        return harness.runUntil([&] { return heard.size() >= count; });
    }

    engine::testing::Harness harness;
    // Declared before the URL source, whose initializer asks the server for its address. Members
    // are destroyed in reverse, so the URL source goes before the server it points to.
    testkit::HttpServer server;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{
        std::make_unique<jobtest::JobWebUrls>(server.url("/job/"))};
    std::vector<ConnectState> heard;
};

TEST_F(JobAbilityTablesTest, TheMasterListOrdersAbilitiesByLevelAndIdAndJobsAscending)
{
    // The last two elements are odd on purpose: one has no job, the other has a string where the
    // level should be a number.
    const std::string body =
        array({ability(4, 5, 1), ability(2, 1, 8), ability(4, 3, 9), ability(4, 3, 4),
               R"({"abilityid":3,"level":1})", R"({"abilityid":5,"job":2,"level":"high"})"});
    ASSERT_TRUE(fetchSrc(reply(200, body)));

    ASSERT_EQ(JobAbilitySrcTable::get().getLists().size(), 2u) << "an element without a job is dropped";
    EXPECT_EQ(JobAbilitySrcTable::get().getLists()[0]->getJob(), 2);
    EXPECT_EQ(JobAbilitySrcTable::get().getLists()[1]->getJob(), 4);
    // Job 4 arrives as (5, 1), (3, 9), (3, 4). Level decides first and the id breaks the tie at
    // level 3.
    EXPECT_EQ(srcOrder(4), (std::vector<std::pair<int, unsigned>>{{3, 4}, {3, 9}, {5, 1}}));
    EXPECT_EQ(srcOrder(2), (std::vector<std::pair<int, unsigned>>{{0, 5}, {1, 8}}))
        << "a string level reads as 0";
    EXPECT_EQ(server.requestLines(), (std::vector<std::string>{"GET /job/ability/"}));
}

TEST_F(JobAbilityTablesTest, AFailedMasterFetchLeavesTheTableEmptyAndCallsNothing)
{
    // The four ways to fail: an error status with a valid body, text that is not JSON, valid JSON
    // that is not an array, and a connection closed without an answer.
    const std::vector<testkit::HttpAnswer> failures = {
        reply(500, array({ability(1, 1, 1)})),
        reply(200, "{not json"),
        reply(200, R"({"abilityid":1})"),
        dropped(),
    };
    for (const testkit::HttpAnswer& failure : failures) {
        // A good list is loaded before each failure, so the empty table afterwards shows that the
        // failed fetch removed the old content.
        ASSERT_TRUE(fetchSrc(reply(200, array({ability(1, 1, 1)}))));
        EXPECT_FALSE(fetchSrc(failure)) << failure.body;
        EXPECT_TRUE(JobAbilitySrcTable::empty()) << failure.body;
    }
}

TEST_F(JobAbilityTablesTest, ASecondMasterFetchWhileOneRunsIsRefusedAndTheTableIsEmptyMeanwhile)
{
    ASSERT_TRUE(fetchSrc(reply(200, array({ability(1, 1, 1)}))));
    server.answer("/job/ability/", reply(200, array({ability(3, 1, 1)})));
    int first = 0;
    int second = 0;
    ASSERT_TRUE(JobAbilitySrcRequest::requestAbilitySrc([&first] { ++first; }));
    // The table is emptied when the request starts, not when its answer arrives, so readers find
    // nothing in between.
    EXPECT_TRUE(JobAbilitySrcTable::empty());
    // The harness has not run since the first request, which is therefore still open. The refused
    // call must drop its completion as well, and second stays 0.
    EXPECT_FALSE(JobAbilitySrcRequest::requestAbilitySrc([&second] { ++second; }));

    ASSERT_TRUE(harness.runUntil([] { return !JobAbilitySrcRequest::isRunning(); }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_NE(JobAbilitySrcTable::find(3), nullptr);
    // One request for the opening load and one for the accepted fetch; the refused call never
    // reached the server.
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(JobAbilityTablesTest, AnAnswerOfManyElementsIsReadOnlyToItsLimit)
{
    std::vector<std::string> elements;
    // 5000 elements for one job, of which the first 4096 are read. The surplus is dropped and the
    // fetch still counts as a success.
    for (unsigned id = 0; id < 5000; ++id) {
        elements.push_back(ability(1, 1, id));
    }
    ASSERT_TRUE(fetchSrc(reply(200, array(elements))));
    EXPECT_EQ(JobAbilitySrcTable::find(1)->getAbilities().size(), 4096u);
}

// (level, id, name) of each ability of the job's list.
std::vector<std::tuple<int, unsigned, std::string>> srcEntries(int job)
{
    // Adds the name to level and id, since abilities equal in both can be told apart by nothing
    // else here.
    std::vector<std::tuple<int, unsigned, std::string>> entries;
    if (const auto pList = JobAbilitySrcTable::find(job)) {
        for (const auto& pAbility : pList->getAbilities()) {
            entries.emplace_back(pAbility->level, pAbility->abilityID.getValue(), pAbility->name);
        }
    }
    return entries;
}

TEST_F(JobAbilityTablesTest, MasterAbilitiesEqualInLevelAndIdKeepTheirArrivalOrderAmongOtherJobs)
{
    const auto named = [](int job, int level, unsigned id, const std::string& name) {
        return R"({"abilityid":)" + std::to_string(id) + R"(,"job":)" + std::to_string(job) + R"(,"name":")" +
               name + R"(","level":)" + std::to_string(level) + "}";
    };
    // Three abilities of job 5 share level 2 and id 7, with other levels, another id and another
    // job between them. They must come out as first, second, third, so the ordering has to be
    // stable.
    const std::string body = array({named(5, 2, 7, "first"), named(6, 2, 7, "other"), named(5, 1, 9, "low"),
                                    named(5, 2, 7, "second"), named(5, 3, 1, "high"), named(5, 2, 7, "third"),
                                    named(5, 2, 6, "lower id")});
    ASSERT_TRUE(fetchSrc(reply(200, body)));

    using Entries = std::vector<std::tuple<int, unsigned, std::string>>;
    EXPECT_EQ(srcEntries(5), (Entries{{1, 9, "low"},
                                      {2, 6, "lower id"},
                                      {2, 7, "first"},
                                      {2, 7, "second"},
                                      {2, 7, "third"},
                                      {3, 1, "high"}}));
    EXPECT_EQ(srcEntries(6), (Entries{{2, 7, "other"}}));
}

TEST_F(JobAbilityTablesTest, TheMasterListReadsEachValueAsTheJsonTreeDoes)
{
    using Entries = std::vector<std::tuple<int, unsigned, std::string>>;
    // Each body must leave exactly the listed abilities under job 3. In the number case the id
    // 4294967296 is one above the 32-bit maximum and becomes 4294967295, job 3.9 is cut to 3 and
    // level -7.5 to -7, while a name given as a number reads as empty. A level missing altogether
    // reads as 0.
    const struct {
        const char* name;
        std::string body;
        Entries job3;
    } cases[] = {
        {"a repeated key keeps its last value",
         array({R"({"abilityid":1,"job":7,"job":3,"level":2,"name":"n","name":"last"})"}),
         {{2, 1, "last"}}},
        {"values further down and other keys are passed over",
         array({R"({"abilityid":2,"more":{"job":9,"name":"x","level":[1,{"job":8}]},"job":3,"level":1e0})"}),
         {{1, 2, ""}}},
        {"numbers saturate and are cut toward zero",
         array({R"({"abilityid":4294967296,"job":3.9,"level":-7.5,"typename":5,"name":7})"}),
         {{-7, 4294967295U, ""}}},
        {"elements that are not objects, or have no numeric job, are left out",
         array({"1", R"("text")", R"([{"job":3}])", "null", R"({"job":"3","abilityid":3})",
                R"({"abilityid":4,"job":3})"}),
         {{0, 4, ""}}},
        {"a lone high surrogate escape is kept as its three bytes",
         array({R"({"abilityid":5,"job":3,"name":"a\ud800b"})"}),
         {{0, 5,
           "a\xed\xa0\x80"
           "b"}}},
    };
    for (const auto& test : cases) {
        JobAbilitySrcTable::clear();
        ASSERT_TRUE(fetchSrc(reply(200, test.body))) << test.name;
        EXPECT_EQ(srcEntries(3), test.job3) << test.name;
        // A single list means that the job numbers passed over on the way, such as the overwritten
        // 7 or the nested 9 and 8, created no lists of their own.
        EXPECT_EQ(JobAbilitySrcTable::instance().getLists().size(), 1u) << test.name;
    }
}

TEST_F(JobAbilityTablesTest, TheMasterListRefusesWhatTheJsonTreeRefuses)
{
    // The given number of arrays sits inside an object inside the outer array, so the real depth
    // is two more: 198 gives 200 levels, which is accepted, and 199 gives 201, which is refused.
    const auto nested = [](int arrays) {
        return R"([{"abilityid":1,"job":3,"deep":)" + std::string(arrays, '[') + std::string(arrays, ']') +
               "}]";
    };
    ASSERT_TRUE(fetchSrc(reply(200, nested(198))));
    EXPECT_EQ(srcOrder(3).size(), 1u);
    // The body with the NUL is put together from parts with an explicit length, because a plain
    // literal would end at the NUL and lose the byte after it. The number 01 is refused for its
    // leading zero, which JSON does not allow.
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"nesting past the limit", nested(199)},
        {"bytes after a NUL", std::string(R"([{"abilityid":1,"job":3}])") + std::string(1, '\0') + "x"},
        {"an object", R"({"abilityid":1,"job":3})"},
        {"a broken number", R"([{"abilityid":01,"job":3}])"},
    };
    for (const auto& test : cases) {
        // Starts each case from an empty table, so nothing of the accepted list above can be
        // mistaken for a result.
        JobAbilitySrcTable::clear();
        EXPECT_FALSE(fetchSrc(reply(200, test.body))) << test.name;
        EXPECT_TRUE(JobAbilitySrcTable::instance().getLists().empty()) << test.name;
    }
}

TEST_F(JobAbilityTablesTest, DetailsAreStoredUnderTheJobTheyNameAndReportStored)
{
    // The request asks for job 1, but one element names job 6. It is filed under its own job and
    // not under the one requested.
    server.answer("/job/abilitydetail/1", reply(200, array({detail(1, "5", 1), detail(1, "3", 9),
                                                            detail(6, "2", 2), detail(1, "3", 4)})));
    requestDetail(1);
    ASSERT_TRUE(runUntilHeard(1));

    // One state is reported for the whole answer, although it filled the lists of two jobs.
    EXPECT_EQ(heard, (std::vector<ConnectState>{ConnectState::Stored}));
    EXPECT_EQ(detailOrder(1), (std::vector<std::pair<int, unsigned>>{{3, 4}, {3, 9}, {5, 1}}));
    EXPECT_EQ(detailOrder(6), (std::vector<std::pair<int, unsigned>>{{2, 2}}));
    const auto& stored = JobAbilityDetailTable::getInstance().findJobList(6)->getAbilities().front();
    EXPECT_EQ(stored.explain, "e");
    EXPECT_TRUE(stored.inBattle);
    EXPECT_EQ(stored.typeIconID.getValue(), 7u);
}

// A second answer for the same job is merged into the list and does not replace it, so the order
// depends on where equal entries are inserted.
TEST_F(JobAbilityTablesTest, DetailsEqualInLevelAndIdGoBeforeTheOnesAlreadyListedLatestFirst)
{
    const auto named = [](const std::string& name, int level, unsigned id) {
        return R"({"abilityid":)" + std::to_string(id) + R"(,"job":4,"typename":"t","name":")" + name +
               R"(","level":)" + std::to_string(level) + R"(,"explain":"e","inbattle":false,"typeiconid":1})";
    };
    server.answer("/job/abilitydetail/4", reply(200, array({named("old", 2, 5), named("low", 1, 9)})));
    requestDetail(4);
    ASSERT_TRUE(runUntilHeard(1));
    // The list holds low (1, 9) and old (2, 5). Now first goes before old, high to the end, second
    // before first, and lower with its smaller id before low. The result is lower, low, second,
    // first, old, high.
    server.answer("/job/abilitydetail/4", reply(200, array({named("first", 2, 5), named("high", 3, 1),
                                                            named("second", 2, 5), named("lower", 1, 2)})));
    requestDetail(4);
    ASSERT_TRUE(runUntilHeard(2));

    std::vector<std::string> names;
    for (const auto& entry : JobAbilityDetailTable::getInstance().findJobList(4)->getAbilities()) {
        names.push_back(entry.src.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"lower", "low", "second", "first", "old", "high"}));
}

TEST_F(JobAbilityTablesTest, ABadDetailAnswerReportsFailedAndKeepsWhatCameBefore)
{
    struct Case {
        const char* name;
        testkit::HttpAnswer answer;
        std::size_t kept;
    };
    // Elements are stored one by one, so the two before the bad third one stay although the
    // request as a whole reports Failed. With status 500 the valid body is not used and nothing is
    // kept.
    const std::vector<Case> cases = {
        {"string level third",
         reply(200, array({detail(2, "1", 1), detail(2, "2", 2), detail(2, "\"x\"", 3)})), 2},
        {"status 500", reply(500, array({detail(2, "1", 1)})), 0},
        {"no array", reply(200, "{}"), 0},
    };
    for (const Case& test : cases) {
        JobAbilityDetailTable::getInstance().clear();
        // Without this the state of the previous case would satisfy the wait for one state at
        // once, before the new answer had come.
        heard.clear();
        server.answer("/job/abilitydetail/2", test.answer);
        requestDetail(2);
        ASSERT_TRUE(runUntilHeard(1)) << test.name;
        EXPECT_EQ(heard, (std::vector<ConnectState>{ConnectState::Failed})) << test.name;
        EXPECT_EQ(detailOrder(2).size(), test.kept) << test.name;
    }
}

TEST_F(JobAbilityTablesTest, AReplacedDetailRequestIsToldAtOnceAndItsLateAnswerCompletesNothing)
{
    testkit::HttpAnswer late = reply(200, array({detail(1, "1", 1)}));
    // The delay lets the answer for job 2 arrive first, so the answer for job 1 comes in after its
    // request was replaced.
    late.delay = std::chrono::milliseconds(200);
    server.answer("/job/abilitydetail/1", late);
    server.answer("/job/abilitydetail/2", reply(200, array({detail(2, "1", 2)})));
    requestDetail(1);
    requestDetail(2);
    // Checked before the harness runs again: the first caller is told inside the second request
    // call, not when an answer arrives.
    EXPECT_EQ(heard, (std::vector<ConnectState>{ConnectState::Replaced}));

    const JobAbilityDetailTable& table = JobAbilityDetailTable::getInstance();
    // Waits for both lists and not for a number of states, because the late answer calls nobody
    // and could not be noticed through the heard states.
    ASSERT_TRUE(harness.runUntil([&table] { return table.findJobList(1) && table.findJobList(2); }));
    EXPECT_EQ(heard, (std::vector<ConnectState>{ConnectState::Replaced, ConnectState::Stored}))
        << "the late answer is stored but completes nothing";
}

} // namespace
