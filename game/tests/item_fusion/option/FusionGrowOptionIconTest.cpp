/*
 * Plays the option icon's flash effect, which is loaded on another thread, and checks that its
 * stage ends exactly once however the load turns out. The tests put a generated effect, unreadable
 * text or nothing at all into the package, start the fusion and then make the icon. A start may
 * come before or after the load has finished, so the tests wait for the player, the log or the end
 * callback instead of a fixed number of frames. The fixture keeps the flash engine running around
 * the icon.
 */
#include "../FusionFixture.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "item_fusion/option/FusionGrowOptionIcon.h"
#include "item_fusion/option/FusionGrowOptionIconAttach.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;
using fusiontest::optioned;
using jqv::FusionGrowOptionIcon;
using jqv::FusionGrowOptionIconAttach;

constexpr int kRate = 60;
constexpr int kLength = 60;

// One second; with "[loopFrame]" at half a second when asked for.
std::string effectFile(bool loop)
{
    qxan::data::Document document = testkit::flashDocument(90, 90, kRate);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "glow", kLength);
    // Two halves of 30 frames each; at 60 frames a second the second one, which can carry the loop
    // label, begins at 0.5 s.
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kLength / 2, kRate);
    qxan::data::Frame& second =
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, kLength / 2, kLength / 2, kRate);
    if (loop) {
        second.set_label("[loopFrame]");
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    // Copied by range, since the serialized bytes may contain zeros that would cut off a C string.
    return std::string(bytes.begin(), bytes.end());
}

class FusionGrowOptionIconTest : public FusionFixture {
protected:
    FusionGrowOptionIconTest() { jqv::flash::Engine::initialize(); }
    ~FusionGrowOptionIconTest() override
    {
        // The fixture lets go of the icon and runs two more steps before the engine is terminated.
        // The harness is still there, because the base class is destroyed after this body.
        m_pIcon.reset();
        harness().step(2);
        jqv::flash::Engine::terminate();
    }

    FusionGrowOptionIconAttach* attach() const
    {
        // Gives null when `createIcon` has made another kind of icon, which the first test checks
        // before using it.
        return dynamic_cast<FusionGrowOptionIconAttach*>(m_pIcon.get());
    }

    void makeIcon()
    {
        m_pIcon =
            FusionGrowOptionIcon::createIcon([this] { ++m_ends; }, optioned("", {}), optioned("Keen", {}));
        ASSERT_TRUE(m_pIcon);
        m_pRoot->addChildComponent(m_pIcon.get());
    }

    engine::RefPtr<FusionGrowOptionIcon> m_pIcon;
    int m_ends = 0;
};

TEST_F(FusionGrowOptionIconTest, TheEffectEndsAfterOnePassAndLoopsItsTailOrRests)
{
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        m_ends = 0;
        m_extra.file(FusionGrowOptionIconAttach::kEffectFile, effectFile(loop));
        startFusion();
        makeIcon();
        ASSERT_TRUE(attach());
        EXPECT_FLOAT_EQ(m_pIcon->getContentSize().width, 90.0F);
        m_pIcon->actionStart();
        // The icon was started before its player existed, so the pass begins once the load is
        // done.
        harness().runUntil([this] { return attach()->getPlayer() != nullptr; }, 300);
        ASSERT_TRUE(attach()->getPlayer());
        EXPECT_FLOAT_EQ(attach()->getLoopStartTime(), loop ? 0.5F : 0.0F);
        // One pass takes 60 steps: it must not have ended after 40 and must have ended after 70.
        harness().step(40);
        EXPECT_EQ(m_ends, 0);
        harness().step(30);
        EXPECT_EQ(m_ends, 1);
        jqv::FlashPlayer* pPlayer = attach()->getPlayer();
        EXPECT_EQ(pPlayer->getState() == jqv::FlashPlayer::kStatePlaying, loop);
        // Another 60 steps cover the half-second tail twice, and these repeats must not count as
        // further ends.
        harness().step(60);
        EXPECT_EQ(m_ends, 1);
        if (loop) {
            EXPECT_GE(pPlayer->getSeekTime(), 0.5F);
            EXPECT_LE(pPlayer->getSeekTime(), 1.0F);
        }
        m_pIcon->actionSkip();
        EXPECT_EQ(m_ends, 1);
    }
}

TEST_F(FusionGrowOptionIconTest, TheEffectIsBuiltWithTheIconAndWaitsHiddenForItsStart)
{
    m_extra.file(FusionGrowOptionIconAttach::kEffectFile, effectFile(true));
    startFusion();
    makeIcon();
    harness().runUntil([this] { return attach()->getPlayer() != nullptr; }, 300);
    jqv::FlashPlayer* pPlayer = attach()->getPlayer();
    ASSERT_TRUE(pPlayer);
    // Twice the effect's length, so an effect that ran unseen would have ended by now.
    harness().step(120);
    EXPECT_EQ(m_ends, 0);
    EXPECT_NE(pPlayer->getState(), jqv::FlashPlayer::kStatePlaying);
    EXPECT_FALSE(pPlayer->getParent()->isVisible());

    m_pIcon->actionStart();
    // No step lies between the start and this check: a loaded effect has to play from within the
    // call.
    EXPECT_EQ(pPlayer->getState(), jqv::FlashPlayer::kStatePlaying);
    EXPECT_TRUE(pPlayer->getParent()->isVisible());
    harness().step(70);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(FusionGrowOptionIconTest, AnUnreadableEffectEndsItsStageWhetherItStartsBeforeOrAfterTheLoad)
{
    m_extra.file(FusionGrowOptionIconAttach::kEffectFile, "not an animation");
    startFusion();
    for (const bool startFirst : {true, false}) {
        SCOPED_TRACE(startFirst);
        m_ends = 0;
        // Cleared for each pass, otherwise the message of the first pass would satisfy the wait in
        // the second.
        log().clear();
        makeIcon();
        // The load fails on the loader thread, however many frames that takes.
        if (startFirst) {
            m_pIcon->actionStart();
            harness().runUntil([this] { return m_ends > 0; }, 300);
        } else {
            // Before the start a failed load calls nothing back, so the log is what tells that it
            // has happened.
            harness().runUntil([this] { return log().contains("FusionGrowOptionIconAttach: the effect"); },
                               300);
            EXPECT_EQ(m_ends, 0);
            m_pIcon->actionStart();
        }
        EXPECT_EQ(m_ends, 1);
        EXPECT_FALSE(attach()->getPlayer());
        m_pIcon->actionSkip();
        EXPECT_EQ(m_ends, 1);
        // Taken off the root so that the next pass does not step the old icon as well.
        m_pIcon->removeFromParentAndCleanup(true);
    }
}

TEST_F(FusionGrowOptionIconTest, AMissingEffectEndsAtOnceAndASkipEndsOnce)
{
    startFusion();
    makeIcon();
    m_pIcon->actionStart();
    harness().runUntil([this] { return m_ends > 0; }, 300);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(attach()->getPlayer());

    int plainEnds = 0;
    engine::RefPtr<FusionGrowOptionIcon> pPlain(FusionGrowOptionIcon::create(
        [&plainEnds] { ++plainEnds; },
        jqv::EquipmentIconInfo(jqv::EquipmentIconInfo::kSexMyself, optioned("Keen", {}))));
    ASSERT_TRUE(pPlain);
    // This icon is made by the plain `create` and is not put on the root: the skip ends it without
    // any step, and the later start adds no end.
    pPlain->actionSkip();
    pPlain->actionStart();
    EXPECT_EQ(plainEnds, 1);
}

} // namespace
