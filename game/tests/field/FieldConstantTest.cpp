/*
 * Pins down the numbers that tie map positions, tile coordinates, screen points and depths
 * together, so that a change to the projection or to a rounding rule shows up as a failed value.
 * The tests call static functions directly and share no state, so they can run in any order. They
 * start from the grid sizes, go on to index, tile and position conversions with their out-of-range
 * inputs, and end with the hit test and resource names.
 */
#include "field/FieldConstant.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using jqv::Coord;
using jqv::FieldConstant;
using jqv::Vector3;

TEST(FieldConstantTest, GridSizesComeFromTheProjection)
{
    // A tile is 88 points wide on the screen and its map square has that as its diagonal: 88 /
    // sqrt(2) = 62.2254. The half size has a negative z because rows run toward negative z.
    EXPECT_FLOAT_EQ(FieldConstant::gridSize().x, 62.225395f);
    EXPECT_FLOAT_EQ(FieldConstant::gridSize().y, 25.0f);
    EXPECT_FLOAT_EQ(FieldConstant::gridSize().z, 62.225395f);
    EXPECT_FLOAT_EQ(FieldConstant::gridSizeHalf().x, 31.112698f);
    EXPECT_FLOAT_EQ(FieldConstant::gridSizeHalf().y, 0.0f);
    EXPECT_FLOAT_EQ(FieldConstant::gridSizeHalf().z, -31.112698f);
    EXPECT_FLOAT_EQ(FieldConstant::gridSizeInv().x, 0.01607061f);
    EXPECT_FLOAT_EQ(FieldConstant::gridSizeInv().y, 0.04f);
    EXPECT_EQ(FieldConstant::tileSize().width, 88.0f);
    EXPECT_EQ(FieldConstant::tileSizeHalf().height, 22.0f);
    EXPECT_EQ(FieldConstant::tileSideHeight(), 22.0f);
}

TEST(FieldConstantTest, IsometricHeightsAndTheGroundPlaneRoundTrip)
{
    // 22 / cos(30 degrees) is 25.4034, and asking for a whole height drops the fraction to give
    // 25.
    EXPECT_EQ(jqv::Isometric::screenToIsoHeight(22.0f, true), 25.0f);
    EXPECT_FLOAT_EQ(jqv::Isometric::screenToIsoHeight(22.0f, false), 25.403412f);
    EXPECT_EQ(jqv::Isometric::screenToIsoHeight(-22.0f, true), 25.0f) << "whole heights are never negative";
    const engine::Vec2 screen =
        jqv::Isometric::mapToScreen(jqv::Isometric::screenToMap(engine::Vec2(30.0f, -50.0f)));
    EXPECT_NEAR(screen.x, 30.0f, 1e-4f);
    EXPECT_NEAR(screen.y, -50.0f, 1e-4f);
}

TEST(FieldConstantTest, IndexAndCoordinateAreColumnMajor)
{
    // The index is the column times the number of rows, plus the row: 2 * 10 + 3 = 23. Going back,
    // 23 / 10 gives column 2 and the remainder gives row 3, so a map with zero rows needs its own
    // answer instead of a division.
    EXPECT_EQ(FieldConstant::coordToIndex(Coord(2, 3), Coord(7, 10)), 23u);
    EXPECT_EQ(FieldConstant::indexToCoord(23, Coord(7, 10)), Coord(2, 3));
    EXPECT_EQ(FieldConstant::indexToCoord(5, Coord(0, 0)), Coord(0, 0)) << "a map without rows has no tiles";
}

TEST(FieldConstantTest, TilesStepDownTheScreen)
{
    struct Case {
        Coord coord;
        float x;
        float y;
    };
    // A tile's centre lies at x = 44 * (column - row) and y = -22 - 22 * (column + row). For (2,
    // 1) that is 44 and -22 - 66 = -88.
    for (const Case& c : {Case{Coord(0, 0), 0, -22}, Case{Coord(1, 0), 44, -44}, Case{Coord(0, 1), -44, -44},
                          Case{Coord(2, 1), 44, -88}}) {
        const engine::Vec2 screen = FieldConstant::coordToScreen(c.coord);
        EXPECT_NEAR(screen.x, c.x, 1e-3f) << c.coord.toString();
        EXPECT_NEAR(screen.y, c.y, 1e-3f) << c.coord.toString();
    }
    const Vector3 centre = FieldConstant::coordToPosition3(1, 2);
    EXPECT_FLOAT_EQ(centre.x, 62.225395f + 31.112698f);
    EXPECT_EQ(centre.y, 0.0f);
    EXPECT_FLOAT_EQ(centre.z, -31.112698f - 2 * 62.225395f);
}

TEST(FieldConstantTest, PositionsTruncateTowardZeroAndMirrorTheRow)
{
    // -0.5 / 62.2254 is about -0.008, which truncates to column 0 where rounding down would give
    // -1.
    EXPECT_EQ(FieldConstant::positionToCoord(engine::Vec2(-0.5f, -10.0f)), Coord(0, 0));
    EXPECT_EQ(FieldConstant::positionToCoord(engine::Vec2(130.0f, -130.0f)), Coord(2, 2));
    // The row comes from the size of the second component, so 130 and -130 both give row 2 (130 /
    // 62.2254 = 2.09). The column keeps its sign, as the -70 case shows.
    EXPECT_EQ(FieldConstant::positionToCoord(engine::Vec2(130.0f, 130.0f)), Coord(2, 2));
    EXPECT_EQ(FieldConstant::positionToCoord(engine::Vec2(-70.0f, 0.0f)), Coord(-1, 0));
    // The row is taken from z here, and the height of 99 plays no part.
    EXPECT_EQ(FieldConstant::positionToCoord3(Vector3(130.0f, 99.0f, -70.0f)), Coord(2, 1));
    const engine::Vec2 centred = FieldConstant::centeringOfTile(engine::Vec2(70.0f, -70.0f));
    EXPECT_FLOAT_EQ(centred.x, FieldConstant::coordToPosition(1, 1).x);
}

TEST(FieldConstantTest, PositionsBeyondAnyMapNameNoTile)
{
    const float kInf = std::numeric_limits<float>::infinity();
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    // 2e11 / 62.2254 is about 3.2e9, more than an int can hold. Converting such a value, an
    // infinity or a NaN to int is undefined in C++, so each has to be caught before the cast.
    for (const engine::Vec2& position : {engine::Vec2(kInf, 0.0f), engine::Vec2(kNaN, 0.0f),
                                         engine::Vec2(2e11f, 0.0f), engine::Vec2(-2e11f, 0.0f)}) {
        EXPECT_EQ(FieldConstant::positionToCoord(position).x, FieldConstant::kNoCoordinate);
    }
    EXPECT_EQ(FieldConstant::positionToCoord(engine::Vec2(0.0f, kNaN)).y, FieldConstant::kNoCoordinate);
    EXPECT_EQ(FieldConstant::positionToCoord3(Vector3(0.0f, 0.0f, -kInf)).y, FieldConstant::kNoCoordinate);
}

TEST(FieldConstantTest, DepthsBecomeZAndSaturatingInts)
{
    EXPECT_EQ(FieldConstant::depthToZ(1), 0.1f * 0.5f);
    EXPECT_FLOAT_EQ(FieldConstant::depthToZ(13), 0.65f);
    EXPECT_EQ(FieldConstant::depthToInt(14.9f), 14);
    // The float is 2^32 after rounding. Large depths stop at INT_MAX - 1, not INT_MAX, while the
    // lower end goes all the way to INT_MIN.
    EXPECT_EQ(FieldConstant::depthToInt(4294967295.0f), INT_MAX - 1);
    EXPECT_EQ(FieldConstant::depthToInt(3e9f), INT_MAX - 1);
    EXPECT_EQ(FieldConstant::depthToInt(-3e9f), INT_MIN);
    EXPECT_EQ(FieldConstant::depthToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(FieldConstantTest, TileHitTestFollowsTheTopDiamond)
{
    struct Case {
        float x;
        float y;
        float height;
        bool inside;
    };
    // The height is taken off y first, so (44, 66) at height 22 is judged like (44, 44) at height
    // 0. Edges count as inside: at x = 22 the upper edge is at 22 + 22 / 2 = 33, which is hit,
    // while at x = 21 it is at 32.5 and y = 34 misses.
    for (const Case& c :
         {Case{44, 44, 0, true}, Case{0, 44, 0, false}, Case{0, 22, 0, true}, Case{44, 21, 0, false},
          Case{88, 22, 0, true}, Case{89, 22, 0, false}, Case{0, 66, 22, false}, Case{44, 66, 22, true},
          Case{22, 33, 0, true}, Case{21, 34, 0, false}}) {
        EXPECT_EQ(FieldConstant::tileContains(engine::Vec2(c.x, c.y), c.height), c.inside)
            << c.x << ", " << c.y << " at height " << c.height;
    }
}

TEST(FieldConstantTest, ResourceNamesComeFromTheNumericID)
{
    const jqv::MultiID id(1, 2, 3);
    EXPECT_EQ(FieldConstant::getResourcePath(id), "map/001_002_00003/001_002_00003");
    const char* const suffixes[] = {".map",      ".brm",       "_CHIP.plist", "_CHIP.bss",
                                    "_CHIP.png", "_OBJ.plist", "_OBJ.bss",    "_OBJ.png"};
    // The kind is the position in the suffix list, so reordering the kinds breaks this loop. The
    // padded ID appears twice in each name, as folder and as file stem.
    for (int kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(FieldConstant::getResourceName(kind, id),
                  "map/001_002_00003/001_002_00003" + std::string(suffixes[kind]));
    }
    EXPECT_EQ(FieldConstant::getResourceName(8, id), "");
    EXPECT_EQ(FieldConstant::getResourceName(-1, id), "");
}

} // namespace
