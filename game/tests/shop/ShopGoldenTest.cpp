// The point page's age question and the monthly card page with three cards on the software device,
// checked against their committed pictures (VARDEL_UPDATE_GOLDEN=1 rewrites them).
#include "ShopFixture.h"

#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "shop/ShopPage.h"
#include "shop/monthly_card/MonthlyCardPage.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <cmath>

namespace {

// The page is 720 wide, as the window layer is, so its middle lies at x = 360, the value the bands
// are measured against.
const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);

// A test calls startCached() first: it sets m_pPixels, which colourAt() and the picture comparison
// dereference, and it starts the shop.
class ShopGoldenTest : public ShopFixture {
protected:
    // The pictures come from the cache, so that no frame depends on how long the loader takes.
    void startCached()
    {
        m_pPixels = &harness().usePixels();
        startShop();
        // startShop() puts these files into the package, so the loads come after it. Each call
        // waits for its texture, and the pointers in m_cached hold the textures for the rest of
        // the test.
        for (const char* path : {"gui/shop/button.png", "gui/shop/button_off.png", "gui/shop/band.png"}) {
            m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
            ASSERT_NE(m_cached.back(), nullptr) << path;
        }
    }

    // The frames in which the page takes its final place.
    void finishFrames() { harness().step(3); }

    // The centre of a component on the screen.
    static engine::Vec2 centreOf(const jqv::gui::Component* pComponent)
    {
        // Half the size is a point in the component's own space, and the conversion turns it into
        // a screen point. A component of 100 by 60 gives (50, 30) before the conversion.
        const engine::Size& size = pComponent->getContentSize();
        return pComponent->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    engine::Color4B colourAt(const engine::Vec2& point) const
    {
        // The casts cut off the fraction, so a point at x = 359.7 reads pixel 359.
        return m_pPixels->screenPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // A button's picture is drawn over its touch area, centred on it.
    static void expectPictureOnTouchArea(const jqv::gui::Button* pButton, const char* name)
    {
        const engine::Vec2 area = centreOf(pButton);
        const engine::Vec2 picture = centreOf(pButton->getNormalComponent());
        // Less than half a pixel of difference is allowed on each axis: rounding passes, a shift
        // of one pixel fails.
        EXPECT_LT(std::fabs(area.x - picture.x), 0.5f) << name;
        EXPECT_LT(std::fabs(area.y - picture.y), 0.5f) << name;
    }

    // Borrowed from the harness, not owned, and null until startCached() has run.
    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
};

TEST_F(ShopGoldenTest, TheAgeQuestionShowsItsThreeBandsCentredOnThePage)
{
    startCached();
    // The storage is a fresh temporary directory with no stored answer, so the page opens on the
    // age question.
    jqv::gui::WindowManager::createWindow<jqv::ShopPage>(nullptr, kRect, 1);
    const std::shared_ptr<jqv::ShopPage> pPage = openedWindow<jqv::ShopPage>();
    ASSERT_NE(pPage, nullptr);
    finishFrames();
    for (const char* band : {"BtnOverAge", "BtnRangeAge", "BtnUnderAge"}) {
        auto* pButton = pPage->getCurrentContent()->findChildComponentByName<jqv::gui::Button>(band);
        ASSERT_NE(pButton, nullptr);
        // The layout puts each band's centre on the content centre's middle, the page's middle.
        EXPECT_FLOAT_EQ(centreOf(pButton).x, 360.0f) << band;
        expectPictureOnTouchArea(pButton, band);
        const engine::Color4B colour = colourAt(centreOf(pButton->getNormalComponent()));
        // band.png is filled with (70, 110, 200), while both button pictures have a blue of 90, so
        // these values show the band's own picture at its centre.
        EXPECT_EQ(colour.b, 200) << band;
        EXPECT_EQ(colour.r, 70) << band;
    }
    expectPictureOnTouchArea(
        pPage->getCurrentContent()->findChildComponentByName<jqv::gui::Button>("BtnBack"), "BtnBack");

    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/shop_age_question.png")));
}

TEST_F(ShopGoldenTest, TheMonthlyCardPageShowsThreeCards)
{
    m_web.answer("/rebate_card", answerOf(200, R"({"rebate_card_products":[
                     {"id":101,"name":"Bronze","description":"Ten a day","display_currency":"NT$","display_price":"150"},
                     {"id":102,"name":"Silver","description":"Twenty a day","display_currency":"NT$","display_price":"300"},
                     {"id":103,"name":"Gold","description":"Forty a day","display_currency":"NT$","display_price":"600"}]})"));
    // The SDK names only 101 and 102, yet three objects are awaited below, so card 103 has to
    // appear as well.
    m_sdk.setRebateIds(0, {101, 102});
    startCached();
    jqv::gui::WindowManager::createWindow<jqv::MonthlyCardPage>(nullptr, kRect);
    const std::shared_ptr<jqv::MonthlyCardPage> pPage = openedWindow<jqv::MonthlyCardPage>();
    ASSERT_NE(pPage, nullptr);
    // The page has two sources: deliver() releases the SDK's held answers, and settle() then runs
    // frames until the web list has become three objects.
    deliver();
    ASSERT_TRUE(settle([&] { return pPage->getProductObjects().size() == 3; }));
    finishFrames();
    for (const auto& pObject : pPage->getProductObjects()) {
        auto* pFrame = pObject->findChildComponentByName<jqv::gui::Component>("frameBG");
        ASSERT_NE(pFrame, nullptr);
        const engine::Color4B colour = colourAt(centreOf(pFrame));
        // The PNG files have reds of 60, 90 and 70, so one of them lying over the frame's centre
        // would fail here.
        EXPECT_EQ(colour.r, 200);
        EXPECT_EQ(colour.g, 170);
        expectPictureOnTouchArea(pObject->findChildComponentByName<jqv::gui::Button>("BtnBuy"), "BtnBuy");
    }
    expectPictureOnTouchArea(pPage->getLayout()->findChildComponentByName<jqv::gui::Button>("BtnBack"),
                             "BtnBack");

    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/monthly_card_three_cards.png")));
}

} // namespace
