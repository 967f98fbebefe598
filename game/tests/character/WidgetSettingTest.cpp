// The state icon and name colour tables read from fixture files through the resource manager.
#include "../resource/ResourceManagerFixture.h"

#include "base/logging/Log.h"
#include "character/NameColorSetting.h"
#include "character/PlayerFieldNameInfo.h"
#include "character/PlayerStateIconSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace icon = jqv::playerstate::icon::setting;
namespace name_color = jqv::character::name_color::setting;
using resourcetest::StorageContents;

// The tables are reached through namespace functions and not through an object, so what one test
// loads would stay for the next if the destructor did not unload it.
class WidgetSettingTest : public resourcetest::ResourceManagerFixture {
protected:
    // Every severity, the empty colour table's warning too.
    WidgetSettingTest()
    {
        jqv::log::terminate();
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        jqv::log::initialize(options);
    }

    ~WidgetSettingTest() override
    {
        // This body runs before the base fixture's destructor, so both tables are emptied before
        // the resource fixture beneath them is taken down.
        icon::unload();
        name_color::unload();
    }

    // An empty string leaves the file out of the storage altogether, which is a different case
    // from a file whose contents are unusable.
    void startWith(const std::string& icons, const std::string& colors)
    {
        StorageContents contents;
        if (!icons.empty()) {
            contents.file(icon::kSettingPath, icons);
        }
        if (!colors.empty()) {
            contents.file(name_color::kSettingPath, colors);
        }
        // The name is qualified because this two-string function hides the base fixture's function
        // of the same name.
        ResourceManagerFixture::startWith(contents);
    }

    // Until both answers have been taken: the icon table always logs, the colours log a failure or
    // are cached.
    void loadBoth()
    {
        // A true result only means that the file was asked for; the table is filled in later
        // frames, hence the waits below. A failed assertion here leaves this helper but not the
        // test that called it.
        ASSERT_TRUE(icon::load());
        ASSERT_TRUE(name_color::load());
        waitForIcons();
        ASSERT_TRUE(m_harness.runUntil(
            [this] {
                return jqv::ResourceManager::isCached(name_color::kSettingPath) ||
                       m_log.contains("[ name color setting ] load failed.");
            },
            500));
        m_harness.step(2);
    }

    void waitForIcons()
    {
        // The text is the prefix shared by the success and the error line, so either outcome ends
        // the wait. A line left from an earlier load would end it at once.
        ASSERT_TRUE(
            m_harness.runUntil([this] { return m_log.contains("[ playerstate icon setting ]"); }, 500));
        m_harness.step(2);
    }

    static std::vector<std::string> images()
    {
        std::vector<std::string> names;
        for (const icon::ImageSetting& image : icon::getSetting().images) {
            names.push_back(image.image);
        }
        return names;
    }
};

// The priority is pasted in without quotes, so a caller can also pass a quoted "2" to get a JSON
// string where a number is expected.
std::string iconEntry(const std::string& image, const std::string& priority, bool enabled = true,
                      unsigned flag = 1)
{
    return R"({"enabled": )" + std::string(enabled ? "true" : "false") + R"(, "priority": )" + priority +
           R"(, "image": ")" + image + R"(", "state": {"flag": )" + std::to_string(flag) +
           R"(, "name": "s"}})";
}

// An empty list gives a well-formed file with no images, which the colour tests use when the icons
// do not matter.
std::string icons(const std::vector<std::string>& entries)
{
    std::string list;
    for (const std::string& entry : entries) {
        list += (list.empty() ? "" : ", ") + entry;
    }
    return R"({"setting": {"images": [)" + list + "]}}";
}

// Each entry after the first probes one rule: a repeated index, a component above 255, a component
// that is text, an index that is text, and no index at all.
constexpr const char* kColors = R"({"setting": {"colors": [
    {"index": 3, "color": {"r": 10, "g": 20, "b": 30}},
    {"index": 3, "color": {"r": 1, "g": 2, "b": 3}},
    {"index": 4, "color": {"r": 300, "g": 0, "b": 255}},
    {"index": 5, "color": {"r": "red", "g": 0, "b": 0}},
    {"index": "6", "color": {"r": 0, "g": 0, "b": 0}},
    {"color": {"r": 0, "g": 0, "b": 0}}
]}})";

TEST_F(WidgetSettingTest, StateIconsAreSortedByPriorityKeepingFileOrderOnTies)
{
    startWith(icons({iconEntry("c.png", "5", true, 7), iconEntry("a.png", "1", false, 2),
                     iconEntry("b.png", "5"), iconEntry("d.png", "-2")}),
              kColors);
    loadBoth();
    // The priorities sort as -2, 1, 5, 5, and c.png stays ahead of b.png because it comes first in
    // the file. The disabled a.png keeps its place and is counted among the four.
    ASSERT_EQ(images(), (std::vector<std::string>{"d.png", "a.png", "c.png", "b.png"}));
    const icon::ImageSetting& c = icon::getSetting().images[2];
    EXPECT_EQ(c.state.flag, 7u);
    EXPECT_EQ(c.state.name, "s");
    EXPECT_TRUE(c.enabled);
    EXPECT_FALSE(icon::getSetting().images[1].enabled);
    EXPECT_TRUE(m_log.contains("[ playerstate icon setting ] load success. setting num : 4"));
}

TEST_F(WidgetSettingTest, AMistypedOrMissingValueLeavesTheStateIconTableEmpty)
{
    // The cases are a text priority beside a good entry, an entry without its state, and a number
    // in place of the list. The first shows that one bad entry discards the good ones too.
    const std::vector<std::string> cases = {
        icons({iconEntry("a.png", "1"), iconEntry("b.png", "\"2\"")}),
        icons({R"({"enabled": true, "priority": 1, "image": "a.png"})"}),
        R"({"setting": {"images": 3}})",
    };
    for (const std::string& file : cases) {
        // The loop variable refers into the vector, so comparing addresses finds the first pass.
        // Later passes must end the resource manager of the pass before, as startWith sets it up
        // again with the new file.
        if (&file != &cases.front()) {
            jqv::ResourceManager::terminate();
        }
        ResourceManagerFixture::startWith(StorageContents().file(icon::kSettingPath, file));
        // Without this the previous case's error line would satisfy both the wait and the check
        // below.
        m_log.clear();
        ASSERT_TRUE(icon::load());
        waitForIcons();
        EXPECT_TRUE(icon::getSetting().images.empty()) << file;
        EXPECT_TRUE(m_log.contains("[ playerstate icon setting ][ error ] load() error:")) << file;
        EXPECT_FALSE(m_log.contains("load success")) << file;
        icon::unload();
    }
}

TEST_F(WidgetSettingTest, AMissingFileIsNotAskedForAndLeavesItsTableEmpty)
{
    startWith("", "");
    EXPECT_FALSE(icon::load());
    EXPECT_FALSE(name_color::load());
    // A few frames give an answer the chance to arrive, so the empty tables are not just a matter
    // of checking too early.
    m_harness.step(5);
    EXPECT_TRUE(icon::getSetting().images.empty());
    const engine::Color3B color = name_color::getNameColor(3);
    EXPECT_EQ((std::vector<int>{color.r, color.g, color.b}), (std::vector<int>{255, 255, 255}));
}

TEST_F(WidgetSettingTest, NameColoursTakeTheFirstEntryOfAnIndexAndTheLowBitsOfEachComponent)
{
    startWith(icons({}), kColors);
    loadBoth();
    const engine::Color3B three = name_color::getNameColor(3);
    EXPECT_EQ((std::vector<int>{three.r, three.g, three.b}), (std::vector<int>{10, 20, 30}));
    const engine::Color3B four = name_color::getNameColor(4);
    // 300 is 256 + 44, so its low eight bits leave 44, while 255 fits and is kept.
    EXPECT_EQ((std::vector<int>{four.r, four.g, four.b}), (std::vector<int>{44, 0, 255}));
    // Entries that do not qualify are skipped: their indices stay white.
    for (unsigned index : {5u, 6u, 0u, 99u}) {
        // Index 0 shows that the entry without an index is not filed under 0, and 99 occurs in no
        // entry.
        const engine::Color3B color = name_color::getNameColor(index);
        EXPECT_EQ((std::vector<int>{color.r, color.g, color.b}), (std::vector<int>{255, 255, 255})) << index;
    }
    EXPECT_FALSE(m_log.contains("[ name color setting ] setting is empty."));
}

TEST_F(WidgetSettingTest, EveryNameIsWhiteBeforeTheColoursArriveAndAfterAFailedLoad)
{
    // The text breaks off inside an entry, so it cannot be parsed. The file does exist, so load
    // still returns true and the failure shows only in the log.
    startWith(icons({}), R"({"setting": {"colors": [{"index": 3,)");
    const engine::Color3B before = name_color::getNameColor(3);
    EXPECT_EQ((std::vector<int>{before.r, before.g, before.b}), (std::vector<int>{255, 255, 255}));
    loadBoth();
    const engine::Color3B after = name_color::getNameColor(3);
    EXPECT_EQ((std::vector<int>{after.r, after.g, after.b}), (std::vector<int>{255, 255, 255}));
    EXPECT_TRUE(m_log.contains("[ name color setting ] load failed."));
}

TEST_F(WidgetSettingTest, AColourFileWithoutUsableEntriesIsReportedEmpty)
{
    // This is valid JSON with an object where the list belongs. Unlike the icon table, which
    // reports an error for a wrong type, the colours end up as an empty setting with a warning.
    startWith(icons({}), R"({"setting": {"colors": {"index": 3}}})");
    loadBoth();
    EXPECT_TRUE(m_log.contains("[ name color setting ] setting is empty."));
}

TEST_F(WidgetSettingTest, DuplicateKeysInAnEntryResolveAsTheParserDoesWithoutFailingTheTable)
{
    startWith(
        icons(
            {R"({"enabled": true, "priority": 1, "priority": 2, "image": "a.png", "state": {"flag": 1, "name": "s"}})"}),
        R"({"setting": {"colors": [{"index": 3, "index": 4, "color": {"r": 1, "g": 2, "b": 3}}]}})");
    loadBoth();
    ASSERT_EQ(icon::getSetting().images.size(), 1u);
    const int priority = icon::getSetting().images[0].priority;
    // Either of the repeated values is accepted, since which one wins is left to the parser; the
    // entry must only survive.
    EXPECT_TRUE(priority == 1 || priority == 2) << priority;
    const bool three = name_color::getNameColor(3).r == 1;
    const bool four = name_color::getNameColor(4).r == 1;
    // An index without a colour gives white, whose red is 255, so the two differ only if exactly
    // one of 3 and 4 received the entry.
    EXPECT_NE(three, four);
}

TEST(PlayerFieldNameInfo, TakesTheServersColourIndex)
{
    EXPECT_EQ(jqv::character::PlayerFieldNameInfo().getNameColorIndex(), 0);
    EXPECT_EQ(jqv::character::PlayerFieldNameInfo(GmClProto::t_PlayerFieldNameInfo(7)).getNameColorIndex(),
              7);
}

} // namespace
