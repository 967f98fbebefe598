#include "localworld/CommunityWindows.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "community/CommunityBoard.h"
#include "community/CommunityJoin.h"
#include "community/FriendList.h"
#include "community/FriendListItem.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

// The board: its title and close button on top, the five list tabs in a bar under them, the shown list
// below. The friends' tab comes first, so that the bar chooses it as the board opens on the friends;
// each tab's word is in its pictures.
constexpr const char* kBoard = R"lua(
local function tab(name, picture)
    local look = function(state)
        return { guiType = gui.kGUI_Image, resource = "gui/community/tab_" .. picture .. "_" .. state .. ".png" }
    end
    return { guiType = gui.kGUI_Tab, name = name, position = {0, 0},
             normal = look("off"), highlighted = look("on"), selected = look("on") }
end
function createRootWindow()
    local window = root("communityBoard", 720, 1104, {
        panel("image9Board", 20, 20, 680, 1064),
        { guiType = gui.kGUI_Image, name = "imageTitle", resource = "gui/community/title_plate.png",
          position = {350, 1050} },
        { guiType = gui.kGUI_Image, name = "imageTitleName", resource = "gui/common_base/titlefont/community01.png",
          position = {350, 1050} },
        button("btnEnd", 560, 1030, 120, 56, "Close"),
        { guiType = gui.kGUI_TabBar, name = "tabBarList", position = {40, 960}, contentSize = {640, 56},
          children = { tab("tabFriend", "friends"), tab("tabParty", "party"), tab("tabClan", "clan"),
                       tab("tabArea", "area"), tab("tabPlatformFriend", "platform") } },
        group("groupList", 0, 0),
        { guiType = gui.kGUI_Image9Slice, name = "image9InfoMessage", resource = "gui/common_base/panel.png",
          sliceSize = {400, 100}, position = {360, 550},
          children = { label("labelMessage", 200, 50, 26) } },
    })
    return window
end
)lua";

// The friend list: the list of rows under the tabs, with the view switch at the right and the words of
// the view it shows beside it.
constexpr const char* kFriendList = R"lua(
function createRootWindow()
    return root("friendList", 720, 960, {
        group("groupViewState", 400, 924, { children = { image("imageViewState", 0, 0) } }),
        button("btnChange", 540, 900, 140, 48, "View"),
        { guiType = gui.kGUI_ScrollArea, name = "scrollAreaList", position = {360, 470},
          anchor = {0.5, 0.5}, isEnabledContentSize = true, contentSize = {640, 800} },
        scroller("scrollerList", 360, 470, 600, 800),
    })
end
)lua";

// A friend's row: a band the player taps, the face on its left, the rank, the name, the job and
// level, the quest, the clan and the login time over it.
constexpr const char* kFriendRow = R"lua(
function createRootWindow()
    return root("friendListItem", 590, 118, {
        button("btnBG", 0, 0, 590, 118, ""),
        image("imageRank", 140, 90),
        image("imageFavorite", 560, 90),
        panel("imageCommentBackground", 170, 4, 400, 30),
        label("labelName", 240, 90, 30),
        label("labelRank", 140, 90, 20),
        label("labelOverallPower", 480, 90, 20),
        label("labelJobName", 160, 50, 20),
        label("labelJobLevel", 260, 50, 20),
        label("labelQuestName", 420, 50, 20),
        label("labelClanName", 420, 20, 18),
        label("labelLogin", 130, 20, 18),
        label("labelParty", 300, 20, 18),
        label("labelComment", 360, 20, 18),
        group("groupLabelRank", 140, 90),
        group("groupOverallPower", 480, 90),
        group("groupQuest", 420, 50),
        group("groupClan", 420, 20),
        group("groupIcon", 16, 18),
        group("groupComment", 170, 4),
    })
end
)lua";

// The character popup on its frame, from the top: the face with the name, the rank and the favourite
// mark beside it; the clan, job, level and power; the quest and the party skill; the profile with its
// switch; the status box and a line, which move down as the full profile grows; the elements and the
// two equipment icons, shown with the short profile only; the two rows of actions and the close.
constexpr const char* kPopup = R"lua(
local function text(name, x, y, size, words)
    return { guiType = gui.kGUI_LabelTTF, name = name, text = words or "", fontName = "Arial",
             fontSize = size, position = {x, y}, anchor = {0, 0.5} }
end
local function action(name, x, y, picture)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0, 0},
             isEnabledContentSize = true, contentSize = {150, 60},
             normal = { guiType = gui.kGUI_Image, anchor = {0, 0},
                        resource = "gui/community/detail/" .. picture .. ".png" } }
end
local function statusValue(name, x, caption)
    return { text("caption" .. name, x, 70, 18, caption), text("label" .. name, x, 35, 24) }
end
local function elementValue(name, x, caption)
    return { text("caption" .. name, x, 30, 18, caption), text("label" .. name, x, 0, 22) }
end
local function joined(lists)
    local all = {}
    for _, list in ipairs(lists) do
        for _, part in ipairs(list) do all[#all + 1] = part end
    end
    return all
end
local function switchState()
    return { guiType = gui.kGUI_Image, anchor = {0, 0}, resource = "gui/community/detail/switch.png",
             children = {
                 { guiType = gui.kGUI_Image, name = "imageFull", anchor = {0, 0},
                   resource = "gui/community/detail/switch_less.png" },
                 { guiType = gui.kGUI_Image, name = "imageShort", anchor = {0, 0},
                   resource = "gui/community/detail/switch_more.png" } } }
end
function createRootWindow()
    local info = {
        text("labelName", 144, 975, 30),
        group("groupRank", 500, 975, { children = { text("labelRank", 0, 0, 20) } }),
        { guiType = gui.kGUI_Image, name = "imageRecommend", position = {610, 935}, anchor = {0, 0.5},
          resource = "gui/community/detail/favorite.png" },
        text("labelClan", 144, 935, 20),
        text("labelJob", 44, 885, 22),
        text("captionLevel", 220, 885, 18, "LV"),
        text("labelLevel", 260, 885, 22),
        text("captionPower", 360, 885, 18, "POWER"),
        text("labelOverallpower", 440, 885, 22),
        group("groupQuest", 44, 830, { isEnabledContentSize = true, contentSize = {300, 30}, anchor = {0, 0},
                                       children = { text("labelQuest", 0, 15, 20) } }),
        text("labelPartySkillName", 380, 845, 20),
        group("groupComment", 44, 720, { isEnabledContentSize = true, contentSize = {540, 100}, anchor = {0, 0},
                                         children = {
            text("labelCommentShort", 0, 60, 22), text("labelCommentFull", 0, 60, 22) } }),
        { guiType = gui.kGUI_Image9Slice, name = "imageStatusParam",
          resource = "gui/community/detail/frame.png",
          isEnabledContentSize = true, contentSize = {600, 100}, position = {360, 600},
          anchorStyles = { anchor = {gui.kTop, gui.kHorizontalCenter}, top = 504 },
          children = joined({ statusValue("Attack", 30, "ATK"), statusValue("Defense", 180, "DEF"),
                              statusValue("MagicAttack", 330, "M.ATK"),
                              statusValue("MagicDefense", 480, "M.DEF") }) },
        { guiType = gui.kGUI_Image9Slice, name = "imageLine2", resource = "gui/community/detail/line.png",
          isEnabledContentSize = true, contentSize = {600, 4}, position = {360, 540},
          anchorStyles = { anchor = {gui.kTop, gui.kHorizontalCenter}, top = 564 } },
        group("groupStatusElement", 60, 540, { children = joined({
            elementValue("Fire", 0, "FIRE"), elementValue("Water", 100, "WATER"),
            elementValue("Earth", 200, "EARTH"), elementValue("Wind", 300, "WIND"),
            elementValue("Dark", 400, "DARK"), elementValue("Light", 500, "LIGHT") }) }),
        group("groupEquioIconNo1", 60, 420),
        group("groupEquioIconNo2", 180, 420),
    }
    local buttons = {
        action("btnWarp", 40, 300, "community_popup_button01"),
        action("btnParty", 200, 300, "community_popup_button02"),
        action("btnChat", 360, 300, "community_popup_button04"),
        action("btnDetail", 520, 300, "community_popup_button05"),
        action("btnFriendEntry", 40, 220, "community_popup_button02_01"),
        action("btnFriendRemove", 40, 220, "community_popup_button06"),
        action("btnFavoriteEntry", 200, 220, "community_popup_button02_02"),
        action("btnFavoriteRemove", 200, 220, "community_popup_button02_03"),
        action("btnNGAppend", 360, 220, "community_popup_button07"),
        action("btnInviteToGroupChat", 520, 220, "community_popup_button03"),
    }
    return root("communityJoin", 720, 1104, {
        { guiType = gui.kGUI_Image9Slice, name = "imageBG", resource = "gui/community/detail/frame.png",
          isEnabledContentSize = true, contentSize = {680, 920}, position = {360, 552} },
        group("groupContents", 0, 0, { isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0},
                                       children = {
            group("groupInfo", 0, 0, { isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0},
                                       children = info }),
            group("groupLoading", 200, 700, { children = { text("labelLoading", 0, 0, 24) } }),
            group("groupIcon", 44, 940),
            group("groupBtn3", 0, 0, { children = buttons }),
            { guiType = gui.kGUI_Button, name = "buttonSwitchComment", position = {600, 760}, anchor = {0, 0},
              isEnabledContentSize = true, contentSize = {80, 40},
              normal = switchState(), highlighted = switchState(), disabled = switchState() },
            { guiType = gui.kGUI_Button, name = "btnClose", position = {260, 120}, anchor = {0, 0},
              isEnabledContentSize = true, contentSize = {200, 60},
              normal = { guiType = gui.kGUI_Image, anchor = {0, 0},
                         resource = "gui/community/detail/close.png" } },
        } }),
    })
end
)lua";

// A plate of the popup with its caption inside a rim.
std::string platePng(int width, int height, const std::string& caption, const Rgba& fill, const Rgba& rim)
{
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, rim);
    canvas.fillRect(3, 3, width - 6, height - 6, fill);
    paintCentredText(canvas, caption, width / 2, height / 2, 2, Rgba{250, 240, 214, 255},
                     Rgba{20, 16, 30, 255});
    return canvas.png();
}

constexpr Rgba kPlateFill{30, 110, 120, 255};
constexpr Rgba kPlateRim{210, 170, 60, 255};
constexpr Rgba kNavy{24, 36, 80, 255};

// Words on a clear ground, laid over a plate.
std::string wordsPng(int width, int height, const std::string& words, int scale)
{
    Canvas canvas(width, height);
    paintCentredText(canvas, words, width / 2, height / 2, scale, kPlateRim, Rgba{20, 16, 30, 255});
    return canvas.png();
}

// The board's tabs in the order of their bar, each by its pictures' name and its word.
const std::pair<const char*, const char*> kTabs[] = {
    {"friends", "FRIENDS"}, {"party", "PARTY"}, {"clan", "CLAN"}, {"area", "AREA"}, {"platform", "PLATFORM"}};

// The board's title over each list, by its picture's name.
const std::pair<const char*, const char*> kTitles[] = {{"community_tw", "PLATFORM FRIENDS"},
                                                       {"community01", "FRIENDS"},
                                                       {"community02", "PARTY"},
                                                       {"community03", "CLAN"},
                                                       {"community04", "AREA"}};
// The friend list's words for each of its views, in the order of the views.
const char* const kViewStates[] = {"ALL FRIENDS", "IN A QUEST", "FAVOURITES"};

// A popup button's plate with its caption; a disabled button's cover is greyed.
std::string popupButtonPng(const std::string& caption, bool cover)
{
    return cover ? platePng(150, 60, caption, Rgba{70, 70, 80, 255}, Rgba{120, 120, 130, 255})
                 : platePng(150, 60, caption, kPlateFill, kPlateRim);
}

// The popup's buttons by their pictures' names, in the order of the popup's button kinds.
const std::pair<const char*, const char*> kPopupButtons[] = {
    {"community_popup_button01", "WARP"},      {"community_popup_button02", "PARTY"},
    {"community_popup_button02_01", "FRIEND"}, {"community_popup_button02_02", "FAVOURITE"},
    {"community_popup_button02_03", "UNFAV"},  {"community_popup_button03", "INVITE"},
    {"community_popup_button04", "CHAT"},      {"community_popup_button05", "DETAIL"},
    {"community_popup_button06", "UNFRIEND"},  {"community_popup_button07", "BLOCK"},
    {"community_popup_button08", "GROUP"},
};

} // namespace

Files communityWindows()
{
    const std::string parts = kLayoutParts;
    Files files;
    files[jqv::CommunityBoard::kLayoutPath] = parts + kBoard;
    files[jqv::FriendList::kLayoutPath] = parts + kFriendList;
    files[jqv::FriendListItem::kLayoutPath] = parts + kFriendRow;
    constexpr int kTabWidth = 128;
    for (const auto& [name, word] : kTabs) {
        const std::string path = std::string("gui/community/tab_") + name;
        files[path + "_off.png"] = tabPng(word, false, kTabWidth, 2);
        files[path + "_on.png"] = tabPng(word, true, kTabWidth, 2);
    }
    files["gui/community/title_plate.png"] = framePng(360, 60, kNavy, kPlateRim);
    for (const auto& [name, words] : kTitles) {
        files[std::string("gui/common_base/titlefont/") + name + ".png"] = wordsPng(340, 48, words, 3);
    }
    for (int state = 0; state < 3; ++state) {
        files["gui/community/friend/community01_change0" + std::to_string(state + 1) + ".png"] =
            platePng(260, 48, kViewStates[state], {25, 40, 70, 255}, kPlateRim);
    }
    for (const auto& [name, caption] : kPopupButtons) {
        const std::string path = std::string("gui/community/detail/") + name;
        files[path + ".png"] = popupButtonPng(caption, false);
        files[path + "_cover.png"] = popupButtonPng(caption, true);
    }
    files["gui/community/detail/frame.png"] = framePng(40, 40, {24, 36, 80, 255}, {210, 170, 60, 255});
    files[jqv::CommunityJoin::kLayoutPath] = parts + kPopup;
    files["gui/community/detail/line.png"] = plainPng(8, 4, kPlateRim);
    files["gui/community/detail/close.png"] = platePng(200, 60, "CLOSE", kPlateFill, kPlateRim);
    files["gui/community/detail/favorite.png"] = platePng(70, 28, "FAV", Rgba{150, 60, 90, 255}, kPlateRim);
    files["gui/community/detail/switch.png"] = platePng(80, 40, "", kPlateFill, kPlateRim);
    files["gui/community/detail/switch_more.png"] = platePng(80, 40, "MORE", kPlateFill, kPlateRim);
    files["gui/community/detail/switch_less.png"] = platePng(80, 40, "LESS", kPlateFill, kPlateRim);
    return files;
}

} // namespace vardel::localworld
