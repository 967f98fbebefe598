/*
 * Exercises a single animated title layer in a bare scene: its sideways drift, the flag that turns
 * the drift off, and the play time it records and resumes from. makeLayer loads the background
 * animation, adds the layer to the scene and keeps a reference, so the raw pointers it returns
 * stay valid until the fixture goes.
 */
#include "EntranceFixture.h"

#include "entrance/TitleFlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "resource/ResourceManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::TitleFlashPlayer;

class TitleFlashPlayerTest : public EntranceFixture {
protected:
    TitleFlashPlayerTest() { startEntrance(); }
    ~TitleFlashPlayerTest() override
    {
        // Detaches the layers from the scene before m_layers drops its references.
        for (const auto& pLayer : m_layers) {
            pLayer->removeFromParent();
        }
    }

    TitleFlashPlayer* makeLayer(const engine::Vec2& position, bool flutter)
    {
        const auto pResource =
            jqv::ResourceManager::loadBlockWait<jqv::FlashResource>("gui/title/effect/bg.qxan");
        m_layers.emplace_back(TitleFlashPlayer::create(pResource, position, flutter));
        scene().addChild(m_layers.back().get());
        return m_layers.back().get();
    }

    std::vector<engine::RefPtr<TitleFlashPlayer>> m_layers;
};

TEST_F(TitleFlashPlayerTest, AFlutteringLayerDriftsTenEachWayAfterAPause)
{
    // At x 0 it starts by drifting left; further right it starts to the right.
    TitleFlashPlayer* pAtZero = makeLayer(engine::Vec2(0.0f, 0.0f), true);
    TitleFlashPlayer* pRight = makeLayer(engine::Vec2(750.0f, 0.0f), true);
    // The direction was already chosen from the x of 750 given at creation. Moving the layer to 0
    // now lets both drifts be measured from the same origin.
    pRight->setPosition(0.0f, 0.0f);
    harness().runFor(TitleFlashPlayer::kFlutterPause + TitleFlashPlayer::kFlutterDuration + 0.05);
    EXPECT_NEAR(pAtZero->getPositionX(), -10.0f, 0.1f);
    EXPECT_NEAR(pRight->getPositionX(), 10.0f, 0.1f);
    // A second pause and drift brings the layer back from -10 to where it began.
    harness().runFor(TitleFlashPlayer::kFlutterPause + TitleFlashPlayer::kFlutterDuration);
    EXPECT_NEAR(pAtZero->getPositionX(), 0.0f, 0.1f);
}

TEST_F(TitleFlashPlayerTest, WithoutTheFlutterFlagNothingMoves)
{
    TitleFlashPlayer* pLayer = makeLayer(engine::Vec2(-225.0f, 0.0f), false);
    // Even an explicit call must start no action when the layer was made without the flag.
    pLayer->startFluttering();
    EXPECT_EQ(pLayer->getNumberOfRunningActions(), 0u);
}

TEST_F(TitleFlashPlayerTest, ContinuingPlaysOnFromTheRecordedTime)
{
    TitleFlashPlayer* pLayer = makeLayer(engine::Vec2(0.0f, 0.0f), false);
    harness().runFor(0.5);
    // Records the time that continuePlay resumes from, so it has to come first. resetPlay goes
    // back to zero despite the record.
    pLayer->checkSceneWarpTime();
    const float seek = pLayer->getSeekTime();
    EXPECT_GT(seek, 0.4f);
    pLayer->continuePlay();
    EXPECT_FLOAT_EQ(pLayer->getFlashPlayer()->getSeekTime(), seek);
    pLayer->resetPlay();
    EXPECT_FLOAT_EQ(pLayer->getFlashPlayer()->getSeekTime(), 0.0f);
}

} // namespace
