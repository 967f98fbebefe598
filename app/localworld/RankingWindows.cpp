#include "localworld/RankingWindows.h"

#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/WordPlates.h"

#include "community/character/detail/CharacterDetailRankingPage.h"
#include "community/character/detail/CharacterDetailRankingPicUpRecord.h"
#include "community/character/detail/CharacterDetailRankingRecord.h"
#include "community/character/detail/CharacterDetailRankingRecordListArea.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

// A plate the client paints with a rank's picture, a button whose looks are such plates only, and a
// message plate whose words go and come with it.
constexpr const char* kRankingParts = R"lua(
local function rankPlate(w, h)
    return { guiType = gui.kGUI_Image9Slice, resource = "gui/common_base/rank_02_base.png",
             isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} }
end
local function plateButton(name, w, h)
    return { guiType = gui.kGUI_Button, name = name, position = {0, 0}, anchor = {0, 0},
             isEnabledContentSize = true, contentSize = {w, h}, normal = rankPlate(w, h),
             highlighted = rankPlate(w, h) }
end
local function message(name, labelName, x, y)
    return { guiType = gui.kGUI_Image9Slice, name = name, resource = "gui/common_base/panel.png",
             isEnabledContentSize = true, contentSize = {400, 80}, position = {x, y},
             children = { label(labelName, 200, 40, 24) } }
end
local function leftWord(name, x, y, size)
    local part = label(name, x, y, size)
    part.anchor = {0, 0.5}
    return part
end
)lua";

// The page, laid out from the detail's lower-left corner, where the page stands: the type button under
// the tabs with the update time below it, the three cards side by side, the list at the foot; the base
// group spans the page, so that the list and the type list lie where the other screens' do, and comes
// last, so that the type list lies over the cards.
constexpr const char* kPage = R"lua(
function createRootWindow()
    return root("menu_top_ranking", 720, 1104, {
        button("btnRankingType", 160, 880, 400, 60, ""),
        label("labelUpdateTime", 360, 858, 18),
        group("groupPicUpRanking", 40, 620, { anchor = {0, 0}, groupAlign = gui.Group.kAlignHorizontal, gap = 20 }),
        message("imageNetworkMessagePickUp", "labelNetworkMessagePickUp", 360, 730),
        group("groupBase", 0, 0, { isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} }),
    })
end
)lua";

// A card: its plate, the tag on top, the face, then the name, the score and, on the character's own
// card, the rank; a card nobody holds yet says so.
constexpr const char* kCard = R"lua(
function createRootWindow()
    return root("rankingCard", 200, 220, {
        plateButton("btnBG", 200, 220),
        image("imageTag", 100, 204),
        group("groupFaceIcon", 60, 92),
        { guiType = gui.kGUI_Image9Slice, name = "imageMessage", resource = "gui/menu/top/ranking/no_record.png",
          isEnabledContentSize = true, contentSize = {160, 64}, position = {100, 130} },
        label("labelName", 100, 70, 24),
        label("labelOverallPower", 100, 42, 20),
        label("labelRank", 100, 16, 18),
    })
end
)lua";

// The list in its frame at the page's foot: the two toggles along the frame's top, the pages of rows
// below them, the cover that dims the rows while they are asked for, and the message over them.
constexpr const char* kListArea = R"lua(
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "rankingListArea", isEnabledContentSize = true,
                                contentSize = {640, 560}, anchor = {0.5, 0},
                                anchorStyles = { anchor = {gui.kHorizontalCenter, gui.kBottom}, bottom = 40 },
                                children = {
        { guiType = gui.kGUI_Image9Slice, name = "image9RankingList", resource = "gui/common_base/panel.png",
          isEnabledContentSize = true, contentSize = {640, 560}, position = {0, 0}, anchor = {0, 0} },
        { guiType = gui.kGUI_Pager, name = "pagerRanking", position = {20, 20}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {600, 376} },
        { guiType = gui.kGUI_Button, name = "btnCover", position = {20, 20}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {600, 376},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 100},
                     isEnabledContentSize = true, contentSize = {600, 376}, anchor = {0, 0} } },
        message("imageNetworkMessageList", "labelNetworkMessageList", 320, 208),
    } })
end
)lua";

// A row: its plate, the rank ending at the rank column's edge, then the face, the name and the score,
// which move right as the ranks' digits widen the column; a line along its foot.
constexpr const char* kRecord = R"lua(
function createRootWindow()
    local rank = label("labelRank", 0, 47, 26)
    rank.anchor = {1, 0.5}
    rank.anchorStyles = { anchor = {gui.kLeft}, left = 96 }
    return root("rankingRecord", 600, 94, {
        plateButton("btnBG", 600, 94),
        rank,
        group("groupParam", 0, 0, { anchorStyles = { anchor = {gui.kLeft}, left = 110 }, children = {
            group("groupFaceIcon", 0, 16),
            leftWord("labelName", 80, 62, 26),
            leftWord("labelOverallPower", 80, 28, 20),
        } }),
        { guiType = gui.kGUI_Image9Slice, name = "image9Line", resource = "gui/menu/top/ranking/line.png",
          isEnabledContentSize = true, contentSize = {480, 2}, position = {590, 4}, anchor = {1, 0} },
    })
end
)lua";

constexpr Rgba kRim{210, 170, 60, 255};

// The rows' and the cards' plates: gold, silver and bronze for the first three, teal for the
// character's own, navy for the others.
void addRankPlates(Files& files)
{
    const std::pair<const char*, Rgba> plates[] = {{"rank1base", {170, 130, 40, 255}},
                                                   {"rank2base", {120, 125, 140, 255}},
                                                   {"rank3base", {130, 80, 45, 255}},
                                                   {"rank_01_base", {30, 110, 120, 255}},
                                                   {"rank_02_base", {30, 45, 80, 255}}};
    for (const auto& [name, fill] : plates) {
        files[std::string("gui/common_base/") + name + ".png"] = framePng(40, 40, fill, kRim);
    }
}

} // namespace

Files rankingWindows()
{
    const std::string parts = std::string(kLayoutParts) + kRankingParts;
    Files files;
    files[jqv::CharacterDetailRankingPage::kLayoutPath] = parts + kPage;
    files[jqv::CharacterDetailRankingPicUpRecord::kLayoutPath] = parts + kCard;
    files[jqv::CharacterDetailRankingRecordListArea::kLayoutPath] = parts + kListArea;
    files[jqv::CharacterDetailRankingRecord::kLayoutPath] = parts + kRecord;
    addRankPlates(files);
    const Rgba plum{150, 60, 90, 255};
    files["gui/menu/top/ranking/top03_parts02.png"] = wordPlatePng(120, 32, "TOP", plum, kRim);
    files["gui/menu/top/ranking/top03_parts03.png"] = wordPlatePng(120, 32, "ROOKIE", plum, kRim);
    files["gui/menu/top/ranking/top03_parts04.png"] = wordPlatePng(120, 32, "YOU", plum, kRim);
    files["gui/menu/top/ranking/no_record.png"] =
        wordPlatePng(160, 64, "NO RECORD", Rgba{25, 40, 70, 255}, Rgba{120, 130, 160, 255});
    files["gui/menu/top/ranking/line.png"] = plainPng(8, 2, {120, 130, 160, 255});
    const std::pair<const char*, const char*> toggles[] = {{"top03_change_button01", "MY RANK"},
                                                           {"top03_change_button02", "TOP"}};
    for (const auto& [name, word] : toggles) {
        files[std::string("gui/menu/top/") + name + "_off.png"] = tabPng(word, false);
        files[std::string("gui/menu/top/") + name + "_on.png"] = tabPng(word, true);
    }
    return files;
}

} // namespace vardel::localworld
