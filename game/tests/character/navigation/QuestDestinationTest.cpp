/*
 * Checks how a quest destination places its marker on a tile and when it shows the marker and the
 * signpost. The fixture builds a small terrain and a manipulator that answers tile lookups; a test
 * then shows a destination, optionally moves the camera, and calls update() with a player
 * position. That update reads the tile, the camera and the player afresh, so the camera has to be
 * set before it.
 */
#include "character/navigation/QuestDestination.h"

#include "../../field/FieldFixture.h"

#include "field/input/FieldManipulator.h"
#include "game/testing/field/GridTerrain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::Coord;
using jqv::FieldConstant;
using jqv::quest::QuestDestination;

constexpr int kWidth = 24;
constexpr int kHeight = 3;

// A destination in area 8 over a real terrain of 24 x 3 tiles, where tile (2, 1) is not described
// and tile (5, 1) stands two levels high; the field does not move the camera by itself.
class QuestDestinationTest : public fieldtest::FieldFixture {
protected:
    // The two special cells must be set before makeTerrain() reads the list, and the terrain must
    // be shown before the manipulator is asked for its tiles.
    QuestDestinationTest()
    {
        std::vector<testkit::CellSpec> cells(static_cast<std::size_t>(kWidth * kHeight));
        cells[indexOf(Coord(2, 1))].described = false;
        cells[indexOf(Coord(5, 1))].level = 2;
        showTerrain(testkit::makeTerrain(kWidth, kHeight, cells));
        m_pManipulator = field().createManipulator();
        m_updateField = false;
    }

    // Cells are stored column by column, so x is multiplied by the height: (2, 1) is cell 7 and
    // (5, 1) is cell 16 of the 72. The coordinate must lie inside the grid.
    static std::size_t indexOf(const Coord& coord)
    {
        return static_cast<std::size_t>(coord.x) * static_cast<std::size_t>(kHeight) +
               static_cast<std::size_t>(coord.y);
    }

    // The destination's own area and the area being shown are both 8, so its guides appear. Marker
    // and signpost share the scene as their parent here.
    std::unique_ptr<QuestDestination> shownAt(const Coord& coord)
    {
        auto pDestination = std::make_unique<QuestDestination>(static_cast<jqv::quest::e_QuestMarkerKind>(1),
                                                               jqv::MultiID(8), coord);
        pDestination->show(jqv::MultiID(8), &m_harness.scene(), &m_harness.scene());
        return pDestination;
    }

    // Passes no elapsed time, so the outcome depends on the positions alone, then steps one frame
    // so that changes reach the nodes before a test reads them.
    void update(QuestDestination& destination, const engine::Vec2& player)
    {
        destination.update(0.0f, player, *field().getCamera(), *m_pManipulator);
        m_harness.step();
    }

    engine::RefPtr<jqv::field::FieldManipulator> m_pManipulator;
};

TEST_F(QuestDestinationTest, ADestinationWithoutATileLeavesItsGuidesWhereTheyAre)
{
    // Two ways to have no tile: (2, 1) lies inside the grid but is not described, and (29, 1) lies
    // beyond its 24 columns.
    const Coord missing[] = {Coord(2, 1), Coord(kWidth + 5, 1)};
    for (const Coord& coord : missing) {
        const std::unique_ptr<QuestDestination> pDestination = shownAt(coord);
        ASSERT_NE(pDestination->getMarker(), nullptr);
        // A position that no placement would produce, so any attempt of update() to move the
        // marker shows up.
        pDestination->getMarker()->setPosition(engine::Vec2(7, 7));
        update(*pDestination, engine::Vec2(5000, 5000));
        EXPECT_EQ(pDestination->getMarker()->getPosition(), engine::Vec2(7, 7)) << coord.toString();
        EXPECT_TRUE(pDestination->getMarker()->isShown()) << coord.toString();
        EXPECT_TRUE(pDestination->getSignpost()->isShown()) << coord.toString();
    }
}

TEST_F(QuestDestinationTest, TheMarkerStandsOnItsTilesTopAndRisesWithTheTile)
{
    const std::unique_ptr<QuestDestination> pLow = shownAt(Coord(4, 1));
    const std::unique_ptr<QuestDestination> pHigh = shownAt(Coord(5, 1));
    // The player is kept far away in both updates, so that nearness plays no part in this test.
    update(*pLow, engine::Vec2(5000, 5000));
    update(*pHigh, engine::Vec2(5000, 5000));
    const jqv::field::FieldTile* pHighTile = m_pManipulator->tileAt(Coord(5, 1));
    ASSERT_NE(pHighTile, nullptr);
    // The top is the tile's ground point on the screen, raised by the tile's own height and by the
    // height of a tile side.
    const engine::Vec2 top =
        FieldConstant::coordToScreen(Coord(5, 1)) +
        engine::Vec2(0.0f, pHighTile->getScreenHeight() + FieldConstant::kTileSideHeight);
    EXPECT_EQ(pHigh->getMarker()->getPosition(), top);
    // The marker takes its draw order from the tile it stands on, so it sorts against the terrain
    // like that tile.
    EXPECT_EQ(pHigh->getMarker()->getLocalZOrder(), static_cast<int>(pHighTile->getDepthPriority()));
    // Two levels higher, the same screen step further along the row.
    const engine::Vec2 rowStep =
        FieldConstant::coordToScreen(Coord(5, 1)) - FieldConstant::coordToScreen(Coord(4, 1));
    // The tiles are neighbours, so part of the difference is only the step along the row. Whatever
    // exceeds that step comes from the higher level.
    EXPECT_GT(pHigh->getMarker()->getPositionY() - pLow->getMarker()->getPositionY(), rowStep.y);
}

TEST_F(QuestDestinationTest, TheSignpostHidesWhileTheDestinationIsInsideTheViewAndTheMarkerNearThePlayer)
{
    const std::unique_ptr<QuestDestination> pDestination = shownAt(Coord(12, 1));
    const jqv::field::FieldTile* pTile = m_pManipulator->tileAt(Coord(12, 1));
    ASSERT_NE(pTile, nullptr);
    // The point that the view is tested against is the tile's top, the same one the marker stands
    // on, and not its ground point.
    const engine::Vec2 point = FieldConstant::coordToScreen(Coord(12, 1)) +
                               engine::Vec2(0.0f, pTile->getScreenHeight() + FieldConstant::kTileSideHeight);
    jqv::Camera& camera = *field().getCamera();
    const float halfView = camera.getViewport().size.width / 2.0f;
    struct Case {
        engine::Vec2 viewMiddle;
        engine::Vec2 player;
        bool signpostShown;
        bool markerShown;
    };
    // The camera's position is the negated middle of the view.
    const Case cases[] = {
        {point, point + engine::Vec2(0, 100), false, false},
        {point + engine::Vec2(halfView - 1.0f, 0), point + engine::Vec2(300, 0), false, true},
        {point + engine::Vec2(halfView + 1.0f, 0), point + engine::Vec2(249, 0), true, false},
        {point + engine::Vec2(0, 4000), point + engine::Vec2(0, 4000), true, true},
    };
    for (const Case& c : cases) {
        camera.setPosition(-c.viewMiddle);
        update(*pDestination, c.player);
        EXPECT_EQ(pDestination->getSignpost()->isShown(), c.signpostShown)
            << c.viewMiddle.x << "," << c.viewMiddle.y;
        EXPECT_EQ(pDestination->getMarker()->isShown(), c.markerShown) << c.player.x << "," << c.player.y;
    }
}

} // namespace
