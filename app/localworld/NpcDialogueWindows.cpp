/*
 * Supplies the NPC dialogue's layout script together with the pictures it names. The script builds
 * its tree on a 720 by 1280 group, with one local helper for plain touch areas and another for
 * labelled buttons. The layout is stored under the path that the window class declares, while the
 * picture paths are written out both in the script and in the table below, so a renamed picture
 * has to change in both.
 */
#include "localworld/NpcDialogueWindows.h"

#include "localworld/Pictures.h"

#include "npc/NpcDialogueWindow.h"

namespace vardel::localworld {

namespace {

// The veil is opaque black: the window fades it to half opacity while the talk frame is up. The
// touch area over the talk frame is clear; the buttons sit inside the frame's lower edge.
constexpr const char* kLayout = R"lua(local gui = jqv.gui
local function area(name, x, y, w, h, alpha)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, alpha},
                        isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} } }
end
local function button(name, x, y, w, h, picture)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             isEnabledContentSize = true, contentSize = {w, h},
             normal = { guiType = gui.kGUI_Image9Slice, resource = picture, sliceSize = {w, h}, anchor = {0, 0} },
             normalLabel = { guiType = gui.kGUI_LabelTTF, text = "", fontName = "Arial", fontSize = 26,
                             position = {w / 2, h / 2} } }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "npc_dialogue", isEnabledContentSize = true,
        contentSize = {720, 1280}, anchor = {0, 0},
        children = {
            area("outDialogue", 0, 0, 720, 1280, 255),
            { guiType = gui.kGUI_Image, name = "dialogue", resource = "gui/npc/frame.png", position = {360, 510},
              children = {
                  area("inDialogue", 0, 0, 600, 300, 0),
                  { guiType = gui.kGUI_LabelTTF, name = "text", text = "x", fontName = "Arial", fontSize = 30,
                    position = {300, 170} },
                  { guiType = gui.kGUI_Image, name = "name", resource = "gui/npc/name.png", position = {130, 300} },
                  button("next", 440, 18, 140, 52, "gui/npc/button.png"),
                  button("exit", 20, 18, 140, 52, "gui/npc/button.png"),
              } },
            { guiType = gui.kGUI_Image9Slice, name = "select_bg", resource = "gui/npc/select.png",
              sliceSize = {500, 400}, position = {360, 760},
              children = {
                  button("select_btn_1", 50, 330, 400, 60, "gui/npc/button.png"),
                  button("select_btn_2", 50, 250, 400, 60, "gui/npc/button.png"),
                  button("select_btn_3", 50, 170, 400, 60, "gui/npc/button.png"),
                  button("select_btn_4", 50, 90, 400, 60, "gui/npc/button.png"),
                  button("select_btn_5", 50, 10, 400, 60, "gui/npc/button.png"),
              } },
        } })
end
)lua";

} // namespace

Files npcDialogueWindows()
{
    // Three channels are enough here, because framePng sets the alpha of the fill and of the
    // border to 255 itself.
    const Rgba navy{24, 36, 80};
    const Rgba slate{50, 70, 110};
    const Rgba teal{30, 110, 120};
    const Rgba gold{210, 170, 60};
    // The script gives frame.png and name.png no size, so the sizes here count: the talk frame's
    // 600 by 300 matches the inDialogue area laid over it, and its buttons and text are placed by
    // those measures. The select and button pictures are nine-slice images with a sliceSize in the
    // script, so a small picture serves for each size: the 120 by 120 one becomes the 500 by 400
    // choice frame, and the 40 by 40 one both the 140 by 52 and the 400 by 60 buttons.
    return {
        {jqv::NpcDialogueWindow::kLayoutFile, kLayout},
        {"gui/npc/frame.png", framePng(600, 300, navy, gold)},
        {"gui/npc/name.png", framePng(200, 40, slate, gold)},
        {"gui/npc/select.png", framePng(120, 120, navy, gold)},
        {"gui/npc/button.png", framePng(40, 40, teal, gold)},
    };
}

} // namespace vardel::localworld
