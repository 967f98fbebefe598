/*
 * Builds map info tables and map files in memory, whole ones and deliberately broken ones. A map
 * file starts as a protobuf message filled by the add functions, which is serialised and then
 * compressed; an info table is written byte by byte, little-endian and uncompressed. The
 * compressing functions share one loop that asks for its input piece by piece. The two sample
 * functions at the end combine these parts, cutting a file short or stating a false count to get
 * the broken ones.
 */
#include "game/testing/resource/MapFixtures.h"

#include <zlib.h>

#include <algorithm>

namespace testkit {

namespace {

// For zlib, 15 is the largest window, 32 KB, and the added 16 asks for a gzip header and trailer
// in place of zlib's own.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kZlibWindowBits = 15;

void appendLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// Compresses `size` bytes, `pieceOf(offset)` giving the bytes from an offset, one piece at a time.
template <class PieceOf>
std::vector<unsigned char> deflateWith(int windowBits, std::size_t size, PieceOf pieceOf)
{
    // Zeroed, so that the allocator fields are null and zlib uses its own allocator.
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out;
    unsigned char buffer[16384];
    std::size_t offset = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // Until the size is reached a piece must hold at least one byte, or the offset would stand
        // still and the loop never end. With a size of 0 the first, empty piece already finishes
        // the stream.
        const std::pair<const unsigned char*, std::size_t> piece = pieceOf(offset);
        stream.next_in = const_cast<unsigned char*>(piece.first);
        stream.avail_in = static_cast<uInt>(piece.second);
        offset += piece.second;
        const int flush = offset >= size ? Z_FINISH : Z_NO_FLUSH;
        // A full buffer may mean that more output is waiting, so the piece is drained until
        // deflate leaves room. Moving on sooner would replace next_in and lose input not yet
        // consumed.
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof(buffer);
            status = deflate(&stream, flush);
            out.insert(out.end(), buffer, buffer + (sizeof(buffer) - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

std::vector<unsigned char> deflateBytes(int windowBits, const std::vector<unsigned char>& bytes)
{
    return deflateWith(windowBits, bytes.size(), [&bytes](std::size_t offset) {
        return std::make_pair(bytes.data() + offset, bytes.size() - offset);
    });
}

std::vector<unsigned char> mapInfoSample(std::size_t recordSize)
{
    // The first two records share a key and differ only in their fill, 7 and 8, so it shows which
    // one a reader keeps. The third has the largest key the fields can hold.
    return mapInfoTable(recordSize, {mapInfoRecord(recordSize, 1, 2, 0x1234, 7),
                                     mapInfoRecord(recordSize, 1, 2, 0x1234, 8),
                                     mapInfoRecord(recordSize, 255, 255, 0xFFFF, 9)});
}

map::data::Root mapSample()
{
    map::data::Root root = mapRoot(2, 3);
    map::data::Grid& stacked = addGrid(root, 0, 1, 5, 0, 2);
    map::data::Chip& bottom = addChip(stacked, 0x01021234, 1);
    addVertex(bottom.mutable_vertices(), 0.0f, 0.0f, 0.0f, 0.0f);
    addVertex(bottom.mutable_vertices(), 64.0f, 0.0f, 1.0f, 0.0f);
    addVertex(bottom.mutable_vertices(), 32.0f, 16.0f, 0.5f, 1.0f);
    addChip(stacked, 0x01021235, 2).set_shadowid(3);
    addVertex(addStructure(stacked, 0x02000001, 7).mutable_vertices(), 1.0f, 2.0f, 0.25f, 0.75f);
    // The last cell of the 2 x 3 map, with neither chips nor a structure. The four cells without a
    // grid are simply absent from the message.
    addGrid(root, 1, 2, 1, 1, 0).set_colorindex(-1);
    return root;
}

} // namespace

std::vector<unsigned char> mapInfoTable(std::size_t recordSize,
                                        const std::vector<std::vector<unsigned char>>& records)
{
    // The count field has 16 bits, so 65536 records would be announced as 0.
    return mapInfoTable(recordSize, records, static_cast<std::uint16_t>(records.size()));
}

std::vector<unsigned char> mapInfoTable(std::size_t recordSize,
                                        const std::vector<std::vector<unsigned char>>& records,
                                        std::uint16_t count)
{
    std::vector<unsigned char> bytes;
    // The header takes 20 bytes: four words of 4, then two of 2.
    for (std::uint32_t word = 1; word <= 4; ++word) {
        appendLittleEndian(bytes, word, 4);
    }
    appendLittleEndian(bytes, 0x0102, 2);
    appendLittleEndian(bytes, count, 2);
    for (const std::vector<unsigned char>& record : records) {
        std::vector<unsigned char> sized = record;
        // A shorter record is filled up with zeros and a longer one cut, so the records keep an
        // even stride.
        sized.resize(recordSize);
        bytes.insert(bytes.end(), sized.begin(), sized.end());
    }
    return bytes;
}

std::vector<unsigned char> mapInfoRecord(std::size_t recordSize, std::uint8_t a, std::uint8_t b,
                                         std::uint16_t c, unsigned char fill)
{
    // The size must be at least 4, as the key takes the first four bytes. With c at 0x1234, bytes
    // 2 and 3 are 34 and 12.
    std::vector<unsigned char> record(recordSize, fill);
    record[0] = a;
    record[1] = b;
    record[2] = static_cast<unsigned char>(c & 0xFF);
    record[3] = static_cast<unsigned char>(c >> 8);
    return record;
}

map::data::Root mapRoot(std::uint32_t width, std::uint32_t height)
{
    map::data::Root root;
    root.set_version(1);
    root.set_updatedate(1400000000);
    root.set_width(width);
    root.set_height(height);
    return root;
}

map::data::Grid& addGrid(map::data::Root& root, std::uint32_t col, std::uint32_t row,
                         std::uint32_t depthOrder, std::uint32_t prohibition, std::uint32_t pathwayIndex)
{
    // The root owns the grid. A repeated message field holds its elements by pointer, so
    // references to earlier grids outlast a further add, but not the root.
    map::data::Grid& grid = *root.add_grids();
    grid.set_col(col);
    grid.set_row(row);
    grid.set_depthorder(depthOrder);
    grid.set_prohibition(prohibition);
    grid.set_attribute(0);
    grid.set_pathwayindex(pathwayIndex);
    return grid;
}

map::data::Chip& addChip(map::data::Grid& grid, std::uint32_t id, std::int32_t height)
{
    map::data::Chip& chip = *grid.add_chips();
    chip.set_id(id);
    chip.set_height(height);
    return chip;
}

map::data::Object& addStructure(map::data::Grid& grid, std::uint32_t id, std::uint32_t depthOrder)
{
    // A grid has one structure: a second call returns the same object with a new id and depth
    // order, its vertices kept.
    map::data::Object& object = *grid.mutable_obj();
    object.set_id(id);
    object.set_depthorder(depthOrder);
    return object;
}

void addVertex(google::protobuf::RepeatedPtrField<map::data::Vertex>* pVertices, float x, float y, float u,
               float v)
{
    map::data::Vertex& vertex = *pVertices->Add();
    vertex.set_posx(x);
    vertex.set_posy(y);
    vertex.set_texx(u);
    vertex.set_texy(v);
}

void addTileQuad(google::protobuf::RepeatedPtrField<map::data::Vertex>* pVertices, std::uint32_t x,
                 std::uint32_t y, float lift)
{
    // The centre of a diamond 88 wide and 44 high. Tile (2, 1) without lift has its centre at (44,
    // -88), and its corners are (0, -88), (44, -66), (88, -88) and (44, -110).
    const float cx = 44.0f * static_cast<float>(x) - 44.0f * static_cast<float>(y);
    const float cy = -22.0f - 22.0f * static_cast<float>(x) - 22.0f * static_cast<float>(y) + lift;
    addVertex(pVertices, cx - 44.0f, cy, 0.1f, 0.1f);
    addVertex(pVertices, cx, cy + 22.0f, 0.4f, 0.1f);
    addVertex(pVertices, cx + 44.0f, cy, 0.4f, 0.4f);
    addVertex(pVertices, cx, cy - 22.0f, 0.1f, 0.4f);
}

std::vector<unsigned char> gzipCompress(const std::vector<unsigned char>& bytes)
{
    return deflateBytes(kGzipWindowBits, bytes);
}

std::vector<unsigned char> zlibCompress(const std::vector<unsigned char>& bytes)
{
    return deflateBytes(kZlibWindowBits, bytes);
}

std::vector<unsigned char> gzipOfZeros(std::size_t size)
{
    // One block of 1 MiB serves for the whole input: 2.5 MiB of zeros are read from it as pieces
    // of 1, 1 and 0.5 MiB.
    static const std::vector<unsigned char> s_zeros(1u << 20);
    return deflateWith(kGzipWindowBits, size, [size](std::size_t offset) {
        return std::make_pair(s_zeros.data(), std::min(s_zeros.size(), size - offset));
    });
}

std::vector<unsigned char> mapFile(const map::data::Root& root)
{
    std::vector<unsigned char> bytes(root.ByteSizeLong());
    // The partial form skips protobuf's check for required fields, so a message that lacks some
    // can still be written.
    root.SerializePartialToArray(bytes.data(), static_cast<int>(bytes.size()));
    return gzipCompress(bytes);
}

std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleMapInfoTables()
{
    std::vector<unsigned char> cut = mapInfoSample(40);
    // The whole table has 20 + 3 * 40 = 140 bytes. At 139 the count still says three, but the last
    // record lacks a byte.
    cut.resize(cut.size() - 1);
    // In count_beyond.bin the header announces 65535 records and one follows, 56 bytes in all;
    // header_only.bin is 20 bytes with a count of 0.
    return {{"chip_d.bin", mapInfoSample(40)},
            {"object_d.bin", mapInfoSample(42)},
            {"border_d.bin", mapInfoSample(38)},
            {"shadow_d.bin", mapInfoSample(36)},
            {"cut_short.bin", cut},
            {"count_beyond.bin", mapInfoTable(36, {mapInfoRecord(36, 0, 0, 1, 0)}, 0xFFFF)},
            {"header_only.bin", mapInfoTable(40, {})}};
}

std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleMapFiles()
{
    const std::vector<unsigned char> whole = mapFile(mapSample());
    std::vector<unsigned char> truncated = whole;
    // Half of the compressed stream, so the gzip trailer with its checksum and length is gone too.
    truncated.resize(truncated.size() / 2);
    std::vector<unsigned char> serialised(mapSample().ByteSizeLong());
    mapSample().SerializePartialToArray(serialised.data(), static_cast<int>(serialised.size()));
    // The file too_many_cells.map declares 4096 * 4096 = 16777216 cells but holds no grid, so it
    // stays tiny; only its stated size is large.
    return {{"cells.map", whole},
            {"zlib.map", zlibCompress(serialised)},
            {"empty_grid.map", mapFile(mapRoot(2, 3))},
            {"truncated.map", truncated},
            {"too_many_cells.map", mapFile(mapRoot(4096, 4096))}};
}

} // namespace testkit
