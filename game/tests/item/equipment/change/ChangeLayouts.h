#pragma once

#include "../detail/DetailLayouts.h"

#include <string>
#include <vector>

// The fixture layout scripts of the change and list screens' windows, with exactly the parts the
// windows name; a `Layout` made with a part's name leaves that part out. Shared by the tests, the
// benchmark and the fuzz target.
namespace changetest {

using detailtest::Layout;

inline std::vector<std::string> codePictures()
{
    return {"gui/common_base/checkbox01.png",
            "gui/common_base/checkbox02.png",
            "gui/common_base/titlefont/setting_title_01.png",
            "gui/common_base/titlefont/setting_title_02.png",
            "gui/fusion/gousei03_popup_sozaidodai.png",
            "gui/Equipment/soubi_cange_name01.png",
            "gui/Equipment/soubi_cange_name03.png",
            "gui/Equipment/soubi_cange_name04.png",
            "gui/Equipment/soubi_cange_name05.png"};
}

inline std::string autoSelectLayout(const Layout& l = Layout())
{
    const std::string content =
        l.group("groupContent", {l.group("groupContentRarities", {}, ", groupAlign = 2"),
                                 l.nineSlice("image9ContentLine", 400, 4), l.group("groupContentOthers")});
    return Layout::script(l.sized("kGUI_Group", "root", 720, 1104, "",
                                  {l.sized("kGUI_Button", "btnBG", 720, 1104),
                                   l.sized("kGUI_Group", "groupBase", 500, 120, ", position = {360, 552}",
                                           {l.nineSlice("image9BG", 500, 120), l.image("imageTitle"),
                                            l.button("btnClose"), content})}));
}

inline std::string sellConfirmLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, "",
        {l.sized(
            "kGUI_Group", "groupBase", 600, 700, ", position = {360, 552}",
            {l.nineSlice("imageBG", 600, 700), l.label("labelPoro"), l.scroll("scrollItemList", 500, 400),
             l.group("groupItemList"),
             l.sized("kGUI_Group", "groupMaterial", 520, 420, "", {l.nineSlice("imageMaterialBG", 520, 420)}),
             l.button("btnOk"), l.button("btnNo"), l.button("btnSixthSenseSoldDetail")})}));
}

} // namespace changetest
