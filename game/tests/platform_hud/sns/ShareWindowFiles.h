/*
 * Supplies the files a share window needs in a test: Lua layouts for the selector and its rows, a
 * JSON message set and flat coloured pictures. The layouts and messages are plain text constants,
 * and one helper registers the layouts and pictures in a caller's storage, drawing each picture
 * through a callback so that no image format is tied in here. Reward icon layout and gift picture
 * come from the SNS fixture header, which both setups share. The message set is not registered by
 * the helper; a test has to hand it over itself.
 */
#pragma once

#include "SnsFixture.h"

#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"
#include "platform_hud/sns/ShareMessageRowView.h"
#include "platform_hud/sns/ShareMessageSelectWindow.h"

#include "engine/math/Color4B.h"

#include <functional>
#include <string>

namespace snstest {

// The scroller is 590 wide at x 65 in a 720 wide group, which leaves 65 on the right as well (720
// - 65 - 590). Both labels and groups are empty here, so whatever a test sees in them was put
// there by the window. The names are what native code can look the parts up by, so renaming one
// cuts that link.
inline const char* kShareSelectorLayout = R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "share_message_selector", isEnabledContentSize = true,
        contentSize = {720, 1104}, anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Scroller, name = "share_message_selector_scroller", isEnabledContentSize = true,
              contentSize = {590, 600}, position = {65, 200}, anchor = {0, 0} },
            { guiType = gui.kGUI_Button, name = "close_button", position = {620, 1040},
              normal = { guiType = gui.kGUI_Image, resource = "gui/invitation/close.png" } },
            { guiType = gui.kGUI_LabelTTF, name = "remaining_count_message_label", text = "", fontName = "Arial",
              fontSize = 24, position = {360, 900} },
            { guiType = gui.kGUI_Group, name = "share_reward_icon_group", isEnabledContentSize = true,
              contentSize = {300, 100}, position = {360, 820} },
            { guiType = gui.kGUI_Group, name = "groupSwitchReceiptNotify", isEnabledContentSize = true,
              contentSize = {80, 40}, position = {100, 1040}, anchor = {0, 0} },
        } })
end
)";

// The row has the scroller's width of 590, and both children sit at its centre (295, 70), half of
// 590 by 140.
inline const char* kShareRowLayout = R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "share_message_view", isEnabledContentSize = true, contentSize = {590, 140},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Button, name = "background", position = {295, 70},
              normal = { guiType = gui.kGUI_Image, resource = "gui/invitation/row.png" } },
            { guiType = gui.kGUI_LabelTTF, name = "message", text = "", fontName = "Arial", fontSize = 20,
              position = {295, 70} },
        } })
end
)";

// The share window's messages, with every placeholder it fills.
inline const char* kShareMessages = R"json({"jumpto_url": "https://jump.example/app",
    "footer_message": " ${url} (${world_number})",
    "messages": ["Join me on world ${world_number}!", "Play: ${url} ${url}"],
    "confirm_to_share_message": "Share this message?",
    "remaining_count_message_format": "%d more invitations are rewarded",
    "all_acquired_message": "Every reward is yours"})json";

// Draws a plain picture of the size and colour as a file's bytes.
using SharePicture = std::function<std::string(int width, int height, const engine::Color4B& color)>;

// The share window's layouts (the selector given), its reward icon's layout, the pictures of both
// and of the switch.
inline void addShareWindowFiles(resourcetest::StorageContents& files, const SharePicture& png,
                                const std::string& selector = kShareSelectorLayout)
{
    // Layout names are taken from the constants of the classes, while the picture paths are
    // repeated as text and have to match the resource entries inside the layouts. The row picture
    // has the row's full 590 by 140 size. Call this before the storage is put to use, with another
    // selector text when a test needs a different window.
    files.file(jqv::sns::ShareMessageSelectWindow::kLayoutFile, selector)
        .file(jqv::sns::ShareMessageRowView::kLayoutFile, kShareRowLayout)
        .file(jqv::sns::AdvertisedApplicationRewardIcon::kLayoutFile, kRewardIconLayout)
        .file("gui/invitation/acquired.png", png(20, 20, engine::Color4B(200, 0, 0, 255)))
        .file("gui/invitation/shadow.png", png(20, 20, engine::Color4B(0, 0, 0, 120)))
        .file("gui/invitation/close.png", png(60, 60, engine::Color4B(90, 90, 90, 255)))
        .file("gui/invitation/row.png", png(590, 140, engine::Color4B(30, 60, 90, 255)))
        .file(kGiftPicture, png(64, 64, engine::Color4B(0, 200, 0, 255)));
    // The numbers are text so that the leading zero stays in the path, as in
    // gui/Chat/group_search_parts05.png. The pictures have the 80 by 40 size of the switch group
    // in the selector layout.
    for (const char* toggle : {"05", "06", "09", "10"}) {
        files.file(std::string("gui/Chat/group_search_parts") + toggle + ".png",
                   png(80, 40, engine::Color4B(100, 100, 100, 255)));
    }
}

} // namespace snstest
