/*
 * Produces a variant of the board script in which parts carry explicit positions, so that a
 * rendered picture shows them apart from each other. The helpers add position and size fields to
 * the entries made by layouts::part(), and placedBoard() combines them through layouts::root() and
 * layouts::script(). It uses the same part names in the same order as layouts::board(), so a part
 * added to one usually belongs in the other too.
 */
#pragma once

#include "CommunityLayouts.h"

#include <string>

namespace communitytest {

// Layout parts placed where the game puts them, for the software device's pictures.
namespace placed {

// The result begins with a comma, so it can be passed as the extra fields of a part or be followed
// by more fields, as btnEnd does below.
inline std::string at(int x, int y, int width, int height)
{
    return ", position = {" + std::to_string(x) + ", " + std::to_string(y) +
           "}, isEnabledContentSize = true, contentSize = {" + std::to_string(width) + ", " +
           std::to_string(height) + "}";
}

inline std::string picture(const char* type, const std::string& name, const std::string& resource,
                           const std::string& more)
{
    return layouts::part(type, name, ", resource = \"" + resource + "\"" + more);
}

inline std::string placedLabel(const std::string& name, int x, int y)
{
    return layouts::part("kGUI_LabelTTF", name,
                         ", text = \"-\", fontName = \"Arial\", fontSize = 24, position = {" +
                             std::to_string(x) + ", " + std::to_string(y) + "}");
}

// The tabs share the height 960, so only x varies. The board places them 140 apart, from 80 to
// 640, which centres the row on 360, half of the 720 width.
inline std::string placedTab(const std::string& name, int x)
{
    return layouts::part(
        "kGUI_Tab", name,
        ", position = {" + std::to_string(x) +
            ", 960}, normal = { guiType = gui.kGUI_Image, resource = \"gui/community/test/tab.png\" }");
}

// The board as the game places it: the title on top, the tabs under it, the list below.
inline std::string placedBoard()
{
    // Larger y is higher up: the title sits at 1050, the tabs at 960. The message and its
    // background share the point (360, 552), the middle of the 720 by 1104 root.
    return layouts::script(layouts::root(
        {picture("kGUI_Image", "imageTitle", "gui/community/test/title.png", at(360, 1050, 720, 80)),
         picture("kGUI_Image", "imageTitleName", "gui/community/test/tab.png", at(200, 1050, 200, 40)),
         layouts::part(
             "kGUI_Button", "btnEnd",
             at(660, 1050, 80, 60) +
                 ", normal = { guiType = gui.kGUI_Image, resource = \"gui/community/test/tab.png\" }"),
         placedTab("tabPlatformFriend", 80), placedTab("tabFriend", 220), placedTab("tabParty", 360),
         placedTab("tabClan", 500), placedTab("tabArea", 640),
         layouts::part("kGUI_Group", "groupList", ", position = {0, 0}"),
         picture("kGUI_Image9Slice", "image9InfoMessage", "gui/community/test/frame.png",
                 ", sliceSize = {400, 100}, position = {360, 552}"),
         placedLabel("labelMessage", 360, 552)},
        720, 1104));
}

} // namespace placed

} // namespace communitytest
