// A production played on a bout character: the chains move it by the numbers of its phases, fade it,
// report the triggers once each and hand it back when the longest chain ends.
#include "CharacterFixture.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutEffectQueue.h"

#include "engine/actions/Action.h"

#include "engine/loop/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::BattleProductionPlayer;
using jqv::BoutCharacter;
namespace data = battleProduction::data;

// Positions, velocities and decelerations are stored as integers a hundred times their value: 100
// * kFloatScale is a distance of 100, and a deceleration of 50 is a factor of 0.5.
constexpr int kFloatScale = 100;
// Two display frames of 1/60 s a production frame.
constexpr int kTimeScale = 30;
// Ids under which productions() stores its entries and which the tests pass to create(). The value
// 999 has to stay unused, because one test relies on it being unknown.
constexpr int kMoving = 1;
constexpr int kStill = 2;
constexpr int kEffects = 3;
constexpr int kHomeFromBehind = 4;
constexpr int kSpeedingUp = 5;
constexpr int kSpeedingUpTurning = 6;
constexpr int kApproachTheTarget = 7;
constexpr int kStartAtTheTarget = 8;
constexpr int kApproachTheTargetAndHold = 9;

// Approach to (100, 0) over 10 frames, one transform from frame 10 to the finish at 30 with velocity
// (10, 0) slowed by half a frame down to 2, home over 10 frames; opacity down 5 % a frame for 10
// frames, then up 10 % a frame; "hitFrame" at 20.
data::Root productions()
{
    data::Root root = testkit::productionRoot(kFloatScale, kTimeScale);
    data::BattleProductionSrc& moving = testkit::addProduction(root, kMoving, 30);
    data::MoveSection& move = *moving.mutable_movesection();
    // With POS_TYPE_0 a position is an offset from the caster's own home; with POS_TYPE_1 it is
    // measured from the target, in front of it.
    move.mutable_initializephase()->set_postype(data::POS_TYPE_0);
    testkit::setVec2(move.mutable_initializephase()->mutable_pos(), 0, 0);
    move.mutable_approachphase()->set_frame(10);
    move.mutable_approachphase()->set_postype(data::POS_TYPE_0);
    testkit::setVec2(move.mutable_approachphase()->mutable_pos(), 100 * kFloatScale, 0);
    data::MotionTransform& transform = testkit::addMotionTransform(moving, 10);
    testkit::setVec2(transform.mutable_veloc(), 10 * kFloatScale, 0);
    // The factors apply to x and y separately. The speed along x goes 10, 5, 2.5 and would then be
    // 1.25, but the minimum set below holds it at 2; a y factor of 100 means 1, which changes
    // nothing.
    testkit::setVec2(transform.mutable_decel(), 50, 100);
    testkit::setVec2(transform.mutable_velocmin(), 2 * kFloatScale, 0);
    move.mutable_returnphase()->set_frame(10);
    data::ColorElement& down = *moving.mutable_colorsection()->add_alpha();
    down.set_frame(0);
    down.set_delta(-5);
    data::ColorElement& up = *moving.mutable_colorsection()->add_alpha();
    up.set_frame(10);
    up.set_delta(10);
    testkit::addProductionTrigger(moving, "hitFrame", 20);

    // It has no moves, colours or triggers, only its finish, so that it lasts exactly 30
    // production frames, or one second.
    testkit::addProduction(root, kStill, 30);

    // The later trigger is added first, so the frames decide when the effects come, not the order
    // in the data. Each effect is tied to its trigger by name, with no delay.
    data::BattleProductionSrc& effects = testkit::addProduction(root, kEffects, 30);
    testkit::addProductionTrigger(effects, "hitFrame", 5);
    testkit::addProductionTrigger(effects, "cast", 2);
    testkit::addProductionEffect(effects, "efc_hit", "hitFrame", 0).set_postype(data::POS_TYPE_1);
    testkit::addProductionEffect(effects, "efc_cast", "cast", 0).set_postype(data::POS_TYPE_1);

    // Without an approach or a transform the way home begins on the first frame: from -40 to 0
    // over 20 display frames, 2 a frame.
    data::BattleProductionSrc& behind = testkit::addProduction(root, kHomeFromBehind, 10);
    data::MoveSection& home = *behind.mutable_movesection();
    home.mutable_initializephase()->set_postype(data::POS_TYPE_0);
    testkit::setVec2(home.mutable_initializephase()->mutable_pos(), -40 * kFloatScale, 0);
    home.mutable_returnphase()->set_frame(10);

    // Velocity (10, 0) multiplied by 20, or by -20, every production frame.
    for (const auto& [id, factor] : {std::pair{kSpeedingUp, 20}, std::pair{kSpeedingUpTurning, -20}}) {
        data::MotionTransform& speeding =
            testkit::addMotionTransform(testkit::addProduction(root, id, 30), 0);
        testkit::setVec2(speeding.mutable_veloc(), 10 * kFloatScale, 0);
        // Only x is multiplied by the factor; y gets 1 and stays as it is.
        testkit::setVec2(speeding.mutable_decel(), factor * kFloatScale, kFloatScale);
    }

    // To 90 in front of the first target over 10 frames, or there at once and standing still until
    // the finish; home over 20 frames.
    data::BattleProductionSrc& approach = testkit::addProduction(root, kApproachTheTarget, 30);
    data::MoveSection& toTarget = *approach.mutable_movesection();
    toTarget.mutable_approachphase()->set_frame(10);
    toTarget.mutable_approachphase()->set_postype(data::POS_TYPE_1);
    testkit::setVec2(toTarget.mutable_approachphase()->mutable_pos(), 90 * kFloatScale, 0);
    toTarget.mutable_returnphase()->set_frame(20);
    data::BattleProductionSrc& start = testkit::addProduction(root, kStartAtTheTarget, 30);
    data::MoveSection& atTarget = *start.mutable_movesection();
    atTarget.mutable_initializephase()->set_postype(data::POS_TYPE_1);
    testkit::setVec2(atTarget.mutable_initializephase()->mutable_pos(), 90 * kFloatScale, 0);
    // A transform without a velocity keeps the caster in place until the finish. Without one he
    // would set off for home at once, as in kHomeFromBehind.
    testkit::addMotionTransform(start, 0);
    atTarget.mutable_returnphase()->set_frame(20);

    // To 90 in front of the first target over 4 frames, standing there until the finish at 16; home
    // over 4 frames.
    data::BattleProductionSrc& hold = testkit::addProduction(root, kApproachTheTargetAndHold, 16);
    data::MoveSection& toHold = *hold.mutable_movesection();
    toHold.mutable_approachphase()->set_frame(4);
    toHold.mutable_approachphase()->set_postype(data::POS_TYPE_1);
    testkit::setVec2(toHold.mutable_approachphase()->mutable_pos(), 90 * kFloatScale, 0);
    testkit::addMotionTransform(hold, 4);
    toHold.mutable_returnphase()->set_frame(4);
    return root;
}

// Records every trigger heard, with the frame it came in.
class Listener : public engine::Ref {
public:
    static Listener* create() { return engine::finishCreate(new Listener(), true); }

    // The last argument tells how late the trigger is reported, in seconds: 0 for a hit told on
    // its own frame, 1.0 for one told only when a one-second production is over.
    void onTrigger(BattleProductionPlayer*, const std::string& name, float late)
    {
        heard.emplace_back(name, late);
    }

    std::vector<std::pair<std::string, float>> heard;
};

// The cast fits a Listener method to the player's general handler type, so the object registered
// along with it has to be a Listener.
const auto kHandler = static_cast<BattleProductionPlayer::TriggerHandler>(&Listener::onTrigger);

class BattleProductionPlayerTest : public battletest::CharacterFixture {
protected:
    BattleProductionPlayerTest() : battletest::CharacterFixture(&file()) {}

    // Static, because the constructor calls it before the fixture's base is built, and the base
    // receives a pointer, so the data has to outlive every fixture. All tests share this one root,
    // hence the const.
    static const data::Root& file()
    {
        static const data::Root s_root = productions();
        return s_root;
    }

    // Puts the hero with uid 1 at (300, 200), facing right. The expected positions below are
    // counted from that 300, and further characters take uids from 2 up.
    BoutCharacter* standingHero()
    {
        BoutCharacter* pHero =
            appear(1, 10, false, 300, 200, GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_RIGHT);
        // Waits up to 600 frames for the motions to load and the standby state to begin, so that a
        // production starts from a hero at rest.
        m_harness.runUntil([pHero] { return pHero->getPendingMotionLoads() == 0 && pHero->isStandbyState(); },
                           600);
        return pHero;
    }

    // True when the hero's production ends within 600 frames, false when it still plays.
    bool productionEnds(BoutCharacter* pHero)
    {
        return m_harness.runUntil([pHero] { return pHero->getMainBattleProductionPlayer() == nullptr; }, 600);
    }
};

// An expected offset from the caster's home, at a display frame counted from play(). Frames have
// to rise within a list, as the tests step only by the difference.
struct OffsetCase {
    int frame;
    float x;
};

TEST_F(BattleProductionPlayerTest, MovesTheCasterByItsPhasesFrameByFrame)
{
    BoutCharacter* pHero = standingHero();
    ASSERT_NE(pHero, nullptr);
    BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(kMoving, pHero, true);
    ASSERT_NE(pPlayer, nullptr);
    // A player created with true as its last argument is the caster's main one already before
    // play().
    EXPECT_EQ(pHero->getMainBattleProductionPlayer(), pPlayer);
    pPlayer->play(0.0f);

    // Approach: 5 a display frame for 20 frames. Transform, u = j / 40 of its 40 frames: whole steps
    // of 10, 5, 2.5 and then 2, and the share left over times the present speed.
    const std::vector<OffsetCase> cases{
        {1, 5.0f},      {10, 50.0f},     {20, 100.0f},  {21, 100.25f},
        {23, 110.125f}, {25, 115.0625f}, {27, 117.55f}, {29, 119.55f},
    };
    int done = 0;
    for (const OffsetCase& c : cases) {
        m_harness.step(c.frame - done);
        done = c.frame;
        EXPECT_NEAR(pPlayer->getPositionX(), c.x, 1e-3f) << "frame " << c.frame;
        EXPECT_NEAR(pHero->getPositionX(), 300.0f + c.x, 1e-3f) << "the caster follows, frame " << c.frame;
    }
    m_harness.step(60 - done);
    const float returnStart = pPlayer->getPositionX();
    // After 19 whole steps the offset is 100 + 10 + 5 + 2.5 + 16 * 2 = 149.5, and the share left
    // over, 1/20 of the speed 2, makes it 149.6. If the 20th step is already counted at this
    // frame, it is 151.5. The tolerance admits both.
    EXPECT_NEAR(returnStart, 149.6f, 2.0f);
    m_harness.step(10);
    // The way home is linear over 20 display frames, so it is checked against the measured start
    // rather than a computed one.
    EXPECT_NEAR(pPlayer->getPositionX(), returnStart / 2.0f, 1e-3f) << "halfway home";
    EXPECT_TRUE(pPlayer->isReverse()) << "turned for the way home";
    m_harness.step(10);
    EXPECT_EQ(pHero->getMainBattleProductionPlayer(), nullptr) << "handed back after the longest chain";
    // One more frame passes before the caster's own place is read.
    m_harness.step();
    EXPECT_FLOAT_EQ(pHero->getPositionX(), 300.0f);
}

struct HeldSpeedCase {
    int production;
    std::vector<OffsetCase> offsets;
};

// A factor above 1 in the downloaded data would speed the caster up every frame until its place is no
// number. The speed holds instead: whole steps of 10 (or of 10 and -10 in turn), and the share left
// over, 1/60, times the present speed.
TEST_F(BattleProductionPlayerTest, ADecelerationAboveOneHoldsTheSpeed)
{
    BoutCharacter* pHero = standingHero();
    // Display frame 11 is 5.5 production frames. Holding the speed gives 5 * 10 + 10 / 60 =
    // 50.1667. With the sign turning, five steps add up to 10 and the speed is then -10, giving 10
    // - 10 / 60 = 9.8333; after 20 steps the sum is 0 and the speed 10, giving 0.1667.
    const std::vector<HeldSpeedCase> cases{
        {kSpeedingUp, {{11, 50.1667f}, {41, 200.1667f}}},
        {kSpeedingUpTurning, {{11, 9.8333f}, {41, 0.1667f}}},
    };
    for (const HeldSpeedCase& c : cases) {
        BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(c.production, pHero, true);
        ASSERT_NE(pPlayer, nullptr);
        pPlayer->play(0.0f);
        int done = 0;
        for (const OffsetCase& offset : c.offsets) {
            m_harness.step(offset.frame - done);
            done = offset.frame;
            EXPECT_NEAR(pPlayer->getPositionX(), offset.x, 1e-3f)
                << "production " << c.production << ", frame " << offset.frame;
        }
        // The next case uses the same hero, so his production has to be over before another one is
        // created.
        ASSERT_TRUE(productionEnds(pHero));
    }
}

struct FacingCase {
    int direction;
    int targetX;
    // 90 ahead of the target along its facing.
    float frontX;
};

// The hero comes from 300, left of both targets. The one facing right has its front at 590, on its
// far side, so he has to run past it: the target's facing decides the side, not where the caster
// comes from.
const std::vector<FacingCase> kTargetFacings{
    {GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_LEFT, 700, 610.0f},
    {GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_RIGHT, 500, 590.0f},
};

TEST_F(BattleProductionPlayerTest, TheApproachEndsInFrontOfTheTargetWhicheverWayItFaces)
{
    BoutCharacter* pHero = standingHero();
    std::uint64_t uid = 2;
    for (const FacingCase& c : kTargetFacings) {
        SCOPED_TRACE(c.direction);
        BoutCharacter* pTarget = appear(uid++, 20, true, c.targetX, 200, c.direction);
        m_harness.step();
        BattleProductionPlayer* pPlayer =
            BattleProductionPlayer::create(kApproachTheTarget, pHero, pTarget, false, true);
        ASSERT_NE(pPlayer, nullptr);
        pPlayer->play(0.0f);
        m_harness.step(10);
        // The approach is linear, so after 10 of its 20 display frames the hero is at 455 for the
        // first target and at 445 for the second.
        EXPECT_NEAR(pHero->getPositionX(), (300.0f + c.frontX) / 2.0f, 1e-3f) << "halfway there";
        m_harness.step(10);
        EXPECT_NEAR(pHero->getPositionX(), c.frontX, 1e-3f);
        EXPECT_NEAR(pHero->getPositionY(), pTarget->getPositionY(), 1e-3f);
        ASSERT_TRUE(productionEnds(pHero));
    }
}

TEST_F(BattleProductionPlayerTest, TheInitialPlaceIsInFrontOfTheTargetWhicheverWayItFaces)
{
    BoutCharacter* pHero = standingHero();
    std::uint64_t uid = 2;
    for (const FacingCase& c : kTargetFacings) {
        SCOPED_TRACE(c.direction);
        BoutCharacter* pTarget = appear(uid++, 20, true, c.targetX, 200, c.direction);
        m_harness.step();
        const engine::RefPtr<BattleProductionPlayer> pPlayer =
            BattleProductionPlayer::create(kStartAtTheTarget, pHero, pTarget, false, true);
        ASSERT_NE(pPlayer, nullptr);
        pPlayer->play(0.0f);
        // There is no approach in this production, so a single frame is enough to put the caster
        // in place.
        m_harness.step();
        // Where the caster is drawn, not the player's offset from its home.
        EXPECT_NEAR(pHero->getPositionX(), c.frontX, 1e-3f);
        EXPECT_NEAR(pHero->getPositionY(), pTarget->getPositionY(), 1e-3f);
        ASSERT_TRUE(productionEnds(pHero));
    }
}

// The same production time of 16/60 s, 8/60 s of it the approach, in display frames of 1/60 s and of
// 8/180 s.
struct FrameRateCase {
    double frameSeconds;
    int approachFrames;
    int holdFrames;
};

struct HomeCase {
    int direction;
    int homeX;
    // 90 ahead of the home along the caster's facing.
    float frontX;
};

// A caster who is his own target moves by his own offset: measured from where he is drawn, the point
// would flee further every frame and how far he runs would depend on the frame rate.
TEST_F(BattleProductionPlayerTest, AnApproachOnOneselfEndsInFrontOfTheHomeAtAnyFrameRate)
{
    // Eight frames of 1/60 s and three of 8/180 s both make 8/60 s, so each rate has a frame
    // exactly at the end of the approach. The production finishes only at 32/60 s, so the frames
    // watched end while the caster still stands there.
    const std::vector<FrameRateCase> rates{{1.0 / 60.0, 8, 8}, {8.0 / 180.0, 3, 3}};
    const std::vector<HomeCase> homes{
        {GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_RIGHT, 300, 390.0f},
        {GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_LEFT, 660, 570.0f},
    };
    std::uint64_t uid = 2;
    for (const HomeCase& home : homes) {
        BoutCharacter* pCaster = appear(uid++, 10, false, home.homeX, 200, home.direction);
        m_harness.step();
        for (const FrameRateCase& rate : rates) {
            SCOPED_TRACE(testing::Message()
                         << "direction " << home.direction << ", frames of " << rate.frameSeconds << " s");
            // The interval stays in force after the inner loop, so the second caster appears at
            // the slower rate before this line sets the first one again.
            m_harness.director().setAnimationInterval(rate.frameSeconds);
            const engine::RefPtr<BattleProductionPlayer> pPlayer =
                BattleProductionPlayer::create(kApproachTheTargetAndHold, pCaster, pCaster, false, true);
            ASSERT_NE(pPlayer, nullptr);
            const float standingY = pCaster->getPositionY();
            pPlayer->play(0.0f);
            for (int frame = 1; frame <= rate.approachFrames + rate.holdFrames; ++frame) {
                m_harness.step();
                // The share stops at 1 for the frames spent standing. At three frames of approach
                // the caster facing right goes 330, 360, 390 and stays at 390; the one facing left
                // goes 630, 600, 570.
                const float share = std::min(1.0f, static_cast<float>(frame) / rate.approachFrames);
                EXPECT_NEAR(pCaster->getPositionX(), home.homeX + share * (home.frontX - home.homeX), 1e-3f)
                    << "frame " << frame;
                EXPECT_NEAR(pCaster->getPositionY(), standingY, 1e-3f) << "frame " << frame;
            }
            ASSERT_TRUE(productionEnds(pCaster));
        }
    }
}

// A production that starts where the previous one left its caster places him in front of his home,
// not in front of that place.
TEST_F(BattleProductionPlayerTest, TheInitialPlaceOnOneselfIsInFrontOfTheHome)
{
    BoutCharacter* pHero = standingHero();
    BattleProductionPlayer::create(kMoving, pHero, true)->play(0.0f);
    // Twenty display frames are the whole approach of kMoving, which leaves the hero 100 ahead of
    // his home with that production still playing.
    m_harness.step(20);
    ASSERT_NEAR(pHero->getPositionX(), 400.0f, 1e-3f);
    const engine::RefPtr<BattleProductionPlayer> pPlayer =
        BattleProductionPlayer::create(kStartAtTheTarget, pHero, pHero, false, true);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->play(0.0f);
    m_harness.step();
    // 300 + 90, counted from the home; counted from where he stood it would be 490.
    EXPECT_NEAR(pHero->getPositionX(), 390.0f, 1e-3f);
    ASSERT_TRUE(productionEnds(pHero));
}

// A target on the move is followed: every frame the approach aims 90 in front of where the target was
// drawn when the frame began.
TEST_F(BattleProductionPlayerTest, TheApproachFollowsAMovingTargetFrameByFrame)
{
    BoutCharacter* pHero = standingHero();
    BoutCharacter* pFoe =
        appear(2, 20, true, 700, 200, GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_LEFT);
    m_harness.step();
    // The foe faces left, so the offset of 100 in its own production carries it towards the hero,
    // 5 a display frame.
    BattleProductionPlayer::create(kMoving, pFoe, true)->play(0.0f);
    const engine::RefPtr<BattleProductionPlayer> pPlayer =
        BattleProductionPlayer::create(kApproachTheTarget, pHero, pFoe, false, true);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->play(0.0f);
    constexpr int kApproachFrames = 20;
    for (int frame = 1; frame <= kApproachFrames; ++frame) {
        // Read before the step, because the hero aims at where the foe stood before this frame
        // moved it.
        const float front = pFoe->getPositionX() - 90.0f;
        m_harness.step();
        EXPECT_NEAR(pFoe->getPositionX(), 700.0f - 5.0f * frame, 1e-3f)
            << "the foe comes on, frame " << frame;
        // In frame 1 the front is 610 and the hero reaches 300 + 310 / 20 = 315.5. In frame 20 the
        // foe starts from 605, so he ends at 515, although the foe is drawn at 600 by then.
        EXPECT_NEAR(pHero->getPositionX(), 300.0f + (front - 300.0f) * frame / kApproachFrames, 1e-3f)
            << "frame " << frame;
    }
    ASSERT_TRUE(productionEnds(pHero));
}

// The player's expected opacity, from 0 to 1, at a display frame counted from play().
struct OpacityCase {
    int frame;
    float opacity;
};

TEST_F(BattleProductionPlayerTest, FadesTheCasterByItsOpacitySteps)
{
    BoutCharacter* pHero = standingHero();
    BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(kMoving, pHero, true);
    pPlayer->play(0.0f);
    // Display frame 4 is two steps down of 5 %, and frame 20 is ten. Five steps up of 10 % bring
    // the opacity back to 1 at frame 30, where it stays although the steps would go on adding.
    const std::vector<OpacityCase> cases{{4, 0.9f}, {20, 0.5f}, {30, 1.0f}, {50, 1.0f}};
    int done = 0;
    for (const OpacityCase& c : cases) {
        m_harness.step(c.frame - done);
        done = c.frame;
        EXPECT_NEAR(pPlayer->getPlayerOpacity(), c.opacity, 1e-3f) << "frame " << c.frame;
        // The avatar is compared one frame later, and done counts that frame too: after the case
        // at 4 it is 5, so 15 more steps reach 20.
        m_harness.step();
        ++done;
        EXPECT_NEAR(pHero->getOpacityF32(), pPlayer->getPlayerOpacity(), 0.01f) << "the avatar copies it";
    }
}

TEST_F(BattleProductionPlayerTest, ReportsTheHitAndTheFinishOnceEachAtTheirFrames)
{
    BoutCharacter* pHero = standingHero();
    BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(kMoving, pHero, true);
    engine::RefPtr<Listener> pListener = Listener::create();
    // Registered first but heard last: the hits below arrive in the order of the triggers, not of
    // the registrations.
    pPlayer->addTriggerHandler(BattleProductionPlayer::SYS_TRIGGER_HIT, pListener.get(), kHandler);
    pPlayer->addTriggerHandler("hitFrame", pListener.get(), kHandler);
    pPlayer->addTriggerHandler("hitFrame", pListener.get(), kHandler);
    pPlayer->addTriggerHandler(BattleProductionPlayer::SYS_TRIGGER_FINISH, pListener.get(), kHandler);
    // Neither the unmatched name nor the null target may disturb the other handlers.
    pPlayer->addTriggerHandler("none of its triggers", nullptr, kHandler);
    pPlayer->play(0.0f);

    // Production frame 20 is display frame 40, so nothing may be heard up to 39.
    m_harness.step(39);
    EXPECT_TRUE(pListener->heard.empty());
    m_harness.step();
    ASSERT_EQ(pListener->heard.size(), 3u) << "both hit names at frame 20 of the production";
    EXPECT_EQ(pListener->heard[0].first, "hitFrame");
    EXPECT_EQ(pListener->heard[1].first, "hitFrame") << "a handler added twice hears it twice";
    EXPECT_EQ(pListener->heard[2].first, BattleProductionPlayer::SYS_TRIGGER_HIT);
    EXPECT_NEAR(pListener->heard[0].second, 0.0f, 1e-4f);
    m_harness.step(19);
    EXPECT_EQ(pListener->heard.size(), 3u);
    m_harness.step();
    ASSERT_EQ(pListener->heard.size(), 4u) << "the finish at frame 30, before the move home ends";
    EXPECT_EQ(pListener->heard[3].first, BattleProductionPlayer::SYS_TRIGGER_FINISH);
    // The move home ends at display frame 80; these steps run on to 100, well past the moment the
    // player leaves.
    m_harness.step(40);
    EXPECT_EQ(pListener->heard.size(), 4u) << "and never again, also when the player leaves";
}

TEST_F(BattleProductionPlayerTest, WithoutAMoveSectionItLastsUntilItsFinishAndTellsTheRestOnLeaving)
{
    BoutCharacter* pHero = standingHero();
    BattleProductionPlayer* pPlayer = BattleProductionPlayer::create(kStill, pHero, true);
    engine::RefPtr<Listener> pListener = Listener::create();
    pPlayer->addTriggerHandler(BattleProductionPlayer::SYS_TRIGGER_FINISH, pListener.get(), kHandler);
    // This production has no return phase, so nothing sets the trigger off while it plays. It is
    // still owed to its handler and is passed on when the player leaves, after the finish.
    pPlayer->addTriggerHandler("onReturnPhase", pListener.get(), kHandler);
    pPlayer->play(0.0f);
    // 30 production frames at 30 a second; with no other chain the finish alone sets the length.
    ASSERT_FLOAT_EQ(pPlayer->getMainAction()->getDuration(), 1.0f);

    m_harness.step(59);
    EXPECT_TRUE(pListener->heard.empty());
    EXPECT_EQ(pHero->getMainBattleProductionPlayer(), pPlayer);
    m_harness.step();
    ASSERT_EQ(pListener->heard.size(), 2u);
    EXPECT_EQ(pListener->heard[0].first, BattleProductionPlayer::SYS_TRIGGER_FINISH);
    EXPECT_EQ(pListener->heard[1].first, "onReturnPhase") << "heard when the player leaves";
    EXPECT_FLOAT_EQ(pListener->heard[1].second, 1.0f) << "late by the whole production";
    EXPECT_EQ(pHero->getMainBattleProductionPlayer(), nullptr);
}

TEST_F(BattleProductionPlayerTest, ComingHomeFromBehindKeepsItsTurnForOneFrameAndThenTurnsBack)
{
    BoutCharacter* pHero = standingHero();
    // Held by the test because its position is read after the caster has given the player back.
    const engine::RefPtr<BattleProductionPlayer> pPlayer =
        BattleProductionPlayer::create(kHomeFromBehind, pHero, true);
    pPlayer->play(0.0f);
    m_harness.step();
    EXPECT_NEAR(pPlayer->getPositionX(), -38.0f, 1e-3f);
    EXPECT_TRUE(pPlayer->isReverse());
    m_harness.step();
    // Home lies ahead of a caster who stands behind it, so he walks there facing forwards; one
    // coming back from in front stays turned around.
    EXPECT_FALSE(pPlayer->isReverse());
    m_harness.step(18);
    EXPECT_NEAR(pPlayer->getGroundPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(pHero->getMainBattleProductionPlayer(), nullptr);
}

// A failed create() also has to leave the caster as he was, without a main player.
TEST_F(BattleProductionPlayerTest, AnUnknownProductionOrNoCasterMakesNoPlayer)
{
    BoutCharacter* pHero = standingHero();
    EXPECT_EQ(BattleProductionPlayer::create(999, pHero, true), nullptr);
    EXPECT_EQ(BattleProductionPlayer::create(kStill, nullptr, true), nullptr);
    EXPECT_EQ(pHero->getMainBattleProductionPlayer(), nullptr);
}

TEST_F(BattleProductionPlayerTest, AHitEffectLeavesOutTheMissedTargetAndOthersDoNot)
{
    BoutCharacter* pHero = standingHero();
    BoutCharacter* pFirst = appear(2, 20, true, 700, 200, 2);
    BoutCharacter* pSecond = appear(3, 20, true, 800, 200, 2);
    // The bout stops taking effects off its queue, so what the production queues stays countable.
    m_harness.director().getScheduler().unscheduleAllForTarget(m_pBout.get());
    jqv::BoutEffectQueue* pQueue = m_pBout->getBoutEffectQueue();
    // The second list names the missed targets, which stay in the first list as well.
    BattleProductionPlayer* pPlayer =
        BattleProductionPlayer::create(kEffects, pHero, {pFirst, pSecond}, {pSecond}, true);
    ASSERT_NE(pPlayer, nullptr);
    pPlayer->play(0.0f);
    // The cast trigger falls on display frame 4 and the hit on frame 10, so 5 steps and then 6
    // more stop one frame after each.
    m_harness.step(5);
    EXPECT_EQ(pQueue->getQueuedCount(), 2u) << "the cast effect on both targets at frame 2";
    m_harness.step(6);
    // The two cast effects are still queued, and the hit adds one. If the missed target were not
    // left out, there would be four.
    EXPECT_EQ(pQueue->getQueuedCount(), 3u) << "the hit effect on the first target only at frame 5";
}

// A player holds its caster; a caster that leaves the field lets go of its players, or the two would
// keep each other alive.
TEST_F(BattleProductionPlayerTest, ACasterLeavingTheFieldLetsGoOfItsPlayers)
{
    // The test keeps the caster alive, so the players are let go because he leaves the field, not
    // because he is destroyed.
    const engine::RefPtr<BoutCharacter> pHero(standingHero());
    BoutCharacter* pFoe = appear(2, 20, true, 700, 200, 2);
    const engine::RefPtr<BattleProductionPlayer> pMain(
        BattleProductionPlayer::create(kStill, pHero.get(), pFoe, false, true));
    // A second kind of player, not the main one, created with a number in place of a target; the
    // caster has to let go of this kind as well.
    const engine::RefPtr<BattleProductionPlayer> pEnchant(
        BattleProductionPlayer::create(kStill, pHero.get(), std::uint64_t{9}, false));
    ASSERT_NE(pMain, nullptr);
    ASSERT_NE(pEnchant, nullptr);
    pMain->play(0.0f);
    pEnchant->play(0.0f);
    m_harness.step(2);

    // Both productions last 60 display frames and only two have run, so he leaves in the middle of
    // them and no finish can do the releasing.
    pHero->removeFromParent();
    for (const BattleProductionPlayer* pPlayer : {pMain.get(), pEnchant.get()}) {
        EXPECT_EQ(pPlayer->getParent(), nullptr);
        EXPECT_EQ(pPlayer->getReferenceCount(), 1u) << "only the test holds it";
    }
}

} // namespace
