#pragma once

#include "../../gui/NumberSheets.h"

#include "character/widget/EnemyKillCount.h"

namespace killcountlayout {

// The count in a group that aligns its content, as the game's layout gives it.
constexpr const char* kLayout = R"(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "enemykillcount", anchor = {0.5, 0.5},
        children = {
            { guiType = gui.kGUI_Group, name = "groupContent", groupAlign = gui.Group.kAlignHorizontal,
              groupAutoSize = true,
              children = {
                  { guiType = gui.kGUI_BMFontLabelNumber, name = "bmfontLabelCount", number = 0,
                    resource = "gui/number/digits.bss", dimensions = {60, 30} },
              } },
        } })
end
)";

// The counter's layout and the digits its label draws with.
inline resourcetest::StorageContents& addLayout(resourcetest::StorageContents& package,
                                                const char* pLayout = kLayout)
{
    numbersheets::addSheets(package);
    return package.file(jqv::EnemyKillCount::kLayoutFile, pLayout);
}

} // namespace killcountlayout
