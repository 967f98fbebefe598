#pragma once

#include "base/utility/MultiID.h"
#include "resource/map/mapformat.pb.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// The small field map that exercises most terrain rules: map (1, 2, 3), 3 x 2 cells, chips A
// (1,0,1) one level high and B (1,0,2) two levels high, a climbable structure S (2,0,1) two levels
// high, 1 x 2 tiles; (2,0) absent and (2,1) naming an unknown chip (9,9,9). Every chip is a quad,
// the structure a pentagon.
class FieldMapFixture {
public:
    enum class Variant {
        kGzip,
        // The same message as a zlib stream.
        kZlib,
        // The grids listed row by row.
        kRowMajor,
        // 1,049,600 cells (1025 x 1024), over the cap.
        kOverTheCap,
        // The gzip stream cut in the middle.
        kTruncated,
        // Cell (0,0)'s chip with 65,536 vertices.
        kHugePolygon,
    };

    static const std::uint8_t kChipA[3];
    static const std::uint8_t kChipB[3];
    static const std::uint8_t kStructure[3];

    static jqv::MultiID mapFileID() { return jqv::MultiID(1, 2, 3); }
    // "map/001_002_00003/001_002_00003" and its suffixes.
    static std::string mapName();
    static std::string chipTextureName();
    static std::string structureTextureName();

    static map::data::Root root(Variant variant = Variant::kGzip);
    // The ".map" bytes of the variant.
    static std::vector<unsigned char> mapFile(Variant variant = Variant::kGzip);
    // "map/info/chip_d.bin" and "map/info/object_d.bin"; the shadow and border tables are empty.
    static std::vector<unsigned char> chipTable();
    static std::vector<unsigned char> objectTable();
    static std::vector<unsigned char> shadowTable();
    static std::vector<unsigned char> borderTable();
    // A 2 x 2 sheet: red, green, blue, and a transparent texel at the bottom right.
    static std::vector<unsigned char> sheet();

    // The ".map" bytes of every variant, by a file name of its own.
    static std::vector<std::pair<std::string, std::vector<unsigned char>>> mapFilesOfEveryVariant();
    // Every file of the variant by the name the field loads it under.
    static std::vector<std::pair<std::string, std::vector<unsigned char>>>
    files(Variant variant = Variant::kGzip);
};

} // namespace testkit
