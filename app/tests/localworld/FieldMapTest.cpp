#include "localworld/FieldMap.h"

#include "game/tests/resource/ResourceManagerFixture.h"

#include "field/FieldConstant.h"
#include "field/entity/FieldBlock.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/resource/MapTerrainResource.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "field/terrain/ITerrainActor.h"
#include "resource/ResourceManager.h"

#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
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

// An actor standing still at a map position, told by the terrain where it is drawn.
class StandingFieldMapActor : public jqv::field::ITerrainActor {
public:
    explicit StandingFieldMapActor(const jqv::Vector3& position) : m_position(position) {}

    jqv::Vector3 getPosition3() const override { return m_position; }
    jqv::Vector3 getMoveDirection() const override { return jqv::Vector3(); }
    bool isMoving() const override { return false; }
    bool hasFootObject() const override { return false; }
    void setPriority(int, float) override {}
    void setPosition(const engine::Vec2& position) override { m_screen = position; }

    const engine::Vec2& screen() const { return m_screen; }

private:
    jqv::Vector3 m_position;
    engine::Vec2 m_screen;
};

// The centre of a block's top diamond as its picture is drawn: between its side corners, half a tile
// below its top corner.
engine::Vec2 drawnTopCentre(const jqv::FieldChip& chip)
{
    float left = std::numeric_limits<float>::max();
    float right = -std::numeric_limits<float>::max();
    float top = -std::numeric_limits<float>::max();
    for (const jqv::field::FieldVertex& vertex : chip.getVertices()) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::max(top, vertex.position.y);
    }
    return engine::Vec2((left + right) / 2, top - FieldConstant::tileSizeHalf().height);
}

// A character placed on a tile by the field stands on the middle of the tile's drawn top, on the
// arrival tile and across the map.
TEST_F(LocalWorldFieldMapTest, ACharacterOnATileStandsOnTheMiddleOfItsDrawnTop)
{
    const auto pTerrain = terrain();
    ASSERT_NE(pTerrain, nullptr);
    for (const Coord& where : {Coord(0, 0), Coord(1, 0), Coord(10, 1), Coord(22, 30), Coord(47, 47)}) {
        const auto* pBlock = dynamic_cast<const jqv::FieldBlock*>(pTerrain->tileAt(where)->getTopBlock());
        ASSERT_TRUE(pBlock && pBlock->getChip()) << where.x << ", " << where.y;
        auto pActor = std::make_shared<StandingFieldMapActor>(FieldConstant::coordToPosition3(where));
        pTerrain->addActor(pActor);
        const engine::Vec2 centre = drawnTopCentre(*pBlock->getChip());
        EXPECT_NEAR(pActor->screen().x, centre.x, 0.5f) << where.x << ", " << where.y;
        EXPECT_NEAR(pActor->screen().y, centre.y, 0.5f) << where.x << ", " << where.y;
        pTerrain->removeActor(pActor);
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
