/*
 * Checks the layered title background: the order and places of its layers, its move to the login
 * and gender states, the reset, and how it copes with animations that are absent or refused.
 * Layers arrive after the player is created, so makePlayer adds it to the scene and steps until
 * they are there. The two tests about bad files change them first and start the entrance
 * themselves.
 */
#include "EntranceFixture.h"

#include "entrance/TitlePlayer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using jqv::TitlePlayer;

class TitlePlayerTest : public EntranceFixture {
protected:
    TitlePlayerTest()
    {
        // The test's own name decides whether the entrance starts here. A test whose name contains
        // "Missing" has to call startEntrance itself after changing files, so renaming a test can
        // change its setup.
        if (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()).find("Missing") ==
            std::string::npos) {
            startEntrance();
        }
    }
    ~TitlePlayerTest() override
    {
        // The player stays null in the test where creation fails.
        if (m_pPlayer) {
            m_pPlayer->removeFromParent();
        }
    }

    TitlePlayer* makePlayer()
    {
        m_pPlayer = TitlePlayer::create();
        scene().addChild(m_pPlayer.get());
        // Waits until no layer is null. The result is dropped, so a layer that never loads shows
        // up as a null pointer in the test that uses it. A test with refused layers needs a wait
        // of its own.
        runUntil([this] {
            for (int layer = 0; layer < TitlePlayer::kLayerCount; ++layer) {
                if (!m_pPlayer->getLayer(static_cast<TitlePlayer::LayerIndex>(layer))) {
                    return false;
                }
            }
            return true;
        });
        return m_pPlayer.get();
    }

    engine::RefPtr<TitlePlayer> m_pPlayer;
};

TEST_F(TitlePlayerTest, SixLayersInTheirOrderWithTheSkyHidden)
{
    TitlePlayer* pPlayer = makePlayer();
    // The index is not the drawing order: the sky has the last index but z 0, beneath the others.
    // loginX is the place a layer glides to in the login state, not where it stands now.
    const struct {
        TitlePlayer::LayerIndex index;
        int z;
        float loginX;
        bool visible;
    } layers[] = {
        {TitlePlayer::kLayerFar, 5, 0.0f, true},      {TitlePlayer::kLayerMiddle, 10, -225.0f, true},
        {TitlePlayer::kLayerBirds, 12, 0.0f, true},   {TitlePlayer::kLayerShine, 15, 0.0f, true},
        {TitlePlayer::kLayerClose, 20, 750.0f, true}, {TitlePlayer::kLayerSky, 0, 0.0f, false},
    };
    for (const auto& layer : layers) {
        jqv::TitleFlashPlayer* pLayer = pPlayer->getLayer(layer.index);
        ASSERT_NE(pLayer, nullptr) << layer.index;
        EXPECT_EQ(pLayer->getLocalZOrder(), layer.z) << layer.index;
        EXPECT_FLOAT_EQ(pLayer->getLoginPosition().x, layer.loginX) << layer.index;
        EXPECT_EQ(pLayer->isVisible(), layer.visible) << layer.index;
    }
    EXPECT_EQ(pPlayer->getFadePlane()->getLocalZOrder(), TitlePlayer::kFadePlaneZ);
    EXPECT_EQ(pPlayer->getFadePlane()->getOpacity(), 0);
}

TEST_F(TitlePlayerTest, TheBirdsFlyOnceUntilTheNextReset)
{
    TitlePlayer* pPlayer = makePlayer();
    jqv::FlashPlayer* pBirds = pPlayer->getLayer(TitlePlayer::kLayerBirds)->getFlashPlayer();
    EXPECT_TRUE(pBirds->isVisible());
    // Long enough for one flight, after which the birds hide themselves. The reset both shows them
    // and starts them playing again.
    harness().runFor(1.2);
    EXPECT_FALSE(pBirds->isVisible());
    pPlayer->resetPlay();
    EXPECT_TRUE(pBirds->isVisible());
    EXPECT_EQ(pBirds->getState(), jqv::FlashPlayer::kStatePlaying);
}

TEST_F(TitlePlayerTest, TheGenderStateLeavesOnlyTheSky)
{
    TitlePlayer* pPlayer = makePlayer();
    pPlayer->switchToGenderState();
    // After these 1.6 seconds the layers have been swapped for the sky. The further 1.1 seconds
    // below let the fade plane turn transparent again.
    harness().runFor(0.5 + 1.0 + 0.1);
    // The sky has the last index, so stopping before it covers the other layers.
    for (int layer = 0; layer < TitlePlayer::kLayerSky; ++layer) {
        EXPECT_FALSE(pPlayer->getLayer(static_cast<TitlePlayer::LayerIndex>(layer))->isVisible()) << layer;
    }
    EXPECT_TRUE(pPlayer->getLayer(TitlePlayer::kLayerSky)->isVisible());
    harness().runFor(1.1);
    EXPECT_EQ(pPlayer->getFadePlane()->getOpacity(), 0);
    // The middle layer has fallen by the window's height and grown by half.
    EXPECT_NEAR(pPlayer->getLayer(TitlePlayer::kLayerMiddle)->getPositionY(), -1280.0f, 0.5f);
    EXPECT_NEAR(pPlayer->getLayer(TitlePlayer::kLayerMiddle)->getScaleX(), 1.5f, 1e-4f);
    // The close layer falls one and a half times as far as the middle one, 1920 against 1280.
    EXPECT_NEAR(pPlayer->getLayer(TitlePlayer::kLayerClose)->getPositionY(), -1.5f * 1280.0f, 0.5f);

    pPlayer->resetPlay();
    for (int layer = 0; layer < TitlePlayer::kLayerCount; ++layer) {
        jqv::TitleFlashPlayer* pLayer = pPlayer->getLayer(static_cast<TitlePlayer::LayerIndex>(layer));
        // The reset shows the flash player inside the layer, not the layer itself. That is why
        // this holds for the far layer too, although its node is still hidden below.
        EXPECT_TRUE(pLayer->getFlashPlayer()->isVisible()) << layer;
        EXPECT_FLOAT_EQ(pLayer->getScaleX(), 1.0f) << layer;
        EXPECT_FLOAT_EQ(pLayer->getPositionY(), 0.0f) << layer;
    }
    // The reset does not show the layers the fade hid, nor hide the sky.
    EXPECT_FALSE(pPlayer->getLayer(TitlePlayer::kLayerFar)->isVisible());
    EXPECT_TRUE(pPlayer->getLayer(TitlePlayer::kLayerSky)->isVisible());
}

TEST_F(TitlePlayerTest, TheLoginStateGlidesEachLayerToItsPlace)
{
    TitlePlayer* pPlayer = makePlayer();
    pPlayer->switchToLoginState();
    harness().runFor(1.5);
    // These two layers are the ones whose login place differs from 0, so they are the ones that
    // show the glide.
    EXPECT_NEAR(pPlayer->getLayer(TitlePlayer::kLayerMiddle)->getPositionX(), -225.0f, 0.5f);
    EXPECT_NEAR(pPlayer->getLayer(TitlePlayer::kLayerClose)->getPositionX(), 750.0f, 0.5f);
}

TEST_F(TitlePlayerTest, AMissingLayerFailsThePlayerAndTheLoadsAskedForDoNothing)
{
    // The file has to be gone before the entrance starts. A layer file that is absent makes create
    // return null, whereas a refused one costs just that layer.
    omitFile("gui/title/effect/bg_c.qxan");
    startEntrance();
    EXPECT_EQ(TitlePlayer::create(), nullptr);
    // The far, middle and shine layers were asked for; their answers find a failed player.
    harness().runFor(0.5);
}

// The title goes on without a layer whose animation the loader refuses, through every phase. Its name
// holds "Missing", so the fixture leaves the entrance to start after the files are changed.
TEST_F(TitlePlayerTest, ARefusedLayerGoesMissingAndTheOthersPlayOn)
{
    const TitlePlayer::LayerIndex refusedLayers[] = {TitlePlayer::kLayerClose, TitlePlayer::kLayerShine,
                                                     TitlePlayer::kLayerBirds};
    const auto documents = testkit::refusedDocuments();
    // Documents and layers are paired by index, so the counts must match before the loops below
    // use one index for both.
    ASSERT_EQ(documents.size(), std::size(refusedLayers));
    for (std::size_t i = 0; i < documents.size(); ++i) {
        overrideFile(TitlePlayer::fileOf(refusedLayers[i]), resourcetest::textOf(documents[i].second));
    }
    startEntrance();
    m_pPlayer = TitlePlayer::create();
    ASSERT_NE(m_pPlayer, nullptr);
    scene().addChild(m_pPlayer.get());
    // The sky is not among the refused layers, so it is a safe sign to wait for. The extra half
    // second lets the remaining answers arrive before the null checks.
    ASSERT_TRUE(runUntil([this] { return m_pPlayer->getLayer(TitlePlayer::kLayerSky) != nullptr; }));
    harness().runFor(0.5);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        EXPECT_EQ(m_pPlayer->getLayer(refusedLayers[i]), nullptr) << documents[i].first;
        EXPECT_TRUE(
            log().contains(std::string("Refused flash resource ") + TitlePlayer::fileOf(refusedLayers[i])))
            << documents[i].first;
    }
    ASSERT_NE(m_pPlayer->getLayer(TitlePlayer::kLayerFar), nullptr);
    ASSERT_NE(m_pPlayer->getLayer(TitlePlayer::kLayerMiddle), nullptr);

    // From here each phase meets null entries among the layers and has to skip them, while the
    // far, middle and sky layers still reach the places and visibility they have in a complete
    // title.
    m_pPlayer->switchToLoginState();
    harness().runFor(1.5);
    EXPECT_NEAR(m_pPlayer->getLayer(TitlePlayer::kLayerMiddle)->getPositionX(), -225.0f, 0.5f);
    m_pPlayer->switchToGenderState();
    harness().runFor(0.5 + 1.0 + 0.1);
    EXPECT_TRUE(m_pPlayer->getLayer(TitlePlayer::kLayerSky)->isVisible());
    EXPECT_FALSE(m_pPlayer->getLayer(TitlePlayer::kLayerFar)->isVisible());
    m_pPlayer->resetPlay();
    EXPECT_TRUE(m_pPlayer->getLayer(TitlePlayer::kLayerMiddle)->getFlashPlayer()->isVisible());
}

} // namespace
