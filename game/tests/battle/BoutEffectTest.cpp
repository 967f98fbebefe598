/*
 * Follows an effect on the battle field from placement and loading to its end, its fade or its
 * character's movement. The fixture puts a generated two-second animation and an unreadable file
 * into the package, starts the flash engine and hangs the bout's layer in the scene, so that
 * harness frames reach the effects. Tests add an effect to a field layer and call play with a
 * start time, before or after the animation has loaded. An effect may leave the field during a
 * frame, so tests that look at it afterwards hold their own reference.
 */
#include "BattleFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "base/time/SteadyTime.h"
#include "battle/BattleSystem.h"
#include "battle/BoutEffect.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/port/BoutCharactersPort.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"

#include "engine/scene/Scene.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using jqv::BoutEffect;
using jqv::BoutSystem;

// 60 frames at 30 a second: 2 s.
std::string effectFile()
{
    qxan::data::Document document = testkit::flashDocument(64, 64, 30);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "spark", 60);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 60, 30);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // Built from the byte range, not from a C string, so zero bytes inside the serialized document
    // do not cut it short.
    return std::string(bytes.begin(), bytes.end());
}

// A character standing on the field that the effects may be bound to.
class Standing : public jqv::BoutObject<Standing> {
public:
    static Standing* create() { return engine::finishCreate(new Standing(), true); }
    // Reports itself ready from the start, as it has nothing to load.
    bool isActive() const override { return true; }
};

class Characters : public jqv::BoutCharactersPort {
public:
    explicit Characters(Standing& character) : m_character(character) {}
    jqv::BoutObjectBase* findCharacter(jqv::IBoutSystem&, std::uint64_t uid) override
    {
        // Any other number gives null, as for a character that is not in the bout.
        return uid == kUid ? &m_character : nullptr;
    }
    static constexpr std::uint64_t kUid = 77;

private:
    Standing& m_character;
};

// A bout of the battle on the stage, with the spark effect "efc_spark" in the package.
class BoutEffectTest : public battletest::BattleFixture {
protected:
    BoutEffectTest()
        : BattleFixture(engine::Size(720, 1280),
                        resourcetest::StorageContents()
                            .file(jqv::MotionTbl::makeFilePath("efc_spark"), effectFile())
                            .file(jqv::MotionTbl::makeFilePath("efc_broken"), "not flash"))
    {
        // The engine has to run before an effect loads its animation, and the destructor shuts it
        // down again.
        jqv::flash::Engine::initialize();
        // Queue times lie in the past of the monotonic clock.
        advanceMilliseconds(60000);
        jqv::BattleSystem::initialize(*m_pBout);
        m_pBout->activate();
        // In the scene the field's objects take part in the harness frames. Without this, stepping
        // would not load, advance or remove the effects.
        m_harness.scene().addChild(m_pBout->getBaseLayer());
        m_pField = m_pBout->getField();
    }

    ~BoutEffectTest() override
    {
        // The nodes go first, because effects still in the scene may hold players that need the
        // flash engine and renderer.
        m_harness.scene().removeAllChildren();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    BoutEffect* addEffect(const std::string& name, int priority = 6)
    {
        // The layer holds the effect from here on and the caller gets a bare pointer. A test in
        // which the effect may remove itself must wrap it in a RefPtr.
        BoutEffect* pEffect = BoutEffect::create(name);
        m_pField->addObject(priority, pEffect);
        return pEffect;
    }

    bool waitUntilActive(const BoutEffect& effect)
    {
        // Returns false if the animation has not become ready within the limit, so callers assert
        // on the result.
        return m_harness.runUntil([&effect] { return effect.isActive(); }, 2000);
    }

    BoutSystem* m_pBout = BoutSystem::create(0x100000002ull, 1, 2, 0);
    jqv::BoutField* m_pField = nullptr;
};

// The character, direction and flip are what goes into play; the position, scale and rotation are
// what must come out. Character 0 stands for an effect bound to nobody.
struct PlacementCase {
    const char* name;
    std::uint64_t character;
    float direction;
    bool flip;
    engine::Vec2 position;
    engine::Vec2 scale;
    float rotation;
};

class BoutEffectPlacementTest : public BoutEffectTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(BoutEffectPlacementTest, MirrorsWithItsOwnersFacing)
{
    BoutEffect* pEffect = addEffect("efc_spark");
    // The placement is read straight after play, without a frame or a wait for loading, so it has
    // to be worked out inside the call.
    pEffect->play(GetParam().character, engine::Vec2(100.0f, 200.0f), 30.0f, engine::Vec2(1.0f, 1.0f),
                  GetParam().direction, false, GetParam().flip, false, jqv::steadyMilliseconds());
    EXPECT_FLOAT_EQ(pEffect->getPlayerPosition().x, GetParam().position.x);
    EXPECT_FLOAT_EQ(pEffect->getPlayerPosition().y, GetParam().position.y);
    EXPECT_FLOAT_EQ(pEffect->getPlayerScale().x, GetParam().scale.x);
    EXPECT_FLOAT_EQ(pEffect->getPlayerScale().y, GetParam().scale.y);
    EXPECT_FLOAT_EQ(pEffect->getPlayerRotation(), GetParam().rotation);
}

// The input is x 100 and rotation 30 throughout. A free effect facing left is mirrored across the
// screen, from 100 to 860, while a bound one is mirrored about its owner, from 100 to -100. The
// flip shows when the owner faces right: the scale turns to -1 in x and the rotation to -30, but
// the position stays.
INSTANTIATE_TEST_SUITE_P(
    Placements, BoutEffectPlacementTest,
    testing::Values(
        PlacementCase{
            "FreeFacingLeftMirrorsTheScreen", 0, -1.0f, false, {860.0f, 200.0f}, {1.0f, 1.0f}, 30.0f},
        PlacementCase{"FreeFacingRightStays", 0, 1.0f, false, {100.0f, 200.0f}, {1.0f, 1.0f}, 30.0f},
        PlacementCase{"BoundFlippedFacingLeft", 5, -1.0f, true, {-100.0f, 200.0f}, {1.0f, 1.0f}, 30.0f},
        PlacementCase{"BoundFlippedFacingRight", 5, 1.0f, true, {100.0f, 200.0f}, {-1.0f, 1.0f}, -30.0f},
        PlacementCase{"BoundUnflippedFacingLeft", 5, -1.0f, false, {-100.0f, 200.0f}, {1.0f, 1.0f}, 30.0f}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(BoutEffectTest, LoadedEffectPlaysFromTheTimeItWasQueued)
{
    BoutEffect* pEffect = addEffect("efc_spark");
    ASSERT_TRUE(waitUntilActive(*pEffect));
    // The start time is 500 ms ago, so the player must seek to 0.5 s and not begin at the first
    // frame. The tolerance of 0.02 s allows for rounding to frames.
    pEffect->play(0, engine::Vec2(10.0f, 20.0f), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, false, false, false,
                  jqv::steadyMilliseconds() - 500);
    ASSERT_NE(pEffect->getPlayer(), nullptr);
    EXPECT_NEAR(pEffect->getPlayer()->getSeekTime(), 0.5f, 0.02f);
    // The change to the playing state shows after the next frame.
    m_harness.step();
    EXPECT_TRUE(pEffect->isStateOf(&BoutEffect::statePlaying));
}

TEST_F(BoutEffectTest, EffectWhoseTimeIsOverIsDestroyedOnPlay)
{
    // The reference keeps the effect alive after the field lets go of it, so its parent and player
    // can still be asked for.
    engine::RefPtr<BoutEffect> pEffect = addEffect("efc_spark");
    ASSERT_TRUE(waitUntilActive(*pEffect));
    // Five seconds ago is past the end of the 2 s animation and there is no loop, so nothing is
    // left to show. The clock was moved on a minute by the fixture, so the subtraction stays above
    // zero.
    pEffect->play(0, engine::Vec2(), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, false, false, false,
                  jqv::steadyMilliseconds() - 5000);
    m_harness.step();
    EXPECT_EQ(pEffect->getParent(), nullptr);
    EXPECT_EQ(pEffect->getPlayer(), nullptr);
}

TEST_F(BoutEffectTest, LoopingEffectStartsWhenItLoadsAfterItsTime)
{
    engine::RefPtr<BoutEffect> pEffect = addEffect("efc_spark");
    // Play comes before the animation has loaded. The time is just as far past as in the test
    // above, but this effect loops, so it has to start when loading is done instead of ending.
    pEffect->play(0, engine::Vec2(), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, false, false, true,
                  jqv::steadyMilliseconds() - 5000);
    ASSERT_TRUE(waitUntilActive(*pEffect));
    m_harness.step();
    EXPECT_NE(pEffect->getParent(), nullptr);
    EXPECT_TRUE(pEffect->isStateOf(&BoutEffect::statePlaying));
}

TEST_F(BoutEffectTest, EffectEndsAtTheEndOfItsAnimation)
{
    engine::RefPtr<BoutEffect> pEffect = addEffect("efc_spark");
    pEffect->play(0, engine::Vec2(), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, false, false, false,
                  jqv::steadyMilliseconds());
    ASSERT_TRUE(waitUntilActive(*pEffect));
    // 1.5 s is still inside the 2 s animation. The further second below takes the total to 2.5 s,
    // past its end.
    m_harness.runFor(1.5);
    EXPECT_NE(pEffect->getParent(), nullptr);
    m_harness.runFor(1.0);
    EXPECT_EQ(pEffect->getParent(), nullptr);
}

TEST_F(BoutEffectTest, AnimationThatCannotBeShownEndsTheEffect)
{
    // The first name has no file in the package and the second has a file that is no animation.
    // Both must end in the effect's removal.
    for (const char* name : {"efc_missing", "efc_broken"}) {
        SCOPED_TRACE(name);
        engine::RefPtr<BoutEffect> pEffect = addEffect(name);
        pEffect->play(0, engine::Vec2(), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, false, false, false,
                      jqv::steadyMilliseconds());
        ASSERT_TRUE(m_harness.runUntil([&pEffect] { return pEffect->getParent() == nullptr; }, 2000));
        // An effect that failed to load must not leave the field waiting for it.
        EXPECT_TRUE(m_pField->isActiveAllObjects());
    }
}

TEST_F(BoutEffectTest, FadeOutRemovesTheEffectAfterHalfASecond)
{
    engine::RefPtr<BoutEffect> pEffect = addEffect("efc_spark");
    // The effect loops, so its removal can come from the fade alone and not from the end of the
    // animation.
    pEffect->play(0, engine::Vec2(), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, false, false, true,
                  jqv::steadyMilliseconds());
    ASSERT_TRUE(waitUntilActive(*pEffect));
    pEffect->changeFadeOutState();
    // 0.4 s is just short of the half second, and 0.2 s more brings it to 0.6 s.
    m_harness.runFor(0.4);
    EXPECT_NE(pEffect->getParent(), nullptr);
    m_harness.runFor(0.2);
    EXPECT_EQ(pEffect->getParent(), nullptr);
}

TEST_F(BoutEffectTest, BoundEffectDrawsJustUnderItsCharacterAndFollowsIt)
{
    // High and low refer to the place on the screen: y is 300 for the one and 100 for the other.
    Standing* pHigh = Standing::create();
    Standing* pLow = Standing::create();
    pHigh->setPosition(200.0f, 300.0f);
    pLow->setPosition(400.0f, 100.0f);
    m_pField->addObject(jqv::BoutField::kCharacterPriority, pHigh);
    m_pField->addObject(jqv::BoutField::kCharacterPriority, pLow);
    // In place before play is called, so that the character's number can be resolved to this
    // object.
    testkit::ScopedPort<jqv::BoutCharactersPort> characters{std::make_unique<Characters>(*pHigh)};
    // The effect shares the characters' layer, since local z orders can be compared only between
    // children of one parent.
    BoutEffect* pEffect = addEffect("efc_spark", jqv::BoutField::kCharacterPriority);
    pEffect->play(Characters::kUid, engine::Vec2(), 0.0f, engine::Vec2(1.0f, 1.0f), 1.0f, true, false, true,
                  jqv::steadyMilliseconds());
    ASSERT_TRUE(waitUntilActive(*pEffect));
    // The character's y of 300 plus 1. A greater value is drawn earlier, so the effect falls
    // directly beneath its own character.
    EXPECT_EQ(pEffect->getLocalPriority(), 301);
    m_harness.step();
    // Lower on the screen is drawn over: the low character, then the high one, then its effect.
    EXPECT_GT(pLow->getLocalZOrder(), pHigh->getLocalZOrder());
    EXPECT_GT(pHigh->getLocalZOrder(), pEffect->getLocalZOrder());
    // The effect takes over the new position during the next frame, not at the moment the
    // character moves.
    pHigh->setPosition(250.0f, 310.0f);
    m_harness.step();
    EXPECT_EQ(pEffect->getPosition(), engine::Vec2(250.0f, 310.0f));
}

} // namespace
