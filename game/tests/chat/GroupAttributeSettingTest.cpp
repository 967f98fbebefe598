/*
 * Drives GroupAttributeSetting through a fake chat web and checks when its two label tables appear
 * and when its completion callback runs. The tests write a chat option resource holding the two
 * request paths, create the setting and step the harness so that the fake answers arrive.
 * useOption has to come before create, since it loads the option text and installs the handler
 * that answers from m_answers.
 */
#include "chat/GroupAttributeSetting.h"

#include "../resource/ResourceManagerFixture.h"
#include "ChatWebFake.h"
#include "chat/GroupAtmosphereTable.h"
#include "chat/GroupRecruitingStateTable.h"
#include "system/localize/LocalizeText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using chattest::ChatWebFake;
using jqv::chat::GroupAttributeSetting;

// Splices both paths into the JSON unescaped, so a path holding a quote or a backslash would break
// the document.
std::string chatOption(const std::string& atmospherePath, const std::string& statePath)
{
    return R"({"chatOption":{"group_attribute_setting":{"url_action":{"atmosphere":")" + atmospherePath +
           R"(","recruiting_state":")" + statePath + R"("}}}})";
}

class GroupAttributeSettingTest : public resourcetest::ResourceManagerFixture {
protected:
    ~GroupAttributeSettingTest() override { jqv::LocalizeText::terminate(); }

    void useOption(const std::string& table)
    {
        startWith(resourcetest::StorageContents().file("json_resource/chat_option.json", table));
        jqv::LocalizeText::initialize({"./json_resource/chat_option.json"});
        // The path is looked up when a request arrives, so a test may still change m_answers after
        // useOption. A path without an entry gets a 404 with an empty body.
        m_web.setHandler([this](const ChatWebFake::Request& request) -> ChatWebFake::Answer {
            const auto found = m_answers.find(request.path);
            return found != m_answers.end() ? found->second : ChatWebFake::Answer{404, ""};
        });
    }

    ChatWebFake m_web{m_harness};
    std::map<std::string, ChatWebFake::Answer> m_answers{
        {"/chat/group_attribute/color", {200, R"([{"id":2,"label":"Calm"},{"id":3,"label":"Lively"}])"}},
        {"/chat/group_attribute/want_level", {200, R"([{"id":1,"label":"Open"}])"}}};
};

TEST_F(GroupAttributeSettingTest, BothTablesAreAskedAndTheCompletionRunsOnceAfterTheLaterAnswer)
{
    useOption(chatOption("group_attribute/color", "group_attribute/want_level"));
    int completions = 0;
    const auto pSetting = GroupAttributeSetting::create([&completions] { ++completions; });
    ASSERT_TRUE(pSetting);
    // Both requests are under way here, but their answers only arrive with a harness step, so
    // create must not have completed yet.
    EXPECT_EQ(0, completions);
    m_harness.step(10);

    ASSERT_EQ(2U, m_web.count());
    EXPECT_FALSE(m_web.requests()[0].post);
    EXPECT_EQ("/chat/group_attribute/color", m_web.requests()[0].path);
    EXPECT_EQ("/chat/group_attribute/want_level", m_web.requests()[1].path);
    EXPECT_EQ(1, completions);
    ASSERT_TRUE(pSetting->atmosphereTable());
    EXPECT_EQ("Lively", pSetting->atmosphereTable()->getInfo(3).label);
    ASSERT_TRUE(pSetting->recruitingStateTable());
    EXPECT_EQ("Open", pSetting->recruitingStateTable()->getInfo(1).label);
}

TEST_F(GroupAttributeSettingTest, AFailedOrMalformedAnswerLeavesItsTableAbsentAndStillCompletes)
{
    struct Case {
        const char* what;
        ChatWebFake::Answer answer;
    };
    // Only the color answer is spoiled, which shows that the tables fail independently. The first
    // body is a valid empty array, so the status alone rejects it; the last is valid JSON with
    // status 200, so the missing array does.
    for (const Case& c : {Case{"status 500", {500, "[]"}}, Case{"not JSON", {200, "[{"}},
                          Case{"not an array", {200, R"({"id":1})"}}}) {
        SCOPED_TRACE(c.what);
        // The resource manager and the text are ended before useOption starts them again. In the
        // first round nothing has been started yet, so both calls must tolerate that.
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
        useOption(chatOption("group_attribute/color", "group_attribute/want_level"));
        m_answers["/chat/group_attribute/color"] = c.answer;
        int completions = 0;
        const auto pSetting = GroupAttributeSetting::create([&completions] { ++completions; });
        m_harness.step(10);
        EXPECT_EQ(1, completions);
        EXPECT_FALSE(pSetting->atmosphereTable());
        EXPECT_TRUE(pSetting->recruitingStateTable());
    }
}

TEST_F(GroupAttributeSettingTest, APathThatIsNotRelativeIsNeverAskedAndCountsAsAnswered)
{
    useOption(chatOption("http://evil.test/steal", "group_attribute/want_level"));
    int completions = 0;
    const auto pSetting = GroupAttributeSetting::create([&completions] { ++completions; });
    ASSERT_TRUE(pSetting);
    m_harness.step(10);
    // Only the accepted path is sent. The refused one counts as answered at once, otherwise the
    // completion would wait for it for ever.
    ASSERT_EQ(1U, m_web.count());
    EXPECT_EQ("/chat/group_attribute/want_level", m_web.requests()[0].path);
    EXPECT_EQ(1, completions);
    EXPECT_TRUE(m_log.contains("chatOption.group_attribute_setting.url_action.atmosphere"));
}

TEST_F(GroupAttributeSettingTest, WithNeitherRequestStartedThereIsNoSettingAndNoCompletion)
{
    // Neither path is accepted, so create returns null and drops the callback. A caller has to
    // test the result, because waiting for the completion would never end.
    useOption(chatOption("../up", ""));
    int completions = 0;
    EXPECT_FALSE(GroupAttributeSetting::create([&completions] { ++completions; }));
    m_harness.step(10);
    EXPECT_EQ(0U, m_web.count());
    EXPECT_EQ(0, completions);
}

} // namespace
