#include "localworld/LoadingWindows.h"

#include "localworld/Pictures.h"

#include "scene/ReleaseScene/LoadingWindow.h"

namespace vardel::localworld {

namespace {

// The root, the background and the node base sit at the origin by their corner: the window fits the
// last two to the screen from there. The title's band is as wide as the longest title it holds.
constexpr const char* kLoading = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "loading", isEnabledContentSize = true, contentSize = {720, 1280},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Image, name = "imageBackground", resource = "gui/loading/bg.png", anchor = {0, 0} },
            { guiType = gui.kGUI_Group, name = "groupNodeBase", isEnabledContentSize = true, contentSize = {720, 1280},
              anchor = {0, 0},
              children = {
                  { guiType = gui.kGUI_Image, name = "imageQuestTitleBackground", resource = "gui/loading/title.png",
                    position = {360, 1100} },
                  { guiType = gui.kGUI_LabelTTF, name = "labelQuestTitle", text = "", fontName = "Arial",
                    fontSize = 30, position = {360, 1100} },
                  { guiType = gui.kGUI_Group, name = "groupSymbolBase", position = {360, 400} },
              } },
        } })
end
)lua";

} // namespace

Files loadingWindows()
{
    return {{jqv::LoadingWindow::kLayoutPath, kLoading},
            {"gui/loading/title.png", framePng(600, 64, {24, 36, 80, 255}, {210, 170, 60, 255})}};
}

} // namespace vardel::localworld
