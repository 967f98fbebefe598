/*
 * Opens the gift detail window through the harness and checks its texts, its reuse for a second
 * gift, its closing motion and its refusal of an unfit layout. Each test calls startGift first,
 * because the window reads its layout and texts from what that puts in place. Gifts come from the
 * fixture's builders and are changed field by field before opening.
 */
#include "GiftFixture.h"

#include "gift/GiftDetailWindow.h"
#include "gui/BMFontLabelNumber.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

class GiftDetailWindowTest : public GiftFixture {
protected:
    GiftDetailWindowTest()
    {
        // The 1 overwrites a TZ already set, and tzset makes the C library read it; otherwise the
        // expiry texts would follow the machine's zone.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    std::shared_ptr<jqv::GiftDetailWindow> openDetail(const GmClProto::t_GiftInfo& gift)
    {
        jqv::GiftDetailWindow::createOrOpen({engine::Rect(0, 0, 720, 1104), gift});
        return openedWindow<jqv::GiftDetailWindow>();
    }

    static std::string textOf(const jqv::GiftDetailWindow& window, const char* name)
    {
        return window.getLayout()->findChildComponentByName<jqv::gui::Label>(name)->getText();
    }
};

TEST_F(GiftDetailWindowTest, ShowsTheTextsAndTheLocalExpiryAfterTheLayoutsText)
{
    startGift();
    GmClProto::t_GiftInfo gift = money(0, 2500);
    gift.strTitle = "A long title that the page would cut";
    gift.strMessage = "Thanks";
    gift.iExpireReceiveTime = 1700000000;
    const std::shared_ptr<jqv::GiftDetailWindow> pWindow = openDetail(gift);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(textOf(*pWindow, "infoTitle"), "A long title that the page would cut");
    EXPECT_EQ(textOf(*pWindow, "infoMsg"), "Thanks");
    // 1700000000 is 2023-11-14 22:13:20 UTC; the text drops the seconds.
    EXPECT_EQ(textOf(*pWindow, "infoLimitDate"), "Until 2023/11/14 22:13");
    auto* pValue =
        pWindow->getLayout()->findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmlabelporoValue");
    EXPECT_TRUE(pValue->isVisible());
    EXPECT_EQ(pValue->getNumber(), 2500);
    // Within the mask, 0x10000, 0x20 and 0x10 must be set and 0x1 clear; other bits are ignored.
    EXPECT_EQ(pWindow->getAttributes() & 0x10031u, 0x10030u);
}

TEST_F(GiftDetailWindowTest, OpenedAgainTakesTheNewGiftAndReplaysItsOpening)
{
    startGift();
    const std::shared_ptr<jqv::GiftDetailWindow> pWindow = openDetail(item(0, 1));
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(pWindow->getBody()->getScale(), 1.0f);
    GmClProto::t_GiftInfo second = gem(1);
    second.strTitle = "Gems";
    second.iExpireReceiveTime = 1700086400;
    jqv::GiftDetailWindow::createOrOpen({engine::Rect(0, 0, 720, 1104), second});
    EXPECT_EQ(openedWindow<jqv::GiftDetailWindow>(), pWindow);
    EXPECT_EQ(textOf(*pWindow, "infoTitle"), "Gems");
    EXPECT_EQ(textOf(*pWindow, "infoLimitDate"), "Until 2023/11/15 22:13");
    // The first opening had reached scale 1, so a smaller scale shows the motion started over on
    // the same window.
    EXPECT_LT(pWindow->getBody()->getScale(), 1.0f);
    EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), 1u);
}

TEST_F(GiftDetailWindowTest, ClosesAfterItsClosingMotion)
{
    startGift();
    const std::shared_ptr<jqv::GiftDetailWindow> pWindow = openDetail(item(0, 1));
    harness().runFor(0.5);
    tap(pWindow->getLayout()->findChildComponentByName<jqv::gui::Button>("infoBtnClose"));
    harness().step(2);
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<jqv::GiftDetailWindow>(), nullptr);
    harness().runFor(0.3);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GiftDetailWindow>(), nullptr);
}

TEST_F(GiftDetailWindowTest, FailsToOpenWithoutAPartAndSaysSo)
{
    // The path of gift_info.lua now serves the text of gift_objC.lua: the file is found, but
    // creation fails.
    startGift("gift_info.lua", "gift_objC.lua");
    EXPECT_EQ(jqv::GiftDetailWindow::create({engine::Rect(0, 0, 720, 1104), item(0, 1)}), nullptr);
    EXPECT_TRUE(log().contains("Failed to initComponent [gift Object] file. gui/gift/gift_info.lua"));
}

} // namespace
