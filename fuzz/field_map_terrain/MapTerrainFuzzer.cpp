// Builds a terrain from arbitrary bytes as a ".map" file, with the field map fixture's chip and
// object tables: inflate, parse, then every cell's tile, blocks and structure and the path graph.
// A terrain kept must be within the caps, hold one tile per cell in index order and answer its
// links and one search between its corners.
#include "field/pathfinding/Node.h"
#include "field/pathfinding/SimpleAStar.h"
#include "field/resource/MapTerrainBuilder.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "game/testing/field/FieldMapFixture.h"
#include "resource/resources/MapInfoResource.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using jqv::field::FieldTerrain;
using jqv::field::FieldTile;
using jqv::field::MapTerrainBuilder;

// Searches cost up to the whole map; larger maps are built and walked but not searched.
constexpr std::uint64_t kSearchedCells = 4096;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

template <class T> std::unique_ptr<jqv::MapInfoResource<T>> table(std::vector<unsigned char> bytes)
{
    auto pTable = std::make_unique<jqv::MapInfoResource<T>>(jqv::StorageType::Package, "t", "t");
    pTable->loading(bytes);
    return pTable;
}

void checkTiles(const FieldTerrain& terrain)
{
    const std::uint64_t width = static_cast<std::uint64_t>(terrain.getSize().x);
    const std::uint64_t height = static_cast<std::uint64_t>(terrain.getSize().y);
    require(width <= MapTerrainBuilder::kMaximumSide && height <= MapTerrainBuilder::kMaximumSide);
    require(width * height <= MapTerrainBuilder::kMaximumCells);
    require(terrain.entities().size() == width * height);
    for (std::uint32_t index = 0; index < terrain.entities().size(); ++index) {
        const FieldTile* pTile = terrain.tileAt(index);
        require(pTile && pTile->index() == index && terrain.tileAt(pTile->getCoord()) == pTile);
        for (int slot = 0; slot < pTile->getLinkNodeNum(); ++slot) {
            if (const auto pNode = pTile->getLinkNode(slot)) {
                const FieldTile* pTo = terrain.tileAt(pNode->getID());
                require(pTo && !pTo->isProhibited());
                require(pTile->calculateLinkNodeCost(*pNode) <= 2.0f);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto pChips = table<jqv::InfoChipBin>(testkit::FieldMapFixture::chipTable());
    static const auto pObjects = table<jqv::InfoObjectBin>(testkit::FieldMapFixture::objectTable());
    const std::vector<unsigned char> file(data, data + size);
    const std::shared_ptr<FieldTerrain> pTerrain =
        MapTerrainBuilder::build("fuzz.map", jqv::MultiID(1, 2, 3), file, pChips.get(), pObjects.get());
    require(pTerrain != nullptr);
    checkTiles(*pTerrain);
    const std::size_t tiles = pTerrain->entities().size();
    if (tiles > 0 && tiles <= kSearchedCells) {
        jqv::pathfinding::SimpleAStar search;
        std::vector<int> ids;
        const auto& pStart = pTerrain->tileAt(0u)->getNode();
        const auto& pGoal = pTerrain->tileAt(static_cast<std::uint32_t>(tiles - 1))->getNode();
        if (search.findPath(pStart, pGoal, ids)) {
            require(!ids.empty() && ids.front() == 0 && ids.back() == static_cast<int>(tiles - 1));
        }
    }
    return 0;
}
