#pragma once

#include "base/utility/MultiID.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace jqv {

// One fixed-size record of a map info table, kept as the file's bytes for the field to read. Its
// first four bytes are its key: a, b and the little-endian c of the MultiID (a, b, c).
template <std::size_t Size> struct MapInfoRecord {
    static constexpr std::size_t kSize = Size;

    MultiID getKey() const
    {
        return MultiID(bytes[0], bytes[1], static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8));
    }

    std::array<unsigned char, Size> bytes{};
};

// "map/info/chip_d.bin": a ground chip; byte 24 is its height in levels.
struct InfoChipBin : MapInfoRecord<40> {
    static constexpr int kResourceKind = 15;
};

// "map/info/object_d.bin": a structure.
struct InfoObjectBin : MapInfoRecord<42> {
    static constexpr int kResourceKind = 16;
};

// "map/info/border_d.bin": a tile border.
struct InfoBorderBin : MapInfoRecord<38> {
    static constexpr int kResourceKind = 17;
};

// "map/info/shadow_d.bin": a chip's shadow.
struct InfoShadowBin : MapInfoRecord<36> {
    static constexpr int kResourceKind = 18;
};

} // namespace jqv
