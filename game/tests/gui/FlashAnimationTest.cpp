/*
 * Checks a GUI component that wraps a Flash player and starts, stops or resumes it as the
 * component enters and leaves the stage. The fixture writes a one-second animation into a
 * temporary package, and onStage() makes a component from it with a given repeat type and play
 * mode. The tests then let time run, take the component off the scene or swap its player, and read
 * the player's state and seek time.
 */
#include "GuiFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "gui/FlashAnimation.h"
#include "gui/GUIType.h"
#include "resource/ResourceManager.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

namespace {

using jqv::FlashPlayer;
using jqv::gui::FlashAnimation;

// Units per second: a length of 30 units at this scale plays for 30 / 30 = 1 second.
constexpr int kTimeScale = 30;
// One second of animation.
constexpr int kDuration = 30;

// One layer with a single static frame is enough, since the tests look at the player's time and
// state and not at its picture.
std::string secondLongDocument()
{
    qxan::data::Document document = testkit::flashDocument(200, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", kDuration);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kDuration, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

class FlashAnimationTest : public GuiFixture {
protected:
    static constexpr const char* kPath = "gui/effect/second.qxan";

    // The package has to be written and set as the root before any animation is loaded from kPath.
    FlashAnimationTest()
    {
        jqv::flash::Engine::initialize();
        resourcetest::StorageContents().file(kPath, secondLongDocument()).writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
    }

    ~FlashAnimationTest() override
    {
        // Components leave the scene while the resource manager and the Flash engine still run;
        // these are then ended in reverse order of their start.
        scene().removeAllChildren();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // Repeat type and play mode are set before the component joins the scene, because entering the
    // stage is what starts playback under PlayAuto.
    engine::RefPtr<FlashAnimation> onStage(int repeatType, int playMode)
    {
        engine::RefPtr<FlashAnimation> pAnimation = FlashAnimation::create(kPath);
        EXPECT_NE(nullptr, pAnimation.get());
        pAnimation->setRepeatType(repeatType);
        pAnimation->setPlayMode(playMode);
        scene().addChild(pAnimation.get());
        return pAnimation;
    }

    // As a member it is destroyed after the destructor's body, so the directory outlasts the
    // resource manager that reads from it.
    testkit::TemporaryDirectory m_package{"flash-animation"};
};

TEST_F(FlashAnimationTest, TakesThePlayersSizeAndPlaysOnStage)
{
    engine::RefPtr<FlashAnimation> pAnimation = onStage(FlashAnimation::RepeatLoop, FlashAnimation::PlayAuto);
    EXPECT_EQ(jqv::gui::kGUI_FlashAnimation, pAnimation->getGUIType());
    ASSERT_NE(nullptr, pAnimation->getPlayer());
    EXPECT_EQ(pAnimation->getPlayer()->getContentSize(), pAnimation->getContentSize());
    EXPECT_EQ(engine::Vec2(0, 0), pAnimation->getPlayer()->getAnchorPoint());
    EXPECT_EQ(FlashPlayer::kStatePlaying, pAnimation->getPlayer()->getState());

    // One and a half seconds go past the end of the one-second pass, so a player that is still
    // playing has looped.
    harness().runFor(1.5);
    EXPECT_EQ(FlashPlayer::kStatePlaying, pAnimation->getPlayer()->getState());
}

TEST_F(FlashAnimationTest, RepeatOnceStopsAfterThePassAndPlaysAgainWhenReEntering)
{
    engine::RefPtr<FlashAnimation> pAnimation = onStage(FlashAnimation::RepeatOnce, FlashAnimation::PlayAuto);
    // The pass ends after one second; the remaining half second shows that no second pass begins.
    harness().runFor(1.5);
    EXPECT_EQ(FlashPlayer::kStateStopped, pAnimation->getPlayer()->getState());

    // The local reference keeps the component alive while it has no parent.
    pAnimation->removeFromParent(false);
    scene().addChild(pAnimation.get());
    EXPECT_EQ(FlashPlayer::kStatePlaying, pAnimation->getPlayer()->getState());
    // No frame has run since re-entering, so a time of zero means that the new pass starts from
    // the beginning.
    EXPECT_FLOAT_EQ(0.0f, pAnimation->getPlayer()->getSeekTime());
}

TEST_F(FlashAnimationTest, PlayManualKeepsItsPlaceAcrossLeavingTheStage)
{
    engine::RefPtr<FlashAnimation> pAnimation =
        onStage(FlashAnimation::RepeatLoop, FlashAnimation::PlayManual);
    // Entering the stage doesn't start a PlayManual animation; play() has to.
    EXPECT_EQ(FlashPlayer::kStateStopped, pAnimation->getPlayer()->getState());
    pAnimation->play();
    harness().runFor(0.3);
    const float place = pAnimation->getPlayer()->getSeekTime();
    // The bound lies below the 0.3 seconds run, which leaves room for frame steps while still
    // proving that time has moved on.
    EXPECT_GT(place, 0.2f);

    pAnimation->removeFromParent(false);
    // Time passes off stage. If the player went on counting, its place would be near 0.7 instead
    // of 0.3.
    harness().runFor(0.4);
    scene().addChild(pAnimation.get());

    // A manual animation that was playing when it left resumes by itself, from the same place,
    // unlike PlayAuto, which starts over.
    EXPECT_EQ(FlashPlayer::kStatePlaying, pAnimation->getPlayer()->getState());
    EXPECT_FLOAT_EQ(place, pAnimation->getPlayer()->getSeekTime());
}

TEST_F(FlashAnimationTest, PlayAutoStopsWhenLeavingTheStage)
{
    engine::RefPtr<FlashAnimation> pAnimation = onStage(FlashAnimation::RepeatLoop, FlashAnimation::PlayAuto);
    pAnimation->removeFromParent(false);
    // The player is kept after leaving and can still be asked for its state.
    EXPECT_EQ(FlashPlayer::kStateStopped, pAnimation->getPlayer()->getState());
}

TEST_F(FlashAnimationTest, SwitchingToPlayAutoStartsAStoppedPlayer)
{
    engine::RefPtr<FlashAnimation> pAnimation =
        onStage(FlashAnimation::RepeatLoop, FlashAnimation::PlayManual);
    // The component is already on stage, so the mode change itself must start the player; there is
    // no entering to do it.
    pAnimation->setPlayMode(FlashAnimation::PlayAuto);
    EXPECT_EQ(FlashPlayer::kStatePlaying, pAnimation->getPlayer()->getState());
}

TEST_F(FlashAnimationTest, AnAnimationThatCannotBeLoadedMakesNothing)
{
    // With a path, a failed load gives no component at all. Without one, the component exists
    // first and setupFlash() reports the failure by its result.
    EXPECT_EQ(nullptr, FlashAnimation::create("gui/effect/none.qxan"));

    engine::RefPtr<FlashAnimation> pAnimation = FlashAnimation::create();
    ASSERT_NE(nullptr, pAnimation.get());
    EXPECT_FALSE(pAnimation->setupFlash("gui/effect/none.qxan"));
    EXPECT_EQ(nullptr, pAnimation->getPlayer());
    // With no player this must simply return; the test passes if the call does no harm.
    pAnimation->play();
}

TEST_F(FlashAnimationTest, ANewPlayerReplacesTheOldOne)
{
    engine::RefPtr<FlashAnimation> pAnimation = onStage(FlashAnimation::RepeatLoop, FlashAnimation::PlayAuto);
    // Holds the old player so that it can still be examined after the component has let it go.
    engine::RefPtr<FlashPlayer> pOld = pAnimation->getPlayer();
    ASSERT_TRUE(pAnimation->setupFlash(kPath));

    EXPECT_NE(pOld.get(), pAnimation->getPlayer());
    EXPECT_EQ(nullptr, pOld->getParent());
    EXPECT_EQ(FlashPlayer::kStateStopped, pOld->getState());
    // The replacement starts without a call to play(), as the component is on stage in PlayAuto
    // mode.
    EXPECT_EQ(FlashPlayer::kStatePlaying, pAnimation->getPlayer()->getState());
}

} // namespace
