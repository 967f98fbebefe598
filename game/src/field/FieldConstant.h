#pragma once

#include "base/utility/Coord.h"
#include "base/utility/MultiID.h"
#include "base/utility/Vector3.h"

#include "field/Isometric.h"

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <string>

namespace jqv {

// Tile sizes and the conversions between grid coordinates, map space and the terrain node's pixels,
// and the names of a map's files. Every value is fixed at compile time, so the loader thread may
// use them before anything has started.
class FieldConstant {
public:
    enum ResourceKind {
        kResourceMap = 0,
        kResourceBrm = 1,
        kResourceChipPlist = 2,
        kResourceChipBss = 3,
        kResourceChipTexture = 4,
        kResourceObjectPlist = 5,
        kResourceObjectBss = 6,
        kResourceObjectTexture = 7,
    };

    static constexpr float kTileWidth = 88.0f;
    static constexpr float kTileHeight = 44.0f;
    static constexpr float kTileSideHeight = 22.0f;
    // One tile in map units (44√2) and one level (25).
    static constexpr float kGridX = Isometric::screenToMapX(kTileWidth, 0.0f);
    static constexpr float kGridY = Isometric::screenToIsoHeight(kTileSideHeight, true);
    static constexpr float kGridZ = kGridX;

    FieldConstant() = delete;

    static engine::Size tileSize() { return engine::Size(kTileWidth, kTileHeight); }
    static engine::Size tileSizeHalf() { return engine::Size(kTileWidth * 0.5f, kTileHeight * 0.5f); }
    static float tileSideHeight() { return kTileSideHeight; }
    static Vector3 gridSize() { return Vector3(kGridX, kGridY, kGridZ); }
    static Vector3 gridSizeHalf() { return Vector3(kGridX * 0.5f, 0.0f, -(kGridZ * 0.5f)); }
    static Vector3 gridSizeInv() { return Vector3(1.0f / kGridX, 1.0f / kGridY, 1.0f / kGridZ); }

    // Tiles are numbered column by column: y + x × height.
    static std::uint32_t coordToIndex(const Coord& coord, const Coord& size);
    static Coord indexToCoord(std::uint32_t index, const Coord& size);
    // The map position of a tile's centre.
    static engine::Vec2 coordToPosition(std::uint32_t x, std::uint32_t y);
    static engine::Vec2 coordToPosition(const Coord& coord);
    static Vector3 coordToPosition3(std::uint32_t x, std::uint32_t y);
    static Vector3 coordToPosition3(const Coord& coord);
    // The screen centre of the tile's ground diamond.
    static engine::Vec2 coordToScreen(std::uint32_t x, std::uint32_t y);
    static engine::Vec2 coordToScreen(const Coord& coord);
    // Truncates toward zero and mirrors the row. A component that is not finite or does not fit an
    // int becomes kNoCoordinate, which names no tile.
    static Coord positionToCoord(const engine::Vec2& position);
    static Coord positionToCoord3(const Vector3& position);
    static engine::Vec2 centeringOfTile(const engine::Vec2& position);
    // 0.05 per depth step, in single precision.
    static float depthToZ(std::uint32_t depthOrder);
    // A depth value as an int, clamped to INT_MIN .. INT_MAX - 1 so that the + 1 of a z order above
    // it cannot overflow; NaN gives 0.
    static int depthToInt(float depth);
    // The hit test of one tile: `point` from the diamond's left corner and the tile's screen
    // position, `height` the tile's height in pixels.
    static bool tileContains(const engine::Vec2& point, float height);
    // "map/T/T" with T the id's text.
    static std::string getResourcePath(const MultiID& id);
    // The path with the kind's suffix; "" for a kind outside 0 to 7.
    static std::string getResourceName(int kind, const MultiID& id);

    static constexpr int kNoCoordinate = -2147483647 - 1;
};

} // namespace jqv
