#include "localworld/FrontHudWindows.h"

#include "localworld/Canvas.h"
#include "localworld/PixelFont.h"

#include "hud/menu/main/SelectorView.h"
#include "hud/timer/LimitTimer.h"

#include <string>

namespace vardel::localworld {

namespace {

// The row of six buttons, side by side across the screen. Each button stands at its middle, its
// picture filling its touch area from the lower-left corner.
constexpr const char* kMenuSelector = R"lua(local gui = jqv.gui
local function button(name, x)
    return { guiType = gui.kGUI_Button, name = name, position = {x + 60, 50}, anchor = {0.5, 0.5},
             isEnabledContentSize = true, contentSize = {120, 100},
             normal = { guiType = gui.kGUI_Image, resource = "gui/menu/menu_selector_" .. name .. ".png",
                        anchor = {0, 0} } }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "menu_selector", isEnabledContentSize = true, contentSize = {720, 100},
        anchor = {0, 0},
        children = {
            button("close", 0), button("equipment", 120), button("fusion", 240), button("gacha", 360),
            button("other", 480), button("shop", 600),
        } })
end
)lua";

// The timer: the gauge's clock face over its plate, and the time left with its unit in a row at the
// middle, shown once a gauge runs.
constexpr const char* kLimitTimer = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "LimitTimer", isEnabledContentSize = true, contentSize = {100, 100},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Image, name = "imageBG", resource = "gui/HUD/field_time_bg.png", position = {50, 50} },
            { guiType = gui.kGUI_Group, name = "groupGauge", isEnabledContentSize = true, contentSize = {100, 100},
              position = {0, 0}, anchor = {0, 0} },
            { guiType = gui.kGUI_Group, name = "groupTimer", position = {50, 50}, anchor = {0.5, 0.5},
              groupAlign = gui.Group.kAlignHorizontal, groupAutoSize = true, gap = 2, visible = false,
              children = {
                  { guiType = gui.kGUI_BMFontLabelNumber, name = "bmfontLabelTime", number = 0,
                    resource = "gui/number/digits.bss", dimensions = {40, 30}, anchor = {0, 0} },
                  { guiType = gui.kGUI_Image, name = "imageUnitSec", resource = "gui/HUD/field_time_sec.png",
                    anchor = {0, 0} },
                  { guiType = gui.kGUI_Image, name = "imageUnitMinute", resource = "gui/HUD/field_time_min.png",
                    anchor = {0, 0} },
              } },
        } })
end
)lua";

constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 100;
constexpr int kIconX = kButtonWidth / 2;
constexpr int kIconY = 38;
const Rgba kNavy{26, 38, 84, 255};
const Rgba kGold{214, 172, 64, 255};
const Rgba kInk{250, 240, 214, 255};
const Rgba kShadow{20, 16, 30, 255};

// The row's icons, each painted about the upper middle of its button.
using IconPainter = void (*)(Canvas&);

void paintCross(Canvas& canvas)
{
    const Rgba red{230, 110, 100, 255};
    canvas.fillLine(kIconX - 16, kIconY - 16, kIconX + 16, kIconY + 16, 5, red);
    canvas.fillLine(kIconX - 16, kIconY + 16, kIconX + 16, kIconY - 16, 5, red);
}

void paintSword(Canvas& canvas)
{
    canvas.fillRect(kIconX - 4, kIconY - 26, 8, 36, {220, 220, 235, 255});
    canvas.fillRect(kIconX - 1, kIconY - 24, 2, 32, {250, 250, 255, 255});
    canvas.fillRect(kIconX - 16, kIconY + 10, 32, 6, kGold);
    canvas.fillRect(kIconX - 3, kIconY + 16, 6, 10, {130, 80, 40, 255});
}

void paintFusion(Canvas& canvas)
{
    canvas.fillCircle(kIconX - 11, kIconY, 14, {240, 150, 60, 230});
    canvas.fillCircle(kIconX + 11, kIconY, 14, {80, 170, 240, 230});
    canvas.fillLine(kIconX, kIconY - 22, kIconX, kIconY + 22, 1, kInk);
    canvas.fillLine(kIconX - 10, kIconY, kIconX + 10, kIconY, 1, kInk);
}

// A capsule of the gacha: red over cream, parted by a dark band with its catch.
void paintCapsule(Canvas& canvas)
{
    constexpr int kRadius = 22;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -kRadius; dx <= kRadius; ++dx) {
            if (dx * dx + dy * dy <= kRadius * kRadius) {
                canvas.set(kIconX + dx, kIconY + dy,
                           dy < 0 ? Rgba{220, 70, 70, 255} : Rgba{235, 225, 205, 255});
            }
        }
    }
    canvas.fillRect(kIconX - kRadius, kIconY - 2, kRadius * 2 + 1, 4, kShadow);
    canvas.fillCircle(kIconX, kIconY, 5, kShadow);
    canvas.fillCircle(kIconX - 9, kIconY - 11, 3, {255, 200, 200, 255});
}

void paintDots(Canvas& canvas)
{
    for (const int x : {-18, 0, 18}) {
        canvas.fillCircle(kIconX + x, kIconY, 6, kInk);
    }
}

void paintBag(Canvas& canvas)
{
    const Rgba cloth{200, 140, 70, 255};
    canvas.fillEllipse(kIconX, kIconY + 4, 20, 18, cloth);
    canvas.fillRect(kIconX - 8, kIconY - 22, 16, 8, shaded(cloth, -30));
    canvas.fillRect(kIconX - 10, kIconY - 15, 20, 3, kGold);
    paintCentredText(canvas, "G", kIconX, kIconY + 5, 3, {250, 220, 90, 255});
}

// A button of the row: a navy plate under a gold line, with dark seams at its sides so that the six
// read apart, its icon over its word.
std::string selectorButtonPng(IconPainter paintIcon, const std::string& word)
{
    Canvas canvas(kButtonWidth, kButtonHeight);
    for (int y = 0; y < kButtonHeight; ++y) {
        canvas.fillRect(0, y, kButtonWidth, 1, shaded(kNavy, 24 - y * 40 / kButtonHeight));
    }
    canvas.fillRect(0, 0, kButtonWidth, 4, kGold);
    canvas.fillRect(0, 4, kButtonWidth, 1, shaded(kGold, -80));
    canvas.fillRect(0, 0, 2, kButtonHeight, kShadow);
    canvas.fillRect(kButtonWidth - 2, 0, 2, kButtonHeight, kShadow);
    paintIcon(canvas);
    paintCentredText(canvas, word, kButtonWidth / 2, 80, 3, kInk, kShadow);
    return canvas.png();
}

// A round plate: with a gold rim the timer's ground, without one the clock face its gauge sweeps.
std::string discPng(int radius, const Rgba& fill, bool rimmed)
{
    Canvas canvas(radius * 2, radius * 2);
    if (rimmed) {
        canvas.fillCircle(radius, radius, radius - 1, kGold);
    }
    canvas.fillCircle(radius, radius, rimmed ? radius - 5 : radius - 1, fill);
    return canvas.png();
}

std::string unitPng(const std::string& word)
{
    Canvas canvas(textWidth(word, 2) + 2, textHeight(2) + 2);
    paintText(canvas, word, 0, 0, 2, kInk, kShadow);
    return canvas.png();
}

} // namespace

Files frontHudWindows()
{
    return {
        {jqv::menu::main::SelectorView::kLayoutFile, kMenuSelector},
        {"gui/menu/menu_selector_close.png", selectorButtonPng(&paintCross, "CLOSE")},
        {"gui/menu/menu_selector_equipment.png", selectorButtonPng(&paintSword, "EQUIP")},
        {"gui/menu/menu_selector_fusion.png", selectorButtonPng(&paintFusion, "FUSION")},
        {"gui/menu/menu_selector_gacha.png", selectorButtonPng(&paintCapsule, "GACHA")},
        {"gui/menu/menu_selector_other.png", selectorButtonPng(&paintDots, "OTHER")},
        {"gui/menu/menu_selector_shop.png", selectorButtonPng(&paintBag, "SHOP")},
        {jqv::LimitTimer::kLayoutFile, kLimitTimer},
        // A quest's gauge is teal, a stay's orange.
        {"gui/HUD/field_time_bg.png", discPng(50, kNavy, true)},
        {"gui/HUD/field_time.png", discPng(44, {40, 150, 140, 255}, false)},
        {"gui/HUD/field_time02.png", discPng(44, {210, 120, 50, 255}, false)},
        {"gui/HUD/field_time_sec.png", unitPng("SEC")},
        {"gui/HUD/field_time_min.png", unitPng("MIN")},
    };
}

} // namespace vardel::localworld
