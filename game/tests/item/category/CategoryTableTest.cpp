#include "item/category/CategoryTable.h"

#include "../../network/NetworkTestLog.h"
#include "network/webapi/BaseUrlSource.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/http/HttpServer.h"
#include "testing/net/ClosedPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace jqv::item::category {
namespace {

using ::testing::ElementsAre;

constexpr const char* kTable = R"([
    {"id": 1, "attributes": ["Weapon", "EQUIPABLE"], "caption": "Sword"},
    {"id": 20034, "attributes": ["head", "protector"], "caption": "Helm"},
    {"id": 1, "attributes": ["leg"], "caption": "Second"},
    {"id": 7, "attributes": ["fusion_material_grow"], "caption": "Grow"}
])";

class FixedBaseUrl : public webapi::BaseUrlSource {
public:
    explicit FixedBaseUrl(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

class CategoryTableTest : public ::testing::Test {
protected:
    CategoryTableTest()
    {
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    }
    ~CategoryTableTest() override { CategoryTable::terminate(); }

    void answer(int status, const std::string& body)
    {
        testkit::HttpAnswer reply;
        reply.status = status;
        reply.body = body;
        server.answer("/item/category", reply);
    }

    // Starts the fetch and runs until it ended; the status the waiting callback heard.
    std::vector<TableStatus> fetch()
    {
        std::vector<TableStatus> heard;
        EXPECT_TRUE(CategoryTable::initialize());
        CategoryTable::waitForInitialize([&heard](TableStatus status) { heard.push_back(status); });
        EXPECT_TRUE(harness.runUntil([&heard] { return !heard.empty(); }));
        return heard;
    }

    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::HttpServer server;
    testkit::ScopedPort<webapi::BaseUrlSource> baseUrl{std::make_unique<FixedBaseUrl>(server.url("/item/"))};
};

TEST_F(CategoryTableTest, GoodAnswerFillsTheTable)
{
    answer(200, kTable);
    EXPECT_THAT(fetch(), ElementsAre(Ready));
    EXPECT_TRUE(CategoryTable::isInitialized());
    EXPECT_FALSE(CategoryTable::initialize());
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/item/category");
    EXPECT_TRUE(log.contains("[ OK ] item::category::CategoryTable::readJson"));

    EXPECT_EQ(CategoryTable::findCategory(1).getCaption(), "Sword");
    EXPECT_EQ(CategoryTable::findCategory(20034).getIconID(), 34U);
    EXPECT_EQ(&CategoryTable::findCategory(99), &CategoryTableImpl::s_invalid);
    EXPECT_THAT(CategoryTable::selectCategoryId(filter::Weapon), ElementsAre(1U));
    EXPECT_THAT(CategoryTable::selectCategoryId(filter::Or({filter::Head, filter::Leg})),
                ElementsAre(20034U, 1U));
    EXPECT_THAT(CategoryTable::selectCategoryId(filter::Not(filter::Equipable)), ElementsAre(20034U, 1U, 7U));
    EXPECT_EQ(CategoryTable::dump()[0],
              "item category info:{ id:1, attributes:2, caption:Sword, icon_id:1 }");

    int immediate = 0;
    CategoryTable::waitForInitialize([&immediate](TableStatus status) { immediate = status; });
    EXPECT_EQ(immediate, Ready);
}

TEST_F(CategoryTableTest, FailedAnswersFailTheTableAndTheNextWaitFetchesAgain)
{
    struct Case {
        int status;
        std::string body;
        std::size_t kept;
    };
    const Case cases[] = {
        {404, kTable, 0},
        {200, R"({"id": 1})", 0},
        {200, "[{", 0},
        {200,
         R"([{"id": 1, "attributes": ["weapon"], "caption": "A"}, {"id": 2, "attributes": ["wing"], "caption": "B"}])",
         1},
    };
    for (const Case& c : cases) {
        answer(c.status, c.body);
        EXPECT_THAT(fetch(), ElementsAre(Failed)) << c.body;
        EXPECT_EQ(CategoryTable::getCategories().size(), c.kept) << c.body;
        CategoryTable::terminate();
    }
    EXPECT_TRUE(log.contains("[ ERROR ] item::category::CategoryTable::readJson"));
    EXPECT_TRUE(log.contains("not array"));
    EXPECT_TRUE(log.contains("invalid element. category:2, caption:B"));

    answer(500, "");
    EXPECT_THAT(fetch(), ElementsAre(Failed));
    answer(200, kTable);
    std::vector<TableStatus> heard;
    CategoryTable::waitForInitialize([&heard](TableStatus status) { heard.push_back(status); });
    ASSERT_TRUE(harness.runUntil([&heard] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre(Ready));
}

TEST_F(CategoryTableTest, RefusedConnectionFailsTheTable)
{
    testkit::ScopedPort<webapi::BaseUrlSource> closed{std::make_unique<FixedBaseUrl>(
        "http://127.0.0.1:" + std::to_string(testkit::closedLoopbackPort()) + "/item/")};
    EXPECT_THAT(fetch(), ElementsAre(Failed));
    EXPECT_TRUE(CategoryTable::getCategories().empty());
}

TEST_F(CategoryTableTest, LateAnswerAfterResetIsIgnored)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    int served = 0;
    server.answerWith("/item/category", [&served, released](const testkit::HttpRecordedRequest&) {
        testkit::HttpAnswer reply;
        if (served++ == 0) {
            released.wait();
            reply.body = R"([{"id": 5, "attributes": ["arm"], "caption": "Old"}])";
        } else {
            reply.body = R"([{"id": 6, "attributes": ["upper"], "caption": "New"}])";
        }
        return reply;
    });
    std::vector<TableStatus> first;
    ASSERT_TRUE(CategoryTable::initialize());
    CategoryTable::waitForInitialize([&first](TableStatus status) { first.push_back(status); });
    ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(10)));
    CategoryTable::reset();
    EXPECT_THAT(first, ElementsAre(Failed));
    std::vector<TableStatus> second;
    CategoryTable::waitForInitialize([&second](TableStatus status) { second.push_back(status); });
    release.set_value();
    ASSERT_TRUE(harness.runUntil([&second] { return !second.empty(); }));
    EXPECT_THAT(second, ElementsAre(Ready));
    EXPECT_EQ(CategoryTable::findCategory(6).getCaption(), "New");
    EXPECT_EQ(CategoryTable::findCategory(5).getID(), 0U);
}

TEST(CategoryReadJsonTest, ElementsAreReadOneByOne)
{
    struct Case {
        const char* text;
        bool all;
        std::vector<ID> ids;
    };
    const Case cases[] = {
        {R"([{"id": 3, "attributes": ["WEAPON", "weapon"], "caption": "x"}])", true, {3}},
        {R"([{"id": 3.5, "attributes": [], "caption": "x"}, {"id": 4, "attributes": [], "caption": "y"}])",
         false,
         {4}},
        {R"([{"id": -1, "attributes": [], "caption": "x"}])", false, {}},
        {R"([{"id": 4294967296, "attributes": [], "caption": "x"}])", false, {}},
        {R"([{"id": 4294967295, "attributes": [], "caption": "x"}])", true, {4294967295U}},
        {R"([{"id": "3", "attributes": [], "caption": "x"}])", false, {}},
        {R"([{"id": 3, "attributes": "weapon", "caption": "x"}])", false, {}},
        {R"([{"id": 3, "attributes": [], "caption": 1}])", false, {}},
        {R"([{"id": 3, "attributes": [7], "caption": "x"}])", false, {}},
        {"[]", true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CategoryTable::readJson(c.text), c.all) << c.text;
        EXPECT_EQ(CategoryTable::selectCategoryId(filter::All), c.ids) << c.text;
    }
    ASSERT_TRUE(CategoryTable::readJson(R"([{"id": 4294967295, "attributes": [], "caption": "x"}])"));
    EXPECT_EQ(CategoryTable::findCategory(4294967295U).getIconID(), 7295U);
    CategoryTable::terminate();
}

TEST(CategoryReadJsonTest, LargeAnswersAreBounded)
{
    std::string text = "[";
    for (std::size_t i = 0; i < CategoryTableImpl::kMaxCategories + 5; ++i) {
        text += (i == 0 ? "" : ",") + std::string(R"({"id": )") + std::to_string(i + 1) +
                R"(, "attributes": ["arm"], "caption": "c"})";
    }
    text += "]";
    EXPECT_TRUE(CategoryTable::readJson(text));
    EXPECT_EQ(CategoryTable::getCategories().size(), CategoryTableImpl::kMaxCategories);
    std::string many = R"([{"id": 1, "attributes": [)";
    for (int i = 0; i < 40; ++i) {
        many += std::string(i == 0 ? "" : ",") + "\"leg\"";
    }
    many += R"(], "caption": "c"}])";
    EXPECT_TRUE(CategoryTable::readJson(many));
    EXPECT_EQ(CategoryTable::findCategory(1).getAttributes().size(), CategoryTableImpl::kMaxAttributes);
    CategoryTable::terminate();
}

TEST(CategoryFilterTest, CombinatorsOfNothing)
{
    const CategoryInfo info(1, {Weapon}, "", 1);
    EXPECT_TRUE(filter::And({})(info));
    EXPECT_FALSE(filter::Or({})(info));
    EXPECT_TRUE(filter::And({filter::All, filter::Weapon})(info));
    EXPECT_FALSE(filter::Weapon(CategoryTableImpl::s_invalid));
    EXPECT_TRUE(filter::All(CategoryTableImpl::s_invalid));
    EXPECT_TRUE(filter::equal_to(Head, Head));
}

} // namespace
} // namespace jqv::item::category
