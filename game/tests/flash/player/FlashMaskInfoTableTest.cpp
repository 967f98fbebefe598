/*
 * Feeds JSON text to the mask table and checks what a lookup by animation name then returns and
 * what gets logged. maskFile wraps the text in a resource, onLoadMaskSettingFile adds its entries
 * to a table shared by static calls, and getMaskInfo reads them back. The table outlives a single
 * load, so the fixture ends it after each test.
 */
#include "../../system/LogCapture.h"

#include "flash/player/FlashMaskInfoTable.h"
#include "resource/resources/Json11Resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Parses by calling onLoadingAsync directly on the calling thread. Text that is not valid JSON
// still yields a non-null resource, which is how the failed parse is tested apart from a null one.
std::shared_ptr<jqv::Json11Resource> maskFile(const std::string& text)
{
    auto pFile = std::make_shared<jqv::Json11Resource>(
        jqv::StorageType::Package, jqv::FlashMaskInfoTable::kFileName, jqv::FlashMaskInfoTable::kFileName);
    std::vector<unsigned char> bytes(text.begin(), text.end());
    pFile->onLoadingAsync(bytes);
    return pFile;
}

class FlashMaskInfoTableTest : public ::testing::Test {
protected:
    // The members are destroyed after this body, so m_log is still alive while the table is ended.
    ~FlashMaskInfoTableTest() override { jqv::FlashMaskInfoTable::terminate(); }

    LogCapture m_log;
};

TEST_F(FlashMaskInfoTableTest, ReadsCornersAndRectanglesAndZeroesAnyOtherValue)
{
    // Two numbers give a corner with zero size and four give a full rectangle. Three numbers or a
    // string still create an entry, but with all fields zero. The "end" key creates none, although
    // its value has a valid shape.
    jqv::FlashMaskInfoTable::onLoadMaskSettingFile(maskFile(R"({
        "effect/corner.qxan": [3, 4],
        "effect/box.qxan": [1, 2, 30, 40],
        "effect/three.qxan": [1, 2, 3],
        "effect/text.qxan": "wide",
        "end": [9, 9]
    })"));

    struct Case {
        const char* name;
        jqv::FlashMask mask;
    };
    const Case cases[] = {
        {"effect/corner.qxan", {3, 4, 0, 0}},
        {"effect/box.qxan", {1, 2, 30, 40}},
        {"effect/three.qxan", {0, 0, 0, 0}},
        {"effect/text.qxan", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starts from -1 so that a field the lookup left unwritten could not pass for a zero.
        jqv::FlashMask mask{-1, -1, -1, -1};
        ASSERT_TRUE(jqv::FlashMaskInfoTable::getMaskInfo(c.name, mask)) << c.name;
        EXPECT_EQ(mask.x, c.mask.x) << c.name;
        EXPECT_EQ(mask.y, c.mask.y) << c.name;
        EXPECT_EQ(mask.width, c.mask.width) << c.name;
        EXPECT_EQ(mask.height, c.mask.height) << c.name;
    }
    // A failed lookup must leave the caller's mask as it was.
    jqv::FlashMask untouched{5, 6, 7, 8};
    EXPECT_FALSE(jqv::FlashMaskInfoTable::getMaskInfo("end", untouched));
    EXPECT_FALSE(jqv::FlashMaskInfoTable::getMaskInfo("effect/other.qxan", untouched));
    EXPECT_EQ(untouched.x, 5);
    EXPECT_TRUE(m_log.contains(
        "[FlashMaskInfoTable] Failed to  initialize maskInfoTable, Array items number was wrong. "));
    // Success is logged even though one array had a wrong number of items.
    EXPECT_TRUE(m_log.contains("FlashMaskInfoTable::initialize() succeeded"));
}

TEST_F(FlashMaskInfoTableTest, KeepsTheFirstEntryOfANameAcrossLoads)
{
    jqv::FlashMaskInfoTable::onLoadMaskSettingFile(maskFile(R"({"a.qxan": [1, 1]})"));
    // The second load does not overwrite: x stays 1, not 2.
    jqv::FlashMaskInfoTable::onLoadMaskSettingFile(maskFile(R"({"a.qxan": [2, 2]})"));

    jqv::FlashMask mask;
    ASSERT_TRUE(jqv::FlashMaskInfoTable::getMaskInfo("a.qxan", mask));
    EXPECT_EQ(mask.x, 1);
}

TEST_F(FlashMaskInfoTableTest, AFileThatDoesNotParseOrArriveAddsNothing)
{
    jqv::FlashMaskInfoTable::onLoadMaskSettingFile(maskFile("{not json"));
    jqv::FlashMaskInfoTable::onLoadMaskSettingFile(nullptr);

    jqv::FlashMask mask;
    // Looks up the text that stood in the broken file, to show that no part of it became a name.
    EXPECT_FALSE(jqv::FlashMaskInfoTable::getMaskInfo("not json", mask));
    EXPECT_TRUE(m_log.contains(
        "[FlashMaskInfoTable][onLoadMaskSettingFile] Failed load motion/settings/flash_mask.json"));
    EXPECT_FALSE(m_log.contains("FlashMaskInfoTable::initialize() succeeded"));
}

} // namespace
