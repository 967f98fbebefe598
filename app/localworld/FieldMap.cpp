#include "localworld/FieldMap.h"

#include "localworld/FieldPictures.h"

#include "field/FieldConstant.h"
#include "game/testing/resource/MapFixtures.h"

#include <cstdint>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr std::size_t kChipRecordSize = 40;
constexpr std::size_t kObjectRecordSize = 42;
constexpr std::size_t kShadowRecordSize = 36;
constexpr std::size_t kBorderRecordSize = 38;
// The byte of an info record that gives its height in levels.
constexpr std::size_t kHeightByte = 24;
constexpr std::uint8_t kChipGroup = 1;
constexpr std::uint8_t kTreeGroup = 2;
constexpr float kHalfWidth = 44.0f;
constexpr float kHalfHeight = 22.0f;
constexpr float kSideHeight = 22.0f;
// Every chip is one level high.
constexpr float kBlockTop = kSideHeight;

struct Lake {
    float column;
    float row;
    float columnRadius;
    float rowRadius;
};

const Lake kLakes[] = {{31.0f, 13.0f, 8.5f, 6.0f}, {12.0f, 33.0f, 5.5f, 4.5f}};

bool isWater(int column, int row)
{
    for (const Lake& lake : kLakes) {
        const float dc = (static_cast<float>(column) - lake.column) / lake.columnRadius;
        const float dr = (static_cast<float>(row) - lake.row) / lake.rowRadius;
        if (dc * dc + dr * dr <= 1.0f) {
            return true;
        }
    }
    return false;
}

// The path leaves the first tile along the first rows, turns down the map and branches off eastward.
bool isPath(int column, int row)
{
    return (row <= 1 && column <= 23) || (column >= 22 && column <= 23) ||
           (row >= 26 && row <= 27 && column >= 22);
}

bool isNearPathOrWater(int column, int row)
{
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (isPath(column + dc, row + dr) || isWater(column + dc, row + dr)) {
                return true;
            }
        }
    }
    return false;
}

bool isLand(int column, int row)
{
    const bool outside = column < 0 || row < 0 || column >= kFieldColumns || row >= kFieldRows;
    return !outside && !isWater(column, row);
}

int shoresOf(int column, int row)
{
    int shores = 0;
    shores |= isLand(column + 1, row) ? kShoreNextColumn : 0;
    shores |= isLand(column - 1, row) ? kShorePreviousColumn : 0;
    shores |= isLand(column, row + 1) ? kShoreNextRow : 0;
    shores |= isLand(column, row - 1) ? kShorePreviousRow : 0;
    return shores;
}

// A pseudo-random value from 0 to 99 for the tile, the same on every run.
int chance(int column, int row, int seed)
{
    auto value = static_cast<std::uint32_t>(column * 7919 + row * 104729 + seed * 1299709);
    value ^= value >> 11;
    value *= 2654435761u;
    value ^= value >> 15;
    return static_cast<int>(value % 100u);
}

Ground groundOf(int column, int row)
{
    if (isWater(column, row)) {
        return Ground::kWater;
    }
    if (isPath(column, row)) {
        return Ground::kPath;
    }
    const int roll = chance(column, row, 1);
    if (roll < 10) {
        return Ground::kFlowers;
    }
    return roll < 45 ? Ground::kMeadow : Ground::kGrass;
}

// Trees stand on grass away from the path, the shores and the arrival tile.
bool hasTree(int column, int row)
{
    return groundOf(column, row) != Ground::kWater && !isNearPathOrWater(column, row) && column + row > 6 &&
           chance(column, row, 2) < 7;
}

std::uint32_t chipID(int chip)
{
    return jqv::MultiID(kChipGroup, 0, static_cast<std::uint16_t>(chip + 1)).getValue();
}

std::uint32_t treeID()
{
    return jqv::MultiID(kTreeGroup, 0, 1).getValue();
}

// The centre of a one-level tile's top diamond in the terrain's pixels: where the field stands its
// actors, the tile's ground point raised by its block's top and a side's height.
void tileCentre(int column, int row, float& x, float& y)
{
    x = kHalfWidth * static_cast<float>(column - row);
    y = -kHalfHeight * static_cast<float>(column + row + 1) + kBlockTop + kSideHeight;
}

// The block: its top diamond and its two front sides, a convex hexagon textured by the chip's box.
void addBlockVertices(map::data::Chip& chip, int column, int row, const SheetBox& box)
{
    float x = 0.0f;
    float y = 0.0f;
    tileCentre(column, row, x, y);
    const float u = box.right - box.left;
    const float v = box.bottom - box.top;
    // Each corner: its offset from the centre, then where it lies in the block's picture (0 to 1).
    const float corners[][4] = {
        {-kHalfWidth, 0.0f, 0.0f, 1.0f / 3.0f},  {0.0f, kHalfHeight, 0.5f, 0.0f},
        {kHalfWidth, 0.0f, 1.0f, 1.0f / 3.0f},   {kHalfWidth, -kHalfHeight, 1.0f, 2.0f / 3.0f},
        {0.0f, -2.0f * kHalfHeight, 0.5f, 1.0f}, {-kHalfWidth, -kHalfHeight, 0.0f, 2.0f / 3.0f},
    };
    for (const auto& corner : corners) {
        testkit::addVertex(chip.mutable_vertices(), x + corner[0], y + corner[1], box.left + corner[2] * u,
                           box.top + corner[3] * v);
    }
}

void addTreeVertices(map::data::Object& tree, int column, int row)
{
    float x = 0.0f;
    float y = 0.0f;
    tileCentre(column, row, x, y);
    const SheetBox box = treeBox();
    const float left = x - kTreeWidth / 2.0f;
    const float right = x + kTreeWidth / 2.0f;
    const float foot = y - kTreeFoot;
    const float crown = foot + kTreeHeight;
    testkit::addVertex(tree.mutable_vertices(), left, foot, box.left, box.bottom);
    testkit::addVertex(tree.mutable_vertices(), right, foot, box.right, box.bottom);
    testkit::addVertex(tree.mutable_vertices(), right, crown, box.right, box.top);
    testkit::addVertex(tree.mutable_vertices(), left, crown, box.left, box.top);
}

std::vector<unsigned char> terrainFile()
{
    map::data::Root root = testkit::mapRoot(kFieldColumns, kFieldRows);
    for (int column = 0; column < kFieldColumns; ++column) {
        for (int row = 0; row < kFieldRows; ++row) {
            const Ground ground = groundOf(column, row);
            const bool tree = hasTree(column, row);
            const bool blocked = ground == Ground::kWater || tree;
            // Tiles further down the screen are drawn over those behind them; a tree over its own tile.
            const auto depth = static_cast<std::uint32_t>(2 * (column + row) + 1);
            map::data::Grid& grid =
                testkit::addGrid(root, static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row),
                                 depth, blocked ? 1 : 0, 1);
            const int chip = chipIndex(ground, ground == Ground::kWater ? shoresOf(column, row) : 0);
            addBlockVertices(testkit::addChip(grid, chipID(chip), 0), column, row, chipBox(chip));
            if (tree) {
                addTreeVertices(testkit::addStructure(grid, treeID(), depth + 2), column, row);
            }
        }
    }
    return testkit::mapFile(root);
}

std::vector<unsigned char> chipTable()
{
    std::vector<std::vector<unsigned char>> records;
    for (int chip = 0; chip < chipCount(); ++chip) {
        std::vector<unsigned char> record =
            testkit::mapInfoRecord(kChipRecordSize, kChipGroup, 0, static_cast<std::uint16_t>(chip + 1), 0);
        record[kHeightByte] = 1;
        records.push_back(record);
    }
    return testkit::mapInfoTable(kChipRecordSize, records);
}

// The tree: three levels high, one tile wide and deep, not climbable.
std::vector<unsigned char> objectTable()
{
    std::vector<unsigned char> tree = testkit::mapInfoRecord(kObjectRecordSize, kTreeGroup, 0, 1, 0);
    tree[kHeightByte] = 3;
    tree[kHeightByte + 1] = 1;
    tree[kHeightByte + 2] = 1;
    return testkit::mapInfoTable(kObjectRecordSize, {tree});
}

std::string text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

jqv::MultiID fieldMapID()
{
    return jqv::MultiID(1, 2, 3);
}

Files fieldMapFiles()
{
    using jqv::FieldConstant;
    Files files;
    files["map/info/chip_d.bin"] = text(chipTable());
    files["map/info/object_d.bin"] = text(objectTable());
    files["map/info/shadow_d.bin"] = text(testkit::mapInfoTable(kShadowRecordSize, {}));
    files["map/info/border_d.bin"] = text(testkit::mapInfoTable(kBorderRecordSize, {}));
    files[FieldConstant::getResourceName(FieldConstant::kResourceMap, fieldMapID())] = text(terrainFile());
    files[FieldConstant::getResourceName(FieldConstant::kResourceChipTexture, fieldMapID())] = chipSheetPng();
    files[FieldConstant::getResourceName(FieldConstant::kResourceObjectTexture, fieldMapID())] =
        structureSheetPng();
    return files;
}

} // namespace vardel::localworld
