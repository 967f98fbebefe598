/*
 * Converts between tile coordinates, tile indices, map positions and screen points, and builds the
 * names of a map's files. The functions share no mutable state; the screen conversions go through
 * coordToPosition3 and then Isometric. Columns grow along positive x and rows along negative z, so
 * the sign is flipped on the way out and dropped on the way back: tile (0, 1) has its centre near
 * (31.1, -93.3), and positionToCoord turns that point into (0, 1) again.
 */
#include "field/FieldConstant.h"

#include "base/utility/NumberConversion.h"

#include <array>
#include <climits>
#include <cmath>

namespace jqv {

namespace {

// Indexed by ResourceKind, so the order here must match that enum.
constexpr std::array<const char*, 8> kResourceSuffixes = {
    ".map", ".brm", "_CHIP.plist", "_CHIP.bss", "_CHIP.png", "_OBJ.plist", "_OBJ.bss", "_OBJ.png",
};

int truncateToCoordinate(float value)
{
    // Widened to double so that the limits compare exactly: in float, INT_MIN - 1 would round to
    // INT_MIN and that valid value would be refused.
    const double product = static_cast<double>(value);
    // Beyond the int range the cast is undefined; such a position lies on no map.
    if (!std::isfinite(product) || product <= static_cast<double>(INT_MIN) - 1.0 ||
        product >= static_cast<double>(INT_MAX) + 1.0) {
        return FieldConstant::kNoCoordinate;
    }
    return static_cast<int>(product);
}

} // namespace

// Only the height of `size` counts: with 10 rows, tile (2, 3) is 3 + 2 × 10 = 23, and indexToCoord
// splits 23 back into 2 and 3.
std::uint32_t FieldConstant::coordToIndex(const Coord& coord, const Coord& size)
{
    return static_cast<std::uint32_t>(coord.y) +
           static_cast<std::uint32_t>(coord.x) * static_cast<std::uint32_t>(size.y);
}

Coord FieldConstant::indexToCoord(std::uint32_t index, const Coord& size)
{
    const auto height = static_cast<std::uint32_t>(size.y);
    // Without rows there is nothing to divide by; the default coordinate is returned instead.
    if (height == 0) {
        return Coord();
    }
    return Coord(static_cast<int>(index / height), static_cast<int>(index % height));
}

engine::Vec2 FieldConstant::coordToPosition(std::uint32_t x, std::uint32_t y)
{
    const Vector3 half = gridSizeHalf();
    return engine::Vec2(static_cast<float>(x) * kGridX + half.x, half.z - kGridZ * static_cast<float>(y));
}

engine::Vec2 FieldConstant::coordToPosition(const Coord& coord)
{
    return coordToPosition(static_cast<std::uint32_t>(coord.x), static_cast<std::uint32_t>(coord.y));
}

Vector3 FieldConstant::coordToPosition3(std::uint32_t x, std::uint32_t y)
{
    const engine::Vec2 position = coordToPosition(x, y);
    return Vector3(position.x, 0.0f, position.y);
}

Vector3 FieldConstant::coordToPosition3(const Coord& coord)
{
    return coordToPosition3(static_cast<std::uint32_t>(coord.x), static_cast<std::uint32_t>(coord.y));
}

engine::Vec2 FieldConstant::coordToScreen(std::uint32_t x, std::uint32_t y)
{
    return Isometric::mapToScreen(coordToPosition3(x, y));
}

engine::Vec2 FieldConstant::coordToScreen(const Coord& coord)
{
    return Isometric::mapToScreen(coordToPosition3(coord));
}

Coord FieldConstant::positionToCoord(const engine::Vec2& position)
{
    const Vector3 inverse = gridSizeInv();
    return Coord(truncateToCoordinate(position.x * inverse.x),
                 truncateToCoordinate(std::fabs(position.y) * inverse.z));
}

Coord FieldConstant::positionToCoord3(const Vector3& position)
{
    return positionToCoord(engine::Vec2(position.x, position.z));
}

// Snaps by a round trip through the tile: (70, -10) falls in tile (1, 0) and gives its centre,
// about (93.3, -31.1).
engine::Vec2 FieldConstant::centeringOfTile(const engine::Vec2& position)
{
    return coordToPosition(positionToCoord(position));
}

float FieldConstant::depthToZ(std::uint32_t depthOrder)
{
    return static_cast<float>(depthOrder) * 0.1f * 0.5f;
}

int FieldConstant::depthToInt(float depth)
{
    const int value = saturatingCast<int>(static_cast<double>(depth), 0);
    return value == INT_MAX ? INT_MAX - 1 : value;
}

// The hit area is a full-width rectangle from 22 up to height + 22, topped by a triangle that
// closes at height + 44.
bool FieldConstant::tileContains(const engine::Vec2& point, float height)
{
    if (point.x < 0.0f || point.x > kTileWidth || point.y < kTileSideHeight ||
        point.y > height + kTileHeight) {
        return false;
    }
    if (point.y > height + kTileSideHeight) {
        const float d = point.y - (height + kTileSideHeight);
        // The width shrinks linearly towards the tip: with height 0 and point.y 33, d is 11, the
        // width 44 and left 22, so x from 22 to 66 hits.
        const float width = (kTileSideHeight - d) / kTileSideHeight * kTileWidth;
        const float left = (kTileWidth - width) / 2.0f;
        return point.x >= left && point.x <= left + width;
    }
    return true;
}

std::string FieldConstant::getResourcePath(const MultiID& id)
{
    const std::string text = id.toString();
    return "map/" + text + "/" + text;
}

std::string FieldConstant::getResourceName(int kind, const MultiID& id)
{
    if (kind < 0 || kind >= static_cast<int>(kResourceSuffixes.size())) {
        return std::string();
    }
    return getResourcePath(id) + kResourceSuffixes[static_cast<std::size_t>(kind)];
}

} // namespace jqv
