/*
 * Runs a bout on a recording device with a package built in memory and checks the curtain that
 * covers its start: a white flash, a black phase, the clearing, and then the emblem's slide. The
 * fixture starts the engine, makes the bout and hangs its layers in the scene. Each fixture test
 * first runs to the standby state, then looks the curtain up among the children of the high UI
 * window and moves time on in steps. Two derived fixtures change only the constructor arguments,
 * to leave out the opening document or to ask for opening 0.
 */
#include "BattleFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "battle/BattleSystem.h"
#include "battle/BoutBG.h"
#include "battle/BoutField.h"
#include "battle/BoutStartCurtain.h"
#include "battle/BoutSystem.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::BoutStartCurtain;
using jqv::BoutSystem;

// The background of id 0x01020000 and opening 7.
constexpr std::uint32_t kBackground = 0x01020000u;
constexpr std::uint32_t kOpening = 7;

std::string png(int width, int height, std::uint8_t red)
{
    // Every byte starts at 255 and the loop replaces only the first of each four, so red 10 gives
    // pixels of (10, 255, 255, 255): opaque, with full green and blue.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = red;
    }
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// 60 frames at 30 a second: a 2 s opening.
std::string openingFile()
{
    qxan::data::Document document = testkit::flashDocument(300, 200, 30);
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "logo", 60),
                      qxan::data::FRAME_TYPE_STATIC, 0, 60, 30);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// Both pictures are in the package either way; only the .qxan document depends on withOpening. A
// difference between the two fixtures therefore comes from that document alone.
resourcetest::StorageContents boutFiles(bool withOpening)
{
    resourcetest::StorageContents files;
    files.file(jqv::BoutBG::getFilePath(kBackground), png(96, 64, 10));
    files.file(BoutStartCurtain::getFilePathFromID(kOpening) + ".png", png(350, 120, 200));
    if (withOpening) {
        files.file(BoutStartCurtain::getFilePathFromID(kOpening) + ".qxan", openingFile());
    }
    return files;
}

// A bout of the battle on the stage of a 960 x 640 device.
class BoutStartCurtainTest : public battletest::BattleFixture {
protected:
    // The base is built first, so the package is in place before the bout is created. The layers
    // come from their default member initialisers, which also run before this body and let it add
    // them to the scene.
    explicit BoutStartCurtainTest(bool withOpening = true, std::uint32_t opening = kOpening)
        : BattleFixture(engine::Size(960, 640), boutFiles(withOpening)),
          m_pBout(
              BoutSystem::create(0x100000002ull, static_cast<int>(kBackground), 2, static_cast<int>(opening)))
    {
        jqv::flash::Engine::initialize();
        jqv::BattleSystem::initialize(*m_pBout);
        m_pBout->activate();
        // The base layer is added before the windows, so with equal z orders the windows, and the
        // curtain in them, draw over the field.
        m_harness.scene().addChild(m_pBase.get());
        m_harness.scene().addChild(m_pWindows.get());
        m_pBout->setBaseLayer(*m_pBase);
        m_pBout->setHighUILayer(*m_pWindows);
    }

    // Takes the layers out of the scene before the flash engine and its renderer end. The bout and
    // layer members are released after this body, as members outlive the destructor's own code.
    ~BoutStartCurtainTest() override
    {
        m_harness.scene().removeAllChildren();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    // Finds the curtain by its type among the direct children of the high UI window, and gives
    // nullptr when there is none, which the test for opening 0 relies on. The pointer holds no
    // reference, so it is good only while the window keeps the child.
    BoutStartCurtain* curtain() const
    {
        for (engine::Node* pChild : m_pBout->getHighUIWindow()->getChildren()) {
            if (auto* pCurtain = dynamic_cast<BoutStartCurtain*>(pChild)) {
                return pCurtain;
            }
        }
        return nullptr;
    }

    bool runUntilStandby()
    {
        // The limit bounds the wait: a bout that does not reach standby makes this false and fails
        // the caller's ASSERT_TRUE.
        return m_harness.runUntil([this] { return m_pBout->isStateOf(&BoutSystem::stateStandby); }, 2000);
    }

    // The draws of the last frame filled with one colour and no texture.
    std::size_t solidDraws(std::uint8_t red, std::uint8_t alpha)
    {
        std::size_t count = 0;
        for (const engine::gfx::RecordedDraw& draw : m_harness.device().draws()) {
            // Only the first vertex is compared, and of its colour only red and alpha, which is
            // enough to tell the white curtain (255) from the black one (0). The check for empty
            // vertices has to come before vertices[0] is read.
            if (draw.state.texture == 0 && !draw.vertices.empty() && draw.vertices[0].r == red &&
                draw.vertices[0].a == alpha) {
                ++count;
            }
        }
        return count;
    }

    engine::RefPtr<BoutSystem> m_pBout;
    engine::RefPtr<engine::Layer> m_pBase = engine::Layer::create();
    engine::RefPtr<jqv::gui::Window> m_pWindows = jqv::gui::Window::create();
};

// The id fills both the directory and the file name, padded with a zero: 7 becomes 07 and 12 stays
// 12. The path has no extension, so boutFiles adds .png and .qxan itself.
TEST(BoutStartCurtainPathTest, OpeningIdIsWrittenWithTwoDigitsTwice)
{
    EXPECT_EQ(BoutStartCurtain::getFilePathFromID(7), "motion/battle/battlestart_07/battlestart_07");
    EXPECT_EQ(BoutStartCurtain::getFilePathFromID(12), "motion/battle/battlestart_12/battlestart_12");
}

TEST_F(BoutStartCurtainTest, BoutShowsItsBackgroundAndItsCurtainTimeline)
{
    ASSERT_TRUE(runUntilStandby());
    // Field layer 0 holds the background as its only child, placed at (480, 320), the centre of a
    // 960 by 640 area.
    const engine::Node* pBackgroundLayer = m_pBout->getField()->getLayer(0);
    ASSERT_EQ(pBackgroundLayer->getChildrenCount(), 1u);
    const engine::Node* pBackground = pBackgroundLayer->getChildren().front();
    EXPECT_EQ(pBackground->getPosition(), engine::Vec2(480.0f, 320.0f));
    EXPECT_NE(pBackground->getChildByTag(jqv::BoutBG::s_tagBoutBG), nullptr);

    BoutStartCurtain* pCurtain = curtain();
    ASSERT_NE(pCurtain, nullptr);
    EXPECT_EQ(pCurtain->getLocalZOrder(), BoutStartCurtain::kDisplayPriority);
    // The player may not exist yet at standby, so the null test guards the state test. The times
    // below count from the frame in which the state leaves 0.
    ASSERT_TRUE(m_harness.runUntil(
        [pCurtain] { return pCurtain->getPlayer() && pCurtain->getPlayer()->getState() != 0; }, 2000));
    // The opening has started this frame: the curtain flashes white, turns black and clears.
    m_harness.runFor(0.1);
    EXPECT_EQ(pCurtain->getCurtain()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(solidDraws(255, 255), 1u);
    // The waits add up: white at 0.1 s, opaque black at 0.35 s, fully clear at 1.0 s. Changing one
    // wait shifts all the later checks.
    m_harness.runFor(0.25);
    EXPECT_EQ(pCurtain->getCurtain()->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(pCurtain->getCurtain()->getOpacity(), 255);
    // The colour is checked on the node and again in the recorded draws, so a curtain that has the
    // right colour but is not drawn still fails.
    EXPECT_EQ(solidDraws(0, 255), 1u);
    m_harness.runFor(0.65);
    EXPECT_EQ(pCurtain->getCurtain()->getOpacity(), 0);
    EXPECT_EQ(solidDraws(0, 255), 0u);
    // A textured draw is left: the background, with the opening over it.
    bool textured = false;
    // One textured draw is enough to pass; the loop does not tell the background from the opening.
    for (const engine::gfx::RecordedDraw& draw : m_harness.device().draws()) {
        textured = textured || draw.state.texture != 0;
    }
    EXPECT_TRUE(textured);
}

TEST_F(BoutStartCurtainTest, EmblemComesToRestInTheUpperRightAfterTheOpening)
{
    ASSERT_TRUE(runUntilStandby());
    BoutStartCurtain* pCurtain = curtain();
    ASSERT_NE(pCurtain, nullptr);
    ASSERT_TRUE(m_harness.runUntil([pCurtain] { return pCurtain->getEmblem()->isVisible(); }, 2000));
    const engine::Rect visible = m_pBout->getVisibleRect();
    // The emblem's position is measured from the point (480, 320), so the edges of the visible
    // area are shifted by that much before they are compared.
    const float right = visible.getMaxX() - 480.0f;
    const float top = visible.getMaxY() - 320.0f;
    // In the first frame it is visible the emblem is still at its start, 50 left of the right edge
    // and 195 below the top. After 1.1 s it is at 200 and 95, which is 150 further left and 100
    // higher.
    EXPECT_NEAR(pCurtain->getEmblem()->getPositionX(), right - 50.0f, 0.01f);
    EXPECT_NEAR(pCurtain->getEmblem()->getPositionY(), top - 195.0f, 0.01f);
    m_harness.runFor(1.1);
    EXPECT_NEAR(pCurtain->getEmblem()->getPositionX(), right - 200.0f, 0.01f);
    EXPECT_NEAR(pCurtain->getEmblem()->getPositionY(), top - 95.0f, 0.01f);
}

class BoutWithoutOpeningTest : public BoutStartCurtainTest {
protected:
    BoutWithoutOpeningTest() : BoutStartCurtainTest(false) {}
};

TEST_F(BoutWithoutOpeningTest, CurtainStillClearsAndNoEmblemShows)
{
    ASSERT_TRUE(runUntilStandby());
    BoutStartCurtain* pCurtain = curtain();
    ASSERT_NE(pCurtain, nullptr);
    // Slightly more than the 1.0 s after which the curtain is clear when an opening is present.
    m_harness.runFor(1.1);
    EXPECT_EQ(pCurtain->getCurtain()->getOpacity(), 0);
    // With the 1.1 s before, this makes 3.1 s, longer than the 2 s opening, so an emblem that only
    // waits for that time to pass would be visible by now.
    m_harness.runFor(2.0);
    EXPECT_FALSE(pCurtain->getEmblem()->isVisible());
}

class BoutWithoutCurtainTest : public BoutStartCurtainTest {
protected:
    // The files of opening 7 stay in the package, so it is the id 0 and not a missing file that
    // keeps the curtain away.
    BoutWithoutCurtainTest() : BoutStartCurtainTest(true, 0) {}
};

TEST_F(BoutWithoutCurtainTest, OpeningZeroPutsNothingOnTheField)
{
    ASSERT_TRUE(runUntilStandby());
    // One more frame after standby, so that a curtain added just after the state change would be
    // found.
    m_harness.step();
    EXPECT_EQ(curtain(), nullptr);
}

} // namespace
