/*
 * Exercises the settings reader behind the sixth sense UI, from its configuration tables to the
 * values the screens ask for. The usual path is startTables(), which puts JSON in place, then
 * loadSettings(), which reads it, then the free getters, which answer from what was read; the
 * order matters because the getters see the last loadSettings(). Bad or absent input is expected
 * to give empty or zero values and a log line rather than a failure, so several tests read m_log
 * as well as the returned values.
 */
#include "sixth_sense/ui/ui_common.h"

#include "../SixthSenseFixture.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense::ui_common {
namespace {

class UiCommonTest : public sixthsensetest::SixthSenseFixture {};

TEST_F(UiCommonTest, ReadsTheSettingsAndLabels)
{
    startTables();
    loadSettings();
    EXPECT_EQ(getTargetRarity(), 3);
    EXPECT_EQ(getMaxLevel(), 10U);
    EXPECT_EQ(getDisabledColor(), engine::Color3B(44, 255, 16));
    EXPECT_EQ(getItemIconSetting().size, engine::Size(90, 90));
    ASSERT_EQ(getFilterLabelSettings().size(), 2U);
    EXPECT_EQ(getFilterLabelSettings()[1].name, "equipable");
    EXPECT_EQ(getFilterLabelSettings()[1].selected, "E");
    EXPECT_EQ(getDefaultFilterName(), "anything");
    EXPECT_EQ(getDefaultSortName(), "level");
    EXPECT_EQ(getDefaultSortModeName(), "less");
}

TEST_F(UiCommonTest, CoinPathsSplitTheIdIntoThreeGroups)
{
    // The id is cut into groups of three digits from the right: 12345678 gives 12, 345 and 678,
    // padded to three digits here. The highest group keeps three digits too, so 4294967295 loses
    // its leading 4 and becomes 294_967_295.
    startTables();
    loadSettings();
    EXPECT_EQ(getCoinIconPath(12345678), "coin/012_345_678.png");
    EXPECT_EQ(getCoinIconPath(999), "coin/000_000_999.png");
    EXPECT_EQ(getCoinIconPath(4294967295U), "coin/294_967_295.png");
}

TEST_F(UiCommonTest, ACoinFormatThatDoesNotFitGivesNoPicture)
{
    // The first placeholder asks for text while the coin groups are numbers. The whole path is
    // dropped instead of being partly filled, and the log quotes the raw format.
    startTables(
        R"({"sixth_sense_ui_settings": {"item_icon_setting": {"coin_icon": {"format": "%s_%d_%d"}}}})");
    loadSettings();
    EXPECT_EQ(getCoinIconPath(12345678), "");
    EXPECT_TRUE(m_log.contains("Format does not fit its arguments. %s_%d_%d"));
}

TEST_F(UiCommonTest, MissingItemIconSettingGivesAnEmptyIcon)
{
    startTables(R"({"sixth_sense_ui_settings": {"max_level": -3}})");
    loadSettings();
    const ItemIconSetting& icon = getItemIconSetting();
    EXPECT_EQ(icon.size, engine::Size(0, 0));
    EXPECT_TRUE(icon.backgroundPath.empty());
    EXPECT_TRUE(icon.baseIconPath.empty());
    EXPECT_TRUE(icon.rarityImpossibleIcons.empty());
    EXPECT_TRUE(icon.elementImpossibleIcons.empty());
    // With no coin format at all the path is empty as well, so callers need to cope with an empty
    // path.
    EXPECT_EQ(getCoinIconPath(12345678), "");
    // A negative cap reads as 0, so every level gets the complete scale.
    EXPECT_EQ(getMaxLevel(), 0U);
}

TEST_F(UiCommonTest, TheFirstElementEntryWinsAndAMissingOneLogsEachTime)
{
    startTables();
    loadSettings();
    EXPECT_EQ(getElementSetting(4).path, "fire.png");
    // Id 9 has no entry and is asked for twice on purpose: a missing element is logged on each
    // lookup, unlike a refused path, which is logged once per reading.
    EXPECT_EQ(getElementSetting(9).path, "");
    EXPECT_EQ(getElementSetting(9).path, "");
    const auto lines = m_log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Not found element setting. 9") != std::string::npos;
                            }),
              2);
}

TEST_F(UiCommonTest, TheCompleteScaleStartsAtTheLevelCap)
{
    startTables();
    loadSettings();
    // Levels 9, 10 and 11 stand around the cap of 10: below it the scale is 1.5, and from the cap
    // itself onwards it is 3.0.
    EXPECT_FLOAT_EQ(getAbilityEffectTimeScale(9), 1.5F);
    EXPECT_FLOAT_EQ(getAbilityEffectTimeScale(10), 3.0F);
    EXPECT_FLOAT_EQ(getAbilityEffectTimeScale(11), 3.0F);
}

TEST_F(UiCommonTest, ASecondReadingKeepsNothingOfTheFirst)
{
    startTables();
    loadSettings();
    // Proves that the first reading filled the list; otherwise the emptiness checked below would
    // show nothing.
    ASSERT_EQ(getFilterLabelSettings().size(), 2U);
    // Replaces the tables with empty ones, so whatever survives the second loadSettings() could
    // only be left over from the first.
    LocalizeText::initialize({});
    loadSettings();
    EXPECT_TRUE(getFilterLabelSettings().empty());
    EXPECT_TRUE(getSortLabelSettings().empty());
    EXPECT_EQ(getElementSetting(4).path, "");
    EXPECT_FLOAT_EQ(getAbilityEffectTimeScale(0), 0.0F);
    EXPECT_EQ(getDisabledColor(), engine::Color3B(0, 0, 0));
}

// Counts the lines that hold the text, not its occurrences, so a line with two matches adds 1.
int countLines(const std::vector<std::string>& lines, const std::string& text)
{
    int count = 0;
    for (const std::string& line : lines) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST_F(UiCommonTest, OnlyRelativeResourcePathsArePassedOnAndEachRefusalIsLoggedOnce)
{
    startTables();
    loadSettings();
    // The empty path is kept because it stands for "no picture". Refused are an absolute path, a
    // parent step, a "." step, a backslash, an empty step between two slashes and a control
    // character.
    const std::pair<const char*, bool> cases[] = {
        {"gui/sixth_sense/a.png", true},
        {"", true},
        {"/abs.png", false},
        {"../up.png", false},
        {"gui/./a.png", false},
        {"gui\\a.png", false},
        {"gui//a.png", false},
        {"gui/a\x01.png", false},
    };
    for (const auto& [path, kept] : cases) {
        EXPECT_EQ(checkedPath(path, "key"), kept ? path : "") << path;
    }
    // The loop has already refused this path once, so the second refusal adds no line.
    // loadSettings() forgets what was logged, which is why the third call brings the count to 2.
    static_cast<void>(checkedPath("../up.png", "key"));
    EXPECT_EQ(countLines(m_log.lines(), "Refused resource path. key: ../up.png"), 1);
    loadSettings();
    static_cast<void>(checkedPath("../up.png", "key"));
    EXPECT_EQ(countLines(m_log.lines(), "Refused resource path. key: ../up.png"), 2);
}

TEST_F(UiCommonTest, PictureFormatsAreFilledWithTheIdsTextAndABadFormatGivesNoPictureLoggedOnce)
{
    // The banner's %s takes the id's text, 001_002_00003. The material's %d does not fit that
    // text, and although it is asked for twice it is logged once.
    startTables(R"({"sixth_sense_ui_settings": {
        "group_banner_setting": {"format": "banner/%s.png"},
        "item_icon_setting": {"background_material_format": "material/%d.png",
                              "coin_icon": {"format": "../coin/%u_%u_%u.png"}}}})");
    loadSettings();
    EXPECT_EQ(getGroupBannerPath(MultiID(1, 2, 3)), "banner/001_002_00003.png");
    EXPECT_EQ(getBackgroundMaterialPath(MultiID(9U)), "");
    EXPECT_EQ(getBackgroundMaterialPath(MultiID(9U)), "");
    EXPECT_EQ(countLines(m_log.lines(), "Format does not fit its arguments. material/%d.png"), 1);
    // A filled path outside the resources is refused like any other.
    EXPECT_EQ(getCoinIconPath(7), "");
    EXPECT_TRUE(m_log.contains("Refused resource path. item_icon_setting.coin_icon: ../coin/0_0_7.png"));
}

TEST_F(UiCommonTest, ALabelFormatThatDoesNotFitShowsItsRawText)
{
    startTables(R"({"sixth_sense_ui_settings": {"skill_name_format": "%s %d %n"}})");
    loadSettings();
    // Labels differ from pictures here: a misfit returns the raw format, so the player still sees
    // some text.
    EXPECT_EQ(formatLabel(getSkillNameFormat(), {std::string("Flame"), 1U, 2U}), "%s %d %n");
    EXPECT_EQ(formatLabel("%s (%u/%u)", {std::string("Flame"), 1U, 2U}), "Flame (1/2)");
}

TEST_F(UiCommonTest, TheBadgeEntryIsTheLastAtOrBelowTheLevelElseTheFirstAndNoneWithoutEntries)
{
    startTables(R"({"sixth_sense_ui_settings": {"level_icon_settings": [
        {"level": 1, "path": "a"}, {"level": 5, "path": "b"}, {"level": 10, "path": "c"}]}})");
    loadSettings();
    // Indexed by level. Level 0 lies below the first entry and falls back to it, 1 to 4 stay with
    // "a", 5 to 9 take "b", and 10 to 12 take "c".
    const char* const expected[] = {"a", "a", "a", "a", "a", "b", "b", "b", "b", "b", "c", "c", "c"};
    for (Level level = 0; level <= 12; ++level) {
        ASSERT_NE(findLevelIconSetting(level), nullptr);
        EXPECT_EQ(findLevelIconSetting(level)->path, expected[level]) << level;
    }
    // List order decides, not the size of the level: at 12 both entries qualify and the later one,
    // "a", wins; at 0 neither does, so the first listed, "c", is used.
    startTables(R"({"sixth_sense_ui_settings": {"level_icon_settings": [
        {"level": 10, "path": "c"}, {"level": 1, "path": "a"}]}})");
    loadSettings();
    EXPECT_EQ(findLevelIconSetting(12)->path, "a");
    EXPECT_EQ(findLevelIconSetting(0)->path, "c");
}

} // namespace
} // namespace jqv::sixth_sense::ui_common
