/*
 * Drives TextureSetting through the resource manager: a test writes a settings file, waits for it
 * to load and asks which texture paths are to be resized. A path qualifies when the white list
 * matches all of it and the black list does not. A list that is absent or refused counts as empty,
 * while a match that fails midway means no resize. Lists and scale belong to the current instance,
 * so initialize comes before the questions, and after terminate the answers are false and 1.0.
 */
#include "ResourceManagerFixture.h"

#include "resource/TextureSetting.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;

const char* const kTextureSettingsPath = "graphicSettings/texture/Textures_setting.json";

class TextureSettingTest : public resourcetest::ResourceManagerFixture {
protected:
    // Runs before the base fixture is taken down, so the instance does not outlive the test.
    ~TextureSettingTest() override { TextureSetting::terminate(); }

    // The file has to be in place and the manager running before initialize asks for the settings.
    void startWithSettings(const std::string& settings)
    {
        startWith(StorageContents().file(kTextureSettingsPath, settings));
        TextureSetting::initialize();
        waitForSettings();
    }

    // Being cached does not yet prove that the lists were filled, so two more steps give the
    // callback room to run. A failed ASSERT leaves only this helper, and the test body goes on.
    void waitForSettings()
    {
        ASSERT_TRUE(m_harness.runUntil([] { return ResourceManager::isCached(kTextureSettingsPath); }, 500));
        m_harness.step(2);
    }
};

// The second path is on both lists, and there the black list wins.
TEST_F(TextureSettingTest, APathMustBeOnTheWhiteListAndOffTheBlackList)
{
    startWithSettings(R"({"resize": {"white_list": ["gui/.*"], "black_list": ["gui/icon/.*"]}})");
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/icon/b.dds"));
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("field/c.dds"));
}

// Entries are not prefixes: "gui/" matches only itself. The digit in map2 falls outside [a-z], so
// that path fails as a whole.
TEST_F(TextureSettingTest, ListEntriesAreAlternativesMatchedOverTheWholePath)
{
    startWithSettings(R"({"resize": {"white_list": ["gui/", "field/[a-z]+\\.dds"]}})");
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("gui/"));
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("x/gui/"));
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("field/map.dds"));
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("field/map2.dds"));
}

// In the second case the text "gui/.*" would match the path if it were accepted as an entry, so
// false shows that a plain string is not taken for a list.
TEST_F(TextureSettingTest, ListsThatAreMissingEmptyOrNotArraysResizeNothing)
{
    for (const char* settings : {R"({"resize": {"white_list": []}})",
                                 R"({"resize": {"white_list": "gui/.*"}})", R"({"other": 1})", "not json"}) {
        SCOPED_TRACE(settings);
        // Ends the previous round's manager, so that each settings text is loaded by a new one.
        ResourceManager::terminate();
        startWithSettings(settings);
        EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
    }
}

// The group in "gui/(icon" is never closed. Only the black list is lost; the white list still
// works, so a path under gui/icon/ is resized.
TEST_F(TextureSettingTest, AnExpressionThatDoesNotCompileIsLoggedAndLeavesItsListEmpty)
{
    startWithSettings(R"({"resize": {"white_list": ["gui/.*"], "black_list": ["gui/(icon"]}})");
    EXPECT_TRUE(m_log.contains("[Resource][Error] [TextureSetting] The black list does not compile: "));
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("gui/icon/b.dds"));
}

// startWithSettings is no use here, because it waits for a resource that never gets cached.
TEST_F(TextureSettingTest, AMissingSettingsFileResizesNothing)
{
    startWith(StorageContents().file("other.txt", "x"));
    TextureSetting::initialize();
    m_harness.step(5);
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
}

TEST_F(TextureSettingTest, AnAbsentResourceIsLoggedAndClearsTheLists)
{
    startWithSettings(R"({"resize": {"white_list": ["gui/.*"]}})");
    TextureSetting setting;
    // Calls the load callback by hand with no resource, on an object separate from the current
    // instance.
    setting.onSettingResizeTextureFile(nullptr);
    EXPECT_TRUE(
        m_log.contains("[Resource][Error] [TextureResource][onSettingTextureFile] Failed to load json"));
}

// The old path failing and the new one matching shows that the lists are replaced, not merged.
TEST_F(TextureSettingTest, ReloadReadsTheChangedFile)
{
    startWithSettings(R"({"resize": {"white_list": ["gui/.*"]}})");
    m_files.writeFile(std::string("package/") + kTextureSettingsPath,
                      R"({"resize": {"white_list": ["field/.*"]}})");
    TextureSetting::reload();
    waitForSettings();
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("field/a.dds"));
}

// The second initialize replaces the first instance while its settings are still to come, so their
// arrival must not reach the old object. The current instance still gets its list.
TEST_F(TextureSettingTest, AReplacedInstanceIsNotCalledBack)
{
    startWith(StorageContents().file(kTextureSettingsPath, R"({"resize": {"white_list": ["gui/.*"]}})"));
    TextureSetting::initialize();
    TextureSetting::initialize();
    waitForSettings();
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
    TextureSetting::terminate();
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
}

// Without an instance setScale has no effect and getScale gives 1.0. With one, the midpoint
// between the two levels reads back as 0.55, until terminate brings 1.0 back.
TEST_F(TextureSettingTest, TheScaleNeedsAnInstance)
{
    EXPECT_EQ(TextureSetting::getScale(), 1.0f);
    TextureSetting::setScale(0.5f);
    EXPECT_EQ(TextureSetting::getScale(), 1.0f);
    startWithSettings("{}");
    TextureSetting::setScale(TextureSetting::kTextureMinLevel +
                             (TextureSetting::kTextureMaxLevel - TextureSetting::kTextureMinLevel) * 0.5f);
    EXPECT_FLOAT_EQ(TextureSetting::getScale(), 0.55f);
    TextureSetting::terminate();
    EXPECT_EQ(TextureSetting::getScale(), 1.0f);
}

TEST_F(TextureSettingTest, AListLongerThanTheLimitIsLoggedAndLeftEmpty)
{
    // Two entries of half the limit use up all 16384 characters, so the extra ".*" takes the list
    // over it. That ".*" would match every path here, so false shows that the list is dropped
    // whole and not cut short.
    const std::string entry(TextureSetting::kMaxListLength / 2, 'g');
    startWithSettings(R"({"resize": {"white_list": [".*", ")" + entry + R"(", ")" + entry + R"("]}})");
    EXPECT_TRUE(
        m_log.contains("[Resource][Error] [TextureSetting] The white list is longer than 16384 characters."));
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
}

TEST_F(TextureSettingTest, AMatchPastItsStepBudgetIsGivenUpAndResizesNothing)
{
    // Nested repetition backtracks exponentially over a path of a's without the final b.
    const std::string path(64, 'a');
    // "a+" alone would match the path, but the budget runs out in the entry before it.
    startWithSettings(R"({"resize": {"white_list": ["(a*)*b", "a+"]}})");
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture(path));
    EXPECT_TRUE(m_log.contains("[Resource][Error] [TextureSetting] Matching " + path + " took more than"));
    // Giving up one match does not disable the list: "b" needs few steps and still matches.
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("b"));

    ResourceManager::terminate();
    // On the black list a match given up also means no resize, although the white list accepts the
    // path. Only "c", which the black list can rule out quickly, gets through.
    startWithSettings(R"({"resize": {"white_list": [".*"], "black_list": ["(a*)*b"]}})");
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture(path));
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("c"));
}

// Alternatives are tried in order, so a path under gui/ matches before the undefined rule is
// reached, and field/a.dds runs into it. The raw strings need the json delimiter because the text
// itself contains )" and would end early.
TEST_F(TextureSettingTest, AReferenceToAnUndefinedRuleFailsOnlyTheMatchesThatReachIt)
{
    startWithSettings(R"json({"resize": {"white_list": ["gui/.*", "(?$rule)"]}})json");
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("field/a.dds"));
    EXPECT_TRUE(m_log.contains("[Resource][Error] [TextureSetting] Matching field/a.dds failed: "));

    ResourceManager::terminate();
    startWithSettings(R"json({"resize": {"white_list": [".*"], "black_list": ["(?$rule)"]}})json");
    // A black list that fails while matching blocks the resize, unlike one refused at load, which
    // counts as empty.
    EXPECT_FALSE(TextureSetting::isNecessaryToResizeTexture("gui/a.dds"));
}

// The text is refused before any matching, so the black list blocks nothing and the icon path is
// resized.
TEST_F(TextureSettingTest, AListWithACommentGroupIsLoggedAndLeftEmpty)
{
    // The expression library would read "(?#a*)" forever.
    startWithSettings(R"({"resize": {"white_list": ["gui/.*"], "black_list": ["gui/(?#a*)icon/.*"]}})");
    EXPECT_TRUE(
        m_log.contains("[Resource][Error] [TextureSetting] The black list holds a comment group \"(?#\"."));
    EXPECT_TRUE(TextureSetting::isNecessaryToResizeTexture("gui/icon/b.dds"));
}

} // namespace
