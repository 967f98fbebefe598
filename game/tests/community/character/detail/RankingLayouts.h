/*
 * Writes the ranking screens' layouts as script text, together with their texts, pictures and a
 * font of predictable width. Small helpers produce single parts, the layout functions join them
 * under a root, and rankingLayouts() maps the results to the paths the screen classes name. Each
 * of the four screen layouts takes a list of part names to leave out, which is how a test obtains
 * a broken layout. The pictures are drawn through a callback, so these helpers need no fixture of
 * their own.
 */
#pragma once

#include "../../../resource/ResourceFixtures.h"
#include "../../CommunityLayouts.h"

#include "community/character/detail/CharacterDetailRankingPage.h"
#include "community/character/detail/CharacterDetailRankingPicUpRecord.h"
#include "community/character/detail/CharacterDetailRankingRecord.h"
#include "community/character/detail/CharacterDetailRankingRecordListArea.h"
#include "standin/java/FakeJavaCaller.h"

#include "engine/math/Color4B.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The ranking screens' fixture layouts, texts and pictures, and the platform font they measure with,
// for every test program that builds the ranking page or the character detail around it.
namespace rankingtest {

namespace layouts = communitytest::layouts;

// The platform font's width of one character, in points.
constexpr int kCharWidth = 10;

// Two public types (overall first, then hit rate), one type that is not public, and the texts.
constexpr const char* kRankingTexts = R"({"ranking_type_infos":{
  "overall":{"public":true,"typename":"overall","linename":"Overall","selectedname":"Overall ranking",
    "recordparamname":"Power %d","requestactionforlist":"ranking/%s/list","requestactionforsummary":"ranking/%s/summary"},
  "attack":{"public":false,"typename":"attack","linename":"Attack","selectedname":"Attack ranking",
    "recordparamname":"Attack %d","requestactionforlist":"ranking/%s/list","requestactionforsummary":"ranking/%s/summary"},
  "hitrate":{"public":true,"typename":"hitrate","linename":"Hit rate","selectedname":"Hit rate ranking",
    "recordparamname":"Hit %d","requestactionforlist":"ranking/%s/list","requestactionforsummary":"ranking/%s/summary"}},
 "ranking_texts":{"network_texts":{"loading":"Loading","unknownerror":"Error","empty":"Empty"},
  "record_texts":{"rank":"%d.","rank_add":"th"},"not_rank":"Unranked",
  "over_rank_texts":{"rank1":"Top 50000","rank2":"Top 100000","rank3":"Top 500000","rank4":"Top 1000000",
    "rank5":"Beyond"},
  "updatetime_text":"Updated %d/%d %02d:%02d"}})";

// The text in `more` is appended straight after sliceSize, so it has to start with a comma, as in
// ", position = {360, 400}".
inline std::string nineSlice(const std::string& name, const std::string& more = "")
{
    return layouts::part("kGUI_Image9Slice", name,
                         ", resource = \"gui/community/test/frame.png\", sliceSize = {8, 8}" + more);
}

// The "-" is a placeholder text; a test that still reads it knows the label was not filled. `more`
// has to start with a comma here too.
inline std::string labelAt(const std::string& name, const std::string& more)
{
    return layouts::part("kGUI_LabelTTF", name, ", text = \"-\", fontName = \"Arial\", fontSize = 20" + more);
}

// A button whose looks are nine-slice images only.
inline std::string sliceButton(const std::string& name, int width, int height)
{
    // The same size text goes into the button and into both of its looks, so the image covers the
    // whole button: 220 by 240 gives "{220, 240}" in all three places.
    const std::string size = "{" + std::to_string(width) + ", " + std::to_string(height) + "}";
    const std::string look =
        "{ guiType = gui.kGUI_Image9Slice, resource = \"gui/community/test/frame.png\", "
        "sliceSize = {8, 8}, anchor = {0, 0}, isEnabledContentSize = true, contentSize = " +
        size + " }";
    // Normal and highlighted share one look, so pressing the button does not change its picture.
    return layouts::part("kGUI_Button", name,
                         ", isEnabledContentSize = true, contentSize = " + size +
                             ", anchor = {0, 0}, normal = " + look + ", highlighted = " + look);
}

// A root whose lower-left corner sits on its parent's origin, as rows and cards are placed.
inline std::string cornerRoot(const std::vector<std::string>& parts, int width, int height,
                              const std::vector<std::string>& without)
{
    // This has to match the text layouts::root() writes, character for character, because the
    // insertion point is searched for by it.
    const std::string name = "name = \"root\",";
    std::string root = layouts::root(parts, width, height, without);
    // The anchor goes in right behind the comma of the name, giving name = "root", anchor = {0,
    // 0}, and leaving the rest of the root as it was. The inserted text ends in its own comma so
    // that the next field can follow.
    root.insert(root.find(name) + name.size(), " anchor = {0, 0},");
    return root;
}

// `without` names the parts to leave out; the empty default keeps the layout whole. The names have
// to equal those given to the parts below, for instance "groupBase".
inline std::string pageLayout(const std::vector<std::string>& without = {})
{
    // Unlike sliceButton(), this button has a plain image as its normal look and a label of its
    // own, normalLabel, which gives the type button a text to show.
    const std::string typeButton = layouts::part(
        "kGUI_Button", "btnRankingType",
        ", isEnabledContentSize = true, contentSize = {300, 60}, position = {360, 1180}, normal = { "
        "guiType = "
        "gui.kGUI_Image, resource = \"gui/community/test/frame.png\" }, normalLabel = { guiType = "
        "gui.kGUI_LabelTTF, text = \"-\", fontName = \"Arial\", fontSize = 20 }");
    return layouts::script(layouts::root(
        {layouts::part("kGUI_Group", "groupBase", ", anchor = {0, 0}"),
         labelAt("labelUpdateTime", ", position = {600, 1120}"), typeButton,
         layouts::part("kGUI_Group", "groupPicUpRanking", ", anchor = {0, 0}, position = {0, 850}"),
         nineSlice("imageNetworkMessagePickUp",
                   ", isEnabledContentSize = true, contentSize = {400, 80}, position = {360, 980}"),
         labelAt("labelNetworkMessagePickUp", ", position = {360, 980}")},
        720, 1280, without));
}

// The background button has the size of the root, 220 by 240, so the whole card takes the touch.
// The message image lies over the face icon's area, 30 points below the icon's position.
inline std::string cardLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(cornerRoot(
        {sliceButton("btnBG", 220, 240),
         layouts::part("kGUI_Group", "groupFaceIcon", ", position = {110, 150}"),
         layouts::part("kGUI_Image", "imageTag",
                       ", resource = \"gui/community/test/frame.png\", position = {30, 220}"),
         labelAt("labelName", ", position = {110, 80}"),
         labelAt("labelOverallPower", ", position = {110, 50}"),
         labelAt("labelRank", ", position = {110, 20}"),
         nineSlice("imageMessage",
                   ", isEnabledContentSize = true, contentSize = {200, 60}, position = {110, 120}")},
        220, 240, without));
}

// The pager lies inside the list image: the image spans x from 40 to 680 and the pager from 60 to
// 660, which leaves 20 points on either side. The pager's 600 points are also the width of a row
// in recordLayout(), so change the two together.
inline std::string listAreaLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(layouts::root(
        {layouts::button("btnCover"),
         nineSlice("image9RankingList", ", isEnabledContentSize = true, contentSize = {640, 800}, anchor "
                                        "= {0, 0}, position = {40, 0}"),
         nineSlice("imageNetworkMessageList",
                   ", isEnabledContentSize = true, contentSize = {400, 80}, position = {360, 400}"),
         labelAt("labelNetworkMessageList", ", position = {360, 400}"),
         layouts::part("kGUI_Pager", "pagerRanking",
                       ", anchor = {0, 0}, position = {60, 0}, isEnabledContentSize = true, contentSize "
                       "= {600, 700}")},
        720, 820, without));
}

// The rank label and groupParam hang on the left edge by anchorStyles, at 20 and 120 points,
// instead of having a fixed position. The face icon's y of 47 is half the row's height of 94.
inline std::string recordLayout(const std::vector<std::string>& without = {})
{
    return layouts::script(cornerRoot(
        {sliceButton("btnBG", 600, 94),
         labelAt("labelRank", ", anchorStyles = { anchor = {gui.kLeft}, left = 20 }"),
         labelAt("labelName", ", position = {260, 60}"),
         labelAt("labelOverallPower", ", position = {260, 30}"),
         layouts::part("kGUI_Group", "groupFaceIcon", ", position = {140, 47}"),
         layouts::part("kGUI_Group", "groupParam", ", anchorStyles = { anchor = {gui.kLeft}, left = 120 }"),
         nineSlice("image9Line",
                   ", isEnabledContentSize = true, contentSize = {500, 4}, position = {300, 4}")},
        600, 94, without));
}

// Every layout the ranking page reads, by path.
inline std::map<std::string, std::string> rankingLayouts()
{
    // The map is built anew on each call, so a caller can replace an entry without touching other
    // users. The drop-down gets a root of 640 by 900 with no parts in it.
    return {{jqv::CharacterDetailRankingPage::kLayoutPath, pageLayout()},
            {jqv::CharacterDetailRankingPicUpRecord::kLayoutPath, cardLayout()},
            {jqv::CharacterDetailRankingRecordListArea::kLayoutPath, listAreaLayout()},
            {jqv::CharacterDetailRankingRecord::kLayoutPath, recordLayout()},
            {jqv::CharacterDetailRankingPage::kDropDownPath, layouts::script(layouts::root({}, 640, 900))}};
}

// A PNG of one colour, as the test's fixture draws it.
using Picture = std::function<std::string(int width, int height, const engine::Color4B& color)>;

// The pictures the ranking screens name besides the frame, each in a colour of its own.
inline void addRankingPictures(resourcetest::StorageContents& package, const Picture& picture)
{
    // The two change buttons share their colours, grey for off and orange for on, so a sampled
    // pixel tells the state but not which button it belongs to. The other pictures differ from one
    // another.
    const std::map<std::string, engine::Color4B> pictures{
        {"gui/common_base/rank_01_base.png", engine::Color4B(40, 160, 60, 255)},
        {"gui/common_base/rank_02_base.png", engine::Color4B(90, 90, 90, 255)},
        {"gui/common_base/rank1base.png", engine::Color4B(230, 190, 30, 255)},
        {"gui/common_base/rank2base.png", engine::Color4B(180, 180, 190, 255)},
        {"gui/common_base/rank3base.png", engine::Color4B(170, 100, 40, 255)},
        {"gui/menu/top/ranking/top03_parts02.png", engine::Color4B(200, 30, 30, 255)},
        {"gui/menu/top/ranking/top03_parts03.png", engine::Color4B(30, 30, 200, 255)},
        {"gui/menu/top/ranking/top03_parts04.png", engine::Color4B(30, 200, 200, 255)},
        {"gui/menu/top/top03_change_button01_off.png", engine::Color4B(60, 60, 60, 255)},
        {"gui/menu/top/top03_change_button01_on.png", engine::Color4B(250, 120, 0, 255)},
        {"gui/menu/top/top03_change_button02_off.png", engine::Color4B(60, 60, 60, 255)},
        {"gui/menu/top/top03_change_button02_on.png", engine::Color4B(250, 120, 0, 255)}};
    for (const auto& [path, color] : pictures) {
        package.file(path, picture(16, 16, color));
    }
}

// The platform font on the fake Java side: every character is kCharWidth points wide and every line
// 28 high; each measure is noted as "text|font|size" when `pMeasured` is given.
inline void defineMeasuredFont(standin::FakeJavaCaller& java, std::vector<std::string>* pMeasured = nullptr)
{
    // The class name, method name and signature form the key of the fake call and have to match
    // what the game asks for: two strings and three ints in, one int out. The lambda keeps the raw
    // pMeasured pointer, so the vector has to live as long as the definition can be called.
    java.define("com/tornav/jqv/FontUtility", "MeasureText", "(Ljava/lang/String;Ljava/lang/String;III)I",
                [pMeasured](const std::vector<standin::JValue>& arguments) {
                    // Only the first of the three ints, the size, is noted; "Rank" in Arial at 20
                    // becomes "Rank|Arial|20".
                    if (pMeasured) {
                        pMeasured->push_back(arguments[0].asString() + "|" + arguments[1].asString() + "|" +
                                             std::to_string(arguments[2].asInt()));
                    }
                    // The width counts the string's bytes, so ASCII text gives 10 points a
                    // character: "Rank" gives 40.
                    const auto width = static_cast<std::int32_t>(arguments[0].asString().size()) * kCharWidth;
                    // Both measures travel in one int, the width in the upper 16 bits and the
                    // height in the lower: 40 and 28 give 40 * 65536 + 28 = 2621468.
                    return standin::JValue::integer((width << 16) | 28);
                });
}

} // namespace rankingtest
