/*
 * Takes maps through the resource manager, both with an awaited answer and with a blocking load,
 * and parses id tables from hand-made bytes. The map tests install the fixture files first,
 * initialize the shared info tables if the chips are to be found, and only then load. Those tables
 * are shared by the whole process, so the fixture terminates them after each test. The id table
 * tests need no stored files and call loading() directly.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "field/resource/MapIDTableResource.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/resource/MapTerrainResource.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "game/testing/field/FieldMapFixture.h"
#include "resource/ResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace {

using jqv::Coord;
using jqv::MapInfoResourceManager;
using jqv::MapTerrainResource;
using testkit::FieldMapFixture;

class MapTerrainResourceTest : public resourcetest::ResourceManagerFixture {
protected:
    // Starts on empty storage and adds the map files as a patch, so what the tests load comes from
    // the patch. The start has to come first, as the patch goes on top of it.
    void installFixture(FieldMapFixture::Variant variant = FieldMapFixture::Variant::kGzip)
    {
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files(variant)) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        startWith(resourcetest::StorageContents());
        installPatch(patch);
    }

    // This body runs before the base class is torn down, so the shared tables are released first
    // and the next test finds none loaded.
    ~MapTerrainResourceTest() override { MapInfoResourceManager::shared().terminate(); }
};

TEST_F(MapTerrainResourceTest, TheInfoTablesLoadOnceTheGameStarts)
{
    installFixture();
    MapInfoResourceManager& tables = MapInfoResourceManager::shared();
    // Installing the files loads no table; that takes the call to initialize().
    EXPECT_EQ(tables.infoChip(), nullptr);
    tables.initialize();
    ASSERT_NE(tables.infoChip(), nullptr);
    ASSERT_NE(tables.infoObject(), nullptr);
    ASSERT_NE(tables.infoShadow(), nullptr);
    ASSERT_NE(tables.infoBorder(), nullptr);
    EXPECT_EQ(tables.infoChip()->getInfoMap().size(), 2u);
    EXPECT_EQ(tables.infoObject()->getInfoMap().size(), 1u);
    tables.terminate();
    // After terminate() the getters answer null again, so a pointer fetched earlier should not be
    // kept across it.
    EXPECT_EQ(tables.infoChip(), nullptr);
    EXPECT_EQ(tables.infoBorder(), nullptr);
}

TEST_F(MapTerrainResourceTest, TheTerrainIsBuiltOnTheLoaderThread)
{
    installFixture();
    MapInfoResourceManager::shared().initialize();
    // The call only has to accept the request. The resource comes through the recorder, so the
    // test waits for one answer before it touches m_answers[0].
    ASSERT_TRUE(jqv::ResourceManager::load<MapTerrainResource>(FieldMapFixture::mapName(),
                                                               FieldMapFixture::mapFileID(), recorder()));
    ASSERT_TRUE(waitForAnswers(1));
    const auto pResource = jqv::resourceCast<MapTerrainResource>(m_answers[0]);
    ASSERT_NE(pResource, nullptr);
    EXPECT_EQ(pResource->getType(), 13);
    EXPECT_EQ(pResource->getMapFileID(), FieldMapFixture::mapFileID());
    const auto& pTerrain = pResource->getTerrain();
    ASSERT_NE(pTerrain, nullptr);
    EXPECT_EQ(pTerrain->mapFileID(), FieldMapFixture::mapFileID());
    ASSERT_EQ(pTerrain->getSize(), Coord(3, 2));
    // The same values as in a direct build of this map: level 5 at 22 a step gives a height of
    // 110.
    EXPECT_EQ(pTerrain->tileAt(Coord(1, 1))->getLevel(), 5u);
    EXPECT_EQ(pTerrain->tileAt(Coord(1, 1))->getScreenHeight(), 110.0f);
    EXPECT_TRUE(pTerrain->tileAt(Coord(1, 0))->isProhibited());
    EXPECT_EQ(pTerrain->tileAt(Coord(2, 1))->getRegionID(), 2u);
    EXPECT_FALSE(pTerrain->tileAt(Coord(2, 0))->exists());
}

// The tables are deliberately not initialized. The load still succeeds with a terrain of full
// size, and the chips it could not find show up in the log.
TEST_F(MapTerrainResourceTest, ABlockingLoadWithoutTablesLogsEveryChip)
{
    installFixture();
    const auto pResource = jqv::ResourceManager::loadBlockWait<MapTerrainResource>(
        FieldMapFixture::mapName(), FieldMapFixture::mapFileID());
    ASSERT_NE(pResource, nullptr);
    ASSERT_NE(pResource->getTerrain(), nullptr);
    EXPECT_EQ(pResource->getTerrain()->getSize(), Coord(3, 2));
    EXPECT_TRUE(m_log.contains("ChipID:001_000_00001 is invalid"));
}

TEST_F(MapTerrainResourceTest, AMapOverTheCapArrivesAsAnEmptyTerrain)
{
    installFixture(FieldMapFixture::Variant::kOverTheCap);
    MapInfoResourceManager::shared().initialize();
    const auto pResource = jqv::ResourceManager::loadBlockWait<MapTerrainResource>(
        FieldMapFixture::mapName(), FieldMapFixture::mapFileID());
    // A map over the cap is no failed load: the resource arrives and carries a terrain of size (0,
    // 0), so callers must be ready for one without tiles.
    ASSERT_NE(pResource, nullptr);
    EXPECT_EQ(pResource->getTerrain()->getSize(), Coord(0, 0));
    EXPECT_TRUE(pResource->getTerrain()->entities().empty());
}

// Puts the low byte first: 0x1234 becomes 0x34, 0x12. The brace form makes a string of exactly two
// characters, zero bytes included.
std::string littleEndian16(std::uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// One entry takes 6 bytes: the local number in two, two single bytes, and a last number in two.
std::string idEntry(std::uint16_t id, std::uint8_t a, std::uint8_t b, std::uint16_t c)
{
    return littleEndian16(id) + std::string{static_cast<char>(a), static_cast<char>(b)} + littleEndian16(c);
}

std::unique_ptr<jqv::MapIDTableResource> idTable(const std::string& bytes)
{
    auto pTable = std::make_unique<jqv::MapIDTableResource>(jqv::StorageType::Package, "ids", "ids");
    std::vector<unsigned char> data = resourcetest::bytesOf(bytes);
    pTable->loading(data);
    return pTable;
}

// 14 zero bytes and five counts of two bytes make a header of 24 bytes. The entries must follow in
// the order of the counts.
std::string idTableHeader(std::uint16_t chips, std::uint16_t objects, std::uint16_t borders,
                          std::uint16_t shadows, std::uint16_t edits)
{
    return std::string(14, '\0') + littleEndian16(chips) + littleEndian16(objects) + littleEndian16(borders) +
           littleEndian16(shadows) + littleEndian16(edits);
}

TEST_F(MapTerrainResourceTest, AnIDTableMapsLocalNumbersAndKeepsTheFirstOfEach)
{
    // A colour edit is its number followed by six values stored in hundredths: 100 reads back as
    // 1.0, 200 as 2.0 and 1 as 0.01.
    std::string colorEdit = littleEndian16(3);
    for (std::uint16_t value : {100, 50, 25, 200, 0, 1}) {
        colorEdit += littleEndian16(value);
    }
    // Nothing in an entry tells its kind; the counts 2, 1, 1, 1, 1 split the run. The first two
    // entries are chips, both numbered 5, and the second of them must not replace the first.
    const auto pTable =
        idTable(idTableHeader(2, 1, 1, 1, 1) + idEntry(5, 1, 2, 0x1234) + idEntry(5, 9, 9, 9) +
                idEntry(6, 2, 0, 1) + idEntry(7, 3, 0, 1) + idEntry(8, 4, 0, 1) + colorEdit);
    EXPECT_EQ(pTable->getType(), 14);
    ASSERT_NE(pTable->getMultiIDChip(5), nullptr);
    EXPECT_EQ(*pTable->getMultiIDChip(5), jqv::MultiID(1, 2, 0x1234));
    EXPECT_EQ(*pTable->getMultiIDObject(6), jqv::MultiID(2, 0, 1));
    EXPECT_EQ(*pTable->getMultiIDBorder(7), jqv::MultiID(3, 0, 1));
    EXPECT_EQ(*pTable->getMultiIDShadow(8), jqv::MultiID(4, 0, 1));
    // Number 6 belongs to an object, so looking it up as a chip finds nothing: each kind has its
    // own numbering.
    EXPECT_EQ(pTable->getMultiIDChip(6), nullptr);
    const auto* pEdit = pTable->getColorEdit(3);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_FLOAT_EQ(pEdit->values[0], 1.0f);
    EXPECT_FLOAT_EQ(pEdit->values[3], 2.0f);
    EXPECT_FLOAT_EQ(pEdit->values[5], 0.01f);
    EXPECT_EQ(pTable->getColorEdit(4), nullptr);
}

// The header promises three chips, but only one whole entry follows, then 4 of the 6 bytes of a
// second. The cut entry is dropped and the shortage logged.
TEST_F(MapTerrainResourceTest, AnIDTableShorterThanItsCountsKeepsItsWholeEntries)
{
    const auto pTable =
        idTable(idTableHeader(3, 0, 0, 0, 0) + idEntry(1, 1, 0, 1) + idEntry(2, 1, 0, 2).substr(0, 4));
    EXPECT_NE(pTable->getMultiIDChip(1), nullptr);
    EXPECT_EQ(pTable->getMultiIDChip(2), nullptr);
    EXPECT_TRUE(m_log.contains("is shorter than its counts"));
    // Five bytes cannot hold the 24-byte header, so the table stays empty and its lookups answer
    // null.
    const auto pHeaderOnly = idTable("short");
    EXPECT_EQ(pHeaderOnly->getMultiIDChip(0), nullptr);
    EXPECT_TRUE(m_log.contains("is shorter than its header"));
}

} // namespace
