// The picture and effect nodes of a skit, and the commands that play effects.
#include "SkitFixture.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "gui/Group.h"
#include "skit/node/SkitEffect.h"
#include "skit/node/SkitSprite.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::SkitEffect;
using jqv::SkitSprite;

// Units per second of the test documents: a frame starting at 15 begins at 15 / 30 = 0.5 seconds.
constexpr int kTimeScale = 30;

// One second in two frames; the second is labelled as the loop frame when `loopFrame` says so.
std::string effectDocument(bool loopFrame)
{
    // Both variants have the same layer of 30 units, split into frames at 0 and 15. Only the label
    // differs, so a different result between the two files can come from nothing else.
    qxan::data::Document document = testkit::flashDocument(100, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", 30);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 15, kTimeScale);
    qxan::data::Frame& second = testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 15, 15, kTimeScale);
    if (loopFrame) {
        second.set_label(SkitEffect::kLoopFrameLabel);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

class SkitNodesTest : public SkitFixture {
protected:
    // The documents are built as arguments of the base constructor, so they are in the package
    // before the flash engine starts in the body. They lie under "skitevent/image/", while scripts
    // and `create` name them from "fx/" on.
    SkitNodesTest()
        : SkitFixture(skittest::playerLayout(), {{"skitevent/image/fx/loop.qxan", effectDocument(true)},
                                                 {"skitevent/image/fx/plain.qxan", effectDocument(false)}})
    {
        jqv::flash::Engine::initialize();
    }
    ~SkitNodesTest() override { jqv::flash::Engine::terminate(); }

    template <class Node> bool loaded(Node* pNode)
    {
        // Tells only that loading is over; the tests then check the node itself.
        return settleUntil([pNode] { return !pNode->isLoading(); });
    }

    bool reach(int index)
    {
        // Compares with >= because the player may pass more than one command between two checks. A
        // test that needs the exact stopping point compares the index afterwards.
        return settleUntil([this, index] { return m_pPlayer->getCurrentIndex() >= index; });
    }

    SkitEffect* effect(int tag) const
    {
        // Null both when no child has the tag and when the child is another kind of node.
        return dynamic_cast<SkitEffect*>(m_pPlayer->getUIParam().pImages->getChildByTag(tag));
    }
};

// The log of calls grows step by step: both callbacks on the first exit give {1, 2}, the exit
// after removing the second adds another 1, and the exit after clearing adds nothing, so the size
// stays 3. A null callback yields a handle that is not connected. The RefPtr keeps the sprite
// alive each time it leaves the scene.
TEST_F(SkitNodesTest, ANodeLeavingTheSceneCallsEveryExitCallbackOnce)
{
    engine::RefPtr<SkitSprite> pSprite(SkitSprite::create("chara/guide.png"));
    ASSERT_NE(nullptr, pSprite.get());
    ASSERT_TRUE(loaded(pSprite.get()));
    std::vector<int> calls;
    pSprite->addExitCallback([&calls] { calls.push_back(1); });
    auto second = pSprite->addExitCallback([&calls] { calls.push_back(2); });
    EXPECT_FALSE(pSprite->addExitCallback(nullptr).connected());
    scene().addChild(pSprite.get());
    pSprite->removeFromParent();
    EXPECT_EQ((std::vector<int>{1, 2}), calls);
    pSprite->removeExitCallback(second);
    scene().addChild(pSprite.get());
    pSprite->removeFromParent();
    EXPECT_EQ((std::vector<int>{1, 2, 1}), calls);
    pSprite->clearExitCallback();
    scene().addChild(pSprite.get());
    pSprite->removeFromParent();
    EXPECT_EQ(3U, calls.size());
}

TEST_F(SkitNodesTest, TheEnginesSingleExitCallbackWorksWithAWarning)
{
    engine::RefPtr<SkitSprite> pSprite(SkitSprite::create("chara/guide.png"));
    int calls = 0;
    pSprite->setOnExitCallback([&calls] { ++calls; });
    EXPECT_TRUE(log().contains("shouldn't use this func. please use SkitNode::addExitCallback func"));
    scene().addChild(pSprite.get());
    pSprite->removeFromParent();
    EXPECT_EQ(1, calls);
}

// Every property is moved off its default first, so that the checks after `reset` show a change
// back: x goes from 5 to 0 and the flip is undone. Opacity ends at 0 as well, so the sprite is
// hidden in two ways.
TEST_F(SkitNodesTest, ASpriteResetOutsideTheGroupStaysOutsideAndHidden)
{
    engine::RefPtr<SkitSprite> pSprite(SkitSprite::create("chara/guide.png"));
    ASSERT_TRUE(loaded(pSprite.get()));
    pSprite->setFlippedX(true);
    pSprite->setPosition(5.0F, 6.0F);
    pSprite->reset();
    EXPECT_EQ(nullptr, pSprite->getParent());
    EXPECT_FALSE(pSprite->isVisible());
    EXPECT_FALSE(pSprite->isFlippedX());
    EXPECT_EQ(0, pSprite->getOpacity());
    EXPECT_FLOAT_EQ(0.0F, pSprite->getPositionX());
}

// The labelled frame starts at 15 of 30 units a second, hence 0.5; without a label the time is 0.
TEST_F(SkitNodesTest, TheLoopFrameTimeComesFromTheLabelledFrame)
{
    engine::RefPtr<SkitEffect> pLoop(SkitEffect::create("fx/loop.qxan"));
    engine::RefPtr<SkitEffect> pPlain(SkitEffect::create("fx/plain.qxan"));
    ASSERT_TRUE(loaded(pLoop.get()));
    ASSERT_TRUE(loaded(pPlain.get()));
    EXPECT_FLOAT_EQ(0.5F, pLoop->getLoopFrameTime());
    EXPECT_FLOAT_EQ(0.0F, pPlain->getLoopFrameTime());
    EXPECT_FLOAT_EQ(0.5F, pLoop->getAnchorPoint().x);
    EXPECT_TRUE(pPlain->syncEffect()) << "no test answers true";
}

// The third argument of `play` mirrors the effect, seen as a scale of -1, and `reset` has to undo
// both the mirror and the playback. Opacity 51 must arrive at the flash player unchanged.
TEST_F(SkitNodesTest, AnEffectsOpacityAndMirrorReachTheAnimation)
{
    engine::RefPtr<SkitEffect> pEffect(SkitEffect::create("fx/plain.qxan"));
    ASSERT_TRUE(loaded(pEffect.get()));
    pEffect->setOpacity(static_cast<std::uint8_t>(51));
    EXPECT_EQ(51, pEffect->getFlashPlayer()->getOpacity());
    pEffect->play(10.0F, 20.0F, 1);
    EXPECT_FLOAT_EQ(-1.0F, pEffect->getScaleX());
    EXPECT_EQ(jqv::FlashPlayer::kStatePlaying, pEffect->getFlashPlayer()->getState());
    pEffect->reset();
    EXPECT_FLOAT_EQ(1.0F, pEffect->getScaleX());
    EXPECT_EQ(jqv::FlashPlayer::kStateStopped, pEffect->getFlashPlayer()->getState());
}

// Counting the title line as 0, SYNC_EFFECT is 2 and WAIT_CLICK is 3, so reaching 3 means the sync
// let the skit through.
TEST_F(SkitNodesTest, AnEffectWithoutALoopFramePassesSyncEffectAsSoonAsItPlays)
{
    ASSERT_NE(nullptr, openPlayer());
    ASSERT_TRUE(load("t\nPOP_IMAGE\tfx/plain.qxan\t4\t100\t100\t1\t0\nSYNC_EFFECT\t4\nWAIT_CLICK\t\n"));
    m_pPlayer->play();
    ASSERT_TRUE(reach(3));
}

TEST_F(SkitNodesTest, APoppedEffectPlaysOnceAndStaysOnItsLastFrame)
{
    ASSERT_NE(nullptr, openPlayer());
    ASSERT_TRUE(load("t\nPOP_IMAGE\tfx/loop.qxan\t4\t100\t100\t1\t2\nSYNC_EFFECT\t4\nWAIT_CLICK\t\n"));
    m_pPlayer->play();
    ASSERT_TRUE(reach(2));
    // The loop frame begins at 0.5 seconds, so 0.2 seconds after reaching SYNC_EFFECT the player
    // must still stand there.
    harness().runFor(0.2);
    EXPECT_EQ(2, m_pPlayer->getCurrentIndex()) << "waits for the loop frame";
    ASSERT_TRUE(reach(3));
    // The document lasts one second, so another 1.5 seconds take it past its end; a looping effect
    // would still be playing.
    harness().runFor(1.5);
    EXPECT_EQ(jqv::FlashPlayer::kStatePaused, effect(4)->getFlashPlayer()->getState());
}

TEST_F(SkitNodesTest, StopLoopPausesALoopingEffectAfterItsRepetitions)
{
    ASSERT_NE(nullptr, openPlayer());
    ASSERT_TRUE(load("t\nPOP_IMAGE_LOOP\tfx/loop.qxan\t4\t100\t100\t1\t2\nWAIT_TIME\t2500\nSTOP_LOOP\t4\t0\n"
                     "SYNC_EFFECT\t4\nWAIT_CLICK\t\n"));
    m_pPlayer->play();
    ASSERT_TRUE(reach(3));
    EXPECT_EQ(jqv::FlashPlayer::kStatePlaying, effect(4)->getFlashPlayer()->getState()) << "it loops";
    ASSERT_TRUE(reach(4));
    EXPECT_EQ(4, m_pPlayer->getCurrentIndex()) << "SYNC_EFFECT waits for the pause";
    ASSERT_TRUE(reach(5));
    EXPECT_EQ(jqv::FlashPlayer::kStatePaused, effect(4)->getFlashPlayer()->getState());
}

} // namespace
