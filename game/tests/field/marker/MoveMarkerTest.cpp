/*
 * Checks where the field's move marker stands and how its kinds appear, fade and vanish. Putting a
 * marker on a tile picks the marker of that kind and starts loading its animation, which arrives
 * some frames later from a patch installed by the fixture. Tests therefore wait for the animation
 * before they look at opacity. Two states are kept apart throughout: showing is what was last
 * asked for, visible is what is on screen, and they differ during a fade or after a blink.
 */
#include "../FieldFixture.h"

#include "field/marker/Marker.h"
#include "field/marker/MoveMarker.h"
#include "game/testing/field/GridTerrain.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::Coord;
using jqv::field::Marker;
using jqv::field::MoveMarker;
using namespace jqv::field;

constexpr int kTimeScale = 30;

std::string markerAnimation()
{
    qxan::data::Document document = testkit::flashDocument(40, 40, kTimeScale);
    testkit::addLayer(*document.mutable_movieclip(), "marker", 30);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

class MoveMarkerTest : public fieldtest::FieldFixture {
protected:
    // The default argument lets the test framework create the plain fixture without arguments,
    // while the derived one passes false to get a patch with unusable content.
    explicit MoveMarkerTest(bool withAnimations = true)
    {
        resourcetest::StorageContents patch;
        if (withAnimations) {
            patch.file("map/common/marker000.qxan", markerAnimation());
            patch.file("map/common/marker001.qxan", markerAnimation());
        } else {
            // One file is present but cannot be parsed, and marker001 is left out of the patch.
            patch.file("map/common/marker000.qxan", "not an animation");
        }
        installPatch(patch);
        std::vector<testkit::CellSpec> cells(4 * 4);
        // Index 2 * 4 + 1 = 9 is column 2, row 1. Its level and depth differ from the other cells,
        // so the placement test can read height and drawing order from a tile that stands out.
        cells[2 * 4 + 1].level = 3;
        cells[2 * 4 + 1].depth = 7;
        showTerrain(testkit::makeTerrain(4, 4, cells));
        m_pMarker = field().moveMarker();
    }

    // Frames until the marker's animation has arrived.
    bool arrived(Marker& marker)
    {
        // The player pointer stays null until the load has succeeded; with a broken file this wait
        // would run to its limit and return false.
        return m_harness.runUntil([&marker] { return marker.getPlayer() != nullptr; }, 2000);
    }

    engine::RefPtr<MoveMarker> m_pMarker;
};

class BrokenMoveMarkerTest : public MoveMarkerTest {
protected:
    BrokenMoveMarkerTest() : MoveMarkerTest(false) {}
};

TEST_F(MoveMarkerTest, TheMarkerStandsOnTheTileInFrontOfItsTopAndIsInTheCharactersLayer)
{
    EXPECT_EQ(m_pMarker->getParent(), field().getTerrainNode()->getChildByTag(kTerrainLayerCharacters));
    EXPECT_FLOAT_EQ(m_pMarker->getScale(), 1.4f);
    const FieldTile& tile = *field().tileAt(Coord(2, 1));
    m_pMarker->putOn(tile, kMarkerDestination);
    // The marker sits 18 units below the tile's top on screen. Its order is one above the tile's
    // own, and a small lift in z keeps it off the top surface.
    EXPECT_EQ(m_pMarker->getPosition(),
              tile.getPosition() + engine::Vec2(0.0f, tile.getScreenHeight() - 18.0f));
    EXPECT_EQ(m_pMarker->getLocalZOrder(), static_cast<int>(tile.getDepthPriority()) + 1);
    EXPECT_FLOAT_EQ(m_pMarker->getPositionZ(), tile.getTopZ() + 0.05f);
    EXPECT_EQ(m_pMarker->getCurrentCoord(), Coord(2, 1));
}

TEST_F(MoveMarkerTest, TheDestinationMarkerFadesInAndFadesOutWhenErased)
{
    m_pMarker->putOn(*field().tileAt(Coord(1, 1)), kMarkerDestination);
    Marker& marker = *m_pMarker->getCurrentMarker();
    ASSERT_TRUE(arrived(marker));
    EXPECT_TRUE(marker.isShowing());
    EXPECT_TRUE(marker.isVisible());
    // The fade in has to be over within 0.2 seconds of the animation's arrival.
    m_harness.runFor(0.2);
    EXPECT_EQ(marker.getPlayer()->getOpacity(), 255);
    m_pMarker->erase();
    // Showing ends with the call itself, while the marker remains visible until its fade has
    // finished: still partly opaque after 0.1 seconds, gone after 0.35.
    EXPECT_FALSE(marker.isShowing());
    m_harness.runFor(0.1);
    EXPECT_GT(marker.getPlayer()->getOpacity(), 0);
    EXPECT_TRUE(marker.isVisible());
    m_harness.runFor(0.25);
    EXPECT_EQ(marker.getPlayer()->getOpacity(), 0);
    EXPECT_FALSE(marker.isVisible());
}

TEST_F(MoveMarkerTest, TheNoMovementMarkerBlinksOnceAndHidesItselfButStaysShowing)
{
    m_pMarker->putOn(*field().tileAt(Coord(1, 1)), kMarkerNoMovement);
    Marker& marker = *m_pMarker->getCurrentMarker();
    ASSERT_TRUE(arrived(marker));
    // The blink is caught on both sides of its end: still visible at 0.5 seconds and hidden at
    // 0.9.
    m_harness.runFor(0.5);
    EXPECT_TRUE(marker.isVisible());
    m_harness.runFor(0.4);
    EXPECT_FALSE(marker.isVisible());
    // Nobody erased the marker, so its requested state survives although the blink has hidden it.
    EXPECT_TRUE(marker.isShowing());
}

TEST_F(MoveMarkerTest, ASecondKindHidesTheFirstAtOnceAndTheSubstituteStays)
{
    m_pMarker->putOn(*field().tileAt(Coord(1, 1)), kMarkerDestination);
    Marker& destination = *m_pMarker->getCurrentMarker();
    ASSERT_TRUE(arrived(destination));
    // The destination marker has finished loading by now, so its disappearance is due to the
    // change of kind and not to a late animation.
    m_pMarker->putOn(*field().tileAt(Coord(0, 1)), kMarkerSubstitute);
    Marker& substitute = *m_pMarker->getCurrentMarker();
    EXPECT_EQ(substitute.getType(), kMarkerSubstitute);
    EXPECT_FALSE(destination.isShowing());
    ASSERT_TRUE(arrived(substitute));
    // A full second outlasts the blink of the no-movement marker, which shows that the substitute
    // does not hide by itself.
    m_harness.runFor(1.0);
    EXPECT_FALSE(destination.isVisible());
    EXPECT_TRUE(substitute.isVisible());
    EXPECT_EQ(substitute.getPlayer()->getOpacity(), 255);
    // Both kinds play the same file.
    EXPECT_EQ(Marker::getResourcePath(kMarkerSubstitute), "map/common/marker001.qxan");
    EXPECT_EQ(Marker::getResourcePath(kMarkerDestination), "map/common/marker000.qxan");
}

TEST_F(MoveMarkerTest, AMarkerErasedBeforeItsAnimationArrivesStaysHidden)
{
    // Erasing before a marker was ever put down must be harmless, as there is no current marker
    // yet.
    m_pMarker->erase();
    m_pMarker->putOn(*field().tileAt(Coord(1, 1)), kMarkerDestination);
    Marker& marker = *m_pMarker->getCurrentMarker();
    // This erase overtakes the load. When the animation arrives afterwards it must respect the
    // erased state and not start the fade in.
    m_pMarker->erase();
    EXPECT_FALSE(marker.isShowing());
    ASSERT_TRUE(arrived(marker));
    m_harness.runFor(0.5);
    EXPECT_FALSE(marker.isVisible());
    EXPECT_FALSE(marker.isShowing());
}

TEST_F(BrokenMoveMarkerTest, ABrokenOrMissingAnimationLeavesTheMarkerEmpty)
{
    m_pMarker->putOn(*field().tileAt(Coord(1, 1)), kMarkerDestination);
    // The log is the signal to wait for, because a failed load never gives the marker a player.
    ASSERT_TRUE(m_harness.runUntil([this] { return m_log.contains("Failed to parse qxan"); }, 2000));
    m_harness.step(5);
    // Erasing has to work without a player to fade.
    m_pMarker->erase();
    EXPECT_FALSE(m_pMarker->getCurrentMarker()->isShowing());
    // A load that answers without an animation.
    const engine::RefPtr<Marker> pMarker = Marker::create(kMarkerNoMovement);
    // Showing is requested before the failed answer, to prove that the failure leaves the request
    // standing until hide withdraws it.
    pMarker->show(0.1f);
    pMarker->onLoadCompleteResource(nullptr);
    EXPECT_TRUE(m_log.contains("Marker: cannot play map/common/marker001.qxan"));
    EXPECT_EQ(pMarker->getPlayer(), nullptr);
    EXPECT_TRUE(pMarker->isShowing());
    pMarker->hide(0.25f);
    EXPECT_FALSE(pMarker->isShowing());
}

} // namespace
