/*
 * Runs GroupSearchSetting, and the chat system's shared access to it, over a fake chat web. The
 * sort table and the two attribute tables are asked for first, and the filter table follows once
 * the attribute setting is known, because its entries are built from those labels. start has to
 * run before a setting is requested, since it loads the option paths, installs the answers and
 * initializes the chat system. The tests then step the harness until the chained requests are
 * done.
 */
#include "chat/GroupSearchSetting.h"

#include "../resource/ResourceManagerFixture.h"
#include "../system/LogCapture.h"
#include "ChatWebFake.h"
#include "chat/ChatSystem.h"
#include "chat/GroupFilterTable.h"
#include "chat/GroupSortTable.h"
#include "system/localize/LocalizeText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using chattest::ChatWebFake;
using jqv::chat::ChatSystem;
using jqv::chat::GroupSearchSetting;

std::string chatOption(const std::string& sortPath)
{
    return R"({"chatOption": {"group_attribute_setting": {"url_action": {"atmosphere": "attr/color",
        "recruiting_state": "attr/want_level"}},
        "group_search_setting": {"url_action": {"sort": ")" +
           sortPath + R"(", "filter": "search/filter"},
        "filter_none_text": {"atmosphere": "Any mood", "recruiting_state": "Any state"}}}})";
}

// The chat system of character 101 over the chat web answered in process: the two label tables, the
// sort table and the filter table.
class GroupSearchSettingTest : public resourcetest::ResourceManagerFixture {
protected:
    ~GroupSearchSettingTest() override
    {
        // Ends things in the reverse of the order in which start set them up.
        ChatSystem::terminate();
        jqv::LocalizeText::terminate();
    }

    void start(const std::string& sortPath = "search/sort")
    {
        startWith(
            resourcetest::StorageContents().file("json_resource/chat_option.json", chatOption(sortPath)));
        jqv::LocalizeText::initialize({"./json_resource/chat_option.json"});
        // Answers are looked up at request time, so tests can change m_answers before start or
        // between two fetches.
        m_web.setHandler([this](const ChatWebFake::Request& request) -> ChatWebFake::Answer {
            const auto found = m_answers.find(request.path);
            return found != m_answers.end() ? found->second : ChatWebFake::Answer{404, ""};
        });
        // Comes last, so that the option text and the web handler are in place before the chat
        // system can use them.
        ChatSystem::initialize(101);
    }

    std::vector<std::string> paths() const
    {
        std::vector<std::string> asked;
        for (const auto& request : m_web.requests()) {
            // rfind with position 0 matches only at the start of the path. Requests under the
            // character's own path are left out, so that the tests see just those for the setting.
            if (request.path.rfind("/chat/101", 0) != 0) {
                asked.push_back(request.path);
            }
        }
        return asked;
    }

    LogCapture m_log;
    ChatWebFake m_web{m_harness};
    std::map<std::string, ChatWebFake::Answer> m_answers{
        {"/chat/attr/color", {200, R"([{"id": 2, "label": "Calm"}, {"id": 3, "label": "Lively"}])"}},
        {"/chat/attr/want_level", {200, R"([{"id": 1, "label": "Open"}])"}},
        {"/chat/search/sort",
         {200, R"([{"id": 2, "label": "Newest", "descendable": true, "ascendable": true}])"}},
        {"/chat/search/filter", {200, R"([{"name": "color", "label": "Mood", "type": "int"},
            {"name": "want_level", "label": "State", "type": "int"}])"}}};
};

TEST_F(GroupSearchSettingTest, TheFilterTableIsAskedForOnlyOnceTheAttributeSettingIsKnown)
{
    start();
    int completions = 0;
    const auto pSetting = GroupSearchSetting::create([&completions] { ++completions; });
    m_harness.step(20);

    EXPECT_EQ((std::vector<std::string>{"/chat/search/sort", "/chat/attr/color", "/chat/attr/want_level",
                                        "/chat/search/filter"}),
              paths());
    EXPECT_EQ(1, completions);
    ASSERT_TRUE(pSetting->sortTable());
    EXPECT_EQ("Newest", pSetting->sortTable()->sortInfos().at(0).label);
    ASSERT_TRUE(pSetting->filterTable());
    // One no-filter entry and the two labels Calm and Lively make three; the single state label
    // makes two below.
    EXPECT_EQ(3U, pSetting->filterTable()->atmosphereFilters().size());
    EXPECT_EQ("Lively", pSetting->filterTable()->atmosphereFilters()[2].label());
    EXPECT_EQ(2U, pSetting->filterTable()->recruitingStateFilters().size());
}

TEST_F(GroupSearchSettingTest, ASortPathOutsideTheChatApiIsNotAskedAndTheSettingStillCompletes)
{
    // Among the ways to miss the relative path rule are a leading slash, a step to the parent, a
    // full address, a doubled slash and a blank.
    for (const char* path : {"/search/sort", "../admin", "http://evil.test/x", "a//b", "search/so rt", ""}) {
        SCOPED_TRACE(path);
        // All three are ended before start initializes them again. In the first round none has
        // been started, so terminate must accept that.
        ChatSystem::terminate();
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
        start(path);
        int completions = 0;
        const auto pSetting = GroupSearchSetting::create([&completions] { ++completions; });
        m_harness.step(20);
        EXPECT_EQ(1, completions);
        EXPECT_FALSE(pSetting->sortTable());
        // The refused sort path has no effect on the attribute and filter requests, which run to
        // their end.
        EXPECT_TRUE(pSetting->filterTable());
    }
    EXPECT_TRUE(m_log.contains(
        "[chat] the path of chatOption.group_search_setting.url_action.sort is not a relative path."));
}

TEST_F(GroupSearchSettingTest, FailedAnswersLeaveTheirTablesAbsentAndTheCompletionRunsOnce)
{
    // The sort answer has a valid body and fails by its status; the filter answer has a good
    // status and fails by its body.
    m_answers["/chat/search/sort"] = {500, "[]"};
    m_answers["/chat/search/filter"] = {200, "{"};
    start();
    int completions = 0;
    const auto pSetting = GroupSearchSetting::create([&completions] { ++completions; });
    m_harness.step(20);
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(pSetting->sortTable());
    EXPECT_FALSE(pSetting->filterTable());
}

TEST_F(GroupSearchSettingTest, TheChatSystemFetchesOneSettingForItsAskersAndAReloadDropsThem)
{
    start();
    std::vector<std::shared_ptr<GroupSearchSetting>> heard;
    const auto record = [&heard](const std::shared_ptr<GroupSearchSetting>& pSetting) {
        heard.push_back(pSetting);
    };
    ChatSystem::requestGroupSearchSetting(record);
    // The second asker arrives while the fetch is pending and joins it: both hear the same object,
    // and four requests are made, not eight.
    ChatSystem::requestGroupSearchSetting(record);
    m_harness.step(20);
    ASSERT_EQ(2U, heard.size());
    EXPECT_TRUE(heard[0] && heard[0] == heard[1]);
    EXPECT_EQ(4U, paths().size());
    ChatSystem::requestGroupSearchSetting(record);
    EXPECT_EQ(3U, heard.size()) << "a fetched setting answers at once";

    // A setting dropped by a reload, or by the end of the chat, completes to nobody.
    m_answers.erase("/chat/search/sort");
    // The first reload drops the fetched setting, so the next request starts a new fetch, and the
    // second reload drops that one while it is pending. Its late answers must reach nobody, so
    // heard stays at three.
    ChatSystem::onReload();
    ChatSystem::requestGroupSearchSetting(record);
    ChatSystem::onReload();
    m_harness.step(20);
    ChatSystem::requestGroupSearchSetting(record);
    // The same holds when the chat ends with a fetch pending. The fixture's destructor calls
    // terminate again afterwards, so a repeated call has to be harmless.
    ChatSystem::terminate();
    m_harness.step(20);
    EXPECT_EQ(3U, heard.size());
}

} // namespace
