/*
 * Builds Lua layout scripts as plain strings. The small helpers each write one table entry with a
 * type, a name and the fields that type is given here; root() joins such entries into the children
 * of one group of a given size, and script() wraps the result in a function that creates the
 * window. The list and row functions at the end are finished scripts made this way. Several take a
 * list of names to leave out, so that a test can produce a layout lacking certain parts. Nothing
 * is shared between calls.
 */
#pragma once

#include <string>
#include <vector>

namespace communitytest {

// Layout scripts with exactly the parts the community views look up.
namespace layouts {

// Every part spells its type as gui.kGUI_..., so the text needs the local gui declared in the
// first line of the script. A bare part() or root() string is therefore a fragment, and has to
// pass through here before it can run.
inline std::string script(const std::string& root)
{
    return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent(" + root +
           ")\nend\n";
}

// The strings are pasted in verbatim, with no escaping: type is the bare constant name without
// "gui.", name must not contain a quote, and more must be empty or begin with a comma, since it
// follows the closing quote of the name directly.
inline std::string part(const char* type, const std::string& name, const std::string& more = "")
{
    return "{ guiType = gui." + std::string(type) + ", name = \"" + name + "\"" + more + " }";
}

// The text starts as "-", which lets a test tell a label that was never written from one that was:
// the friend list test expects "-" for an unknown job.
inline std::string label(const std::string& name)
{
    return part("kGUI_LabelTTF", name, ", text = \"-\", fontName = \"Arial\", fontSize = 20");
}

inline std::string image(const std::string& name)
{
    return part("kGUI_Image", name, ", resource = \"gui/community/test/frame.png\"");
}

// The normal and highlighted images are nested tables without a name, so the name filter in root()
// sees just the button's own name and drops or keeps the button as a whole.
inline std::string button(const std::string& name)
{
    return part(
        "kGUI_Button", name,
        ", isEnabledContentSize = true, contentSize = {100, 60}, normal = { guiType = gui.kGUI_Image, "
        "resource = \"gui/community/test/frame.png\" }, highlighted = { guiType = gui.kGUI_Image, "
        "resource = \"gui/community/test/frame.png\" }");
}

inline std::string tab(const std::string& name)
{
    return part("kGUI_Tab", name,
                ", normal = { guiType = gui.kGUI_Image, resource = \"gui/community/test/frame.png\" }");
}

inline std::string group(const std::string& name)
{
    return part("kGUI_Group", name);
}

inline std::string nineSlice(const std::string& name)
{
    return part("kGUI_Image9Slice", name,
                ", resource = \"gui/community/test/frame.png\", sliceSize = {8, 8}");
}

inline std::string scrollArea()
{
    return part("kGUI_ScrollArea", "scrollAreaList",
                ", isEnabledContentSize = true, contentSize = {640, 800}");
}

// Joins the parts in the order given, leaving out those named in without. With an empty without
// nothing is dropped. A name in without that matches no part is ignored silently, so a misspelt
// name yields the full layout rather than an error.
inline std::string root(const std::vector<std::string>& parts, int width, int height,
                        const std::vector<std::string>& without = {})
{
    std::string text =
        "{ guiType = gui.kGUI_Group, name = \"root\", isEnabledContentSize = true, contentSize = {" +
        std::to_string(width) + ", " + std::to_string(height) + "}, children = {";
    for (const std::string& item : parts) {
        bool skipped = false;
        for (const std::string& name : without) {
            // The quotes are part of the search, so that only a whole quoted string matches:
            // leaving out "imageTitle" keeps "imageTitleName", and "labelRank" does not hit
            // "groupLabelRank". The whole text of the part is searched, so a quoted text or
            // resource equal to the name would match as well.
            skipped = skipped || item.find("\"" + name + "\"") != std::string::npos;
        }
        if (!skipped) {
            // The separator also follows the last part; Lua accepts a trailing comma in a table,
            // so no special case is needed.
            text += item + ", ";
        }
    }
    // The first brace closes children, the second closes the root group.
    return text + "} }";
}

inline std::string board(const std::vector<std::string>& without = {})
{
    return script(
        root({image("imageTitle"), image("imageTitleName"), button("btnEnd"), tab("tabPlatformFriend"),
              tab("tabFriend"), tab("tabParty"), tab("tabClan"), tab("tabArea"), group("groupList"),
              nineSlice("image9InfoMessage"), label("labelMessage")},
             720, 1104, without));
}

// The scroller is 600 wide, enough for the 590 wide rows of friendRow().
inline std::string friendList()
{
    return script(root(
        {group("groupViewState"), button("btnChange"), scrollArea(), image("imageViewState"),
         part("kGUI_Scroller", "scrollerList", ", isEnabledContentSize = true, contentSize = {600, 800}")},
        720, 900));
}

inline std::string friendRow()
{
    std::vector<std::string> parts{image("imageRank"), image("imageFavorite"),
                                   nineSlice("imageCommentBackground"), button("btnBG")};
    for (const char* name : {"labelName", "labelRank", "labelOverallPower", "labelJobName", "labelJobLevel",
                             "labelQuestName", "labelClanName", "labelLogin", "labelParty", "labelComment"}) {
        parts.push_back(label(name));
    }
    for (const char* name :
         {"groupLabelRank", "groupOverallPower", "groupQuest", "groupClan", "groupIcon", "groupComment"}) {
        parts.push_back(group(name));
    }
    return script(root(parts, 590, 118));
}

inline std::string clanList()
{
    return script(root({scrollArea()}, 720, 900));
}

// Each part here also appears in friendRow(); favourite, quest, clan, login, party and comment
// parts are absent.
inline std::string clanRow()
{
    std::vector<std::string> parts{button("btnBG"), image("imageRank")};
    for (const char* name :
         {"labelName", "labelRank", "labelOverallPower", "labelJobName", "labelJobLevel"}) {
        parts.push_back(label(name));
    }
    for (const char* name : {"groupLabelRank", "groupOverallPower", "groupIcon"}) {
        parts.push_back(group(name));
    }
    return script(root(parts, 590, 118));
}

inline std::string partyList(const std::vector<std::string>& without = {})
{
    return script(root({scrollArea(), button("btnRelease"), button("btnOut"), button("btnChangeMaxMember"),
                        image("MaxMemberImage")},
                       720, 900, without));
}

inline std::string partyRow()
{
    std::vector<std::string> parts{image("imageLeader"), image("imageFavorite"), button("btnBG"),
                                   group("groupIcon")};
    for (const char* name : {"labelName", "labelJobName", "labelJobLevel", "labelPartySkillName",
                             "labelRoomNumber", "labelQuest"}) {
        parts.push_back(label(name));
    }
    return script(root(parts, 590, 118));
}

// The filter button is written out by hand because it carries a normalLabel, which button() does
// not produce; it has no highlighted image.
inline std::string areaList()
{
    std::vector<std::string> parts{scrollArea(), button("btnSearch"), button("btnNameSearch")};
    parts.push_back(
        part("kGUI_Button", "btnFilter",
             ", isEnabledContentSize = true, contentSize = {100, 60}, normal = { guiType = "
             "gui.kGUI_Image, resource = \"gui/community/test/frame.png\" }, normalLabel = { guiType = "
             "gui.kGUI_LabelTTF, text = \"-\", fontName = \"Arial\", fontSize = 20 }"));
    return script(root(parts, 720, 900));
}

inline std::string areaRow()
{
    std::vector<std::string> parts{button("btnBG"), image("imageFavorite"), group("groupIcon"),
                                   group("groupComment")};
    for (const char* name : {"labelName", "labelJobName", "labelJobLevel", "labelPartySkillName",
                             "labelOverallPower", "labelComment"}) {
        parts.push_back(label(name));
    }
    return script(root(parts, 590, 118));
}

inline std::string platformFriendList(const std::vector<std::string>& without = {})
{
    return script(root(
        {button("btnChange"), image("imageViewState"), button("btnInvite"),
         part("kGUI_Scroller", "scrollerList", ", isEnabledContentSize = true, contentSize = {600, 800}")},
        720, 900, without));
}

// The rank group is called "groupRank" here, whereas the friend and clan rows use
// "groupLabelRank", so a name for without cannot be carried over between them unchecked.
inline std::string platformFriendRow(const std::vector<std::string>& without = {})
{
    std::vector<std::string> parts{button("btnBG"), image("imageRank"), image("imageFavorite")};
    for (const char* name : {"labelName", "labelOverallPower", "labelJobName", "labelJobLevel",
                             "labelNoPlayPlayerMessage", "labelRank"}) {
        parts.push_back(label(name));
    }
    for (const char* name :
         {"groupPlayerStatus", "groupNoPlayPlayerStatus", "groupOverallPower", "groupIcon", "groupRank"}) {
        parts.push_back(group(name));
    }
    return script(root(parts, 590, 118, without));
}

} // namespace layouts

} // namespace communitytest
