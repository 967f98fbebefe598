// The point page's age question and the monthly card page with three cards on the software device.
// The pictures go to $VARDEL_SHOT_DIR when it is set, for a look at the screens.
#include "ShopFixture.h"

#include "shop/ShopPage.h"
#include "shop/monthly_card/MonthlyCardPage.h"

#include "engine/gfx/SoftwareDevice.h"

#include <cstdlib>

namespace {

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);

class ShopScreenshotTest : public ShopFixture {
protected:
    // Two frames run before the picture is taken, whether or not the directory variable is set, so
    // the pixel checks that follow this call read a screen on which the new window has been drawn.
    void shoot(const char* name)
    {
        harness().step(2);
        if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
            EXPECT_TRUE(m_pPixels->writeScreenPng(std::string(pDirectory) + "/" + name));
        }
    }

    // The centre of a component on the screen.
    engine::Color4B centreOf(jqv::gui::Component* pComponent) const
    {
        const engine::Size& size = pComponent->getContentSize();
        // The half size is a point in the component's own coordinates, so it has to be converted
        // before it can name a screen pixel. The casts below cut off fractions: a centre at 360.5
        // reads pixel 360.
        const engine::Vec2 centre =
            pComponent->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        return m_pPixels->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    // Null until a test stores the result of usePixels() here, which each test does before
    // startShop(). centreOf() uses it unchecked.
    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
};

TEST_F(ShopScreenshotTest, TheAgeQuestionShowsItsThreeBands)
{
    m_pPixels = &harness().usePixels();
    startShop();
    jqv::gui::WindowManager::createWindow<jqv::ShopPage>(nullptr, kRect, 1);
    const std::shared_ptr<jqv::ShopPage> pPage = openedWindow<jqv::ShopPage>();
    ASSERT_NE(pPage, nullptr);
    shoot("shop_age_question.png");
    for (const char* band : {"BtnOverAge", "BtnRangeAge", "BtnUnderAge"}) {
        auto* pButton = pPage->getCurrentContent()->findChildComponentByName<jqv::gui::Button>(band);
        ASSERT_NE(pButton, nullptr);
        // The colour is sampled from the button's normal component, so the check concerns the look
        // of an untouched button.
        const engine::Color4B colour = centreOf(pButton->getNormalComponent());
        EXPECT_EQ(colour.b, 200) << band;
        EXPECT_EQ(colour.r, 70) << band;
    }
}

TEST_F(ShopScreenshotTest, TheMonthlyCardPageShowsThreeCards)
{
    m_web.answer("/rebate_card", answerOf(200, R"({"rebate_card_products":[
                     {"id":101,"name":"Bronze","description":"Ten a day","display_currency":"NT$","display_price":"150"},
                     {"id":102,"name":"Silver","description":"Twenty a day","display_currency":"NT$","display_price":"300"},
                     {"id":103,"name":"Gold","description":"Forty a day","display_currency":"NT$","display_price":"600"}]})"));
    // Only 101 and 102 are named here, yet the page has to show 103 as well: three cards are
    // awaited below.
    m_sdk.setRebateIds(0, {101, 102});
    m_pPixels = &harness().usePixels();
    startShop();
    jqv::gui::WindowManager::createWindow<jqv::MonthlyCardPage>(nullptr, kRect);
    const std::shared_ptr<jqv::MonthlyCardPage> pPage = openedWindow<jqv::MonthlyCardPage>();
    ASSERT_NE(pPage, nullptr);
    deliver();
    // The loop below would pass over an empty list without checking anything, so the wait for
    // exactly three cards gives it its worth.
    ASSERT_TRUE(settle([&] { return pPage->getProductObjects().size() == 3; }));
    shoot("monthly_card_three_cards.png");
    for (const auto& pObject : pPage->getProductObjects()) {
        auto* pFrame = pObject->findChildComponentByName<jqv::gui::Component>("frameBG");
        ASSERT_NE(pFrame, nullptr);
        const engine::Color4B colour = centreOf(pFrame);
        EXPECT_EQ(colour.r, 200);
        EXPECT_EQ(colour.g, 170);
    }
}

} // namespace
