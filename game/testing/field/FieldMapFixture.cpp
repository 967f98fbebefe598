/*
 * Builds in memory the files of one small field map: its compressed grid message, four info tables
 * and two texture sheets. `root` makes the message and applies the variants that change its
 * content, and `mapFile` then serialises and compresses it and applies those that change the
 * stream. `files` pairs the results with their load names, and only the map file depends on the
 * variant.
 */
#include "game/testing/field/FieldMapFixture.h"

#include "game/testing/resource/MapFixtures.h"

#include "engine/gfx/PngWriter.h"

namespace testkit {

namespace {

constexpr std::size_t kChipRecordSize = 40;
constexpr std::size_t kObjectRecordSize = 42;
constexpr std::size_t kShadowRecordSize = 36;
constexpr std::size_t kBorderRecordSize = 38;
// 65,536 is the first count that no longer fits in 16 bits.
constexpr std::uint32_t kHugePolygonVertices = 65536;

std::uint32_t idOf(const std::uint8_t (&parts)[3])
{
    return jqv::MultiID(parts[0], parts[1], parts[2]).getValue();
}

struct Cell {
    std::uint32_t col;
    std::uint32_t row;
    std::uint32_t depth;
    std::uint32_t prohibition;
    std::uint32_t region;
};

// Every cell gets a chip A quad. Two cells get extras, picked by position, so the order in which
// cells are added does not change what each one holds.
void addCell(map::data::Root& root, const Cell& cell)
{
    map::data::Grid& grid = addGrid(root, cell.col, cell.row, cell.depth, cell.prohibition, cell.region);
    addTileQuad(addChip(grid, idOf(FieldMapFixture::kChipA), 0).mutable_vertices(), cell.col, cell.row,
                22.0f);
    if (cell.col == 1 && cell.row == 1) {
        addTileQuad(addChip(grid, idOf(FieldMapFixture::kChipB), 1).mutable_vertices(), cell.col, cell.row,
                    66.0f);
        // The cells' depths run 10 to 13 and then 15. The skipped 14 is the number given to this
        // structure, which stands in the cell of depth 13.
        map::data::Object& object = addStructure(grid, idOf(FieldMapFixture::kStructure), 14);
        addVertex(object.mutable_vertices(), -20.0f, 0.0f, 0.6f, 0.1f);
        addVertex(object.mutable_vertices(), 20.0f, 0.0f, 0.9f, 0.1f);
        addVertex(object.mutable_vertices(), 30.0f, 40.0f, 0.9f, 0.4f);
        addVertex(object.mutable_vertices(), 0.0f, 60.0f, 0.75f, 0.5f);
        addVertex(object.mutable_vertices(), -30.0f, 40.0f, 0.6f, 0.4f);
    }
    // No record in `chipTable` has the ID (9, 9, 9), so a lookup there finds nothing. This chip
    // also has no vertices and comes after the cell's ordinary chip A.
    if (cell.col == 2 && cell.row == 1) {
        addChip(grid, jqv::MultiID(9, 9, 9).getValue(), 0);
    }
}

std::vector<unsigned char> serialise(const map::data::Root& root)
{
    std::vector<unsigned char> bytes(root.ByteSizeLong());
    // The partial call writes the message even when a required field is unset, where the plain
    // call would refuse it.
    root.SerializePartialToArray(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

} // namespace

const std::uint8_t FieldMapFixture::kChipA[3] = {1, 0, 1};
const std::uint8_t FieldMapFixture::kChipB[3] = {1, 0, 2};
const std::uint8_t FieldMapFixture::kStructure[3] = {2, 0, 1};

std::string FieldMapFixture::mapName()
{
    return "map/001_002_00003/001_002_00003.map";
}

std::string FieldMapFixture::chipTextureName()
{
    return "map/001_002_00003/001_002_00003_CHIP.png";
}

std::string FieldMapFixture::structureTextureName()
{
    return "map/001_002_00003/001_002_00003_OBJ.png";
}

map::data::Root FieldMapFixture::root(Variant variant)
{
    // Listed column by column: both rows of column 0, then of column 1, then the single cell of
    // column 2. The position (2, 0) has no entry, which makes it the absent cell.
    const std::vector<Cell> cells = {
        {0, 0, 10, 0, 1}, {0, 1, 11, 0, 1}, {1, 0, 12, 1, 1}, {1, 1, 13, 0, 1}, {2, 1, 15, 0, 2},
    };
    // Only the declared size grows for the variant over the cap. The same five cells are added, so
    // the message stays small.
    map::data::Root result = variant == Variant::kOverTheCap ? mapRoot(1025, 1024) : mapRoot(3, 2);
    if (variant == Variant::kRowMajor) {
        // Swapping the two middle entries gives (0,0), (1,0), (0,1), (1,1), (2,1), which is row
        // order with the same content.
        for (const std::size_t i : {0u, 2u, 1u, 3u, 4u}) {
            addCell(result, cells[i]);
        }
    } else {
        for (const Cell& cell : cells) {
            addCell(result, cell);
        }
    }
    if (variant == Variant::kHugePolygon) {
        auto* pVertices = result.mutable_grids(0)->mutable_chips(0)->mutable_vertices();
        // Counting starts at the vertices already there, so the chip ends with exactly 65,536. A
        // quad's 4 corners leave 65,532 to add, all at one point.
        for (std::uint32_t i = static_cast<std::uint32_t>(pVertices->size()); i < kHugePolygonVertices; ++i) {
            addVertex(pVertices, 0.0f, -22.0f, 0.1f, 0.1f);
        }
    }
    return result;
}

std::vector<unsigned char> FieldMapFixture::mapFile(Variant variant)
{
    const std::vector<unsigned char> bytes = serialise(root(variant));
    // Only the container differs here, as `root` returns the same message for this variant as for
    // the gzip one.
    if (variant == Variant::kZlib) {
        return zlibCompress(bytes);
    }
    std::vector<unsigned char> compressed = gzipCompress(bytes);
    if (variant == Variant::kTruncated) {
        // Half the stream is dropped, and with it the checksum and length that gzip keeps at the
        // very end.
        compressed.resize(compressed.size() / 2);
    }
    return compressed;
}

std::vector<unsigned char> FieldMapFixture::chipTable()
{
    std::vector<unsigned char> a = mapInfoRecord(kChipRecordSize, kChipA[0], kChipA[1], kChipA[2], 0);
    // Apart from their IDs the two records differ only in this byte, 1 for A and 2 for B, in line
    // with their heights of one and two levels.
    a[24] = 1;
    std::vector<unsigned char> b = mapInfoRecord(kChipRecordSize, kChipB[0], kChipB[1], kChipB[2], 0);
    b[24] = 2;
    return mapInfoTable(kChipRecordSize, {a, b});
}

std::vector<unsigned char> FieldMapFixture::objectTable()
{
    std::vector<unsigned char> s =
        mapInfoRecord(kObjectRecordSize, kStructure[0], kStructure[1], kStructure[2], 0);
    s[24] = 2;
    s[25] = 1;
    s[26] = 2;
    s[27] = 1;
    s[28] = 0;
    return mapInfoTable(kObjectRecordSize, {s});
}

std::vector<unsigned char> FieldMapFixture::shadowTable()
{
    return mapInfoTable(kShadowRecordSize, {});
}

std::vector<unsigned char> FieldMapFixture::borderTable()
{
    return mapInfoTable(kBorderRecordSize, {});
}

std::vector<unsigned char> FieldMapFixture::sheet()
{
    const std::vector<std::uint8_t> rgba = {
        200, 40, 40,  255, 40, 200, 40, 255, //
        40,  40, 200, 255, 0,  0,   0,  0,   //
    };
    return engine::gfx::PngWriter::encode(2, 2, rgba);
}

std::vector<std::pair<std::string, std::vector<unsigned char>>> FieldMapFixture::mapFilesOfEveryVariant()
{
    return {{"gzip.map", mapFile(Variant::kGzip)},
            {"zlib.map", mapFile(Variant::kZlib)},
            {"row_major.map", mapFile(Variant::kRowMajor)},
            {"over_the_cap.map", mapFile(Variant::kOverTheCap)},
            {"truncated.map", mapFile(Variant::kTruncated)},
            {"huge_polygon.map", mapFile(Variant::kHugePolygon)}};
}

std::vector<std::pair<std::string, std::vector<unsigned char>>> FieldMapFixture::files(Variant variant)
{
    return {{"map/info/chip_d.bin", chipTable()},
            {"map/info/object_d.bin", objectTable()},
            {"map/info/shadow_d.bin", shadowTable()},
            {"map/info/border_d.bin", borderTable()},
            {mapName(), mapFile(variant)},
            {chipTextureName(), sheet()},
            {structureTextureName(), sheet()}};
}

} // namespace testkit
