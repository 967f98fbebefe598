/*
 * Checks the guides that lead a player to a quest: the list of destinations, the bouncing marker,
 * the signpost's arrow and the trace that picks an enemy to point at. The tests run real nodes in
 * the harness scene and advance its time by steps, because bounces and target changes take effect
 * over frames. The game timer is started and set before each test body and ended after it.
 */
#include "../FieldKindsFixture.h"

#include "base/time/GameTimer.h"
#include "character/Enemy.h"
#include "character/navigation/Marker.h"
#include "character/navigation/QuestNavigation.h"
#include "character/navigation/QuestTraceManager.h"
#include "character/navigation/Signpost.h"
#include "network/battle/EnemyAppear.h"
#include "network/field/PlayerAppear.h"

#include "protocol/battle_quest/t_QuestMarkerArray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using charactertest::FieldKindsFixture;
using jqv::quest::Marker;
using jqv::quest::QuestNavigation;
using jqv::quest::Signpost;

// Builds the protocol array from a braced list, keeping the order, so that entry 0 of the list is
// also destination 0 in the tests.
GmClProto::t_QuestMarkerArray markers(std::initializer_list<GmClProto::t_QuestMarker> list)
{
    GmClProto::t_QuestMarkerArray array;
    for (const auto& marker : list) {
        array.add(marker);
    }
    return array;
}

class QuestNavigationTest : public FieldKindsFixture {
protected:
    QuestNavigationTest()
    {
        jqv::GameTimer::initialize();
        // A fixed time makes the runs repeatable; the timer has to be initialized before it can be
        // synchronized.
        jqv::GameTimer::sync(1700000000, 0);
    }
    ~QuestNavigationTest() override { jqv::GameTimer::terminate(); }
};

TEST_F(QuestNavigationTest, OnlyTheAreasDestinationsShowAndAnEmptyListKeepsThem)
{
    QuestNavigation navigation;
    // The second number of each entry is its area: the first entry belongs to area 8, which is
    // started below, and the second to area 5.
    navigation.setDestinations(markers({{1, 8, 3, 4}, {9, 5, 1, 1}}));
    // The signposts go under the scene given second and the markers under the node given third, as
    // the parent checks below show.
    navigation.startNavigation(jqv::MultiID(8), &harness.scene(), m_pNode.get());
    ASSERT_EQ(navigation.getDestinationList().size(), 2u);
    const auto& shown = *navigation.getDestinationList()[0];
    EXPECT_TRUE(shown.isShown());
    ASSERT_NE(shown.getMarker(), nullptr);
    EXPECT_EQ(shown.getMarker()->getParent(), m_pNode.get());
    EXPECT_EQ(shown.getSignpost()->getParent(), &harness.scene());
    EXPECT_FALSE(navigation.getDestinationList()[1]->isShown()) << "another area's";

    // The marker fades out within 250 points of the player.
    shown.getMarker()->setPosition(engine::Vec2(0, 0));
    // The limit itself is outside: 249 counts as close, 250 no longer does.
    const std::pair<float, bool> distances[] = {{249.0f, true}, {250.0f, false}, {400.0f, false}};
    for (const auto& [distance, close] : distances) {
        EXPECT_EQ(shown.isCloseToDestinationBy(engine::Vec2(0, distance)), close) << distance;
    }

    navigation.setDestinations(GmClProto::t_QuestMarkerArray());
    EXPECT_EQ(navigation.getDestinationList().size(), 2u);
    // A new list replaces them, and the old markers leave the field with them.
    engine::RefPtr<Marker> pOld(shown.getMarker());
    // The reference taken above keeps the old marker alive after its destination is replaced, so
    // its parent can still be asked for.
    navigation.setDestinations(markers({{2, 8, 0, 0}}));
    EXPECT_EQ(navigation.getDestinationList().size(), 1u);
    EXPECT_EQ(pOld->getParent(), nullptr);
}

TEST_F(QuestNavigationTest, ThePinBouncesFiveTimesEachHalfAsHighAndItsLabelStandsOverIt)
{
    engine::RefPtr<Marker> pMarker(Marker::create(static_cast<jqv::quest::e_QuestMarkerKind>(9)));
    m_pNode->addChild(pMarker.get());
    ASSERT_NE(pMarker->getPin(), nullptr);
    ASSERT_NE(pMarker->getLabel(), nullptr) << "kind 9 uses the goal label";
    // 5 + 50 + 8 = 63, which is above the 50 points that the pin reaches in its first and highest
    // jump.
    EXPECT_FLOAT_EQ(pMarker->getLabel()->getPositionY(), 5.0f + 50.0f + 8.0f);
    EXPECT_FLOAT_EQ(pMarker->getLabel()->getScale(), 0.8f);
    // The peak of each jump is halfway through it.
    float start = 0.0f;
    // Each jump lasts 0.65 times as long as the one before and rises half as high. The peaks
    // checked are 50 at 0.2 s, 25 at 0.53 s and 12.5 at about 0.745 s.
    float duration = 0.4f;
    float height = 50.0f;
    double elapsed = 0.0;
    for (int jump = 0; jump < 3; ++jump) {
        const double peak = start + duration / 2.0f;
        // Runs only the time still missing to the next peak. Frames need not fall exactly on it,
        // hence the tolerance of 15 percent of the height.
        harness.runFor(peak - elapsed);
        elapsed = peak;
        EXPECT_NEAR(pMarker->getPin()->getPositionY(), height, height * 0.15f) << "jump " << jump;
        start += duration;
        duration *= 0.65f;
        height /= 2.0f;
    }
}

TEST_F(QuestNavigationTest, TheSignpostStands220FromTheViewsMiddleTowardsTheDestination)
{
    engine::RefPtr<Signpost> pSignpost(Signpost::create());
    harness.scene().addChild(pSignpost.get());
    // Each pair is the offset to the destination and the expected arrow position. Only the
    // direction matters: both 1000 and 500 points away give 220, and the diagonal gives 220 /
    // sqrt(2) = 155.563 on each axis.
    const std::pair<engine::Vec2, engine::Vec2> cases[] = {
        {engine::Vec2(1000, 0), engine::Vec2(220, 0)},
        {engine::Vec2(0, -500), engine::Vec2(0, -220)},
        {engine::Vec2(300, 300), engine::Vec2(155.563f, 155.563f)},
    };
    for (const auto& [destination, arrow] : cases) {
        pSignpost->setDestination(engine::Vec2(10, 10), engine::Vec2(10, 10) + destination);
        harness.step();
        // The signpost itself stands on the view's middle, so the arrow's position is relative to
        // that point and does not contain the 10, 10.
        EXPECT_EQ(pSignpost->getPosition(), engine::Vec2(10, 10));
        EXPECT_NEAR(pSignpost->getArrow()->getPosition().x, arrow.x, 0.01f);
        EXPECT_NEAR(pSignpost->getArrow()->getPosition().y, arrow.y, 0.01f);
    }
}

TEST_F(QuestNavigationTest, TheTraceTakesANewTargetOnlyAfterItStayedTheNearestFor500Milliseconds)
{
    // The player's own character must be there first, since the nearest enemy is measured from it.
    manager().playerAppear(appear<jqv::PlayerAppear>(charactertest::kOwnCUID).get());
    for (const std::uint64_t cuid : {71u, 72u}) {
        auto pMessage = appear<jqv::EnemyAppear>(cuid);
        // The symbol is what getTargetEnemy() filters by. Both enemies carry 5, so asking for 4
        // finds none and asking for 5 is decided by distance alone.
        pMessage->symbolId = 5;
        manager().enemyAppear(pMessage.get());
    }
    manager().getCharacter(71)->setPosition(engine::Vec2(100, 0));
    manager().getCharacter(72)->setPosition(engine::Vec2(200, 0));
    engine::RefPtr<jqv::quest::QuestTraceManager> pTraces(jqv::quest::QuestTraceManager::create());
    pTraces->startTrace(m_pNode.get());
    auto* pTrace = pTraces->getTrace();
    ASSERT_NE(pTrace, nullptr);
    EXPECT_EQ(pTraces->getTargetEnemy({4}), nullptr);
    EXPECT_EQ(pTraces->getTargetEnemy({5}), manager().getCharacter(71));

    pTraces->updateTargetTrace({5});
    // 0.6 s is enough to pass the 500 milliseconds that a candidate must stay the nearest, and a
    // single request is enough to start that wait.
    harness.runFor(0.6);
    EXPECT_EQ(pTrace->getCurrentTarget(), manager().getCharacter(71));
    EXPECT_TRUE(pTrace->isVisible());
    // The nearest changes every frame: the current target stays.
    for (int frame = 0; frame < 60; ++frame) {
        // On even frames 72 stands at 50 and 71 at 200, on odd frames the other way round. Enemy
        // 72 is thus never the nearest in two updates running, and its wait never completes.
        manager().getCharacter(frame % 2 == 0 ? 72 : 71)->setPosition(engine::Vec2(50, 0));
        manager().getCharacter(frame % 2 == 0 ? 71 : 72)->setPosition(engine::Vec2(200, 0));
        pTraces->updateTargetTrace({5});
        harness.step();
        ASSERT_EQ(pTrace->getCurrentTarget(), manager().getCharacter(71)) << "frame " << frame;
    }
    // The last target to leave takes the cursor with it.
    manager().removeCharacter(71);
    manager().removeCharacter(72);
    // No further updateTargetTrace() is made: the trace drops its target and hides by itself as
    // the frames run.
    harness.runFor(0.6);
    EXPECT_EQ(pTrace->getCurrentTarget(), nullptr);
    EXPECT_FALSE(pTrace->isVisible());
}

} // namespace
