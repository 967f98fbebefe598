/*
 * Runs the player actions through the real action manager, one clock frame at a time, and checks
 * the player's state and seek time after chosen frames. An action changes the player first and the
 * flash update then advances it within the same frame, so most expected times are counts of
 * sixtieths that depend on this order. Further tests cover reversing and cloning, and a target
 * that is no player.
 */
#include "../FlashPlayerFixture.h"

#include "flash/action/PauseAction.h"
#include "flash/action/PlayAction.h"
#include "flash/action/ResumeAction.h"
#include "flash/action/SetTimeAction.h"
#include "flash/action/StopAction.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/loop/Director.h"

#include <functional>
#include <typeinfo>

namespace {

using jqv::FlashPlayer;
using namespace jqv::flash::play_action;

// Notes the clock's frame number at each repeat, so a test can check when the animation wrapped as
// well as how often.
class Repeats : public engine::Ref {
public:
    explicit Repeats(engine::testing::Harness& harness) : m_harness(harness) {}

    void onRepeat(engine::Ref*) { frames.push_back(m_harness.director().getTotalFrames()); }

    std::vector<std::uint64_t> frames;

private:
    engine::testing::Harness& m_harness;
};

class PlayActionTest : public flashtest::PlayerFixture {
protected:
    // Puts the player into the harness's scene, so that steps drive both it and its actions. The
    // duration counts document frames at 30 a second: 30 lasts 1 s and 60 lasts 2 s.
    FlashPlayer& onScene(int duration)
    {
        FlashPlayer& p = player(flashtest::imageDocument(duration));
        m_harness.scene().addChild(&p);
        return p;
    }
};

// Frame n of the clock ends at n / 60 s; the action manager runs before the flash engine's update,
// so a player started by an action in frame n has advanced by one frame at its end.
TEST_F(PlayActionTest, ASequencePlaysLoopsSeeksAndStopsAtSixtyFramesASecond)
{
    FlashPlayer& p = onScene(30);
    Repeats repeats(m_harness);
    // The cast is needed because a pointer to a member of a derived class does not convert by
    // itself to one of its base.
    p.setRepeatCallback(&repeats, static_cast<FlashPlayer::RepeatFunction>(&Repeats::onRepeat));
    // Later frame numbers are compared with this one, so the test does not depend on the clock
    // starting at 0.
    const std::uint64_t start = m_harness.director().getTotalFrames();
    p.runAction(engine::Sequence::create({PlayAction::create(), engine::Delay::create(1.5f),
                                          SetTimeAction::create(0.25f), engine::Delay::create(0.5f),
                                          StopAction::create()}));

    m_harness.step(1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePlaying);
    EXPECT_NEAR(p.getSeekTime(), 1.0f / 60.0f, 1e-5f);
    m_harness.step(59);
    // After 60 steps the player stands at the 1 s mark but has not gone past it, so no repeat has
    // come yet.
    EXPECT_TRUE(repeats.frames.empty());
    m_harness.step(1);
    // The end of the 1 s animation is passed in the 60th frame of play, its 61st of the clock.
    ASSERT_EQ(repeats.frames.size(), 1u);
    // The callback comes during the 61st step yet reads 60, since the running frame is not yet in
    // the total.
    EXPECT_EQ(repeats.frames[0] - start, 60u);
    EXPECT_NEAR(p.getSeekTime(), 1.0f / 60.0f, 1e-4f);

    // The delay of 1.5 s ends in frame 90, where the jump comes; the stop comes 0.5 s later.
    m_harness.step(28);
    // 89 steps have run: 89/60 s of play less one pass of 1 s leaves 29/60.
    EXPECT_NEAR(p.getSeekTime(), 29.0f / 60.0f, 1e-4f);
    m_harness.step(1);
    // The jump sets 0.25 and the update of the same frame adds 1/60.
    EXPECT_NEAR(p.getSeekTime(), 0.25f + 1.0f / 60.0f, 1e-4f);
    // Brings the count to 119 steps, one short of the stop at 1.5 + 0.5 = 2 s, which is frame 120.
    m_harness.step(29);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePlaying);
    m_harness.step(1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStateStopped);
    const float stoppedAt = p.getSeekTime();
    // Frames 90 to 119 each added 1/60 to 0.25, which makes 0.75. The stop in frame 120 comes
    // ahead of the update, so that frame adds nothing.
    EXPECT_NEAR(stoppedAt, 0.75f, 1e-4f);
    m_harness.step(60);
    // Compared exactly, as a stopped player must not move at all, even over a further second.
    EXPECT_EQ(p.getSeekTime(), stoppedAt);
    EXPECT_EQ(repeats.frames.size(), 1u);
}

TEST_F(PlayActionTest, PauseHoldsThePlayerAndResumeLetsItGoOn)
{
    FlashPlayer& p = onScene(60);
    p.play();
    m_harness.step(30);
    p.runAction(engine::Sequence::create(
        {PauseAction::create(), engine::Delay::create(0.5f), ResumeAction::create()}));
    m_harness.step(1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePaused);
    const float held = p.getSeekTime();
    // 30 steps gave 0.5 s; the pause takes hold before the update of the 31st, so its time is not
    // added.
    EXPECT_NEAR(held, 0.5f, 1e-4f);
    // With the step above this makes 29 of the 30 frames of delay, so the player is still held.
    // The next step ends the delay, resumes the player and advances it by one frame.
    m_harness.step(28);
    EXPECT_EQ(p.getSeekTime(), held);
    m_harness.step(1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePlaying);
    EXPECT_NEAR(p.getSeekTime(), held + 1.0f / 60.0f, 1e-4f);
}

TEST_F(PlayActionTest, ResumeStartsAStoppedPlayerFromItsTime)
{
    FlashPlayer& p = onScene(60);
    // No step runs between play and stop, so the time stays at exactly 0.75. The test relies on
    // stop keeping the time instead of rewinding it.
    p.play(0.75f);
    p.stop();
    p.runAction(ResumeAction::create());
    m_harness.step(1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStatePlaying);
    EXPECT_NEAR(p.getSeekTime(), 0.75f + 1.0f / 60.0f, 1e-4f);
}

// The expected type is held by reference because std::type_info cannot be copied; the object a
// typeid yields lives until the program ends.
struct InstantCase {
    const char* name;
    // The create functions return different classes; the common base pointer lets one loop handle
    // them all.
    std::function<PlayActionInstant*()> make;
    const std::type_info& reverse;
};

TEST_F(PlayActionTest, EachInstantActionReversesToItsCounterpartAndClonesItsKind)
{
    const InstantCase cases[] = {
        {"play", [] { return PlayAction::create(); }, typeid(StopAction)},
        {"stop", [] { return StopAction::create(); }, typeid(PlayAction)},
        {"resume", [] { return ResumeAction::create(); }, typeid(PauseAction)},
        {"pause", [] { return PauseAction::create(); }, typeid(ResumeAction)},
        {"setTime", [] { return SetTimeAction::create(1.5f); }, typeid(SetTimeAction)},
    };
    for (const InstantCase& c : cases) {
        PlayActionInstant* pAction = c.make();
        PlayActionInstant* pReverse = pAction->reverse();
        ASSERT_NE(pReverse, nullptr) << c.name;
        // Applied to a dereferenced pointer, typeid gives the type of the object itself, not the
        // declared base.
        EXPECT_EQ(typeid(*pReverse), c.reverse) << c.name;
        PlayActionInstant* pClone = pAction->clone();
        EXPECT_EQ(typeid(*pClone), typeid(*pAction)) << c.name;
    }
    // A jump has no opposite kind, so its reverse is another jump to the same time.
    EXPECT_EQ(SetTimeAction::create(1.5f)->reverse()->getTime(), 1.5f);
    EXPECT_EQ(SetTimeAction::create(1.5f)->clone()->getTime(), 1.5f);
}

TEST_F(PlayActionTest, OnANodeThatIsNoPlayerTheActionsDoNothing)
{
    auto* pNode = engine::Node::create();
    m_harness.scene().addChild(pNode);
    bool ranOn = false;
    // The closing call runs only if each action before it has finished, which shows that the wrong
    // target does not hold up the sequence.
    pNode->runAction(engine::Sequence::create(
        {PlayAction::create(), PauseAction::create(), SetTimeAction::create(1.0f), ResumeAction::create(),
         StopAction::create(), engine::Call::create([&ranOn] { ranOn = true; })}));
    m_harness.step(2);
    EXPECT_TRUE(ranOn);
}

} // namespace
