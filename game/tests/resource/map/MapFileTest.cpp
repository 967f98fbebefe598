/*
 * Feeds compressed map messages to MapFile and checks what is left in the Root, what read returns
 * and what is logged. The fixtures build a Root, serialize and compress it; MapFile inflates and
 * parses it back. The tests separate two kinds of failure that both return false: a damaged or
 * incomplete map keeps the part that could be read, while a map over a size cap or without a
 * compressed stream leaves an empty Root.
 */
#include "../../system/LogCapture.h"

#include "game/testing/resource/MapFixtures.h"
#include "resource/map/MapFile.h"
#include "resource/map/mapformat.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <string>
#include <vector>

namespace {

using jqv::MapFile;

// The partial form of serializing does not insist on required fields, so an incomplete message can
// be written as well. The buffer is sized from ByteSizeLong first, so the message fits exactly.
std::vector<unsigned char> serialized(const map::data::Root& root)
{
    std::vector<unsigned char> bytes(root.ByteSizeLong());
    root.SerializePartialToArray(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// A 2 x 3 map: cell (0, 1) with two chips and a structure, cell (1, 2) with flags only.
map::data::Root fewCells()
{
    map::data::Root root = testkit::mapRoot(2, 3);
    // After the column and row come the depth order, the prohibition and the pathway index. The
    // values differ within a cell, so swapped fields would be noticed.
    map::data::Grid& stacked = testkit::addGrid(root, 0, 1, 5, 0, 2);
    map::data::Chip& bottom = testkit::addChip(stacked, 0x01021234, 1);
    testkit::addVertex(bottom.mutable_vertices(), 0.0f, 0.0f, 0.0f, 0.0f);
    testkit::addVertex(bottom.mutable_vertices(), 64.0f, 0.0f, 1.0f, 0.0f);
    testkit::addVertex(bottom.mutable_vertices(), 32.0f, 16.0f, 0.5f, 1.0f);
    // The negative height checks that the sign survives the round trip.
    testkit::addChip(stacked, 0x01021235, -2);
    testkit::addVertex(testkit::addStructure(stacked, 0x02000001, 7).mutable_vertices(), 1.0f, 2.0f, 0.25f,
                       0.75f);
    testkit::addGrid(root, 1, 2, 3, 1, 4);
    return root;
}

// Samples values at each level of nesting: map, cell, chip, structure and vertex. The ASSERTs on
// sizes guard the indexed reads after them, but a failed one leaves only this helper and the
// calling test carries on.
void expectFewCells(const map::data::Root& root)
{
    EXPECT_EQ(root.width(), 2u);
    EXPECT_EQ(root.height(), 3u);
    ASSERT_EQ(root.grids_size(), 2);
    const map::data::Grid& stacked = root.grids(0);
    EXPECT_EQ(stacked.col(), 0u);
    EXPECT_EQ(stacked.row(), 1u);
    ASSERT_EQ(stacked.chips_size(), 2);
    EXPECT_EQ(stacked.chips(0).id(), 0x01021234u);
    ASSERT_EQ(stacked.chips(0).vertices_size(), 3);
    EXPECT_FLOAT_EQ(stacked.chips(0).vertices(2).posx(), 32.0f);
    EXPECT_FLOAT_EQ(stacked.chips(0).vertices(2).texy(), 1.0f);
    EXPECT_EQ(stacked.chips(1).height(), -2);
    ASSERT_TRUE(stacked.has_obj());
    EXPECT_EQ(stacked.obj().id(), 0x02000001u);
    EXPECT_EQ(stacked.obj().depthorder(), 7u);
    EXPECT_FLOAT_EQ(stacked.obj().vertices(0).texx(), 0.25f);
    // A cell with neither chips nor a structure still has its flags.
    const map::data::Grid& flagsOnly = root.grids(1);
    EXPECT_EQ(flagsOnly.chips_size(), 0);
    EXPECT_FALSE(flagsOnly.has_obj());
    EXPECT_EQ(flagsOnly.depthorder(), 3u);
    EXPECT_EQ(flagsOnly.prohibition(), 1u);
    EXPECT_EQ(flagsOnly.pathwayindex(), 4u);
}

TEST(MapFile, ReadsAGzipMapWithItsCells)
{
    LogCapture log;
    map::data::Root root;
    ASSERT_TRUE(MapFile::read("map/a.map", testkit::mapFile(fewCells()), root));
    expectFewCells(root);
    // A sound map must not log anything, so that a line in the log does mean trouble.
    EXPECT_TRUE(log.lines().empty());
}

TEST(MapFile, ReadsAZlibStreamAsWell)
{
    map::data::Root root;
    // The same message in a zlib wrapper instead of a gzip one. The reader has to accept both
    // headers and deliver the same cells.
    ASSERT_TRUE(MapFile::read("map/a.map", testkit::zlibCompress(serialized(fewCells())), root));
    expectFewCells(root);
}

// Cells are listed only where there is something to store, so a map with a size and no grids is
// valid.
TEST(MapFile, AMapWithoutGridsHasOnlyItsSize)
{
    map::data::Root root;
    ASSERT_TRUE(MapFile::read("map/a.map", testkit::mapFile(testkit::mapRoot(2, 3)), root));
    EXPECT_EQ(root.width() * root.height(), 6u);
    EXPECT_EQ(root.grids_size(), 0);
}

TEST(MapFile, ATruncatedGzipKeepsTheCellsReadBeforeTheCut)
{
    map::data::Root root = testkit::mapRoot(4, 8);
    for (std::uint32_t cell = 0; cell < 32; ++cell) {
        // Column and row come from the running number: cell 13 lies at column 1, row 5. The number
        // also goes into the chip id and the vertex, which makes each cell recognisable.
        map::data::Grid& grid = testkit::addGrid(root, cell / 8, cell % 8, cell, 0, cell);
        testkit::addVertex(testkit::addChip(grid, 0x01000000 + cell, 1).mutable_vertices(), 1.0f * cell, 2.0f,
                           0, 0);
    }
    const std::vector<unsigned char> bytes = serialized(root);
    std::vector<unsigned char> file = testkit::gzipCompress(bytes);
    file.resize(file.size() / 2);

    std::vector<unsigned char> inflated;
    // A broken stream still hands over what it produced before the cut. The result must be a true
    // prefix of the original bytes, shorter than the whole.
    EXPECT_EQ(MapFile::inflate(file, inflated), MapFile::Inflation::kBroken);
    EXPECT_LT(inflated.size(), bytes.size());
    EXPECT_TRUE(std::equal(inflated.begin(), inflated.end(), bytes.begin()));

    LogCapture log;
    map::data::Root read;
    // False does not mean empty here: the Root is filled as far as the bytes reach, and two lines
    // are logged, one for the inflating and one for the parsing. The byte count in the first
    // equals that of the direct call above, since both work on the same file.
    EXPECT_FALSE(MapFile::read("map/cut.map", file, read));
    EXPECT_TRUE(log.contains("[Resource][Error] map file map/cut.map is broken after " +
                             std::to_string(inflated.size()) + " bytes; the part read is used"));
    EXPECT_TRUE(
        log.contains("[Resource][Error] map file map/cut.map did not parse whole; the part read is used"));
    EXPECT_EQ(read.width(), 4u);
    EXPECT_EQ(read.height(), 8u);
    // How many cells survive depends on where the compressed data was cut, so only the bounds are
    // fixed: at least the two cells examined below, and fewer than all 32.
    ASSERT_GE(read.grids_size(), 2);
    EXPECT_LT(read.grids_size(), 32);
    EXPECT_EQ(read.grids(0).SerializeAsString(), root.grids(0).SerializeAsString());
    EXPECT_EQ(read.grids(1).chips(0).id(), 0x01000001u);
}

TEST(MapFile, AnInflatedSizeOverTheCapIsRefusedWhole)
{
    std::vector<unsigned char> inflated;
    // The cap is inclusive: exactly kMaximumInflatedBytes is accepted, and one byte more is
    // refused.
    EXPECT_EQ(MapFile::inflate(testkit::gzipOfZeros(MapFile::kMaximumInflatedBytes), inflated),
              MapFile::Inflation::kWhole);
    EXPECT_EQ(inflated.size(), MapFile::kMaximumInflatedBytes);

    const std::vector<unsigned char> bomb = testkit::gzipOfZeros(MapFile::kMaximumInflatedBytes + 1);
    // The vector still holds the full output of the call before. It must come back empty, because
    // a stream over the cap keeps nothing, unlike a broken one.
    EXPECT_EQ(MapFile::inflate(bomb, inflated), MapFile::Inflation::kTooLarge);
    EXPECT_TRUE(inflated.empty());

    LogCapture log;
    // Starts with cells in it, so a size of 0 afterwards proves that read clears the Root even
    // when it refuses the file.
    map::data::Root root = fewCells();
    EXPECT_FALSE(MapFile::read("map/bomb.map", bomb, root));
    EXPECT_EQ(root.ByteSizeLong(), 0u);
    EXPECT_TRUE(log.contains("[Resource][Error] map file map/bomb.map inflates to more than 67108864 bytes"));
}

TEST(MapFile, AMapOfMoreCellsThanTheCapIsRefused)
{
    LogCapture log;
    map::data::Root root;
    // 4096 x 4096 is 16777216 cells, sixteen times the cap. No grids are needed for the refusal;
    // the announced size is enough.
    EXPECT_FALSE(MapFile::read("map/wide.map", testkit::mapFile(testkit::mapRoot(4096, 4096)), root));
    EXPECT_EQ(root.width(), 0u);
    EXPECT_TRUE(log.contains("map file map/wide.map has 4096 x 4096 cells, more than 1048576"));
    // The product is taken in 64 bits: 2^16 x 2^16 does not wrap to 0.
    EXPECT_FALSE(MapFile::read("map/wrap.map", testkit::mapFile(testkit::mapRoot(65536, 65536)), root));
    // 1024 x 1024 is exactly 1048576, the largest product still accepted.
    EXPECT_TRUE(MapFile::read("map/edge.map", testkit::mapFile(testkit::mapRoot(1024, 1024)), root));
}

TEST(MapFile, BytesThatAreNoCompressedStreamGiveAnEmptyMap)
{
    LogCapture log;
    // No bytes at all, a valid message that was not compressed, and the two bytes that open a gzip
    // header with nothing after them.
    const std::vector<std::vector<unsigned char>> cases{{}, serialized(fewCells()), {0x1f, 0x8b}};
    for (const std::vector<unsigned char>& file : cases) {
        map::data::Root root = fewCells();
        EXPECT_FALSE(MapFile::read("map/x.map", file, root));
        EXPECT_EQ(root.grids_size(), 0);
        EXPECT_EQ(root.width(), 0u);
    }
}

// A missing required field makes read return false, but the fields that are present stay in the
// Root. A caller that discards the map on false would lose them.
TEST(MapFile, AMessageMissingRequiredFieldsIsReadAsFarAsItGoes)
{
    map::data::Root root = testkit::mapRoot(2, 3);
    root.clear_version();
    map::data::Root read;
    EXPECT_FALSE(MapFile::read("map/a.map", testkit::mapFile(root), read));
    EXPECT_EQ(read.width(), 2u);
}

} // namespace
