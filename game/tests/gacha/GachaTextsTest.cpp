/*
 * Checks the paths and texts that the gacha screens build from formats in the localize table. Each
 * test loads a table through startGacha(), calls the functions and compares the strings, and some
 * also look for refusals in the log. The table and the names sent by the server are both checked
 * before use: a bad name or path format gives an empty string, while a bad rest-time format is
 * still used in a restricted way.
 */
#include "GachaFixture.h"

#include "gacha/GachaTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace gachatest {
namespace {

namespace gacha = jqv::gacha;

class GachaTextsTest : public GachaFixture {};

TEST_F(GachaTextsTest, BuildsThePathsFromTheTableFormats)
{
    startGacha();
    // The name fills both conversions, once as the folder and once as the file.
    EXPECT_EQ(gacha::getBannerImagePath("spring"), "gui/gacha/banner/spring/spring.png");
    EXPECT_EQ(gacha::getTitleNameImagePath(1), "gui/gacha/title_payment.png");
    EXPECT_EQ(gacha::getTitleNameImagePath(3), "gui/gacha/title_poro.png");
    // Another point type looks the key up with nothing appended.
    EXPECT_EQ(gacha::getTitleNameImagePath(2), "");
    // With an empty name the number picks an effect from the table, 2 for gold and 1 for normal. A
    // given name takes precedence and goes through the format instead.
    EXPECT_EQ(gacha::getProductionEffectPath(2, ""), "gui/gacha/production/gold.qxan");
    EXPECT_EQ(gacha::getProductionEffectPath(1, ""), "gui/gacha/production/normal.qxan");
    EXPECT_EQ(gacha::getProductionEffectPath(2, "rainbow"), "gui/gacha/production/rainbow.qxan");
    // The number is padded to two digits, so 3 becomes 03 and 12 stays as it is.
    EXPECT_EQ(gacha::generateReplaceImagePath(3), "gui/gacha/production/png/gacha_ball_03.png");
    EXPECT_EQ(gacha::generateReplaceImagePath(12), "gui/gacha/production/png/gacha_ball_12.png");
    // The id is split by its hex digits: 0x01020003 gives 01, 02 and 0003, written in decimal with
    // three, three and five digits.
    EXPECT_EQ(gacha::boxgacha::getBackgroundImagePath(0x01020003),
              "gui/gacha/boxgacha/bg/001_002_00003/001_002_00003.png");
    EXPECT_EQ(gacha::boxgacha::getEffectPath(0x01020003), "gui/gacha/boxgacha/effect/001_002_00003.qxan");
    EXPECT_EQ(gacha::boxgacha::getGroupIconImagePath("grp_a"), "gui/gacha/boxgacha/group/grp_a.png");
    EXPECT_EQ(gacha::boxgacha::getAllItemAcquiredIconImagePath(), "gui/gacha/boxgacha/all_acquired.png");
    EXPECT_TRUE(gacha::boxgacha::isPickupItemGroupCategory(0));
    EXPECT_FALSE(gacha::boxgacha::isPickupItemGroupCategory(1));
    EXPECT_EQ(gacha::getLocalizeText("missing.key"), "");
}

TEST_F(GachaTextsTest, RefusesServerNamesThatLeaveTheResourceTree)
{
    startGacha();
    const char* const refused[] = {"../x", "/etc/passwd", "a\\b", "a/../b", "", "line\nbreak", "a//b"};
    for (const char* name : refused) {
        // Cleared for each name, so that an entry from an earlier name cannot satisfy the check.
        log().clear();
        EXPECT_EQ(gacha::getBannerImagePath(name), "") << name;
        // The empty name is the exception: the effect path takes it as a request for the default
        // effect and returns a path, while the banner and group icon refuse it.
        EXPECT_EQ(gacha::getProductionEffectPath(0, name).empty(), std::string(name) != "") << name;
        EXPECT_EQ(gacha::boxgacha::getGroupIconImagePath(name), "") << name;
        EXPECT_TRUE(log().contains("resource name refused")) << name;
    }
    // A single slash between plain parts is allowed, and since the name is inserted twice, the
    // folder appears twice as well.
    EXPECT_EQ(gacha::getBannerImagePath("season/spring"), "gui/gacha/banner/season/spring/season/spring.png");
}

TEST_F(GachaTextsTest, RefusesAFormatWithOtherConversionsThanExpected)
{
    startGacha(R"({
      "resource_path": {"banner_image_format": "%s%n", "production_effect_format": "%s/%s.qxan",
                        "boxgacha": {"group_icon_image_format": "%d.png", "effect_format": "%s"}},
      "gacha_texts": {"sales_period_format": "%s/%d/%d %d:%d"}
    })");
    // The banner needs two %s conversions, and %n is not one of them. The production format fails
    // with one conversion too many, the group icon with %d in place of %s.
    EXPECT_EQ(gacha::getBannerImagePath("spring"), "");
    EXPECT_TRUE(log().contains("format of resource_path.banner_image_format refused: %s%n"));
    EXPECT_EQ(gacha::getProductionEffectPath(0, "rainbow"), "");
    EXPECT_EQ(gacha::boxgacha::getGroupIconImagePath("grp"), "");
    // This format has the expected single %s, so it passes beside the refused ones: id 1 becomes
    // 000_000_00001.
    EXPECT_EQ(gacha::boxgacha::getEffectPath(1), "000_000_00001");
    log().clear();
    gacha::getSalesPeriodString(1700000000);
    EXPECT_TRUE(log().contains("format of gacha_texts.sales_period_format refused"));
}

TEST_F(GachaTextsTest, WritesTheSalesPeriodInLocalTimeWithTheYearInFullAndTheMonthFromOne)
{
    startGacha();
    const char* pSaved = std::getenv("TZ");
    // Copied at once, because the setenv call below may invalidate the pointer from getenv. Later
    // the pointer is just compared with null, to tell an unset variable from an empty one.
    const std::string saved = pSaved ? pSaved : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take over the new zone; the same is needed after the old value is
    // restored.
    tzset();
    EXPECT_EQ(gacha::getSalesPeriodString(1700000000), "2023/11/14 22:13");
    EXPECT_EQ(gacha::getSalesPeriodString(0), "1970/01/01 00:00");
    // The largest unsigned 32-bit time must not turn negative, which would give a date before
    // 1970.
    EXPECT_EQ(gacha::getSalesPeriodString(4294967295U), "2106/02/07 06:28");
    if (pSaved) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// The wording differs from the default table, which shows that the texts come from the table
// loaded here.
constexpr const char* kRestTexts = R"({
  "gacha_texts": {
    "sales_period_end_rest_day_format": "%d days left",
    "sales_period_end_rest_hour_format": "%d hours left",
    "sales_period_end_rest_minute_format": "%d minutes left"
  }
})";

TEST_F(GachaTextsTest, WritesTheRestTimeInWholeDaysHoursOrMinutes)
{
    startGacha(kRestTexts);
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // The largest unit that fits at least once is used and the rest is cut off: 86399 / 3600 gives
    // 23 hours, 3599 / 60 gives 59 minutes. Times in the past count as 0 minutes, and the last row
    // exceeds a signed 32-bit number.
    const Case cases[] = {
        {90000, "1 days left"},
        {86400, "1 days left"},
        {86399, "23 hours left"},
        {7200, "2 hours left"},
        {3600, "1 hours left"},
        {3599, "59 minutes left"},
        {59, "0 minutes left"},
        {0, "0 minutes left"},
        {-1, "0 minutes left"},
        {-90000, "0 minutes left"},
        {4000000000LL, "46296 days left"},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(gacha::getSalesRestTimeString(one.seconds), one.text) << one.seconds;
    }
}

// Unlike the path formats, a refused rest format does not lead to an empty string, so the player
// still sees the number.
TEST_F(GachaTextsTest, FallsBackOnARestFormatOfTheWrongShapeAndLogsIt)
{
    startGacha(R"({"gacha_texts": {"sales_period_end_rest_hour_format": "%s hours %n"}})");
    log().clear();
    // The checked formatter puts the number in place of the first conversion and writes nothing more.
    EXPECT_EQ(gacha::getSalesRestTimeString(7200), "2 hours %n");
    EXPECT_TRUE(log().contains("sales_period_end_rest_hour_format refused"));
}

} // namespace
} // namespace gachatest
