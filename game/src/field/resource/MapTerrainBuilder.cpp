/*
 * Turns a map file into a terrain with one tile for each cell of its width and height. build
 * decodes the file when given bytes, checks the size, then goes through the cells while a cursor
 * moves through the grids. A cell with a matching grid gets its blocks and perhaps a structure
 * standing on them; a cell without one gets an empty, prohibited tile. Unknown chip and object ids
 * are logged and left out without ending the build.
 */
#include "field/resource/MapTerrainBuilder.h"

#include "base/logging/Log.h"
#include "field/FieldConstant.h"
#include "field/entity/FieldBlock.h"
#include "field/entity/FieldChip.h"
#include "field/entity/FieldStructure.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "resource/map/mapformat.pb.h"

namespace jqv::field {

namespace {

// Borrowed for the length of one build. Either pointer may be null, and then its lookups count as
// unknown ids.
struct Tables {
    const MapInfoResource<InfoChipBin>* pChips;
    const MapInfoResource<InfoObjectBin>* pObjects;
};

// Adds a block for each known chip, in the grid's order, and returns the level on which a
// structure is to stand: the top of the last block added, or 0 when none was.
std::uint32_t addBlocks(FieldTile& tile, const map::data::Grid& grid, const Tables& tables)
{
    std::uint32_t base = 0;
    for (int k = 0; k < grid.chips_size(); ++k) {
        const map::data::Chip& chip = grid.chips(k);
        const InfoChipBin* pInfo = tables.pChips ? tables.pChips->find(MultiID(chip.id())) : nullptr;
        if (!pInfo) {
            log::push(log::Resource, log::Error,
                      "Load MapTerrain data error. col:%d row:%d blockCnt:%d ChipID:%s is invalid",
                      static_cast<int>(grid.col()), static_cast<int>(grid.row()), k,
                      MultiID(chip.id()).toString().c_str());
            // Leaves base at the top of the block before, so a skipped chip doesn't move the
            // structure.
            continue;
        }
        // Negative heights wrap as unsigned levels, as the data was made for.
        const auto level = static_cast<std::uint32_t>(chip.height());
        auto pBlock = std::make_unique<FieldBlock>();
        pBlock->setupParam(grid.col(), grid.row(), level, grid.depthorder(), 1.0f);
        pBlock->setChip(std::make_unique<FieldChip>(*pInfo, chip.vertices()));
        pBlock->setHeight(pInfo->bytes[24]);
        // The tile takes ownership here, so the block has to be set up completely before this.
        tile.addEntity(std::move(pBlock));
        // The last block counts, not the highest: with byte 24 at 1, levels 5 and then 2 give 6
        // and then 3, and 3 is returned. The sum is unsigned, so a height of -1 with byte 24 at 3
        // wraps round to 2.
        base = pInfo->bytes[24] + level;
    }
    return base;
}

// Puts the grid's object on the level that addBlocks returned. With an unknown id the tile keeps
// just its blocks.
void addStructure(FieldTile& tile, const map::data::Grid& grid, std::uint32_t base, const Tables& tables)
{
    const map::data::Object& object = grid.obj();
    const InfoObjectBin* pInfo = tables.pObjects ? tables.pObjects->find(MultiID(object.id())) : nullptr;
    if (!pInfo) {
        log::push(log::Resource, log::Error,
                  "Load MapTerrain data error. col:%d row:%dd StructureID:%s is invalid",
                  static_cast<int>(grid.col()), static_cast<int>(grid.row()),
                  MultiID(object.id()).toString().c_str());
        return;
    }
    auto pStructure = std::make_unique<FieldStructure>();
    pStructure->setupParam(*pInfo, grid.col(), grid.row(), base, object.depthorder(), 100,
                           std::vector<FieldVertex>(object.vertices().begin(), object.vertices().end()));
    tile.addEntity(std::move(pStructure));
}

bool withinCaps(const std::string& name, std::uint64_t width, std::uint64_t height)
{
    // A size equal to a cap passes. The sides are tested first, so the product is formed only from
    // sides within kMaximumSide.
    if (width > MapTerrainBuilder::kMaximumSide || height > MapTerrainBuilder::kMaximumSide ||
        width * height > MapTerrainBuilder::kMaximumCells) {
        // The casts match %llu, since std::uint64_t is a different type on some platforms.
        log::push(log::Resource, log::Error,
                  "map file %s has %llu x %llu cells, over the cap of %llu (%llu a side)", name.c_str(),
                  static_cast<unsigned long long>(width), static_cast<unsigned long long>(height),
                  static_cast<unsigned long long>(MapTerrainBuilder::kMaximumCells),
                  static_cast<unsigned long long>(MapTerrainBuilder::kMaximumSide));
        return false;
    }
    return true;
}

} // namespace

std::shared_ptr<FieldTerrain> MapTerrainBuilder::build(const std::string& name, const MultiID& id,
                                                       const std::vector<unsigned char>& file,
                                                       const MapInfoResource<InfoChipBin>* pChips,
                                                       const MapInfoResource<InfoObjectBin>* pObjects)
{
    map::data::Root root;
    MapFile::read(name, file, root);
    return build(name, id, root, pChips, pObjects);
}

std::shared_ptr<FieldTerrain> MapTerrainBuilder::build(const std::string& name, const MultiID& id,
                                                       const map::data::Root& root,
                                                       const MapInfoResource<InfoChipBin>* pChips,
                                                       const MapInfoResource<InfoObjectBin>* pObjects)
{
    std::shared_ptr<FieldTerrain> pTerrain = FieldTerrain::create();
    pTerrain->setMapFileID(id);
    const std::uint64_t width = root.width();
    const std::uint64_t height = root.height();
    if (!withinCaps(name, width, height)) {
        // Too large a map still yields a terrain with its file id, but with no tiles added, so the
        // caller gets an object and not null.
        pTerrain->build();
        return pTerrain;
    }
    // Narrowed to int after the cap check, so neither value exceeds kMaximumSide.
    pTerrain->setSize(Coord(static_cast<int>(width), static_cast<int>(height)));
    const Tables tables{pChips, pObjects};
    const Coord size(static_cast<int>(width), static_cast<int>(height));
    int cursor = 0;
    const std::uint64_t cells = width * height;
    // With a width or height of 0 there are no cells, and the division by height below is not
    // reached.
    for (std::uint64_t i = 0; i < cells; ++i) {
        // Cells run down one column and then the next: with height 3, cell 7 is column 2, row 1.
        const auto column = static_cast<std::uint32_t>(i / height);
        const auto row = static_cast<std::uint32_t>(i % height);
        // The tile's index comes from coordToIndex and not from i, so the two numberings need not
        // agree.
        const std::uint32_t index =
            FieldConstant::coordToIndex(Coord(static_cast<int>(column), static_cast<int>(row)), size);
        auto pTile = std::make_unique<FieldTile>();
        // Grids must come column by column; the first one out of order ends the matching.
        if (cursor < root.grids_size() && root.grids(cursor).col() == column &&
            root.grids(cursor).row() == row) {
            // The cursor advances on a match alone, so grids may leave gaps: with height 3 and
            // grids at (0,0) and (1,1), cells 1 to 3 get empty tiles and cell 4 takes the second
            // grid. A repeated grid counts as out of order.
            const map::data::Grid& grid = root.grids(cursor++);
            pTile->setupParam(index, column, row, grid.depthorder(), grid.prohibition() != 0,
                              grid.pathwayindex());
            // Blocks come before the structure, which needs the level they end at.
            const std::uint32_t base = addBlocks(*pTile, grid, tables);
            if (grid.has_obj()) {
                addStructure(*pTile, grid, base, tables);
            }
        } else {
            pTile->setupParam(index, column, row, 0, true, 0);
        }
        pTerrain->addEntity(std::move(pTile));
    }
    // Runs once the last tile has been added.
    pTerrain->build();
    return pTerrain;
}

} // namespace jqv::field
