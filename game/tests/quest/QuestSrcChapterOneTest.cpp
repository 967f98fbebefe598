/*
 * Checks how a chapter turns its two banner ids into image paths, and what it logs when it refuses
 * one. Each test builds chapter data with a banner id and a reference id, passes it to the
 * constructor or to updateInfo, and then compares the paths with the number of error lines
 * captured.
 */
#include "../system/LogCapture.h"
#include "QuestTestMessages.h"

#include "quest/QuestSrcChapterOne.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::QuestSrcChapterOne;

class QuestSrcChapterOneTest : public ::testing::Test {
protected:
    static GmClProto::t_QuestCategorySrcData banners(const std::string& imageID,
                                                     const std::string& refImageID)
    {
        GmClProto::t_QuestCategorySrcData data = questtest::chapter(77, 0);
        // Copied by iterator range, so that a zero byte inside an id survives. As a C string, the
        // three bytes of "a\0b" would arrive as a plain "a" and be accepted.
        data.image_id = tavol::string(imageID.begin(), imageID.end());
        data.ref_image_id = tavol::string(refImageID.begin(), refImageID.end());
        return data;
    }

    int errorLines() const
    {
        int count = 0;
        for (const std::string& line : log.lines()) {
            // The 77 matches the chapter id set in banners(), so other log lines are not counted.
            count += line.find("image id of chapter [77]") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    LogCapture log;
};

TEST_F(QuestSrcChapterOneTest, ABannerIdMustBeOnePlainPathSegment)
{
    const struct {
        std::string id;
        bool safe;
    } cases[] = {
        {"abc", true},
        {"ev_2024.spring", true},
        {"a/b", false},
        {"..", false},
        {".", false},
        {"a\\b", false},
        {"\x01", false},
        {"/abs", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        log.clear();
        const QuestSrcChapterOne chapter(banners(c.id, c.id));
        const std::string expected = c.safe ? "gui/up_date/banner/" + c.id + "/" + c.id + ".dds" : "";
        EXPECT_EQ(chapter.getBannerImagePath(), expected) << c.id;
        EXPECT_EQ(chapter.getRefBannerImagePath(), expected) << c.id;
        // The id itself is returned unchanged even when its path is refused.
        EXPECT_EQ(chapter.getBannerImageID(), c.id);
        // The same id serves as banner and as reference, so a refused one is logged twice.
        EXPECT_EQ(errorLines(), c.safe ? 0 : 2) << c.id;
    }
}

TEST_F(QuestSrcChapterOneTest, AnUnsafeIdLogsOneErrorWithTheChapterAndNotTheIdsBytes)
{
    const QuestSrcChapterOne chapter(banners("ev01", "\x01../x"));
    EXPECT_EQ(chapter.getBannerImagePath(), "gui/up_date/banner/ev01/ev01.dds");
    EXPECT_EQ(chapter.getRefBannerImagePath(), "");
    ASSERT_EQ(errorLines(), 1);
    EXPECT_TRUE(log.contains("unsafe reference banner image id of chapter [77]"));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find('\x01'), std::string::npos) << line;
        EXPECT_EQ(line.find("../x"), std::string::npos) << line;
    }
}

TEST_F(QuestSrcChapterOneTest, AnEmptyIdIsAChapterWithoutThatBannerAndNoError)
{
    const QuestSrcChapterOne chapter(banners("", ""));
    EXPECT_EQ(chapter.getBannerImagePath(), "");
    EXPECT_EQ(chapter.getRefBannerImagePath(), "");
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(QuestSrcChapterOneTest, AnUpdateChecksTheNewIds)
{
    QuestSrcChapterOne chapter(banners("ev01", ""));
    chapter.updateInfo(banners("../ev01", "ev02"));
    // A refused new id empties the path and does not leave the earlier ev01 banner standing.
    EXPECT_EQ(chapter.getBannerImagePath(), "");
    EXPECT_EQ(chapter.getRefBannerImagePath(), "gui/up_date/banner/ev02/ev02.dds");
    EXPECT_EQ(errorLines(), 1);
}

} // namespace
