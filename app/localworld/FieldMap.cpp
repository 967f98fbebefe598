#include "localworld/FieldMap.h"

#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/resource/MapFixtures.h"

#include <cstdint>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr float kGroundLift = 22.0f;

std::string text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

Files fieldMap()
{
    const auto side = static_cast<std::uint32_t>(kFieldMapSide);
    map::data::Root root = testkit::mapRoot(side, side);
    const std::uint32_t ground =
        jqv::MultiID(testkit::FieldMapFixture::kChipA[0], testkit::FieldMapFixture::kChipA[1],
                     testkit::FieldMapFixture::kChipA[2])
            .getValue();
    for (std::uint32_t col = 0; col < side; ++col) {
        for (std::uint32_t row = 0; row < side; ++row) {
            // Drawn from the back to the front; one region, nothing in the way.
            map::data::Grid& grid = testkit::addGrid(root, col, row, col + row, 0, 1);
            testkit::addTileQuad(testkit::addChip(grid, ground, 0).mutable_vertices(), col, row, kGroundLift);
        }
    }
    Files files;
    for (const auto& [name, bytes] : testkit::FieldMapFixture::files()) {
        files[name] = text(bytes);
    }
    files[testkit::FieldMapFixture::mapName()] = text(testkit::mapFile(root));
    return files;
}

} // namespace vardel::localworld
