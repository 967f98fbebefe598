#pragma once

#include "game/tests/item_gui/detail/DetailLayouts.h"

#include <string>

// The PvP favourite list's fixture layouts with exactly the parts the list and its rows name; a
// `Layout` made with a part's name leaves that part out. Shared by the tests and the fuzz target.
namespace pvpfavoritetest {

using detailtest::Layout;

inline std::string listLayout(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, "",
        {l.group("groupBase", {l.button("btnClose"), l.sized("kGUI_Scroller", "scrollList", 640, 900)})}));
}

inline std::string recordLayout(const Layout& l = Layout())
{
    return Layout::script(
        l.sized("kGUI_Group", "root", 602, 128, "",
                {l.label("labelName"), l.label("labelJob"), l.group("powerFrame", {l.label("labelPower")}),
                 l.label("labelNotEntry"), l.button("btnRecord"), l.group("groupIcon")}));
}

} // namespace pvpfavoritetest
