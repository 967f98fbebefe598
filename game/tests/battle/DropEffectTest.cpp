/*
 * Checks how items dropped by a defeated enemy fly, bounce, come to rest and show their names, and
 * how coins float up and vanish instead. A drop asks the display port for the path of its
 * animation, waits for the file and then its delay, and after that moves frame by frame together
 * with a separate shadow node on another layer. Most tests create drops directly in a bout with a
 * fixed random seed. The last one gets them through the scripted server and runs with frames of
 * one second, to show that the motion does not depend on short frames.
 */
#include "CharacterFixture.h"
#include "OneBattleFixture.h"
#include "game/testing/port/ScopedPort.h"

#include "battle/BattleRandom.h"
#include "battle/DropEffect.h"
#include "battle/DropEffectShadow.h"
#include "battle/port/ItemDisplayPort.h"
#include "flash/player/FlashPlayer.h"
#include "gui/LabelEdge.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using jqv::DropEffect;

// The digits above the last six decide the kind: 5001002 gives 5, an ordinary item, and 100002003
// gives 100, a coin.
constexpr std::int32_t kPotion = 5001002;
constexpr std::int32_t kCoin = 100002003;
// An id that addDropFiles() leaves out on purpose, so its path leads to no file.
constexpr std::int32_t kMissing = 7001001;
constexpr int kTimeScale = 30;

// Two seconds; the coin's loop starts at its second half.
std::string dropAnimation(bool loopFrame)
{
    qxan::data::Document document = testkit::flashDocument(16, 16, kTimeScale);
    // 60 units at a time scale of 30 per second make the two seconds, split into two halves of 30.
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "drop", 60);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 30, kTimeScale);
    qxan::data::Frame& second = testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 30, 30, kTimeScale);
    if (loopFrame) {
        second.set_label("[loopFrame]");
    }
    return resourcetest::textOf(testkit::serialize(document));
}

// Used both to fill the package and to answer the port, so the path a drop asks for and the path
// of the stored file cannot drift apart.
std::string pathOf(std::int32_t id)
{
    return "lotitem/drop_" + std::to_string(id) + ".qxan";
}

void addDropFiles(resourcetest::StorageContents& files)
{
    files.file(pathOf(kPotion), dropAnimation(false)).file(pathOf(kCoin), dropAnimation(true));
}

// Every item's drop animation is a file named after its id.
class DropPaths : public jqv::ItemDisplayPort {
public:
    std::string createLotItemResourcePathDrop(int, std::uint32_t id) const override
    {
        // The id arrives unsigned here and is signed elsewhere; the ids in use are positive, so
        // the cast gives back the same number and the same file name.
        return pathOf(static_cast<std::int32_t>(id));
    }
};

class DropEffectTest : public battletest::CharacterFixture {
protected:
    DropEffectTest() : battletest::CharacterFixture(nullptr, false, addDropFiles)
    {
        // Launches contain random parts, so a fixed seed keeps the numbers the same from run to
        // run.
        jqv::BattleRandom::seed(3);
    }

    // Drops start from a height of 200, which is why tests compare against that value. The 1 is
    // the same for all of them; id, name, x and delay vary.
    engine::RefPtr<DropEffect> drop(std::int32_t id, const std::string& name, float x, float delay)
    {
        return DropEffect::create(DropEffect::Info{id, 1, name}, x, 200.0f, delay);
    }

    // A drop has no player until its animation has been loaded, which makes the player the sign of
    // arrival.
    bool loaded(const DropEffect& drop) const { return drop.getPlayer() != nullptr; }

    // The port has to be in place before drop() is called, because the path is needed during
    // creation.
    testkit::ScopedPort<jqv::ItemDisplayPort> m_paths{std::make_unique<DropPaths>()};
};

// Only the three digits above the last six count: 100000000 gives 100, 101000000 gives 101, and
// 1100000000 gives 1100, whose last three digits are 100 again, so it is a coin too.
TEST(DropEffectKindTest, TheUpperPartOneHundredMarksACoin)
{
    EXPECT_TRUE(DropEffect::isSixthSenseCoin({kCoin, 0, ""}));
    EXPECT_TRUE(DropEffect::isSixthSenseCoin({100000000, 0, ""}));
    EXPECT_FALSE(DropEffect::isSixthSenseCoin({kPotion, 0, ""}));
    EXPECT_FALSE(DropEffect::isSixthSenseCoin({101000000, 0, ""}));
    EXPECT_TRUE(DropEffect::isSixthSenseCoin({1100000000, 0, ""}));
}

TEST_F(DropEffectTest, LaunchesItsDelayAfterTheAnimationArrives)
{
    engine::RefPtr<DropEffect> pDrop = drop(kPotion, "Potion", 400.0f, 0.4f);
    ASSERT_NE(pDrop, nullptr);
    EXPECT_EQ(pDrop->getParent(), m_pBout->getField()->getLayer(DropEffect::kDisplayPriority));
    ASSERT_NE(pDrop->getShadow(), nullptr);
    EXPECT_EQ(pDrop->getShadow()->getParent(),
              m_pBout->getField()->getLayer(jqv::DropEffectShadow::kDisplayPriority));
    // The delay starts when the animation arrives, not at creation, so the measuring starts here.
    ASSERT_TRUE(m_harness.runUntil([&] { return loaded(*pDrop); }, 120));
    // 0.38 s and then 0.43 s lie on either side of the 0.4 s delay, with more than a frame to
    // spare. Before it the player is transparent; after it the drop is in phase 3, in flight and
    // above its starting height.
    m_harness.runFor(0.38);
    EXPECT_LT(pDrop->getPhase(), 3);
    EXPECT_EQ(pDrop->getPlayer()->getOpacity(), 0);
    m_harness.runFor(0.05);
    EXPECT_EQ(pDrop->getPhase(), 3);
    EXPECT_GT(pDrop->getPositionY(), 200.0f);
    EXPECT_FLOAT_EQ(pDrop->getPlayer()->getPositionY(), 30.0f);
}

TEST_F(DropEffectTest, BouncesTwiceThenShowsItsNameAndRests)
{
    engine::RefPtr<DropEffect> pDrop = drop(kPotion, "Potion", 400.0f, 0.0f);
    ASSERT_TRUE(m_harness.runUntil([&] { return pDrop->getPhase() == 3; }, 120));
    const float ground = pDrop->getGroundPosition().y;
    // Frames of 1/60 s: gravity takes 25 a frame, so each bounce comes a frame's worth above the ideal.
    const float rising[2][2] = {{250.0f, 280.0f}, {125.0f, 180.0f}};
    for (int bounce = 0; bounce < 2; ++bounce) {
        SCOPED_TRACE(bounce);
        float falling = 0.0f;
        // The predicate runs after each frame and keeps the last downward speed. In the frame of
        // the bounce the speed has already turned upward, so `falling` still holds the value from
        // the frame before.
        ASSERT_TRUE(m_harness.runUntil(
            [&] {
                if (pDrop->getVelocity().y < 0.0f) {
                    falling = pDrop->getVelocity().y;
                }
                return pDrop->getBouncesLeft() == 1 - bounce;
            },
            240));
        const float up = pDrop->getVelocity().y;
        // In the bounce frame gravity first takes another 25, then the speed is reversed and
        // halved: falling at -500 becomes -525 and then 262.5 upward.
        EXPECT_NEAR(up, -0.5f * (falling - 25.0f), 0.01f);
        EXPECT_GE(up, rising[bounce][0]);
        EXPECT_LE(up, rising[bounce][1]);
        // A hard landing flattens the drop, a soft one does not. A speed of 262.5 gives k = 1.89
        // and a height of 1 / 1.89 = 0.53; a speed of 130 gives 0.94, below 1, so the scale stays
        // 1.
        const float k = up * 0.0072f;
        // The squash has sprung back by one frame's step.
        EXPECT_NEAR(pDrop->getSquashScale().y, k > 1.0f ? 1.0f / k : 1.0f, 0.035f);
        EXPECT_GE(pDrop->getPositionY(), ground);
    }
    // The bound is a quarter of 140, as for a sideways speed halved at each of the two bounces.
    EXPECT_NEAR(pDrop->getVelocity().x, 0.0f, 140.0f * 0.25f);
    EXPECT_EQ(pDrop->getPhase(), 4);
    EXPECT_EQ(pDrop->getPlayer()->getOpacity(), 255);
    jqv::gui::LabelEdge* pName = pDrop->getNameLabel();
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(pName->getFontSize(), 15.0f);
    EXPECT_EQ(pName->getEdgeColor(), (engine::Color3B{40, 30, 5}));
    // The name has faded in and risen to 85 by 0.35 s and is transparent again 2.2 s later. The
    // drop itself stays on the field.
    m_harness.runFor(0.35);
    EXPECT_EQ(pName->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pName->getPositionY(), 85.0f);
    m_harness.runFor(2.2);
    EXPECT_EQ(pName->getOpacity(), 0);
    m_harness.runFor(5.0);
    EXPECT_NE(pDrop->getParent(), nullptr);
}

TEST_F(DropEffectTest, StaysFiftyInsideTheScreenAndItsShadowFollows)
{
    const engine::Rect visible = m_pBout->getVisibleRect();
    // Starts 10 from the right edge, inside the margin of 50, so the limit has to act from the
    // first moment of flight.
    engine::RefPtr<DropEffect> pDrop = drop(kPotion, "", visible.getMaxX() - 10.0f, 0.0f);
    ASSERT_EQ(pDrop->getNameLabel(), nullptr);
    ASSERT_TRUE(m_harness.runUntil([&] { return pDrop->getPhase() == 3; }, 120));
    // The check sits in the predicate so that it holds for every frame of the flight, not just at
    // its end.
    ASSERT_TRUE(m_harness.runUntil(
        [&] {
            EXPECT_LE(pDrop->getPositionX(), visible.getMaxX() - 50.0f);
            return pDrop->getPhase() == 4;
        },
        240));
    jqv::DropEffectShadow* pShadow = pDrop->getShadow();
    EXPECT_FLOAT_EQ(pShadow->getPositionX(), pDrop->getPositionX());
    EXPECT_FLOAT_EQ(pShadow->getPositionY(), pDrop->getGroundPosition().y + 22.0f);
    ASSERT_NE(pShadow->getShadowSprite(), nullptr);
    m_harness.step();
    // At rest at full opacity, just above the ground where the last bounce left it.
    const float height = pDrop->getPositionY() - pDrop->getGroundPosition().y;
    ASSERT_LT(height, 100.0f);
    // The shadow gets stronger as the drop comes down. On the ground the factor is 1 and the
    // opacity 0.4 * 255 = 102; at a height of 10 it is 0.92, which gives 93 after the fraction is
    // cut off. The formula is used below a height of 100, hence the assertion before it.
    const float fade = 0.2f + 0.8f * (100.0f - height) / 100.0f;
    EXPECT_EQ(pShadow->getShadowSprite()->getOpacity(), static_cast<std::uint8_t>(fade * 0.4f * 255.0f));
    EXPECT_FLOAT_EQ(pShadow->getShadowSprite()->getScaleY(), 0.3f);
}

TEST_F(DropEffectTest, CoinFloatsUpWithoutShadowAndFadesAway)
{
    // A coin differs from the start: it has its own layer, no shadow, and a name placed at 125
    // instead of 85.
    engine::RefPtr<DropEffect> pCoin = drop(kCoin, "Coin", 400.0f, 0.2f);
    ASSERT_NE(pCoin, nullptr);
    EXPECT_EQ(pCoin->getParent(), m_pBout->getField()->getLayer(DropEffect::kCoinDisplayPriority));
    EXPECT_EQ(pCoin->getShadow(), nullptr);
    EXPECT_FLOAT_EQ(pCoin->getNameLabel()->getPositionY(), 125.0f);
    ASSERT_TRUE(m_harness.runUntil([&] { return loaded(*pCoin); }, 120));
    EXPECT_FLOAT_EQ(pCoin->getScale(), 1.5f);
    // The coin's x is scattered by up to 100 around the requested one, so it is compared with that
    // tolerance.
    EXPECT_NEAR(pCoin->getPositionX(), 400.0f, 100.0f);
    const float start = pCoin->getPositionY();
    // The coin rises by about 10 in two seconds with its name fully visible. It is still there
    // after 4.2 s and gone after 4.5 s.
    m_harness.runFor(2.0);
    EXPECT_NEAR(pCoin->getPositionY() - start, 10.0f, 0.2f);
    EXPECT_EQ(pCoin->getNameLabel()->getOpacity(), 255);
    m_harness.runFor(2.2);
    EXPECT_NE(pCoin->getParent(), nullptr);
    m_harness.runFor(0.3);
    EXPECT_EQ(pCoin->getParent(), nullptr);
}

// Creation still returns an object, but one already taken off the field together with its shadow.
// No frame runs here, so the failure is handled inside create() itself.
TEST_F(DropEffectTest, MissingAnimationTakesTheDropAndItsShadowAway)
{
    engine::RefPtr<DropEffect> pDrop = drop(kMissing, "Lost", 400.0f, 0.0f);
    ASSERT_NE(pDrop, nullptr);
    EXPECT_EQ(pDrop->getParent(), nullptr);
    EXPECT_EQ(pDrop->getShadow(), nullptr);
    EXPECT_TRUE(
        m_pBout->getField()->getLayer(jqv::DropEffectShadow::kDisplayPriority)->getChildren().empty());
}

TEST_F(DropEffectTest, ShadowWithoutPictureIgnoresOpacity)
{
    engine::RefPtr<jqv::DropEffectShadow> pShadow = jqv::DropEffectShadow::create();
    // With no sprite yet, the value is dropped rather than remembered: the picture later arrives
    // at opacity 0. Set again, 0.5 gives 127, since 127.5 loses its fraction.
    pShadow->setOpacity(0.5f);
    EXPECT_EQ(pShadow->getShadowSprite(), nullptr);
    ASSERT_TRUE(m_harness.runUntil([&] { return pShadow->getShadowSprite() != nullptr; }, 60));
    EXPECT_EQ(pShadow->getShadowSprite()->getOpacity(), 0);
    pShadow->setOpacity(0.5f);
    EXPECT_EQ(pShadow->getShadowSprite()->getOpacity(), 127);
}

// The enemy's death with the player's two herbs, from the scripted server, with every frame one second
// long from the death on, as a device's hitch or a screenshot makes them.
class DropEffectLongFrameTest : public onebattle::OneBattleEndToEndTest {
protected:
    // The highest a launch reaches in steps of 1/60 to 1/30 s is under 92 above the ground.
    static constexpr float kHighestFlight = 100.0f;
    // A bounce squashes the drop to no less than half its height, and the spring springs back past
    // it by less than a quarter.
    static constexpr float kFlattestScale = 1.5f * 0.5f;
    // With 1.5 as the scale at rest, the limits come to 0.75 and 1.875.
    static constexpr float kTallestScale = 1.5f * 1.25f;
    // The last bounce meets the ground falling at less than 350 a second; a step of at most 1/30 s
    // leaves the drop no higher above it than that covers.
    static constexpr float kRestingHeight = 350.0f / 30.0f;

    // Asks the field anew on each call. The pointers own nothing, so they should not be kept
    // across frames.
    std::vector<const DropEffect*> herbs() const { return onField<DropEffect>(DropEffect::kDisplayPriority); }
};

TEST_F(DropEffectLongFrameTest, AHerbPlayedWithOneSecondFramesStaysOnTheScreenAndComesToRestOnTheGround)
{
    // A fatal failure inside a helper returns from that helper alone; the wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    const std::uint64_t death = clock() + 500;
    // The result comes long after the herbs have come to rest.
    sendDeathAndResult(death, death + 60000);
    // The messages must have been handed over before the frames become long, so that the death,
    // 500 ms ahead, is played with long frames.
    ASSERT_TRUE(m_server.awaitDispatch());
    m_harness.director().setAnimationInterval(1.0);
    const engine::Rect visible = bout().getVisibleRect();
    float highest = 0.0f;
    float lowest = 0.0f;
    float tallest = 0.0f;
    // Starts at the scale of rest, as the heights start at 0, so a value changes only when a drop
    // goes beyond its resting state.
    float flattest = 1.5f;
    bool onScreen = true;
    // Called after each frame, it does two jobs: it records the extremes of both drops and tells
    // whether they rest. Resting needs exactly two drops, both in phase 4 and with the scale back
    // within 0.01 of 1.5, so the frames before the drops appear do not count.
    const auto resting = [&] {
        const std::vector<const DropEffect*> drops = herbs();
        bool rest = drops.size() == 2;
        for (const DropEffect* pDrop : drops) {
            const float height = pDrop->getPositionY() - pDrop->getGroundPosition().y;
            highest = std::max(highest, height);
            lowest = std::min(lowest, height);
            tallest = std::max(tallest, pDrop->getScaleY());
            flattest = std::min(flattest, pDrop->getScaleY());
            onScreen = onScreen && visible.containsPoint(pDrop->getPosition());
            rest = rest && pDrop->getPhase() == 4 && std::fabs(pDrop->getScaleY() - 1.5f) < 0.01f;
        }
        return rest;
    };
    // At most 30 frames of one second, well before the battle's result arrives 60 seconds after
    // the death.
    const bool rested = m_harness.runUntil(resting, 30);
    // The extremes are checked before the fatal assertion on `rested`, so they are reported even
    // when the drops never settle.
    EXPECT_TRUE(onScreen);
    EXPECT_LE(highest, kHighestFlight);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(tallest, kTallestScale);
    EXPECT_GE(flattest, kFlattestScale);
    ASSERT_TRUE(rested);
    // `rested` guarantees two drops here; without it an empty list would pass this loop unnoticed.
    for (const DropEffect* pDrop : herbs()) {
        const float height = pDrop->getPositionY() - pDrop->getGroundPosition().y;
        EXPECT_GE(height, 0.0f);
        EXPECT_LE(height, kRestingHeight);
    }
}

} // namespace
