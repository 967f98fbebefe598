/*
 * Two option windows are opened, drawn in pixels and compared with stored golden pictures. The
 * constructor prepares the pixel device, the option layouts and the player's data; each test then
 * opens its window, lets it settle and run for a while, and checks one panel pixel before the
 * whole screen. The destructor closes the windows before it ends OwnManager, which they may still
 * use.
 */
#include "item_option/EquipmentPreficRetryResultSelect.h"
#include "item_option/EquipmentPrefixRetry.h"

#include "OptionWindowFixture.h"

#include "character/OwnManager.h"
#include "gui/Image9Slice.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace jqv {
namespace {

// The re-roll window and the result selection drawn on the software device; with VARDEL_SHOT_DIR set
// their pictures are written.
class OptionPictureTest : public optiontest::OptionWindowFixture {
protected:
    OptionPictureTest()
    {
        // Comes before anything is started, since pixelAt() and the golden comparison read the
        // screen through harness().pixels().
        harness().usePixels();
        startOption();
        OwnManager::initialize();
        // Needs the instance that initialize() has just made.
        OwnManager::getInstance()->setPaymentPoint(250, 50);
    }

    ~OptionPictureTest() override
    {
        // The base fixture's destructor runs only after this body, so leaving the windows to it
        // would close them after OwnManager is gone.
        gui::WindowManager::terminateAllWindowSync();
        OwnManager::terminate();
    }

    void shoot(const std::string& name)
    {
        // Without the variable getenv() gives null and nothing is written, so an ordinary run
        // needs no output directory.
        if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
            EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/" + name));
        }
    }

    engine::Color4B pixelAt(const gui::Component& component, float x, float y)
    {
        // x and y are in the component's own space. World units are taken as screen pixels one to
        // one, and the cast drops the fraction, so 20.7 reads pixel 20.
        const engine::Vec2 at = component.convertToWorldSpace(engine::Vec2(x, y));
        return harness().pixels()->screenPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

TEST_F(OptionPictureTest, TheReRollWindowIsDrawn)
{
    EquipmentPrefixRetry::Parameter param;
    param.item = optiontest::optionItem(1, {"Blazing"});
    param.item->availableLotcoreCount = 3;
    EquipmentPrefixRetry::createOrOpen(param);
    settle();
    harness().runFor(0.6);
    const std::shared_ptr<EquipmentPrefixRetry> pWindow = stacked<EquipmentPrefixRetry>();
    ASSERT_TRUE(pWindow);
    const gui::Component& panel = *pWindow->getPart("Window");
    // With the layout's 600 by 500 panel the sampled point is (580, 480), close to a corner.
    const engine::Size size = panel.getContentSize();
    // The panel is drawn in the fixture picture's grey once it has popped up.
    EXPECT_EQ(pixelAt(panel, size.width - 20.0F, size.height - 20.0F), engine::Color4B(90, 90, 90, 255));
    // A mismatch is not fatal, so shoot() still runs and the differing picture can be written for
    // comparison.
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR) + "/option_retry.png"));
    shoot("option_retry.png");
}

TEST_F(OptionPictureTest, TheResultSelectionIsDrawn)
{
    EquipmentPreficRetryResultSelect::createOrOpen(EquipmentPreficRetryResultSelect::Parameter(
        optiontest::optionItem(1, {"Blazing"}), optiontest::optionItem(1, {"Frozen"}), nullptr, nullptr,
        nullptr));
    settle();
    harness().runFor(0.6);
    const std::shared_ptr<EquipmentPreficRetryResultSelect> pWindow =
        stacked<EquipmentPreficRetryResultSelect>();
    ASSERT_TRUE(pWindow);
    const gui::Component& panel = *pWindow->getPart("Window");
    // This layout's panel is 680 by 400, so the sampled point is (660, 380).
    const engine::Size size = panel.getContentSize();
    EXPECT_EQ(pixelAt(panel, size.width - 20.0F, size.height - 20.0F), engine::Color4B(90, 90, 90, 255));
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR) +
                                                                        "/option_retry_result.png"));
    shoot("option_retry_result.png");
}

} // namespace
} // namespace jqv
