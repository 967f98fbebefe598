/*
 * Checks the rules by which actors may step over a terrain, stand on it and be drawn. A four-tile
 * strip offers a climb of two levels, a climb of three and a prohibited tile, and the accessor is
 * asked about moves between their centres. The last tests cover a released terrain, the camera's
 * viewport and attaching actors.
 */
#include "../FieldFixture.h"

#include "field/actor/LandscapeAccessor.h"
#include "game/testing/field/GridTerrain.h"

#include <gtest/gtest.h>

namespace {

using jqv::Coord;
using jqv::FieldConstant;
using jqv::LandscapeAccessor;
using jqv::Vector3;
using testkit::CellSpec;

// Reports a fixed position whatever setPosition3 is given, so the viewport test can place its box
// exactly. The box is relative to that position and reaches 10 points to either side.
class BoxedActor : public jqv::Actor {
public:
    explicit BoxedActor(const engine::Vec2& position) : m_position(position) {}
    engine::Vec2 getPosition() const override { return m_position; }
    engine::Rect getAABB() const override { return engine::Rect(-10, 0, 20, 40); }

private:
    engine::Vec2 m_position;
};

class LandscapeAccessorTest : public fieldtest::FieldFixture {
protected:
    LandscapeAccessorTest()
    {
        // With a single row, a cell's index is its column. Going from tile 1 to tile 2 climbs from
        // level 2 to level 5, one level too many.
        std::vector<CellSpec> cells(4 * 1);
        cells[1].level = 2;
        cells[2].level = 5;
        cells[3].prohibited = true;
        m_pTerrain = testkit::makeTerrain(4, 1, cells);
        m_accessor.setTerrain(m_pTerrain);
    }

    static Vector3 at(int x) { return FieldConstant::coordToPosition3(Coord(x, 0)); }

    std::shared_ptr<jqv::field::FieldTerrain> m_pTerrain;
    LandscapeAccessor m_accessor;
};

TEST_F(LandscapeAccessorTest, AStepMayClimbTwoLevelsButNotThree)
{
    Vector3 corrected;
    EXPECT_TRUE(m_accessor.validateUpdatePosition(at(0), at(1), corrected));
    EXPECT_EQ(corrected, at(1));
    EXPECT_FALSE(m_accessor.validateUpdatePosition(at(1), at(2), corrected));
    // A refused climb hands back the starting position, so the caller can use corrected either
    // way.
    EXPECT_EQ(corrected, at(1));
    // Off a prohibited tile any step goes; onto one none does.
    EXPECT_TRUE(m_accessor.validateUpdatePosition(at(3), at(2), corrected));
    EXPECT_EQ(corrected, at(2));
    // A target off the map is refused without writing to corrected. The odd values show that it
    // stays untouched, so callers must not rely on it in that case.
    corrected = Vector3(1, 2, 3);
    EXPECT_FALSE(m_accessor.validateUpdatePosition(at(0), Vector3(9999, 0, 0), corrected));
    EXPECT_EQ(corrected, Vector3(1, 2, 3));
}

TEST_F(LandscapeAccessorTest, PositionsOutsideTheMapAreValidAndProhibitedOnesNot)
{
    EXPECT_TRUE(m_accessor.isValidPosition(at(0)));
    EXPECT_FALSE(m_accessor.isValidPosition(at(3)));
    // A position off the map counts as valid even though a step to such a place is refused.
    EXPECT_TRUE(m_accessor.isValidPosition(Vector3(-5000, 0, 5000)));
}

TEST_F(LandscapeAccessorTest, AGoneTerrainAllowsEveryStepAndNoPosition)
{
    // The accessor does not keep the terrain alive. Once it is gone, the climb from tile 1 to tile
    // 2 that was refused before is allowed, yet no position is valid.
    m_pTerrain.reset();
    Vector3 corrected;
    EXPECT_TRUE(m_accessor.validateUpdatePosition(at(1), at(2), corrected));
    EXPECT_EQ(corrected, at(2));
    EXPECT_FALSE(m_accessor.isValidPosition(at(0)));
}

TEST_F(LandscapeAccessorTest, AnActorIsShownWhenItsBoxMeetsTheViewport)
{
    // Until a camera is set there is no viewport to compare with, so nothing is shown.
    EXPECT_FALSE(m_accessor.shouldBeDisplayedOn(std::make_shared<BoxedActor>(engine::Vec2())));
    m_accessor.setCamera(field().getCamera());
    const engine::Rect view = field().getCamera()->getViewport();
    EXPECT_TRUE(m_accessor.shouldBeDisplayedOn(std::make_shared<BoxedActor>(view.origin)));
    // Touching the left edge counts; a point further out does not.
    EXPECT_TRUE(
        m_accessor.shouldBeDisplayedOn(std::make_shared<BoxedActor>(view.origin - engine::Vec2(10, 0))));
    EXPECT_FALSE(
        m_accessor.shouldBeDisplayedOn(std::make_shared<BoxedActor>(view.origin - engine::Vec2(11, 0))));
    EXPECT_FALSE(m_accessor.shouldBeDisplayedOn(nullptr));
}

TEST_F(LandscapeAccessorTest, AttachedActorsAreFittedToTheTerrain)
{
    const auto pActor = std::make_shared<BoxedActor>(engine::Vec2());
    pActor->setPosition3(at(2));
    m_accessor.attachActor(pActor);
    EXPECT_TRUE(m_pTerrain->hasActor(pActor));
    m_accessor.detachActor(pActor);
    EXPECT_FALSE(m_pTerrain->hasActor(pActor));
}

} // namespace
