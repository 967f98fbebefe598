/*
 * Builds the layouts of the two status views, the parameter list and the element chart, from
 * frames that each hold a value label and, for some, a bar. Both functions collect the frames by
 * name, add the view's button and let the root helper drop the parts left out.
 */
#pragma once

#include "game/tests/community/CommunityLayouts.h"

#include <string>
#include <vector>

// The status views' fixture layouts, with exactly the parts the views look up; `without` leaves
// parts out. Shared by the tests and the benchmark.
namespace detailviewstest {

namespace layouts = communitytest::layouts;

inline std::string valueFrame(const std::string& name, bool withBar)
{
    std::string parts = ", children = { " + layouts::label("value") + ", ";
    // The anchor at {0, 0.5} keeps the left end in place when the width changes, so the bar grows
    // to the right; 200 is its width in the layout.
    if (withBar) {
        parts +=
            layouts::part("kGUI_Image9Slice", "bar",
                          ", resource = \"gui/community/test/frame.png\", sliceSize = {8, 8}, anchor = {0, "
                          "0.5}, isEnabledContentSize = true, contentSize = {200, 16}, position = {0, -20}") +
            ", ";
    }
    return layouts::part("kGUI_Group", name, parts + "}");
}

inline std::string statusBaseLayout(const std::vector<std::string>& without = {})
{
    // The overall power is the one frame without a bar.
    std::vector<std::string> parts{valueFrame("allover_frame", false)};
    for (const char* name : {"hitpoint_frame", "attack_frame", "defense_frame", "magic_attack_frame",
                             "magic_defense_frame", "critical_frame", "hitrate_frame", "avoidrate_frame"}) {
        parts.push_back(valueFrame(name, true));
    }
    parts.push_back(layouts::button("status_button"));
    return layouts::script(layouts::root(parts, 300, 500, without));
}

inline std::string statusElementLayout(const std::vector<std::string>& without = {})
{
    std::vector<std::string> parts;
    // The lookup goes by exact text, so the names must stay as the view spells them, watar_frame
    // included.
    for (const char* name :
         {"watar_frame", "fire_frame", "earth_frame", "wind_frame", "light_frame", "dark_frame"}) {
        parts.push_back(valueFrame(name, false));
    }
    parts.push_back(layouts::button("element_button"));
    return layouts::script(layouts::root(parts, 300, 300, without));
}

} // namespace detailviewstest
