#include "localworld/AreaListWindows.h"

#include "localworld/LayoutParts.h"

#include "community/AreaList.h"
#include "community/AreaRecord.h"

#include <string>

namespace vardel::localworld {

namespace {

// The list: the filter and the searches above the rows, which stand where the friend list's do.
constexpr const char* kAreaList = R"lua(
function createRootWindow()
    return root("areaList", 720, 960, {
        button("btnFilter", 40, 880, 240, 48, "Everyone"),
        button("btnSearch", 300, 880, 180, 48, "Search"),
        button("btnNameSearch", 500, 880, 180, 48, "By name"),
        scrollArea("scrollAreaList", 65, 70, 590, 760),
    })
end
)lua";

// A row, anchored at its top left as the list stacks its rows: a band the player taps, the face on its
// left, the name, job, level and power over it and the profile below them.
constexpr const char* kAreaRow = R"lua(
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "areaRecord", isEnabledContentSize = true,
                                contentSize = {590, 118}, anchor = {0, 1}, children = {
        button("btnBG", 0, 0, 590, 118, ""),
        group("groupIcon", 24, 18),
        image("imageFavorite", 560, 90),
        label("labelName", 200, 90, 30),
        label("labelJobName", 160, 50, 20),
        label("labelJobLevel", 260, 50, 20),
        label("labelOverallPower", 480, 90, 20),
        label("labelPartySkillName", 420, 50, 20),
        group("groupComment", 110, 4),
        label("labelComment", 340, 20, 18),
    } })
end
)lua";

} // namespace

Files areaListWindows()
{
    const std::string parts = kLayoutParts;
    Files files;
    files[jqv::AreaList::kLayoutPath] = parts + kAreaList;
    files[jqv::AreaRecord::kLayoutPath] = parts + kAreaRow;
    return files;
}

} // namespace vardel::localworld
