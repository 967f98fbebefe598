#pragma once

#include "../QuestGuiFixture.h"

#include <string>

namespace questgui {

// The quest chapter window's layout: its title, return button, the three tabs, the list, the
// message switch and the board's background.
inline std::string chapterLayout()
{
    const std::string scroller = "{ guiType = gui.kGUI_Scroller, name = \"scrollerChapter\", "
                                 "isEnabledContentSize = true, contentSize = {640, 800} }";
    const std::string tab = [] {
        std::string tabs;
        for (const char* name : {"tabScenario", "tabHunter", "tabSpecial"}) {
            tabs += "{ guiType = gui.kGUI_Tab, name = \"" + std::string(name) +
                    "\", normal = { guiType = gui.kGUI_Image, resource = \"" + kFramePicture + "\" } }, ";
        }
        return tabs;
    }();
    return layout(root(
        {image("imageTitle"), image("imageTitleName"), button("btnReturn"),
         "{ guiType = gui.kGUI_TabBar, name = \"tabBar\", position = {0, 1000}, contentSize = {720, 80}, "
         "children = { " +
             tab + "} }",
         scroller, group("groupMessageOnOff", ", gap = 10, groupAlign = gui.Group.kAlignHorizontal"),
         image("imageBG")},
        720, 1104));
}

// The parts every chapter row has.
inline std::string chapterRecordBaseParts()
{
    return label("labelName") + ", " + button("btnRecord") + ", " + image("imageBackGround") + ", " +
           group("groupDifficulty") + ", " + image("imageNew") + ", " + image("imageClear");
}

// The layout of a chapter's plain row: its number and its clear ratio.
inline std::string chapterRecordNormalLayout()
{
    return layout(root({chapterRecordBaseParts(), number("bmFontIndex"), image("imageIndexUnit"),
                        group("groupClearRatio"), number("bmFontClearRatio"), image("imageClearRatioUnit")},
                       600, 120));
}

} // namespace questgui
