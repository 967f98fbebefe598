// The production in the middle of its animation and the result window with six prizes on the
// software device, checked against their committed pictures (VARDEL_UPDATE_GOLDEN=1 rewrites them).
#include "GachaWindowFixture.h"

#include "flash/player/FlashPlayer.h"
#include "gacha/gui/GachaProductionWindow.h"
#include "gacha/gui/GachaResultWindow.h"
#include "item/ItemBoxManager.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

// Each test calls startCached first; until then m_pPixels is null and no window stack exists.
class GachaWindowsGoldenTest : public GachaWindowFixture {
protected:
    // The pictures come from the cache, so that no frame depends on how long the loader takes.
    void startCached()
    {
        m_pPixels = &harness().usePixels();
        startWindows();
        // Rarities 1, 3 and 5 are the ones these tests draw. A test that draws another rarity
        // needs that picture here too, or its frame would again depend on the loader.
        for (const std::string& path :
             {jqv::gacha::generateReplaceImagePath(1), jqv::gacha::generateReplaceImagePath(3),
              jqv::gacha::generateReplaceImagePath(5), std::string("gui/gacha/frame.png"),
              std::string("gui/gacha/button.png"), std::string("gui/gacha/production/png/capsule.png"),
              std::string("gui/gacha/production/png/backdrop.png")}) {
            m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
            ASSERT_NE(m_cached.back(), nullptr) << path;
        }
    }

    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
    // Holding the resources keeps them alive, and so available without loading, until the test
    // ends.
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
};

TEST_F(GachaWindowsGoldenTest, TheProductionShowsTheDrawnBallsMidAnimation)
{
    startCached();
    std::shared_ptr<jqv::GachaProductionWindow> pWindow;
    engine::RefPtr<jqv::Gacha2LotResult_Response> pResult(
        lotResult(7, {drawn(0, 1), drawn(0, 3), drawn(0, 5), drawn(0, 3), drawn(0, 1)}));
    jqv::gui::WindowManager::createWindow<jqv::GachaProductionWindow>(
        [&pWindow](const std::shared_ptr<jqv::GachaProductionWindow>& pMade) { pWindow = pMade; }, gachaOf(7),
        static_cast<const jqv::Gacha2LotResult_Response*>(pResult.get()), nullptr);
    ASSERT_TRUE(harness().runUntil([&] { return pWindow && pWindow->getFlashPlayer() != nullptr; }));
    // The flash lasts one second, so 0.3 s after the fade is still inside it. The state check
    // below confirms this before the picture is compared.
    harness().runFor(jqv::GachaProductionWindow::kFadeSeconds + 0.3);
    ASSERT_EQ(pWindow->getFlashPlayer()->getState(), jqv::FlashPlayer::kStatePlaying);
    harness().step();
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/gacha_production_mid.png")));
}

TEST_F(GachaWindowsGoldenTest, TheResultWindowShowsSixPrizesInTwoRows)
{
    startCached();
    // The fixture doesn't bring this manager up, so the result window's test does it itself before
    // creating the window.
    jqv::ItemBoxManager::initialize();
    std::shared_ptr<jqv::GachaResultWindow> pWindow;
    // Six equal prizes: the icons differ in the picture through the recording view, whose red
    // value climbs from 60 to 210.
    engine::RefPtr<jqv::Gacha2LotResult_Response> pResult(
        lotResult(7, std::vector<GmClProto::gacha_result>(6, drawn(0, 3))));
    jqv::gui::WindowManager::createWindow<jqv::GachaResultWindow>(
        [&pWindow](const std::shared_ptr<jqv::GachaResultWindow>& pMade) { pWindow = pMade; }, pResult.get(),
        nullptr);
    ASSERT_TRUE(harness().runUntil([&] { return pWindow != nullptr; }));
    harness().step(3);
    ASSERT_EQ(pWindow->getIcons().size(), 6u);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/gacha_result_six.png")));
    // The fixture's destructor would close the windows only after the manager had gone, so they
    // are closed here first.
    jqv::gui::WindowManager::terminateAllWindowSync();
    jqv::ItemBoxManager::terminate();
}

} // namespace
} // namespace gachatest
