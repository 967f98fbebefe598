#include "localworld/QuestResultWindows.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/quest/QuestBoardAnswers.h"

#include "base/utility/MultiID.h"
#include "quest/QuestDisplay.h"
#include "quest_gui/result/QuestEndWipeEffect.h"
#include "quest_gui/result/QuestResultBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

// The result over the field, on a veil, in a panel as the accept window's: the title with its flash,
// the time the result stays, the quest's row with the clear stamp pressed on its end, the rewards
// paid in their frame, the tip on paper beside a goblin's head, and Next. The parts the window pops
// up hang from their middles, so that they grow about them.
constexpr const char* kResultWindow = R"lua(
local function centred(part)
    part.anchor = {0.5, 0.5}
    return part
end
local function nextButton(name, x, y, w, h, caption)
    return { guiType = gui.kGUI_Button, name = name, position = {x, y}, anchor = {0.5, 0.5},
             isEnabledContentSize = true, contentSize = {w, h},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                        isEnabledContentSize = true, contentSize = {w, h}, anchor = {0, 0} },
             normalLabel = { guiType = gui.kGUI_LabelTTF, text = caption, fontName = "Arial", fontSize = 30,
                             position = {w / 2, h / 2} } }
end
function createRootWindow()
    local tips = label("labelTips", 420, 330, 24)
    tips.dimensions = {440, 0}
    tips.textFillColor = {60, 40, 20}
    local time = { guiType = gui.kGUI_BMFontLabelNumber, name = "bmlabelTime", number = 0,
                   resource = "gui/number/digits.bss", dimensions = {90, 30}, position = {600, 870} }
    return root("questResult", 720, 1104, {
        { guiType = gui.kGUI_SolidColorRectangle, name = "imageVeil", colorRGBA = {0, 0, 0, 110},
          isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} },
        panel("image9Board", 20, 20, 680, 1020),
        group("groupTitle", 360, 970),
        centred(picture("imageResultTitle", 360, 970, "gui/quest/result/result_title.png")),
        caption("timeTitle", 500, 870, 22, "TIME"),
        time,
        group("groupQuestInfo", 360, 770),
        image("imageClear", 590, 770),
        group("groupPoint", 40, 460, { isEnabledContentSize = true, contentSize = {640, 200}, anchor = {0, 0},
                                       children = {
            { guiType = gui.kGUI_SolidColorRectangle, name = "imagePointBG", colorRGBA = {30, 110, 120, 255},
              isEnabledContentSize = true, contentSize = {640, 200}, anchor = {0, 0} },
            caption("rewardTitle", 320, 170, 24, "REWARDS"),
            grid("gridViewRewardItem", 20, 30, 600, 92),
        } }),
        { guiType = gui.kGUI_Image9Slice, name = "image9TipsBG", resource = "gui/quest/board/paper.png",
          sliceSize = {640, 170}, position = {360, 320}, anchor = {0.5, 0.5} },
        picture("imageMonster", 110, 320, "gui/quest/result/tips_goblin.png"),
        tips,
        nextButton("btnNext", 360, 130, 260, 90, "Next"),
        group("groupItemDetail", 360, 552),
    })
end
)lua";

constexpr Rgba kNavy{24, 36, 80, 255};
constexpr Rgba kGold{210, 170, 60, 255};
constexpr Rgba kInk{20, 16, 30, 255};
constexpr Rgba kStampRed{200, 40, 40, 255};

// The title's words in gold on a navy plate inside a gold rim.
std::string titlePng()
{
    constexpr int kWidth = 460;
    constexpr int kHeight = 84;
    constexpr int kRim = 4;
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(0, 0, kWidth, kHeight, kGold);
    canvas.fillRect(kRim, kRim, kWidth - 2 * kRim, kHeight - 2 * kRim, kNavy);
    paintCentredText(canvas, "QUEST CLEAR", kWidth / 2, kHeight / 2, 5, kGold, kInk);
    return canvas.png();
}

// The clear stamp pressed on the quest's row: "CLEAR" in red inside a red double frame, on a clear
// ground, so that the row shows through it.
std::string clearStampDds()
{
    constexpr int kWidth = 76;
    constexpr int kHeight = 36;
    constexpr int kLine = 2;
    Canvas canvas(kWidth, kHeight);
    for (const int inset : {0, 2 * kLine}) {
        canvas.fillRect(inset, inset, kWidth - 2 * inset, kLine, kStampRed);
        canvas.fillRect(inset, kHeight - inset - kLine, kWidth - 2 * inset, kLine, kStampRed);
        canvas.fillRect(inset, inset, kLine, kHeight - 2 * inset, kStampRed);
        canvas.fillRect(kWidth - inset - kLine, inset, kLine, kHeight - 2 * inset, kStampRed);
    }
    paintCentredText(canvas, "CLEAR", kWidth / 2, kHeight / 2, 2, kStampRed);
    return canvas.dds();
}

// The goblin beside the tip: a green head with pointed ears, yellow eyes and a grin, in cells of four
// pixels.
std::string tipGoblinPng()
{
    constexpr int kCells = 18;
    constexpr int kCell = 4;
    constexpr Rgba kSkin{90, 160, 70, 255};
    Canvas head(kCells, kCells);
    head.fillMirroredRect(0, 6, 3, 2, kSkin);
    head.fillMirroredRect(1, 8, 3, 2, kSkin);
    head.fillEllipse(9, 9, 6, 7, kSkin);
    head.fillMirroredRect(5, 7, 2, 2, {240, 210, 60, 255});
    head.fillRect(6, 13, 6, 1, kInk);
    head.fillMirroredRect(6, 12, 1, 1, kInk);
    head.outline(-70);
    Canvas canvas(kCells * kCell, kCells * kCell);
    canvas.paintCells(head, kCell);
    return canvas.png();
}

std::string serialized(const qxan::data::Document& document)
{
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The curtain over the quest's end, which shows nothing: open, closed for its middle stretch and
// open again, half a second in all. Without an intermission to close it early it plays through once,
// and the result's parts come in as it ends.
std::string curtainQxan()
{
    constexpr int kTimeScale = 30;
    constexpr int kClosedAt = 5;
    constexpr int kOpenAgainAt = 10;
    constexpr int kEnd = 15;
    qxan::data::Document document = testkit::flashDocument(720, 1280, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "curtain", kEnd);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kClosedAt, kTimeScale)
        .set_label(jqv::QuestEndWipeEffect::kOpenLabel);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, kClosedAt, kOpenAgainAt - kClosedAt, kTimeScale)
        .set_label(jqv::QuestEndWipeEffect::kClosedLabel);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, kOpenAgainAt, kEnd - kOpenAgainAt, kTimeScale);
    return serialized(document);
}

// The title's congratulation, a second that shows nothing over the title's picture.
std::string congratulationQxan()
{
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(100, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "congratulation", kTimeScale);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    return serialized(document);
}

} // namespace

Files questResultWindows()
{
    Files files;
    files[jqv::QuestResultBase::kLayoutFile] = std::string(kLayoutParts) + kCaptionParts + kResultWindow;
    files[jqv::QuestEndWipeEffect::kWipePath] = curtainQxan();
    files[jqv::QuestResultBase::s_flashResourceNameNormal] = congratulationQxan();
    files["gui/quest/result/result_title.png"] = titlePng();
    files["gui/quest/result/tips_goblin.png"] = tipGoblinPng();
    // The clear stamp of the world's quest, as the window finds it by the quest's stamp.
    const std::uint32_t stamp = testkit::QuestBoardAnswers::scenarioQuest({}).stamp_icon_id;
    files[jqv::quest::getStampPath(jqv::MultiID(stamp), false, "")] = clearStampDds();
    return files;
}

} // namespace vardel::localworld
