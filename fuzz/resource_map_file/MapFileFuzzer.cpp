// Reads arbitrary bytes as a map file: inflate with its cap, then the message as far as it goes,
// then the terrain builder's walk over the cells column by column, matching the grids in order. A
// map kept must be within the cell cap, and the inflated bytes within the size cap.
#include "resource/map/MapFile.h"
#include "resource/map/mapformat.pb.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using jqv::MapFile;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The cells that find their grid when the cells are visited column by column.
std::uint64_t matchedCells(const map::data::Root& root)
{
    const std::uint64_t width = root.width();
    const std::uint64_t height = root.height();
    std::uint64_t matched = 0;
    int cursor = 0;
    for (std::uint64_t cell = 0; cell < width * height; ++cell) {
        if (cursor >= root.grids_size()) {
            break;
        }
        const map::data::Grid& grid = root.grids(cursor);
        if (grid.col() == cell / height && grid.row() == cell % height) {
            ++cursor;
            ++matched;
            std::uint64_t vertices =
                grid.has_obj() ? static_cast<std::uint64_t>(grid.obj().vertices_size()) : 0;
            for (const map::data::Chip& chip : grid.chips()) {
                vertices += static_cast<std::uint64_t>(chip.vertices_size());
            }
            require(vertices <= MapFile::kMaximumInflatedBytes);
        }
    }
    return matched;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> file(data, data + size);
    std::vector<unsigned char> inflated;
    const MapFile::Inflation inflation = MapFile::inflate(file, inflated);
    require(inflated.size() <= MapFile::kMaximumInflatedBytes);
    require(inflation != MapFile::Inflation::kTooLarge || inflated.empty());

    map::data::Root root;
    const bool whole = MapFile::read("fuzz.map", file, root);
    require(!whole || (inflation == MapFile::Inflation::kWhole && root.IsInitialized()));
    const std::uint64_t cells = static_cast<std::uint64_t>(root.width()) * root.height();
    require(cells <= MapFile::kMaximumCells);
    if (inflation == MapFile::Inflation::kTooLarge) {
        require(root.ByteSizeLong() == 0);
    }
    require(matchedCells(root) <= static_cast<std::uint64_t>(root.grids_size()));
    return 0;
}
