#include "localworld/FieldMap.h"

#include "game/tests/resource/ResourceManagerFixture.h"

#include "field/FieldConstant.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/resource/MapTerrainResource.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "resource/ResourceManager.h"

#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::Coord;
using jqv::FieldConstant;

class LocalWorldFieldMapTest : public resourcetest::ResourceManagerFixture {
protected:
    LocalWorldFieldMapTest()
    {
        resourcetest::StorageContents patch;
        for (const auto& [path, bytes] : vardel::localworld::fieldMapFiles()) {
            patch.file(path, bytes);
        }
        startWith(resourcetest::StorageContents());
        installPatch(patch);
        jqv::MapInfoResourceManager::shared().initialize();
    }

    ~LocalWorldFieldMapTest() override { jqv::MapInfoResourceManager::shared().terminate(); }

    // The terrain as the field's loader builds it from the map and the info tables.
    std::shared_ptr<jqv::field::FieldTerrain> terrain()
    {
        const jqv::MultiID id = vardel::localworld::fieldMapID();
        const auto pResource = jqv::ResourceManager::loadBlockWait<jqv::MapTerrainResource>(
            FieldConstant::getResourceName(FieldConstant::kResourceMap, id), id);
        return pResource ? pResource->getTerrain() : nullptr;
    }
};

// Every tile of the map has its ground; the character's arrival tile and the path on from it can be
// walked on, the lakes and the trees cannot; no chip or structure is missing from the info tables.
TEST_F(LocalWorldFieldMapTest, TheTerrainIsWholeAndTheArrivalTileWalkable)
{
    const auto pTerrain = terrain();
    ASSERT_NE(pTerrain, nullptr);
    ASSERT_EQ(pTerrain->getSize(), Coord(vardel::localworld::kFieldColumns, vardel::localworld::kFieldRows));
    EXPECT_GE(pTerrain->getSize().x, 40);
    EXPECT_GE(pTerrain->getSize().y, 40);
    EXPECT_FALSE(m_log.contains("is invalid"));
    int water = 0;
    int trees = 0;
    for (int x = 0; x < pTerrain->getSize().x; ++x) {
        for (int y = 0; y < pTerrain->getSize().y; ++y) {
            const jqv::field::FieldTile* pTile = pTerrain->tileAt(Coord(x, y));
            ASSERT_TRUE(pTile && pTile->exists()) << x << ", " << y;
            trees += pTile->getStructure() ? 1 : 0;
            water += pTile->isProhibited() && !pTile->getStructure() ? 1 : 0;
            if (pTile->getStructure()) {
                EXPECT_TRUE(pTile->isProhibited()) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(water, 50);
    EXPECT_GT(trees, 20);
    for (const Coord& walkable : {Coord(0, 0), Coord(1, 0), Coord(0, 1), Coord(10, 1), Coord(22, 30)}) {
        EXPECT_FALSE(pTerrain->tileAt(walkable)->isProhibited()) << walkable.x << ", " << walkable.y;
    }
}

// The chip and structure sheets are pictures the texture loader takes.
TEST(LocalWorldFieldMapSheetsTest, TheSheetsArePictures)
{
    const vardel::localworld::Files files = vardel::localworld::fieldMapFiles();
    const jqv::MultiID id = vardel::localworld::fieldMapID();
    for (const int kind : {FieldConstant::kResourceChipTexture, FieldConstant::kResourceObjectTexture}) {
        const std::string& bytes = files.at(FieldConstant::getResourceName(kind, id));
        engine::Image picture;
        ASSERT_TRUE(
            picture.initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_GE(picture.getWidth(), 64);
        EXPECT_TRUE(picture.hasAlpha());
    }
}

} // namespace
