#include "localworld/Layouts.h"

#include <utility>

namespace vardel::localworld {

namespace {

// The layouts the game's own tests draw, read from their files when the program is built.
const std::pair<const char*, const char*> kEmbeddedLayouts[] = {
#include "localworld/EmbeddedLayouts.inc"
};

// The loading layer's window: a dark band across the screen with its message.
constexpr const char* kLoadingLayer = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "loading_layer", isEnabledContentSize = true, contentSize = {720, 1280},
        children = {
            { guiType = gui.kGUI_Image9Slice, name = "image9Band", resource = "gui/common_base/base.png",
              sliceSize = {720, 120}, position = {0, 580}, anchor = {0, 0} },
            { guiType = gui.kGUI_LabelTTF, name = "message", text = "", fontName = "Arial", fontSize = 28,
              position = {360, 640} },
        } })
end
)lua";

// The quest's progress telop: a framed line of text that a tap closes.
constexpr const char* kQuestProgressTelop = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "QuestProgressTelop", isEnabledContentSize = true, contentSize = {600, 80},
        children = {
            { guiType = gui.kGUI_Image9Slice, name = "image9TelopBG", resource = "gui/common_base/base.png",
              sliceSize = {600, 80}, position = {0, 0}, anchor = {0, 0} },
            { guiType = gui.kGUI_LabelTTF, name = "labelMessage", text = "", fontName = "Arial", fontSize = 24,
              position = {300, 40} },
            { guiType = gui.kGUI_Button, name = "telopBtn", isEnabledContentSize = true, contentSize = {600, 80},
              anchor = {0, 0}, normal = { guiType = gui.kGUI_Image, resource = "gui/common_base/base.png",
              anchor = {0, 0} } },
        } })
end
)lua";

// The skits' package commands: each expands to basic command lines.
constexpr const char* kSkitCommandPackage = R"lua(function WAIT_AND_CLEAR(name)
    return "WAIT_CLICK\n" .. "DEL_TEXT\t" .. name .. "\n"
end
)lua";

} // namespace

Files layouts()
{
    Files files;
    for (const auto& [path, script] : kEmbeddedLayouts) {
        files[path] = script;
    }
    files["gui/loading/loading_layer.lua"] = kLoadingLayer;
    files["gui/quest/telop/QuestProgressTelop.lua"] = kQuestProgressTelop;
    files["skitevent/skitEventCommandPackage.lua"] = kSkitCommandPackage;
    return files;
}

} // namespace vardel::localworld
