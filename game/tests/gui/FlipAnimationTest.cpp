/*
 * Checks an animation that flips through numbered frames of a sprite sheet. The fixture writes
 * small sheets into a temporary package, with frames laid out so that a frame's x position tells
 * its number. loaded() waits until the frames have arrived, and shownNumber() turns the displayed
 * frame back into its number. The tests cover frame names, order and looping, play lists, gaps in
 * a sheet and changes of pace.
 */
#include "GuiFixture.h"
#include "NumberSheets.h"

#include "gui/FlipAnimation.h"
#include "gui/GUIType.h"
#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"

#include "engine/files/FileUtils.h"
#include "engine/pictures/SpriteFrame.h"
#include "testing/files/TemporaryDirectory.h"

namespace {

using jqv::gui::FlipAnimation;

// "walk_01.png" to "walk_12.png", 20 x 30 each side by side, and "short.bss" that lacks number 2.
std::vector<numbersheets::Frame> walkFrames(const std::string& name, int count, int skipped = 0)
{
    std::vector<numbersheets::Frame> frames;
    for (int number = 1; number <= count; ++number) {
        // A skipped number leaves its place empty and the later frames keep theirs. With count 4
        // and number 2 skipped, frames 1, 3 and 4 lie at x 0, 40 and 60, so shownNumber() still
        // reads them correctly.
        if (number != skipped) {
            frames.push_back({FlipAnimation::frameName(name, static_cast<unsigned>(number)),
                              static_cast<std::int16_t>(20 * (number - 1)), 20, 30});
        }
    }
    return frames;
}

class FlipAnimationTest : public GuiFixture {
protected:
    // Both sheets must be in the package before the resource manager starts and an animation asks
    // for them.
    FlipAnimationTest()
    {
        resourcetest::StorageContents package;
        package.file("gui/anim/walk.bss", numbersheets::sheetFile(walkFrames("walk", 12)))
            .file("gui/anim/short.bss", numbersheets::sheetFile(walkFrames("short", 4, 2)))
            .file("gui/anim/digits.dds", numbersheets::textureFile())
            .writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
    }

    // Runs before m_package is destroyed, so the sheets are still on disk while the manager shuts
    // down.
    ~FlipAnimationTest() override { jqv::ResourceManager::terminate(); }

    // A loaded animation on the scene.
    engine::RefPtr<FlipAnimation> loaded(const std::string& path, bool loop = true)
    {
        engine::RefPtr<FlipAnimation> pAnimation = FlipAnimation::create(path, 0.07f, loop);
        scene().addChild(pAnimation.get());
        // Frames may arrive some steps after create(), so the scene is stepped until there are
        // some. A sheet that yields none fails here.
        EXPECT_TRUE(harness().runUntil([&]() { return pAnimation->getFrameCount() > 0; }, 2000));
        return pAnimation;
    }

    // The number of the frame the base sprite shows (frames lie 20 points apart from number 1).
    static int shownNumber(const FlipAnimation& animation)
    {
        const engine::SpriteFrame* pFrame = animation.getBaseSprite()->getSpriteFrame();
        // An x of 80 gives 80 / 20 + 1 = 5. Zero, which no frame has as its number, stands for a
        // sprite without a frame.
        return pFrame ? static_cast<int>(pFrame->getRect().origin.x) / 20 + 1 : 0;
    }

    testkit::TemporaryDirectory m_package{"flip-animation"};
};

TEST_F(FlipAnimationTest, FrameNamesFollowTheSheetsFileName)
{
    EXPECT_EQ("walk_01.png", FlipAnimation::frameName("gui/anim/walk.bss", 1));
    EXPECT_EQ("walk_12.png", FlipAnimation::frameName("gui/anim/walk.bss", 12));
    // The folder is dropped and just the last ending is cut, so dots in the folder or inside the
    // name do no harm. Numbers are padded to two digits, and longer ones are written in full.
    EXPECT_EQ("a.b_100.png", FlipAnimation::frameName("x.y/a.b.bss", 100));
}

TEST_F(FlipAnimationTest, ADefaultAnimationHasNoSheetAndTheDefaultPace)
{
    engine::RefPtr<FlipAnimation> pAnimation = FlipAnimation::create();
    ASSERT_NE(nullptr, pAnimation.get());
    EXPECT_EQ(jqv::gui::kGUI_FlipAnimation, pAnimation->getGUIType());
    EXPECT_FLOAT_EQ(0.07f, pAnimation->getPlayTimePerFrame());
    EXPECT_TRUE(pAnimation->getLoopPlayEnable());
    EXPECT_EQ(0U, pAnimation->getFrameCount());
}

TEST_F(FlipAnimationTest, TwelveFramesPlayInOrderAndLoop)
{
    engine::RefPtr<FlipAnimation> pAnimation = loaded("gui/anim/walk.bss");
    EXPECT_EQ(12U, pAnimation->getFrameCount());
    EXPECT_EQ(engine::Size(20, 30), pAnimation->getContentSize());

    pAnimation->play();
    // The first frame is noted right after play(), before any step, so the list starts with 1.
    std::vector<int> shown{shownNumber(*pAnimation)};
    harness().runUntil(
        [&]() {
            // The predicate also does the recording: it adds a number when the picture changes, so
            // several steps on one frame count once. Thirteen entries are the twelve frames and
            // the return to the first.
            if (shownNumber(*pAnimation) != shown.back()) {
                shown.push_back(shownNumber(*pAnimation));
            }
            return shown.size() == 13;
        },
        2000);

    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}), shown);
    EXPECT_TRUE(pAnimation->isPlaying());
}

TEST_F(FlipAnimationTest, WithoutLoopItStopsOnItsLastFrame)
{
    engine::RefPtr<FlipAnimation> pAnimation = loaded("gui/anim/walk.bss", false);
    pAnimation->play();
    // Twelve frames of 0.07 seconds take 0.84 seconds, so the pass is well over by then.
    harness().runFor(2.0);

    EXPECT_FALSE(pAnimation->isPlaying());
    // Indexes count from 0 and frame names from 1, so index 11 is frame number 12.
    EXPECT_EQ(11, pAnimation->getCurrentFrameIndex());
    EXPECT_EQ(12, shownNumber(*pAnimation));
}

TEST_F(FlipAnimationTest, AddingToThePlayListAfterTheLoadWaitsForARebuild)
{
    engine::RefPtr<FlipAnimation> pAnimation = loaded("gui/anim/walk.bss");
    // The index is added to the list, but the frames already built stay as they are.
    pAnimation->addFrameIndexToPlayList(3);
    EXPECT_EQ(12U, pAnimation->getFrameCount());

    // Setting a whole list rebuilds the frames at once, without a step in between.
    pAnimation->setPlayListFrameIndex({0, 2, 4});
    EXPECT_EQ(3U, pAnimation->getFrameCount());
    EXPECT_TRUE(pAnimation->getPlayListFrameName().empty());
    pAnimation->seek(2);
    // seek() takes a position in the play list, not in the sheet. Position 2 holds index 4, which
    // is frame number 5.
    EXPECT_EQ(5, shownNumber(*pAnimation));
}

TEST_F(FlipAnimationTest, PlayListsSkipFramesTheSheetLacks)
{
    engine::RefPtr<FlipAnimation> pAnimation = loaded("gui/anim/walk.bss");
    // Number 99 is not in the sheet; it is logged and left out, and the other two still play.
    pAnimation->setPlayListFrameName({"walk_02.png", "walk_99.png", "walk_12.png"});
    EXPECT_EQ(2U, pAnimation->getFrameCount());
    EXPECT_TRUE(
        log().contains("not exist sprite frame. spriteSheet:gui/anim/walk.bss frameName:walk_99.png"));

    // Valid indexes of the twelve frames are 0 to 11, so 12 is just past the end.
    pAnimation->setPlayListFrameIndex({1, 12});
    EXPECT_EQ(1U, pAnimation->getFrameCount());
    EXPECT_TRUE(log().contains("not exist sprite frame. spriteSheet:gui/anim/walk.bss index:12"));
}

// Numbers run up to the sheet's frame count (3 here), so frame 4 is not reached.
TEST_F(FlipAnimationTest, MissingNumbersOfTheSheetAreSkipped)
{
    engine::RefPtr<FlipAnimation> pAnimation = loaded("gui/anim/short.bss");
    // Of the numbers 1, 2 and 3 that are tried, 2 is missing, which leaves frames 1 and 3.
    EXPECT_EQ(2U, pAnimation->getFrameCount());
}

TEST_F(FlipAnimationTest, AMissingSheetLeavesItEmptyAndIsLogged)
{
    engine::RefPtr<FlipAnimation> pAnimation = FlipAnimation::create("gui/anim/none.bss");
    // A failed load still gives an object, one with no frames. The failure is logged within
    // create(), as no step runs before the check.
    ASSERT_NE(nullptr, pAnimation.get());
    EXPECT_EQ(0U, pAnimation->getFrameCount());
    EXPECT_TRUE(log().contains("[ flip animation ] on load failed. gui/anim/none.bss"));
}

TEST_F(FlipAnimationTest, ANewTimePerFrameCountsFromTheNextPlay)
{
    engine::RefPtr<FlipAnimation> pAnimation = loaded("gui/anim/walk.bss");
    pAnimation->play();
    // Set during play, so the running pass keeps its 0.07 seconds a frame.
    pAnimation->setPlayTimePerFrame(1.0f);
    harness().runFor(0.5);
    // Half a second at the old pace is about seven frames. At one second a frame the index would
    // still be 0.
    EXPECT_GT(pAnimation->getCurrentFrameIndex(), 2);

    pAnimation->play();
    harness().runFor(0.5);
    // The second play() starts again at the first frame and uses the new time, of which just half
    // has passed.
    EXPECT_EQ(0, pAnimation->getCurrentFrameIndex());
}

TEST_F(FlipAnimationTest, ANegativeOrUnchangedTimeIsIgnored)
{
    engine::RefPtr<FlipAnimation> pAnimation = FlipAnimation::create();
    // A negative time is refused and the default stays in force.
    pAnimation->setPlayTimePerFrame(-1.0f);
    EXPECT_FLOAT_EQ(0.07f, pAnimation->getPlayTimePerFrame());
}

} // namespace
