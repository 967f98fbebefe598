// The death-limit counter: slots fading in one after another, a cross per death, the grey pulse and
// the red alarm; and the result window that loops the failed battle's animation.
#include "../../field_avatar/AvatarFixture.h"
#include "../../resource/ResourceManagerFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "battle/ui/BoutResultWindowDeathLimit.h"
#include "battle/ui/Cross.h"
#include "battle/ui/DeathLimitCounter.h"
#include "flash/player/FlashPlayer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "gui/SolidColorRectangle.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::DeathLimitCounter;

// Follows the death counter from loading its two pictures, through activation and the slots fading
// in, to a cross for each counted death. The distance to the limit chooses between the pulse and
// the alarm, and deaths count whether or not the row has been built. The last tests run the result
// window, which darkens its background and then loops an animation from a labelled frame. Pictures
// and animations are generated in code; this function makes a square texture of four bytes a
// pixel, each byte 200.
std::string texture(std::uint32_t size)
{
    DdsFileWriter file = DdsFileWriter::rgba8(size, size);
    file.pixels.assign(4 * size * size, 200);
    return resourcetest::textOf(file.bytes());
}

// Two seconds at 30 frames a second; "[loopFrame]" on the frame at `loopFrame` when it is not negative,
// and a later one on a second layer that must not count.
std::string missAnimation(int loopFrame)
{
    qxan::data::Document document = testkit::flashDocument(64, 64, 30);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "miss", 60);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 30, 30);
    qxan::data::Frame& second = testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 30, 30, 30);
    if (loopFrame >= 0) {
        // Moves the start of the second frame to the label's position. At 30 frames a second,
        // frame 45 is 45 / 30 = 1.5 s, the repeat time the test expects.
        second.set_index(loopFrame);
        second.set_label("[loopFrame]");
        qxan::data::Layer& other = testkit::addLayer(*document.mutable_movieclip(), "late", 60);
        // This label would give 50 / 30, about 1.67 s, so picking the wrong layer shows up in the
        // repeat time.
        testkit::addFrame(other, qxan::data::FRAME_TYPE_STATIC, 50, 10, 30).set_label("[loopFrame]");
    }
    return resourcetest::textOf(testkit::serialize(document));
}

// Names the picture that start() leaves out: the slot's is death_count_01 and the cross's is
// death_count_00.
enum Missing { kNothing, kCross, kSlot };

class DeathLimitCounterTest : public resourcetest::ResourceManagerFixture {
protected:
    void start(Missing missing = kNothing)
    {
        resourcetest::StorageContents files;
        if (missing != kSlot) {
            files.file("gui/Battle/death_count_01.dds", texture(8));
        }
        if (missing != kCross) {
            files.file("gui/Battle/death_count_00.dds", texture(4));
        }
        startWith(files);
    }

    // The fixture holds the reference and the caller gets a plain pointer, which is good until the
    // next call replaces the counter. Remove the old one from the scene before that, or its row
    // stays there.
    DeathLimitCounter* show(std::uint32_t deaths, std::uint32_t limit)
    {
        m_pCounter = DeathLimitCounter::create(deaths, limit);
        m_harness.scene().addChild(m_pCounter.get());
        return m_pCounter.get();
    }

    ~DeathLimitCounterTest() override
    {
        if (m_pCounter) {
            m_pCounter->removeFromParent(true);
        }
    }

    const jqv::gui::Component::ComponentList& children() const
    {
        static const jqv::gui::Component::ComponentList s_none;
        // The component list can be null, so an empty static list stands in and the function can
        // still return a reference.
        const auto* pChildren = m_pCounter->getChildComponents();
        return pChildren ? *pChildren : s_none;
    }

    std::vector<const jqv::gui::Component*> slots() const
    {
        std::vector<const jqv::gui::Component*> found;
        for (const auto& pChild : children()) {
            // Whatever is not a cross counts as a slot, so a new kind of child in the counter
            // would upset the slot counts.
            if (!dynamic_cast<const jqv::Cross*>(pChild.get())) {
                found.push_back(pChild.get());
            }
        }
        return found;
    }

    std::vector<const jqv::Cross*> crosses() const
    {
        std::vector<const jqv::Cross*> found;
        for (const auto& pChild : children()) {
            if (const auto* pCross = dynamic_cast<const jqv::Cross*>(pChild.get())) {
                found.push_back(pCross);
            }
        }
        return found;
    }

    bool loaded()
    {
        return m_harness.runUntil([this] { return m_pCounter->hasTextures(); }, 200);
    }

    engine::RefPtr<DeathLimitCounter> m_pCounter;
};

TEST_F(DeathLimitCounterTest, SlotsFadeInOneAfterAnotherAndThenTheCrossesAppear)
{
    start();
    DeathLimitCounter* pCounter = show(2, 3);
    // The alarm is chosen from the starting numbers, before the pictures are loaded or the counter
    // is activated: 2 deaths with a limit of 3 leave one.
    EXPECT_NE(pCounter->getActionByTag(DeathLimitCounter::kAlarmActionTag), nullptr)
        << "the second death is one short of the limit";
    EXPECT_EQ(pCounter->getActionByTag(DeathLimitCounter::kPulseActionTag), nullptr);
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(children().empty()) << "nothing before activation";
    pCounter->activate();
    ASSERT_EQ(slots().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Slots are 45 apart and the first is centred in its own width, which gives 22.5, 67.5 and
        // 112.5.
        EXPECT_FLOAT_EQ(slots()[i]->getPositionX(), 22.5f + 45.0f * static_cast<float>(i));
        EXPECT_FALSE(slots()[i]->isVisible());
    }
    m_harness.step();
    EXPECT_TRUE(slots()[0]->isVisible());
    EXPECT_FALSE(slots()[1]->isVisible());
    // Together with the single step before it this is about 0.18 s after activation, when the
    // second slot has come in and the third has not.
    m_harness.runFor(0.16);
    EXPECT_TRUE(slots()[1]->isVisible());
    EXPECT_FALSE(slots()[2]->isVisible());
    EXPECT_TRUE(crosses().empty());
    m_harness.runFor(0.5);
    ASSERT_EQ(crosses().size(), 2u) << "after the last slot";
    // The second cross shares the second slot's centre, 22.5 + 45 = 67.5.
    EXPECT_FLOAT_EQ(crosses()[1]->getPositionX(), 67.5f);
    // A cross is added to the row before it is activated, so its presence and its activation are
    // checked at different times.
    EXPECT_FALSE(crosses()[0]->isActivated());
    m_harness.runFor(0.65);
    EXPECT_TRUE(crosses()[0]->isActivated());
    EXPECT_EQ(crosses()[0]->getLocalZOrder(), DeathLimitCounter::kCrossZOrder);
    EXPECT_EQ(crosses()[0]->getTag(), DeathLimitCounter::kCrossTag);
}

TEST_F(DeathLimitCounterTest, DeathsCountUpToTheLimitOnly)
{
    struct Case {
        std::uint32_t limit;
        int steps;
        std::uint32_t deaths;
        int loopTag;
    };
    start();
    // With a limit of 4, one or two deaths pulse and the third raises the alarm. Six additions
    // stop at 4 and keep the alarm. A limit of 0 counts nothing and starts no action.
    for (const Case& c : {Case{4, 1, 1, DeathLimitCounter::kPulseActionTag},
                          Case{4, 2, 2, DeathLimitCounter::kPulseActionTag},
                          Case{4, 3, 3, DeathLimitCounter::kAlarmActionTag},
                          Case{4, 6, 4, DeathLimitCounter::kAlarmActionTag}, Case{0, 3, 0, -1}}) {
        DeathLimitCounter* pCounter = show(0, c.limit);
        ASSERT_TRUE(loaded());
        pCounter->activate();
        // The slots must all be in before the deaths are added, because a cross waits for them and
        // would not appear at once.
        m_harness.runFor(1.5);
        for (int i = 0; i < c.steps; ++i) {
            pCounter->addDeath();
        }
        EXPECT_EQ(pCounter->getDeaths(), c.deaths) << c.limit << " " << c.steps;
        EXPECT_EQ(crosses().size(), c.deaths) << "a counted death shows its cross at once";
        EXPECT_EQ(slots().size(), c.limit);
        if (c.loopTag >= 0) {
            EXPECT_NE(pCounter->getActionByTag(c.loopTag), nullptr) << c.steps;
        } else {
            EXPECT_EQ(pCounter->getNumberOfRunningActions(), 0u);
        }
        // Takes this row off the scene before the next case replaces the fixture's reference.
        m_pCounter->removeFromParent(true);
    }
}

TEST_F(DeathLimitCounterTest, ManySlotsAreDrawnTwentyAtMostButCountedInFull)
{
    start();
    // Both numbers are above the drawing limit of 20, so slots and crosses are each cut to it
    // while the count stays at 25.
    DeathLimitCounter* pCounter = show(25, 30);
    ASSERT_TRUE(loaded());
    pCounter->activate();
    m_harness.runFor(4.0);
    EXPECT_EQ(slots().size(), DeathLimitCounter::kMaxDrawnSlots);
    EXPECT_EQ(crosses().size(), DeathLimitCounter::kMaxDrawnSlots);
    EXPECT_EQ(pCounter->getDeaths(), 25u);
}

class DeathLimitCounterMissingTest : public DeathLimitCounterTest,
                                     public ::testing::WithParamInterface<Missing> {};

TEST_P(DeathLimitCounterMissingTest, AMissingTextureLeavesTheRowUnbuiltButCounts)
{
    start(GetParam());
    DeathLimitCounter* pCounter = show(1, 3);
    // Activation does not wait for loading here, since with either picture absent the counter
    // never reports its textures as present.
    pCounter->activate();
    m_harness.runFor(1.0);
    EXPECT_FALSE(pCounter->hasTextures());
    EXPECT_TRUE(children().empty());
    pCounter->addDeath();
    EXPECT_EQ(pCounter->getDeaths(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Textures, DeathLimitCounterMissingTest, ::testing::Values(kCross, kSlot));

TEST_F(DeathLimitCounterTest, ActivationTheFrameAfterLoadingStillBuildsEverything)
{
    start();
    DeathLimitCounter* pCounter = show(0, 2);
    // The death and the activation both come before the pictures are in. The counter must remember
    // them and build the slots first and the cross after them once loading is done.
    pCounter->addDeath();
    pCounter->activate();
    EXPECT_TRUE(crosses().empty()) << "no cross before the slots";
    ASSERT_TRUE(loaded());
    m_harness.runFor(0.6);
    EXPECT_EQ(slots().size(), 2u);
    EXPECT_EQ(crosses().size(), 1u);
}

class BoutResultWindowDeathLimitTest : public avatartest::AvatarFixture {
protected:
    ~BoutResultWindowDeathLimitTest() override
    {
        if (m_pWindow) {
            m_pWindow->removeFromParent(true);
        }
    }

    engine::RefPtr<jqv::BoutResultWindowDeathLimit> m_pWindow;
};

// The loop frame is -1 for an animation without a label; the repeat time is in seconds.
struct LoopCase {
    int loopFrame;
    float repeatTime;
};

class BoutResultWindowLoopTest : public BoutResultWindowDeathLimitTest,
                                 public ::testing::WithParamInterface<LoopCase> {};

TEST_P(BoutResultWindowLoopTest, DarkensThenLoopsFromTheFirstLoopLabel)
{
    const LoopCase& c = GetParam();
    start(resourcetest::StorageContents().file(jqv::BoutResultWindowDeathLimit::kAnimationPath,
                                               missAnimation(c.loopFrame)));
    m_pWindow = jqv::BoutResultWindowDeathLimit::create();
    ASSERT_NE(m_pWindow, nullptr);
    m_harness.scene().addChild(m_pWindow.get());
    EXPECT_FLOAT_EQ(m_pWindow->getContentSize().width, 720.0f);
    // The player does not exist until the animation has loaded, so it is null for the first
    // frames.
    ASSERT_TRUE(m_harness.runUntil([this] { return m_pWindow->getPlayer() != nullptr; }, 100));
    jqv::FlashPlayer* pPlayer = m_pWindow->getPlayer();
    EXPECT_FLOAT_EQ(m_pWindow->getRepeatTime(), c.repeatTime);
    EXPECT_FALSE(pPlayer->isVisible());
    // The player sits at 65% of a height of 1280, which is 832.
    EXPECT_FLOAT_EQ(pPlayer->getPositionY(), 1280.0f * 0.65f);
    // The background reaches its opacity of 125 within this time, and the player, hidden until
    // then, is shown.
    m_harness.runFor(0.55);
    EXPECT_EQ(m_pWindow->getBackground()->getOpacity(), 125);
    EXPECT_TRUE(pPlayer->isVisible());
    // The animation lasts 60 / 30 = 2 s, so 2.2 s carries it past its end. With the label at 1.5 s
    // the position must then lie from 1.5 up to 2.0; a player stopped at the end would fail the
    // upper bound.
    m_harness.runFor(2.2);
    EXPECT_GE(pPlayer->getSeekTime(), c.repeatTime) << "after its end it plays again from the label";
    EXPECT_LT(pPlayer->getSeekTime(), c.repeatTime + 0.5f);
}

// The label on the first layer counts, not the later one on the second; without a label from the start.
INSTANTIATE_TEST_SUITE_P(Labels, BoutResultWindowLoopTest,
                         ::testing::Values(LoopCase{45, 1.5f}, LoopCase{-1, 0.0f}));

TEST_F(BoutResultWindowDeathLimitTest, WithoutItsAnimationOnlyTheBackgroundStays)
{
    start(resourcetest::StorageContents());
    m_pWindow = jqv::BoutResultWindowDeathLimit::create();
    ASSERT_NE(m_pWindow, nullptr);
    m_harness.scene().addChild(m_pWindow.get());
    m_harness.runFor(1.0);
    EXPECT_EQ(m_pWindow->getPlayer(), nullptr);
    // One second is well beyond the 0.55 s in which the other test sees the full darkening, so an
    // opacity of 0 means that it never began without an animation.
    EXPECT_EQ(m_pWindow->getBackground()->getOpacity(), 0);
}

} // namespace
