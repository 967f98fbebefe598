#pragma once

// The garage stock count's layout, for every test that shows the view: the loading group is left out
// to see the view refuse a layout without it.
#include <string>

namespace garagetest {

inline std::string stockCountLayout(bool withLoading)
{
    return std::string(R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "garageStockCount", isEnabledContentSize = true, contentSize = {200, 60},
        children = {
)") +
           (withLoading
                ? R"(            { guiType = gui.kGUI_Group, name = "groupLoading", isEnabledContentSize = true, contentSize = {60, 60} },
)"
                : "") +
           R"(            { guiType = gui.kGUI_Group, name = "groupGarageStockCount", isEnabledContentSize = true,
              contentSize = {200, 60},
              children = { { guiType = gui.kGUI_BMFontLabelNumber, name = "bmFontLabelGarageStockCount", number = 9 } } },
        } })
end
)";
}

} // namespace garagetest
