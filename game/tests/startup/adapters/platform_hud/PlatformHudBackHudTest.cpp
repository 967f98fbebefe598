// The share window that the back HUD opens, with the start-up's features and switch adapters: its
// receipt-notification switch is the back HUD's.
#include "startup/adapters/platform_hud/PlatformHudBackHud.h"

#include "../../../hud/BackHudFixture.h"
#include "../../../platform_hud/sns/ShareWindowFiles.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/ToggleButton.h"
#include "gui/WindowManager.h"
#include "hud/DefaultBackHUD.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"
#include "platform_hud/sns/ShareMessageSelectWindow.h"
#include "startup/adapters/hud/HudBackHudFeatures.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using jqv::DefaultBackHUD;
using jqv::sns::ShareMessageSelectWindow;

// The account settings are reached through static calls and outlive a test, so the fixture clears
// them both before and after. A switch stored by one test would otherwise decide what the next one
// reads as its starting value.
class PlatformHudBackHudTest : public BackHudFixture {
protected:
    PlatformHudBackHudTest() { jqv::LocalStorageUserAccessor::clearAccountSetting(); }

    ~PlatformHudBackHudTest() override
    {
        // The windows are ended here because a destructor's body runs before the members and the
        // base are destroyed: m_receipt is still installed while the windows close.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::LocalStorageUserAccessor::clearAccountSetting();
        jqv::sns::AdvertisedApplicationReward::terminate();
    }

    // Returns the raw text under the receipt key, so that a test can check the stored format
    // itself and not just what the back HUD makes of it.
    static std::string storedSwitch()
    {
        std::string stored;
        jqv::LocalStorageUserAccessor::get(jqv::kAccountReceiptNotify, {DefaultBackHUD::kReceiptNotifyKey},
                                           stored);
        return stored;
    }

    testkit::ScopedPort<jqv::sns::ReceiptNotifyPort> m_receipt{std::make_unique<jqv::PlatformHudBackHud>()};
};

TEST_F(PlatformHudBackHudTest, TheShareWindowsSwitchIsStoredByTheBackHud)
{
    const auto picture = [](int width, int height, const engine::Color4B& color) {
        return png(width, height, color);
    };
    snstest::addShareWindowFiles(package(), picture);
    package().file(ShareMessageSelectWindow::kMessagesFile, snstest::kShareMessages);
    BackHudStage::addFiles(package(), picture);
    startWindows();
    // The footer lies under the windows, as in the game.
    ASSERT_TRUE(m_stage.build(addRoot(0)));
    testkit::ScopedPort<jqv::BackHudFeaturesPort> features{std::make_unique<jqv::HudBackHudFeatures>()};

    hud().onTapOpenShareButton(nullptr, nullptr);
    harness().runFor(0.8);
    const std::shared_ptr<ShareMessageSelectWindow> pWindow =
        jqv::gui::WindowManager::searchWindow<ShareMessageSelectWindow>();
    ASSERT_NE(nullptr, pWindow);
    jqv::gui::ToggleButton* pToggle = pWindow->getSwitchReceiptNotifyToggleButton();
    ASSERT_NE(nullptr, pToggle);
    // Checked means the notification is off; nothing stored yet reads as on.
    EXPECT_FALSE(pToggle->isSelected());

    // The toggle shows the opposite of the stored value. The first tap checks it, which turns the
    // notification off and stores "0"; the second unchecks it and stores "1".
    tapOn(pToggle);
    harness().runFor(0.1);
    EXPECT_EQ("0", storedSwitch());
    // The same value is read through the back HUD too, which shows that the adapter writes the key
    // and format that the HUD's own loader expects.
    EXPECT_FALSE(DefaultBackHUD::loadReceiptNotifyEnabled());
    tapOn(pToggle);
    harness().runFor(0.1);
    EXPECT_EQ("1", storedSwitch());
    // These lines in the log would mean that a call ended at an unwired port and not at the two
    // adapters installed above.
    EXPECT_FALSE(log().contains("ReceiptNotifyPort::saveReceiptNotifyEnabled not wired"));
    EXPECT_FALSE(log().contains("BackHudFeaturesPort"));
}

} // namespace
