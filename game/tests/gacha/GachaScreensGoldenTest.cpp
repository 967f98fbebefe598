// The gacha list, the gacha detail window with five pickup prizes and the box gacha screen with an
// all-acquired category on the software device, checked against their committed pictures
// (VARDEL_UPDATE_GOLDEN=1 rewrites them).
#include "BoxGachaFixture.h"
#include "GachaWalk.h"

#include "gacha/gui/GachaDetailWindow.h"
#include "gacha/gui/GachaInfoView.h"
#include "gacha/gui/GachaListWindow.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

class GachaScreensGoldenTest : public BoxGachaFixture {
protected:
    // The pictures come from the cache, so that no frame depends on how long the loader takes.
    void startCached()
    {
        // Kept because each comparison below reads its picture from this device. The fixture does
        // not own it.
        m_pPixels = &harness().usePixels();
        package()
            .file(jqv::GachaDetailWindow::kPaymentLayoutFile, layout("gacha_detail_vardel.lua"))
            .file(jqv::GachaDetailWindow::kMoneyLayoutFile, layout("gacha_detail_poro.lua"));
        // The window layouts go into the package before this call, as every file a test needs
        // does.
        startBox();
        for (const char* pPath :
             {"gui/gacha/frame.png", "gui/gacha/button.png", "gui/gacha/title.png",
              "gui/gacha/banner/ban/ban.png", "gui/gacha/boxgacha/all_acquired.png",
              "gui/gacha/boxgacha/group/grp_a.png", "gui/gacha/boxgacha/group/grp_b.png"}) {
            // Waits for each texture to finish loading. Holding the pointers in m_cached keeps the
            // textures alive through the whole test, so the windows find them ready on their first
            // frame.
            m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(pPath));
            // A fatal assertion returns from the function it stands in, so startCached() must stay
            // void, and the path in the message names the picture that failed.
            ASSERT_NE(m_cached.back(), nullptr) << pPath;
        }
    }

    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
    // Destroyed before the base fixture, so the textures are released while the harness still
    // exists.
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
};

// Works without logging in, because the window is built from a record made here and not from a
// server answer.
TEST_F(GachaScreensGoldenTest, TheDetailWindowShowsFivePickupPrizesThreeOnTopAndTwoBelow)
{
    startCached();
    own(500, 0);
    GmClProto::t_GachaList record;
    record.iGachaId = 7;
    record.eGachaPointType = jqv::GachaInfoOne::kPointTypePayment;
    record.iUsePoint = 300;
    record.iMaxLotCount = 10;
    record.strGachaImageName = "ban";
    // Gives the prizes distinct ids, 0x01000010 to 0x01000014, and icon ids 100 to 104, so that no
    // two are the same item.
    for (int at = 0; at < 5; ++at) {
        GmClProto::t_GachaItemInfo item;
        item.iItemId = 0x01000010 + at;
        item.iItemIconId = 100 + at;
        record.arrPickupItemList.add(item);
    }
    std::shared_ptr<jqv::GachaDetailWindow> pWindow;
    jqv::gui::WindowManager::createWindow<jqv::GachaDetailWindow>(
        [&](const std::shared_ptr<jqv::GachaDetailWindow>& pMade) { pWindow = pMade; },
        std::make_shared<jqv::GachaInfoOne>(record), nullptr);
    // The window arrives through the callback, so the harness has to run until it is set before
    // anything may use the pointer.
    ASSERT_TRUE(harness().runUntil([&] { return pWindow != nullptr; }));
    // A fixed running time takes the picture at the same moment in each run; changing it can
    // change the frame that is compared.
    harness().runFor(1.5);
    // Checked before the picture, so that a missing icon is reported as a wrong count and not just
    // as a difference in the image.
    ASSERT_EQ(pWindow->getPickupIcons().size(), 5u);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/gacha_detail_five_pickups.png")));
}

TEST_F(GachaScreensGoldenTest, TheBoxScreenGreysAnAllAcquiredCategory)
{
    startCached();
    logIn();
    own(0, 5000);
    const auto pWindow = openBox(boxGacha(BoxSetup()));
    ASSERT_NE(pWindow, nullptr);
    // The answer may go out once the request has reached the peer, as it does in real play.
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_BOX_GACHA_ITEM_LIST_REQ, 1));
    // Category 1 holds two groups with 0 of 2 and 0 of 3 left, so nothing in it can be drawn and
    // it is greyed. Category 2 still has 2 of 4 and keeps its normal look, which puts both states
    // in one picture.
    answerList({group(0, 2, 0, 1, 0, 0x01000201), group(1, 3, 0, 1, 1, 0x01000202),
                group(2, 4, 2, 2, 0, 0x01000203)});
    harness().runFor(1.0);
    ASSERT_NE(pWindow->getItemGroupList(), nullptr);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/box_gacha_all_acquired_category.png")));
}

// The list of three gachas, its cells stacked from the top of the scroll area: each shows its banner,
// caption and explanation, the back button below them.
TEST_F(GachaScreensGoldenTest, TheListShowsEveryGachasRowWithItsBannerAndWords)
{
    // Must come before startCached(), which starts the game with the package as it is then.
    addListFiles(package(), [](int width, int height, const engine::Color4B& color) {
        return png(width, height, color);
    });
    startCached();
    logIn();
    std::shared_ptr<jqv::GachaListWindow> pWindow;
    jqv::gui::WindowManager::createWindow<jqv::GachaListWindow>(
        [&](const std::shared_ptr<jqv::GachaListWindow>& pMade) { pWindow = pMade; },
        engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f));
    ASSERT_TRUE(harness().runUntil([&] { return pWindow != nullptr; }));
    m_game.peer().sendGameProcedure(listAnswer(0));
    // The rows are made from the server's answer, so the picture has to wait until all three
    // exist.
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getInfoViews().size() == 3; }));
    harness().runFor(2.0);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/gacha_list_three.png")));
}

} // namespace
} // namespace gachatest
