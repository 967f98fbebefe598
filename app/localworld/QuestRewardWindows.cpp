#include "localworld/QuestRewardWindows.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"

#include "game/testing/quest/QuestBoardAnswers.h"
#include "quest_gui/icon/QuestItemIcon.h"
#include "quest_gui/icon/QuestRewardIcon.h"

#include <string>

namespace vardel::localworld {

namespace {

// A reward's cell: the kind's picture, or the item icon laid from the cell's corner, and the count
// along the cell's foot, all in the frame the screens animate. The icon hangs its root from its top
// left corner, so the root's anchor point is that corner.
constexpr const char* kRewardIcon = R"lua(
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "questRewardIcon", isEnabledContentSize = true,
                                contentSize = {92, 92}, anchor = {0, 1}, children = {
        group("groupFrame", 0, 0, { isEnabledContentSize = true, contentSize = {92, 92}, anchor = {0, 0},
                                    children = {
            image("imageBG", 46, 46),
            group("groupIconBase", 1, 1),
            { guiType = gui.kGUI_BMFontLabelNumber, name = "bmfontLabelNum", number = 0,
              resource = "gui/number/digits.bss", dimensions = {84, 30}, position = {46, 16}, visible = false },
        } }),
    } })
end
)lua";

// An item of a reward: the equipment icon under the touch, the trophy it comes in over it, the marks
// of a gift and of an item out of reach, and the overlays of the rarest items.
constexpr const char* kItemIcon = R"lua(
function createRootWindow()
    return root("questItemIcon", 90, 90, {
        group("groupEquipIcon", 0, 0),
        { guiType = gui.kGUI_Button, name = "btnItemIcon", position = {0, 0}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                     isEnabledContentSize = true, contentSize = {90, 90}, anchor = {0, 0} } },
        group("groupTrophyIcon", 45, 45, { children = {
            image("imageTrophyIcon"),
            image("imageTrophyIconCover"),
        } }),
        image("imageImpossibility", 45, 45),
        image("imageGift", 12, 12),
        group("groupEffect", 45, 0),
        image("imageRarityROver", 45, 45),
        image("imageRaritySROver", 45, 45),
    })
end
)lua";

// The poro's picture: a gold coin high on a slate tile, clear of the count along its foot.
std::string poroPng()
{
    constexpr int kSize = 90;
    constexpr Rgba kGold{240, 200, 60, 255};
    Canvas canvas(kSize, kSize);
    canvas.fillRect(0, 0, kSize, kSize, {50, 60, 80, 255});
    canvas.fillCircle(kSize / 2, 34, 24, shaded(kGold, -60));
    canvas.fillCircle(kSize / 2, 34, 20, kGold);
    canvas.fillCircle(kSize / 2 - 7, 27, 6, shaded(kGold, 50));
    return canvas.png();
}

} // namespace

Files questRewardWindows()
{
    const std::string parts = kLayoutParts;
    Files files;
    files[jqv::QuestRewardIcon::kLayoutFile] = parts + kRewardIcon;
    files[jqv::QuestItemIcon::kLayoutFile] = parts + kItemIcon;
    files[jqv::QuestRewardIcon::kindPicturePath(testkit::QuestBoardAnswers::kPoroReward)] = poroPng();
    return files;
}

} // namespace vardel::localworld
