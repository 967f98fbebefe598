#include "localworld/Layouts.h"
#include "localworld/Pictures.h"

#include "game/tests/hud/NotifyFixture.h"

#include "gui/Button.h"
#include "gui/Label.h"

#include "engine/gfx/SoftwareDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The game's notices on the local world's own layouts and pictures.
class LocalWorldNoticesTest : public NotifyFixture {
protected:
    LocalWorldNoticesTest()
    {
        harness().usePixels();
        for (const auto& [path, text] : vardel::localworld::layouts()) {
            package().file(path, text);
        }
        for (const auto& [path, bytes] : vardel::localworld::pictures()) {
            package().file(path, bytes);
        }
        startWith(package());
        buildHud();
    }

    NotifyWindow::Handle popUp(NotifyWindow::NotifyWindowButtonType buttonType)
    {
        NotifyWindow::Handle pHandle =
            NotifyWindow::PopUpMessage("The server cannot be reached.", parameter(buttonType), nullptr);
        harness().runFor(1.0);
        return pHandle;
    }
};

TEST_F(LocalWorldNoticesTest, EveryButtonShowsItsWord)
{
    const std::pair<NotifyWindow::NotifyWindowButtonType, std::vector<std::pair<const char*, const char*>>>
        notices[] = {
            {NotifyWindow::kButtonType_OK, {{"BtnClose", "OK"}}},
            {NotifyWindow::kButtonType_YesNo, {{"BtnYes", "Yes"}, {"BtnNo", "No"}}},
        };
    for (const auto& [buttonType, buttons] : notices) {
        SCOPED_TRACE(buttonType);
        const NotifyWindow::Handle pHandle = popUp(buttonType);
        ASSERT_TRUE(pHandle);
        for (const auto& [name, word] : buttons) {
            const auto* pButton = partOf<jqv::gui::Button>(pHandle, name);
            ASSERT_NE(pButton, nullptr) << name;
            ASSERT_NE(pButton->getNormalLabel(), nullptr) << name;
            EXPECT_EQ(pButton->getNormalLabel()->getText(), word);
        }
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    }
}

// A notice that a touch closes shows no button: the frame's corner, where its touch area starts, has
// the frame's own colour, and so has the band just over its line, which is as thin as its slice.
TEST_F(LocalWorldNoticesTest, ANoticeThatATouchClosesShowsOnlyItsFrameAndWords)
{
    ASSERT_TRUE(popUp(NotifyWindow::kButtonType_None));
    // The frame, 450 points square, is centred on the screen: its lower-left corner is at (135, 415),
    // and its line lies 110 points over its foot, six points high, from 15 points to 435.
    const engine::gfx::SoftwareDevice& pixels = *harness().pixels();
    const auto sameColour = [&pixels](int x, int otherX, int y) {
        const engine::Color4B here = pixels.screenPixel(x, y);
        const engine::Color4B there = pixels.screenPixel(otherX, y);
        return here.r == there.r && here.g == there.g && here.b == there.b;
    };
    EXPECT_TRUE(sameColour(150, 440, 430));
    EXPECT_TRUE(sameColour(200, 578, 415 + 110 + 12));
}

} // namespace
