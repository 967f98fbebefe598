#pragma once

#include "resource/map/mapformat.pb.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// A map info table of `recordSize`-byte records: the four header words 1 to 4, the word before the
// count 0x0102, the count (the number of records unless given), then the records.
std::vector<unsigned char> mapInfoTable(std::size_t recordSize,
                                        const std::vector<std::vector<unsigned char>>& records);
std::vector<unsigned char> mapInfoTable(std::size_t recordSize,
                                        const std::vector<std::vector<unsigned char>>& records,
                                        std::uint16_t count);
// A record keyed by the MultiID (a, b, c), its other bytes `fill`.
std::vector<unsigned char> mapInfoRecord(std::size_t recordSize, std::uint8_t a, std::uint8_t b,
                                         std::uint16_t c, unsigned char fill);

// A map file's message, written through the generated classes.
map::data::Root mapRoot(std::uint32_t width, std::uint32_t height);
map::data::Grid& addGrid(map::data::Root& root, std::uint32_t col, std::uint32_t row,
                         std::uint32_t depthOrder, std::uint32_t prohibition, std::uint32_t pathwayIndex);
map::data::Chip& addChip(map::data::Grid& grid, std::uint32_t id, std::int32_t height);
map::data::Object& addStructure(map::data::Grid& grid, std::uint32_t id, std::uint32_t depthOrder);
void addVertex(google::protobuf::RepeatedPtrField<map::data::Vertex>* pVertices, float x, float y, float u,
               float v);
// A quad of the diamond of tile (x, y), in the terrain node's pixels, raised by `lift`, sampling the
// sheet's top left texel.
void addTileQuad(google::protobuf::RepeatedPtrField<map::data::Vertex>* pVertices, std::uint32_t x,
                 std::uint32_t y, float lift);

std::vector<unsigned char> gzipCompress(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> zlibCompress(const std::vector<unsigned char>& bytes);
// A gzip stream of `size` zero bytes, compressed without ever holding them.
std::vector<unsigned char> gzipOfZeros(std::size_t size);
// The ".map" file of the message: its gzip stream.
std::vector<unsigned char> mapFile(const map::data::Root& root);

// Small info tables of the four record sizes and map files, by file name, with broken ones.
std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleMapInfoTables();
std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleMapFiles();

} // namespace testkit
