/*
 * Checks the reading of map info tables: a header of five 32-bit words followed by fixed-size
 * records, kept in a map under the key in their first four bytes. The typed tests run the same
 * checks for four record types, feeding bytes straight to loading without a running manager. They
 * cover key layout, duplicates, a zero count and data that ends too early. A last test puts sample
 * tables into storage and fetches them through ResourceManager, including a request under the
 * wrong type.
 */
#include "../ResourceManagerFixture.h"

#include "game/testing/resource/MapFixtures.h"
#include "resource/ResourceManager.h"
#include "resource/resources/MapInfoResource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::InfoBorderBin;
using jqv::InfoChipBin;
using jqv::InfoObjectBin;
using jqv::InfoShadowBin;
using jqv::MapInfoResource;
using jqv::MultiID;

template <class T> class MapInfoResourceTest : public testing::Test {
protected:
    // The record size comes from the type under test, so the same test bodies build tables that
    // fit each of the four layouts.
    static constexpr std::size_t kSize = T::kSize;

    std::unique_ptr<MapInfoResource<T>> load(std::vector<unsigned char> bytes)
    {
        auto pTable = std::make_unique<MapInfoResource<T>>(jqv::StorageType::Package, "map/info/x.bin",
                                                           "map/info/x.bin");
        // Keeps the result apart from the table, so that a test can look at the contents as well
        // as at whether loading accepted the bytes.
        m_accepted = pTable->loading(bytes);
        return pTable;
    }

    static std::vector<unsigned char> record(std::uint8_t a, std::uint8_t b, std::uint16_t c,
                                             unsigned char fill)
    {
        return testkit::mapInfoRecord(kSize, a, b, c, fill);
    }

    LogCapture m_log;
    bool m_accepted = false;
};

using RecordTypes = testing::Types<InfoChipBin, InfoObjectBin, InfoBorderBin, InfoShadowBin>;
TYPED_TEST_SUITE(MapInfoResourceTest, RecordTypes);

TYPED_TEST(MapInfoResourceTest, KeepsTheHeaderAndEachRecordUnderItsMultiID)
{
    // The base class depends on the type parameter, so its members are found only through this->.
    const auto pTable = this->load(
        testkit::mapInfoTable(this->kSize, {this->record(1, 2, 0x1234, 7), this->record(0, 0, 1, 8),
                                            this->record(255, 255, 0xFFFF, 9)}));

    EXPECT_TRUE(this->m_accepted);
    // The record count sits in the upper half of the last header word: three records give 0x0003
    // above 0x0102.
    EXPECT_EQ(pTable->getHeader(), (std::array<std::uint32_t, 5>{1, 2, 3, 4, 0x00030102}));
    ASSERT_EQ(pTable->getInfoMap().size(), 3u);
    // Bytes 01 02 34 12: a, b and the little-endian c, not the little-endian word.
    const TypeParam* pFirst = pTable->find(MultiID(0x01021234));
    ASSERT_NE(pFirst, nullptr);
    const std::vector<unsigned char> expected = this->record(1, 2, 0x1234, 7);
    EXPECT_EQ(std::vector<unsigned char>(pFirst->bytes.begin(), pFirst->bytes.end()), expected);
    EXPECT_EQ(std::vector<unsigned char>(expected.begin(), expected.begin() + 4),
              (std::vector<unsigned char>{0x01, 0x02, 0x34, 0x12}));
    EXPECT_EQ(pFirst->getKey(), MultiID(1, 2, 0x1234));
    ASSERT_NE(pTable->find(MultiID(0xFFFFFFFF)), nullptr);
    // The last byte of the record still has its fill value, so the record was copied to its full
    // size.
    EXPECT_EQ(pTable->find(MultiID(0xFFFFFFFF))->bytes.back(), 9);
    // Key 1 belongs to the second record of the table, so the map starts with the smallest key and
    // not with the first record read.
    EXPECT_EQ(pTable->getInfoMap().begin()->first, MultiID(1));
    EXPECT_EQ(pTable->find(MultiID(0x34120201)), nullptr);
    EXPECT_EQ(pTable->find(MultiID()), nullptr);
}

TYPED_TEST(MapInfoResourceTest, HasItsOwnKind)
{
    const auto pTable = this->load(testkit::mapInfoTable(this->kSize, {}));
    EXPECT_EQ(pTable->getType(), TypeParam::kResourceKind);
    // The bounds span four values, one for each of the four record types.
    EXPECT_GE(pTable->getType(), 15);
    EXPECT_LE(pTable->getType(), 18);
}

TYPED_TEST(MapInfoResourceTest, ACountOfZeroGivesAnEmptyMap)
{
    // One record is present but the count says 0. The count decides, so the record is left unread
    // and the load is still accepted.
    const auto pTable = this->load(testkit::mapInfoTable(this->kSize, {this->record(1, 1, 1, 1)}, 0));
    EXPECT_TRUE(this->m_accepted);
    EXPECT_TRUE(pTable->getInfoMap().empty());
    EXPECT_EQ(pTable->getHeader()[4], 0x0102u);
}

TYPED_TEST(MapInfoResourceTest, TheFirstRecordOfAKeyStays)
{
    const auto pTable =
        this->load(testkit::mapInfoTable(this->kSize, {this->record(3, 0, 5, 1), this->record(3, 0, 5, 2)}));
    ASSERT_EQ(pTable->getInfoMap().size(), 1u);
    // Byte 4 is the first one after the key. It holds the fill value, 1 in the first record and 2
    // in the second, and so tells which of the two was kept.
    EXPECT_EQ(pTable->find(MultiID(3, 0, 5))->bytes[4], 1);
}

TYPED_TEST(MapInfoResourceTest, ATableCutShortKeepsItsWholeRecords)
{
    std::vector<unsigned char> bytes =
        testkit::mapInfoTable(this->kSize, {this->record(0, 0, 1, 1), this->record(0, 0, 2, 2)});
    // One missing byte makes the second record incomplete. It is dropped as a whole, while the
    // first one stays and loading still reports success.
    bytes.pop_back();
    const auto pTable = this->load(bytes);
    EXPECT_TRUE(this->m_accepted);
    ASSERT_EQ(pTable->getInfoMap().size(), 1u);
    EXPECT_NE(pTable->find(MultiID(1)), nullptr);
    EXPECT_TRUE(
        this->m_log.contains("[Resource][Error] map info table map/info/x.bin is cut short: 1 of 2 records"));

    // A count far beyond the data reads only what is there.
    const auto pBeyond = this->load(testkit::mapInfoTable(this->kSize, {this->record(0, 0, 9, 0)}, 0xFFFF));
    ASSERT_EQ(pBeyond->getInfoMap().size(), 1u);
    EXPECT_TRUE(this->m_log.contains("is cut short: 1 of 65535 records"));
}

TYPED_TEST(MapInfoResourceTest, DataShorterThanTheHeaderGivesAnEmptyTable)
{
    std::vector<unsigned char> bytes = testkit::mapInfoTable(this->kSize, {});
    // The header takes 5 * 4 = 20 bytes, so 19 is the longest input that cannot hold it. None of
    // its words is taken over, not even the four that are complete.
    bytes.resize(19);
    const auto pTable = this->load(bytes);
    EXPECT_TRUE(pTable->getInfoMap().empty());
    EXPECT_EQ(pTable->getHeader(), (std::array<std::uint32_t, 5>{}));
    EXPECT_TRUE(this->m_log.contains("map info table map/info/x.bin is shorter than its header: 19 bytes"));
    EXPECT_TRUE(this->load({})->getInfoMap().empty());
}

class MapInfoResourceLoadTest : public resourcetest::ResourceManagerFixture {};

TEST_F(MapInfoResourceLoadTest, TheFourTablesLoadThroughTheManager)
{
    resourcetest::StorageContents contents;
    for (const auto& [name, bytes] : testkit::sampleMapInfoTables()) {
        contents.file("map/info/" + name, resourcetest::textOf(bytes));
    }
    // The storage has to be filled before the manager starts on it; the blocking loads below read
    // from these contents.
    startWith(contents);

    const auto pChips =
        jqv::ResourceManager::loadBlockWait<MapInfoResource<InfoChipBin>>("map/info/chip_d.bin");
    const auto pObjects =
        jqv::ResourceManager::loadBlockWait<MapInfoResource<InfoObjectBin>>("map/info/object_d.bin");
    const auto pBorders =
        jqv::ResourceManager::loadBlockWait<MapInfoResource<InfoBorderBin>>("map/info/border_d.bin");
    const auto pShadows =
        jqv::ResourceManager::loadBlockWait<MapInfoResource<InfoShadowBin>>("map/info/shadow_d.bin");
    ASSERT_TRUE(pChips && pObjects && pBorders && pShadows);
    EXPECT_EQ(pChips->getInfoMap().size(), 2u);
    EXPECT_EQ(pObjects->getInfoMap().size(), 2u);
    EXPECT_EQ(pBorders->getInfoMap().size(), 2u);
    EXPECT_EQ(pShadows->getInfoMap().size(), 2u);
    // Bytes far behind the key are compared, so a record cut down to its key on the way through
    // the manager would be noticed.
    EXPECT_EQ(pChips->find(MultiID(0x01021234))->bytes[24], 7);
    EXPECT_EQ(pShadows->find(MultiID(0xFFFFFFFF))->bytes[35], 9);
    EXPECT_EQ(pObjects->getType(), 16);

    // Cached under its path: asked as another kind, the table is not handed out.
    EXPECT_EQ(jqv::ResourceManager::loadBlockWait<MapInfoResource<InfoShadowBin>>("map/info/chip_d.bin"),
              nullptr);
    EXPECT_EQ(jqv::ResourceManager::loadBlockWait<MapInfoResource<InfoChipBin>>("map/info/missing.bin"),
              nullptr);
}

} // namespace
