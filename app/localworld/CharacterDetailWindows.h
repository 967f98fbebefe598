#pragma once

#include "localworld/Files.h"

namespace vardel::localworld {

// The pages' parts, after the layouts' own and the captions: the root of a page, which the detail
// centres across its width.
inline constexpr const char* kCharacterDetailPageParts = R"lua(
local function pageRoot(name, children)
    return createGUIComponent({ guiType = gui.kGUI_Group, name = name, isEnabledContentSize = true,
                                contentSize = {720, 1104}, anchor = {0.5, 0}, children = children })
end
)lua";

// The home menu's character detail, placed where a player sees it: its tabs on top, the character
// standing on the left with its name, level, rank and player code above it, and the main page's
// overall power, ranking, gift box and news buttons on the right.
Files characterDetailWindows();

} // namespace vardel::localworld
