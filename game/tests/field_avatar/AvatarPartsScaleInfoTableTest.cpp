/*
 * Loads a JSON object that maps enemy names to scales and queries the result. The table is static,
 * so what one test loads would reach the next unless it is terminated. A bad member costs that
 * entry alone, while a document of the wrong shape makes the load fail.
 */
#include "../resource/ResourceManagerFixture.h"

#include "field_avatar/AvatarPartsScaleInfoTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::AvatarPartsScaleInfo;
using jqv::AvatarPartsScaleInfoTable;

class AvatarPartsScaleInfoTableTest : public resourcetest::ResourceManagerFixture {
protected:
    // Runs before the base destructor, so the table is emptied while the resource fixture still
    // stands.
    ~AvatarPartsScaleInfoTableTest() override { AvatarPartsScaleInfoTable::terminate(); }

    bool load(const std::string& text)
    {
        startWith(resourcetest::StorageContents().file("avatar/scale.json", text));
        return AvatarPartsScaleInfoTable::initialize("avatar/scale.json");
    }
};

TEST_F(AvatarPartsScaleInfoTableTest, EveryMemberButEndIsAnEnemysScale)
{
    ASSERT_TRUE(load(R"({"enm_001_002_003":{"scale":1.5},"end":{"scale":9}})"));
    EXPECT_EQ(AvatarPartsScaleInfoTable::size(), 1u);
    AvatarPartsScaleInfo info;
    ASSERT_TRUE(AvatarPartsScaleInfoTable::get("enm_001_002_003", info));
    EXPECT_FLOAT_EQ(info.scale, 1.5f);
    // "end" carries a valid scale here, which shows that it is left out by its name and not for
    // lack of a number.
    EXPECT_FALSE(AvatarPartsScaleInfoTable::get("end", info));
    EXPECT_TRUE(m_log.contains("AvatarPartsScaleInfoTable::initialize() succeeded"));
    // The file is read once and not kept in the cache.
    EXPECT_FALSE(jqv::ResourceManager::isCached("avatar/scale.json"));
}

TEST_F(AvatarPartsScaleInfoTableTest, AMemberWithoutANumberIsSkipped)
{
    // The text "big" is skipped with a log line and the load still succeeds, leaving one entry.
    ASSERT_TRUE(load(R"({"enm_001_001_001":{"scale":"big"},"enm_002_002_002":{"scale":2},"end":{}})"));
    EXPECT_EQ(AvatarPartsScaleInfoTable::size(), 1u);
    EXPECT_TRUE(m_log.contains("AvatarPartsScaleInfoTable invalid value"));
}

TEST_F(AvatarPartsScaleInfoTableTest, AMissingOrBrokenFileLeavesTheTableEmpty)
{
    // Well-formed JSON, but an array at the top where an object is needed.
    EXPECT_FALSE(load(R"([{"scale":1.5}])"));
    EXPECT_EQ(AvatarPartsScaleInfoTable::size(), 0u);
    EXPECT_TRUE(m_log.contains("AvatarPartsScaleInfoTable avatar/scale.json broken file"));
    EXPECT_FALSE(AvatarPartsScaleInfoTable::initialize("avatar/none.json"));
}

TEST_F(AvatarPartsScaleInfoTableTest, AskingAnEmptyTableAssertsAndFindsNothing)
{
    startWith(resourcetest::StorageContents());
    AvatarPartsScaleInfo info;
    EXPECT_FALSE(AvatarPartsScaleInfoTable::get("enm_001_002_003", info));
    // A failed lookup leaves the caller's scale at its default of 1.
    EXPECT_FLOAT_EQ(info.scale, 1.0f);
    EXPECT_TRUE(m_log.contains("Assert failed: Uninitialized AvatarPartsScaleInfoTable."));
}

} // namespace
