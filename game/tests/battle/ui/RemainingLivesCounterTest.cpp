// The remaining-lives counter: slots with their life layers, the loss animation on each slot lost,
// gains up to the maximum, and the animation each owner plays.
#include "../../field_avatar/AvatarFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "battle/ui/RemainingLivesCounter.h"
#include "flash/player/FlashPlayer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "gui/FlashAnimation.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::RemainingLivesCounter;

// An 8 by 8 picture takes 4 x 8 x 8 = 256 bytes. All of them are 220, alpha included, so the
// picture is a plain, nearly opaque square; the tests look at visibility and never at the colour.
std::string texture()
{
    DdsFileWriter file = DdsFileWriter::rgba8(8, 8);
    file.pixels.assign(4 * 8 * 8, 220);
    return resourcetest::textOf(file.bytes());
}

// Half a second at 30 frames a second.
std::string lossAnimation()
{
    // The length follows from the numbers below: the layer's one static frame lasts 15 frames and
    // the document runs at 30 a second, so the animation ends after 15 / 30 = 0.5 s. The run of
    // 0.7 s in the loss test depends on that.
    qxan::data::Document document = testkit::flashDocument(16, 16, 30);
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "loss", 15),
                      qxan::data::FRAME_TYPE_STATIC, 0, 15, 30);
    return resourcetest::textOf(testkit::serialize(document));
}

// `missing` leaves that file out.
resourcetest::StorageContents livesFiles(bool characterAnimation, const std::string& missing = "")
{
    resourcetest::StorageContents files;
    for (const char* pPath :
         {"gui/Battle/life_count_02.dds", "gui/Battle/life_count_00.dds", "gui/Battle/life_count_01.dds"}) {
        // The right-hand side is a std::string, so this compares the text of the paths and not two
        // pointers. The default empty name equals none of the paths and keeps all three pictures.
        if (pPath != missing) {
            files.file(pPath, texture());
        }
    }
    if (missing != RemainingLivesCounter::kHudAnimationPath) {
        files.file(RemainingLivesCounter::kHudAnimationPath, lossAnimation());
    }
    // This file is left out unless asked for, and `missing` has no say in it. Without it a plate
    // counter must fall back to the HUD animation.
    if (characterAnimation) {
        files.file(RemainingLivesCounter::kCharacterAnimationPath, lossAnimation());
    }
    return files;
}

// Keeps one counter on stage at a time and reads its state back from the child components by tag,
// since the counter itself offers only the number of lives and not what each slot shows.
class RemainingLivesCounterTest : public avatartest::AvatarFixture {
protected:
    // The files have to be in place before a counter is made, so they are chosen here. Derived
    // fixtures pass other arguments instead of calling start a second time.
    explicit RemainingLivesCounterTest(bool characterAnimation = false, const std::string& missing = "")
    {
        start(livesFiles(characterAnimation, missing));
    }

    // This body runs before the base fixture is torn down, so the counter leaves the scene while
    // the harness still exists.
    ~RemainingLivesCounterTest() override
    {
        if (m_pCounter) {
            m_pCounter->removeFromParent(true);
        }
    }

    // May be called more than once in a test: the previous counter leaves the scene first. The
    // returned pointer is owned by m_pCounter and is good until the next call.
    RemainingLivesCounter* show(int type, std::uint32_t lives, std::uint32_t maximum, bool activate = true)
    {
        if (m_pCounter) {
            m_pCounter->removeFromParent(true);
        }
        m_pCounter = RemainingLivesCounter::create(type, lives, maximum);
        m_harness.scene().addChild(m_pCounter.get());
        if (activate) {
            m_pCounter->activate();
        }
        // The result of the wait is not checked. With a texture missing, the wait just uses up its
        // 200 frames and the test goes on with a counter that has no slots.
        m_harness.runUntil([this] { return m_pCounter->hasTextures(); }, 200);
        m_harness.step();
        return m_pCounter.get();
    }

    // Slots are told from the counter's other children by their tag. They come back in child
    // order, which picture() reads as left to right. A null child list gives an empty result.
    std::vector<jqv::gui::Component*> slots() const
    {
        std::vector<jqv::gui::Component*> found;
        if (const auto* pChildren = m_pCounter->getChildComponents()) {
            for (const auto& pChild : *pChildren) {
                if (pChild->getTag() == RemainingLivesCounter::kSlotTag) {
                    found.push_back(pChild.get());
                }
            }
        }
        return found;
    }

    // One letter a slot: L holds a life, e is empty; P while its loss animation plays.
    std::string picture() const
    {
        std::string text;
        for (const jqv::gui::Component* pSlot : slots()) {
            // A life is drawn by two layers, and both must be visible. A slot showing just one of
            // them reads as empty, so a half-updated slot fails the comparison.
            const bool life =
                pSlot->findChildComponentByTag(RemainingLivesCounter::kFirstLayerTag)->isVisible() &&
                pSlot->findChildComponentByTag(RemainingLivesCounter::kSecondLayerTag)->isVisible();
            // The cast gives null when the slot has no animation child, and the slot then counts
            // as not playing.
            const auto* pAnimation = dynamic_cast<const jqv::gui::FlashAnimation*>(
                pSlot->findChildComponentByTag(RemainingLivesCounter::kAnimationTag));
            const bool playing = pAnimation && pAnimation->getPlayer() &&
                                 pAnimation->getPlayer()->isVisible() &&
                                 pAnimation->getPlayer()->getState() == jqv::FlashPlayer::kStatePlaying;
            // Playing comes before the layers, so a slot in the middle of its loss reads as P
            // whatever its life layers show.
            text += playing ? 'P' : (life ? 'L' : 'e');
        }
        return text;
    }

    engine::RefPtr<RemainingLivesCounter> m_pCounter;
};

TEST_F(RemainingLivesCounterTest, SlotsShowTheLivesHeld)
{
    show(0, 2, 4);
    ASSERT_EQ(slots().size(), 4u);
    // Slots stand 45 apart and the first is at 22.5, half a slot in. The fourth is therefore at
    // 22.5 + 135 = 157.5.
    EXPECT_FLOAT_EQ(slots()[3]->getPositionX(), 22.5f + 45.0f * 3.0f);
    EXPECT_EQ(picture(), "LLee");
}

TEST_F(RemainingLivesCounterTest, LossesPlayOnTheHighestSlotsAndGainsStopAtTheMaximum)
{
    RemainingLivesCounter* pCounter = show(0, 3, 4);
    // Going from 3 to 1 loses the slots with index 2 and 1. The fourth slot was empty already and
    // must not play.
    pCounter->updateCount(1);
    EXPECT_EQ(pCounter->getLives(), 1u);
    EXPECT_EQ(picture(), "LPPe");
    m_harness.runFor(0.7);
    EXPECT_EQ(picture(), "Leee") << "each animation hides itself when it ends";
    // From 1 life a count of 9 is cut to the maximum of 4. The gain fills the slots at once, with
    // no frame run in between.
    pCounter->updateCount(9);
    EXPECT_EQ(pCounter->getLives(), 4u);
    EXPECT_EQ(picture(), "LLLL");
    pCounter->updateCount(4, 7);
    EXPECT_EQ(picture(), "LLLL") << "the HUD's second count is not used";
}

TEST_F(RemainingLivesCounterTest, CountsBeforeActivationChangeNothing)
{
    RemainingLivesCounter* pCounter = show(0, 3, 3, false);
    pCounter->updateCount(1);
    EXPECT_EQ(pCounter->getLives(), 3u);
    EXPECT_TRUE(slots().empty());
    // The slots are built from the 3 lives given at creation. The count of 1 sent before
    // activation was dropped, not kept for later.
    pCounter->activate();
    EXPECT_EQ(picture(), "LLL");
}

TEST_F(RemainingLivesCounterTest, ManySlotsAreDrawnTwentyAtMost)
{
    RemainingLivesCounter* pCounter = show(0, 30, 30);
    EXPECT_EQ(slots().size(), RemainingLivesCounter::kMaxDrawnSlots);
    // Lives 10 to 29 are lost, but only 0 to 19 have a slot. The loss therefore plays on the last
    // ten drawn slots, while the count itself still drops by the full 20.
    pCounter->updateCount(10);
    EXPECT_EQ(pCounter->getLives(), 10u);
    EXPECT_EQ(picture(), std::string(10, 'L') + std::string(10, 'P'));
}

TEST_F(RemainingLivesCounterTest, APlateWithoutItsOwnAnimationFallsBackToTheHudOne)
{
    // Type 1 would use the character animation, which this fixture leaves out. Type 0 uses the HUD
    // one in any case; the plate fixture below repeats both calls with the file present.
    EXPECT_EQ(show(1, 1, 1)->getReduceFlashResourcePath(), RemainingLivesCounter::kHudAnimationPath);
    EXPECT_EQ(show(0, 1, 1)->getReduceFlashResourcePath(), RemainingLivesCounter::kHudAnimationPath);
}

class RemainingLivesCounterOnPlateTest : public RemainingLivesCounterTest {
protected:
    RemainingLivesCounterOnPlateTest() : RemainingLivesCounterTest(true) {}
};

TEST_F(RemainingLivesCounterOnPlateTest, APlatePlaysTheCharacterAnimation)
{
    EXPECT_EQ(show(1, 1, 1)->getReduceFlashResourcePath(), RemainingLivesCounter::kCharacterAnimationPath);
    EXPECT_EQ(show(0, 1, 1)->getReduceFlashResourcePath(), RemainingLivesCounter::kHudAnimationPath);
}

struct MissingCase {
    const char* path;
    // Without a texture the count waits; without the animation it counts on, with no slot to show.
    std::uint32_t livesAfterLoss;
};

class RemainingLivesCounterMissingTest : public RemainingLivesCounterTest,
                                         public ::testing::WithParamInterface<MissingCase> {
protected:
    // The parameter is set before the fixture is built and GetParam is static, so it can be used
    // here although the parameter base is constructed after this one.
    RemainingLivesCounterMissingTest() : RemainingLivesCounterTest(false, GetParam().path) {}
};

TEST_P(RemainingLivesCounterMissingTest, AMissingFileLeavesTheSlotsOut)
{
    RemainingLivesCounter* pCounter = show(0, 2, 3);
    // Gives a late load another half second to produce slots, so that an empty list means they are
    // left out and not merely slow.
    m_harness.runFor(0.5);
    EXPECT_TRUE(slots().empty());
    pCounter->updateCount(1);
    EXPECT_EQ(pCounter->getLives(), GetParam().livesAfterLoss);
}

INSTANTIATE_TEST_SUITE_P(Files, RemainingLivesCounterMissingTest,
                         ::testing::Values(MissingCase{"gui/Battle/life_count_02.dds", 2},
                                           MissingCase{"gui/Battle/life_count_00.dds", 2},
                                           MissingCase{"gui/Battle/life_count_01.dds", 2},
                                           MissingCase{RemainingLivesCounter::kHudAnimationPath, 1}));

} // namespace
