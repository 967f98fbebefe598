#include "localworld/QuestBoardWindows.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "game/testing/resource/NumberSheetFiles.h"

#include "base/json11/Json.h"

#include <string>
#include <utility>

namespace vardel::localworld {

namespace {

using json11::Json;

// The chapter list: the board's title, its return, the three tabs and the list of chapters. A tab
// shows its pressed look while held and switches when let go, as the list's handlers expect.
constexpr const char* kChapterWindow = R"lua(
local function tab(name, x)
    local look = function(state)
        return { guiType = gui.kGUI_Image, resource = "gui/quest/board/" .. name .. "_" .. state .. ".png" }
    end
    return { guiType = gui.kGUI_Tab, name = name, position = {x, 0},
             normal = look("off"), highlighted = look("on"), selected = look("on") }
end
function createRootWindow()
    return root("questChapter", 720, 1104, {
        panel("image9Board", 20, 20, 680, 1064),
        image("imageBG", 360, 552),
        image("imageTitle", 360, 1040),
        image("imageTitleName", 360, 1040),
        { guiType = gui.kGUI_TabBar, name = "tabBar", position = {60, 940}, contentSize = {600, 60},
          children = { tab("tabScenario", 100), tab("tabHunter", 300), tab("tabSpecial", 500) } },
        scroller("scrollerChapter", 360, 520, 600, 800),
        group("groupMessageOnOff", 360, 80, { gap = 10, groupAlign = gui.Group.kAlignHorizontal }),
        button("btnReturn", 40, 30, 160, 60, "Return"),
    })
end
)lua";

// The board's digits, which a chapter's number is drawn in.
constexpr const char* kChapterNumber = R"lua(
local function chapterNumber(name, x, y)
    local part = number(name, x, y)
    part.resource = "gui/quest/board/board_number/board_number.bss"
    return part
end
)lua";

// A chapter's row: its name over a band, its number and its clear ratio.
constexpr const char* kChapterRow = R"lua(
function createRootWindow()
    return root("questChapterRecord", 600, 120, {
        button("btnRecord", 0, 0, 600, 120, ""),
        image("imageBackGround", 300, 60),
        label("labelName", 300, 70),
        group("groupDifficulty", 80, 30),
        image("imageNew", 40, 100),
        image("imageClear", 560, 100),
        chapterNumber("bmFontIndex", 40, 60),
        image("imageIndexUnit", 70, 60),
        group("groupClearRatio", 500, 30),
        number("bmFontClearRatio", 500, 30),
        image("imageClearRatioUnit", 540, 30),
    })
end
)lua";

// The board: the chapter's name above the list of its quests.
constexpr const char* kBoardWindow = R"lua(
function createRootWindow()
    return root("questBoard", 720, 1104, {
        panel("image9Board", 20, 20, 680, 1064),
        image("imageBG", 360, 552),
        group("groupTile", 60, 960, { isEnabledContentSize = true, contentSize = {600, 80} }),
        image("imageTitleNormal", 360, 1000),
        chapterNumber("bmFontChapterNumber", 100, 1000),
        label("labelChapterName", 360, 1000, 32),
        image("imageTitleBannerBG", 360, 1000),
        image("imageTitleBanner", 360, 1000),
        scroller("scrollerList", 360, 520, 602, 800),
        button("btnReturn", 40, 30, 160, 60, "Return"),
    })
end
)lua";

// A quest's row: its target's picture at its left and its name over a band the player taps.
constexpr const char* kBoardRow = R"lua(
function createRootWindow()
    return root("questBoardListItem", 602, 108, {
        button("btnBG", 0, 0, 602, 108, ""),
        group("groupName", 40, 70, { gap = 5, groupAlign = gui.Group.kAlignHorizontal }),
        image("imageTarget", 56, 54),
        image("imageClear", 560, 90),
        image("imageNew", 20, 20),
        label("labelQuestName", 300, 60),
        group("groupBase", 0, 0),
        group("groupDifficulty", 100, 25),
        image("imageFriend", 480, 20),
        image("imageClan", 510, 20),
        image("imageParty", 540, 20),
        group("groupSpecialRuleBattle", 400, 20),
        group("groupRewardIconBase", 540, 0, { isEnabledContentSize = true, contentSize = {60, 92} }),
        image("imageKindIcon", 20, 54),
        group("groupNumberRightSide", 580, 54),
    })
end
)lua";

// The panel of paper that the windows' dark texts are written on.
constexpr const char* kPaper = R"lua(
local function paper(name, x, y, w, h)
    return { guiType = gui.kGUI_Image9Slice, name = name, resource = "gui/quest/board/paper.png",
             sliceSize = {w, h}, position = {x, y}, anchor = {0, 0} }
end
)lua";

// The accept window: the quest's row, its difficulty and clears, its purpose, its rewards, its
// conditions on paper, and the buttons that accept it, show its detail or go back to the board. It
// stands on the board's foot, over the board's return, and a veil dims the board's top that it leaves.
constexpr const char* kAcceptWindow = R"lua(
function createRootWindow()
    return root("questAccept", 720, 1104, {
        { guiType = gui.kGUI_SolidColorRectangle, name = "imageVeil", colorRGBA = {0, 0, 0, 110},
          isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} },
        group("groupAccept", 20, 20, { isEnabledContentSize = true, contentSize = {680, 1020}, anchor = {0, 0},
                                       children = {
            panel("image9BG", 0, 0, 680, 1020),
            group("groupQuest", 340, 930),
            group("groupDifficulty", 80, 840),
            label("labelClearNum", 300, 840, 24),
            group("groupDetail", 500, 810, { children = { button("btnDetailNew", 0, 0, 140, 60, "Detail") } }),
            scrollArea("scrollareaTopArea", 40, 600, 600, 180),
            group("groupScenario", 340, 740, { children = { label("labelScenario", 0, 0, 26) } }),
            group("groupSummary", 40, 660, { children = { group("groupSummaryText") } }),
            group("groupReward", 40, 380, { isEnabledContentSize = true, contentSize = {600, 192}, anchor = {0, 0},
                                            children = {
                button("btnRewardArea", 0, 0, 600, 192, ""),
                grid("gridViewRewardItem", 8, 50, 585, 92),
                image("imageStampRewardComplete", 540, 150),
            } }),
            paper("imageConditionse", 40, 160, 600, 180),
            scrollArea("scrollAreaList", 60, 170, 560, 160),
            group("groupEnchantBonus", 40, 160),
            group("groupNextStampRewardNoticeBase", 340, 360),
            button("btnRoom", 40, 30, 180, 90, "Room"),
            button("btnGo", 250, 30, 180, 90, "Go"),
            button("btnNo", 460, 30, 180, 90, "Back"),
        } }),
    })
end
)lua";

// The quest's detail: its row, its difficulty and clears, what clears it and what fails it on paper,
// its tips, and the button that closes it.
constexpr const char* kDetailWindow = R"lua(
local function caption(text, x, y)
    return { guiType = gui.kGUI_LabelTTF, text = text, fontName = "Arial", fontSize = 26, position = {x, y},
             textFillColor = {60, 40, 20} }
end
function createRootWindow()
    return root("questDetail", 720, 1104, {
        { guiType = gui.kGUI_Button, name = "btnBG", position = {0, 0}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 110},
                     isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} } },
        group("groupDetail", 20, 140, { isEnabledContentSize = true, contentSize = {680, 880}, anchor = {0, 0},
                                       children = {
            panel("image9Detail", 0, 0, 680, 880),
            group("groupQuestBanner", 340, 790),
            group("groupDifficulty", 80, 700),
            label("labelClearNum", 340, 700, 24),
            paper("image9Contents", 40, 180, 600, 500),
            group("groupContents", 40, 200, { children = {
                caption("To clear it", 300, 440),
                group("groupClearText", 300, 400, { groupAlign = gui.Group.kAlignVertical }),
                caption("It fails if", 300, 300),
                group("groupFailure", 300, 260, { groupAlign = gui.Group.kAlignVertical }),
            } }),
            label("labelTips", 340, 160, 24),
            button("btnRewardDetail", 40, 30, 280, 90, "Rewards"),
            button("btnNo", 360, 30, 280, 90, "Close"),
        } }),
    })
end
)lua";

// The free enchants' panel of the accept window, shown only for a quest that offers enchants.
constexpr const char* kEnchantPanel = R"lua(
function createRootWindow()
    return root("questEnchant", 600, 160, {
        group("groupBufEnchantNoticeRoot"),
        group("groupBufEnchantRoot"),
        panel("image9BufEnchant", 0, 0, 600, 160),
        group("groupBufEnchant"),
        panel("image9BufEnchantNotice", 0, 0, 600, 60),
        image("imageBufBalloon"),
        image("imageBufBonusBalloon"),
        number("numBonusCount"),
        button("btnGPS", 480, 20, 100, 60, "GPS"),
    })
end
)lua";

// The next stamp reward's notice of the accept window.
constexpr const char* kNextStampRewardNotice = R"lua(
function createRootWindow()
    return root("questNextStampRewardNotice", 300, 120, {
        group("groupIconBase"),
        number("labelNumberCount"),
        image("imageStamp"),
    })
end
)lua";

constexpr Rgba kNavy{24, 36, 80, 255};
constexpr Rgba kGold{210, 170, 60, 255};
constexpr Rgba kCream{250, 240, 214, 255};
constexpr Rgba kInk{20, 16, 30, 255};

// A title's words in gold on a clear ground, laid over the title's plate.
std::string titleWordsPng(const std::string& words)
{
    constexpr int kWidth = 400;
    constexpr int kHeight = 60;
    Canvas canvas(kWidth, kHeight);
    paintCentredText(canvas, words, kWidth / 2, kHeight / 2, 4, kGold, kInk);
    return canvas.png();
}

// A chapter row's band, as large as the row: lit at its top and darker at its foot, inside a rim.
std::string chapterBandDds(const Rgba& fill, const Rgba& rim)
{
    constexpr int kWidth = 600;
    constexpr int kHeight = 120;
    constexpr int kRim = 3;
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(0, 0, kWidth, kHeight, rim);
    for (int y = kRim; y < kHeight - kRim; ++y) {
        canvas.fillRect(kRim, y, kWidth - 2 * kRim, 1, shaded(fill, (kHeight / 2 - y) * 30 / kHeight));
    }
    return canvas.dds();
}

// The clear ratio's unit after its number.
std::string percentDds(const Rgba& ink)
{
    constexpr int kSize = 24;
    Canvas canvas(kSize, kSize);
    paintCentredText(canvas, "%", kSize / 2, kSize / 2, 3, ink, kInk);
    return canvas.dds();
}

// The quest's target, a grey wolf's head on a framed plate, painted in cells of three pixels.
std::string questTargetPng()
{
    constexpr int kCells = 21;
    constexpr int kCell = 3;
    constexpr Rgba kFur{150, 150, 165, 255};
    Canvas head(kCells, kCells);
    for (int row = 0; row < 4; ++row) {
        head.fillMirroredRect(5 - row / 2, 3 + row, 2 + row / 2, 1, kFur);
    }
    head.fillEllipse(10, 11, 6, 5, kFur);
    head.fillEllipse(10, 14, 3, 3, {205, 205, 215, 255});
    head.fillMirroredRect(7, 10, 1, 1, {240, 200, 60, 255});
    head.fillRect(9, 13, 3, 1, kInk);
    head.outline(-70);
    Canvas canvas(kCells * kCell, kCells * kCell);
    canvas.fillRect(0, 0, canvas.width(), canvas.height(), kGold);
    canvas.fillRect(kCell, kCell, canvas.width() - 2 * kCell, canvas.height() - 2 * kCell, kNavy);
    canvas.paintCells(head, kCell);
    return canvas.png();
}

// The board's texts: the rows' sizes the chapter list lays out by, and the quest rows' counts, which
// show no words of their own.
Json questTexts()
{
    const Json::object noWords{{"01", ""}, {"02", ""}, {"03", ""}};
    return Json::object{{"quest_accept_clear_cnt", "Cleared %d times"},
                        {"quest_accept_clear_cnt_upperlimit", "Cleared %d of %d times"},
                        {"quest_accept_not_condition", "Anyone may go."},
                        {"quest_summary_line_head", "-"},
                        {"quest_record_accept_num_offrightside_head", noWords},
                        {"quest_record_accept_num_offrightside_unit", noWords},
                        {"quest_record_accept_num_offcover_head", noWords},
                        {"quest_record_accept_num_offcover_unit", noWords},
                        {"quest_chapter_record_param", Json::object{{"bannerRecordWidth", 640},
                                                                    {"bannerRecordHeight", 200},
                                                                    {"bannerRecordNameViewWidth", 300},
                                                                    {"normalRecordWidth", 600},
                                                                    {"normalRecordHeight", 120},
                                                                    {"normalRecordNameViewWidth", 400},
                                                                    {"recordAttachLineHeight1", 30},
                                                                    {"recordAttachLineHeight2", 50}}}};
}

// The chapter list's tabs and their words.
const std::pair<const char*, const char*> kChapterTabs[] = {
    {"tabScenario", "STORY"}, {"tabHunter", "HUNTER"}, {"tabSpecial", "SPECIAL"}};

} // namespace

Files questBoardWindows()
{
    Files files;
    const std::string parts = kLayoutParts;
    files["gui/quest/board/guiQuestBoardChapter.lua"] = parts + kChapterWindow;
    files["gui/quest/board/guiQuestChapterRecordNormal.lua"] = parts + kChapterNumber + kChapterRow;
    files["gui/quest/board/guiQuestBoard.lua"] = parts + kChapterNumber + kBoardWindow;
    files["gui/quest/board/guiQuestBoardListItem.lua"] = parts + kBoardRow;
    files["gui/quest/board/guiQuestAccept.lua"] = parts + kPaper + kAcceptWindow;
    files["gui/quest/board/guiQuestDetail.lua"] = parts + kPaper + kDetailWindow;
    files["gui/quest/board/guiQuestEnchant.lua"] = parts + kEnchantPanel;
    files["gui/quest/board/guiQuestAcceptNextStampRewardNotice.lua"] = parts + kNextStampRewardNotice;
    // A chapter row's band, golden once all its quests are cleared, and its clear ratio's unit, golden
    // at a hundred.
    files["gui/quest/board/questboard_03_shitaji.dds"] = chapterBandDds({30, 110, 120, 255}, kNavy);
    files["gui/quest/board/questboard_04_shitaji.dds"] = chapterBandDds({150, 120, 40, 255}, kGold);
    files["gui/quest/board/questboard_02_parts08.dds"] = percentDds(kCream);
    files["gui/quest/board/questboard_02_parts09.dds"] = percentDds(kGold);
    // The titles' plates, the special chapters' in purple, and the chapter list's words on them.
    files["gui/common_base/title_base01.png"] = framePng(560, 72, kNavy, kGold);
    files["gui/common_base/title_base03.png"] = framePng(560, 72, {70, 35, 90, 255}, kGold);
    files["gui/quest/board/questboard_scenario.png"] = titleWordsPng("STORY QUESTS");
    files["gui/quest/board/questboard_hunter.png"] = titleWordsPng("HUNTER QUESTS");
    files["gui/quest/board/questboard_special02.png"] = titleWordsPng("SPECIAL QUESTS");
    // The chapter list's message switch, the scenario board's background, and its digits.
    files["gui/quest/board/questinfo_button02.png"] = plainPng(80, 40, {30, 110, 120, 255});
    files["gui/quest/board/questinfo_button03.png"] = plainPng(80, 40, {50, 70, 110, 255});
    files["gui/quest/board/paper.png"] = framePng(40, 40, {235, 222, 190, 255}, {150, 110, 60, 255});
    for (const auto& [name, word] : kChapterTabs) {
        files[std::string("gui/quest/board/") + name + "_off.png"] = tabPng(word, false);
        files[std::string("gui/quest/board/") + name + "_on.png"] = tabPng(word, true);
    }
    files["gui/quest/board/bg/quest_bg_01"] = plainPng(64, 64, {24, 36, 80, 255});
    files["gui/quest/board/board_number/board_number.bss"] = numbersheets::sheetFile(numbersheets::digits());
    files["gui/quest/board/board_number/digits.dds"] = digitsTexture();
    // The quest rows' count digits and the quest's picture.
    for (const char* sheet : {"statusnumber01_0", "statusnumber02_0"}) {
        const std::string directory = std::string("gui/quest/board/statusnumber/") + sheet + "/";
        files[directory + sheet + ".bss"] = numbersheets::sheetFile(numbersheets::digits());
        files[directory + "digits.dds"] = digitsTexture();
    }
    files["icon/quest/enm_000_000_000.png"] = questTargetPng();
    files["json_resource/quest_texts.json"] = questTexts().dump();
    return files;
}

} // namespace vardel::localworld
