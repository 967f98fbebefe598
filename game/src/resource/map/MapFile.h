#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace map::data {
class Root;
} // namespace map::data

namespace jqv {

// A field map's terrain file (".map"): one gzip stream, or a zlib stream, of a serialised
// map::data::Root. Holds no state, so the loader thread reads maps with it.
class MapFile {
public:
    enum class Inflation {
        kWhole,
        // Broken or cut short: the bytes inflated before the fault are kept.
        kBroken,
        // More than kMaximumInflatedBytes: nothing is kept.
        kTooLarge,
    };

    // The largest map, the largest input the protobuf runtime of the export tool accepts.
    static constexpr std::size_t kMaximumInflatedBytes = 64u * 1024u * 1024u;
    // The most cells a map may have (Width × Height), 1024 × 1024.
    static constexpr std::uint64_t kMaximumCells = 1u << 20;

    MapFile() = delete;

    static Inflation inflate(const std::vector<unsigned char>& compressed, std::vector<unsigned char>& out);
    // Reads the map into `root`, keeping whatever decodes before a fault, as the terrain uses it. True
    // when the whole file was read. False, with an Error line naming the file, when it is broken, cut
    // short or does not parse whole, and then `root` holds the part read; also false, with `root`
    // empty, when it inflates beyond kMaximumInflatedBytes or has more than kMaximumCells cells.
    static bool read(const std::string& name, const std::vector<unsigned char>& file, map::data::Root& root);
};

} // namespace jqv
