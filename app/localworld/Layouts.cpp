#include "localworld/Layouts.h"

#include "localworld/Canvas.h"
#include "localworld/LayoutParts.h"
#include "localworld/Pictures.h"

#include "gui/DropDownListRecord.h"
#include "hud/PopUpWindow.h"

#include <string>

namespace vardel::localworld {

namespace {

// The loading layer's window: a dark band across the screen with its message.
constexpr const char* kLoadingLayer = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "loading_layer", isEnabledContentSize = true, contentSize = {720, 1280},
        children = {
            { guiType = gui.kGUI_Image9Slice, name = "image9Band", resource = "gui/common_base/panel.png",
              sliceSize = {720, 120}, position = {0, 580}, anchor = {0, 0} },
            { guiType = gui.kGUI_LabelTTF, name = "message", text = "", fontName = "Arial", fontSize = 28,
              position = {360, 640} },
        } })
end
)lua";

// The field footer: the menu button and its cover, the chat line with its frame and the clear button
// over it that takes its taps while chat is off, the emote, stamp and guide buttons, the chat button
// and the place of the notice effect; each button shows its icon and word.
constexpr const char* kFieldHudFooter = R"lua(local gui = jqv.gui
-- Each button is anchored at its centre, (x, y) being its lower left corner, so that the escape button
-- a battle puts at the menu's place covers the menu.
local function button(name, picture, x, y)
    return { guiType = gui.kGUI_Button, name = name, position = {x + 40, y + 40}, anchor = {0.5, 0.5},
             isEnabledContentSize = true, contentSize = {80, 80},
             normal = { guiType = gui.kGUI_Image, resource = picture, anchor = {0, 0} } }
end
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "field_hud_footer", isEnabledContentSize = true,
        contentSize = {720, 160}, anchor = {0, 0},
        children = {
            button("menu", "gui/HUD/footer_menu.png", 620, 20),
            button("menucoverbutton", "gui/HUD/footer_menu.png", 620, 20),
            button("emotionbutton", "gui/HUD/footer_emotion.png", 20, 20),
            button("stampbutton", "gui/HUD/footer_stamp.png", 110, 20),
            button("guidebutton", "gui/HUD/footer_guide.png", 530, 20),
            button("guidebuttoncover", "gui/HUD/footer_guide.png", 530, 20),
            button("chatbutton", "gui/HUD/footer_chat.png", 440, 20),
            { guiType = gui.kGUI_Button, name = "chatdisabledbutton", position = {200, 20}, anchor = {0, 0},
              normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {0, 0, 0, 0},
                         isEnabledContentSize = true, contentSize = {300, 60}, anchor = {0, 0} } },
            { guiType = gui.kGUI_Image9Slice, name = "chatinput", resource = "gui/HUD/chat_frame.png",
              sliceSize = {300, 60}, position = {200, 20}, anchor = {0, 0} },
            -- The input's words stand at its centre by their own anchor point, which is the input's:
            -- the input is anchored at its centre, over the middle of the frame.
            { guiType = gui.kGUI_TextInput, name = "input", tapSize = {300, 60}, fontName = "Arial",
              fontSize = 24, position = {350, 50}, anchor = {0.5, 0.5} },
            { guiType = gui.kGUI_Group, name = "noticeeffect", position = {360, 400} },
        } })
end
)lua";

// One entry of a drop-down list on its plate, laid out from the cell's lower-left corner: the entry's
// icon at the left, its word in the middle and, on the chosen entry, the tick at the right; the plate
// takes the touch.
constexpr const char* kDropDownListRecord = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "record", isEnabledContentSize = true, contentSize = {296, 94},
        anchor = {0, 0},
        children = {
            { guiType = gui.kGUI_Button, name = "button_bg", position = {148, 47}, isEnabledContentSize = true,
              contentSize = {296, 94},
              normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/common_base/button_slice.png",
                         sliceSize = {288, 86}, position = {148, 47} } },
            { guiType = gui.kGUI_Image, name = "image_icon", position = {40, 47} },
            { guiType = gui.kGUI_LabelTTF, name = "label_name", text = "", fontName = "Arial", fontSize = 24,
              position = {148, 47} },
            { guiType = gui.kGUI_Image, name = "image_select", resource = "gui/common_base/checkbox02.png",
              position = {258, 47} },
        } })
end
)lua";

// Every screen's drop-down list is built from this file.
constexpr const char* kDropDownListPath = "gui/common_base/dropdown/DropDownList.lua";

// The drop-down list over a dimmed screen: two entries a row on a framed plate in the middle, four rows
// in sight with the scroll bar clear of them at their right, the shadows at the top and the foot of the
// rows telling that more lie beyond, and the button that takes the focused entry below them. Laid out
// from its owner's lower-left corner, as the screens that open it are.
constexpr const char* kDropDownList = R"lua(
local function shadow(name, y, anchorY, side)
    return { guiType = gui.kGUI_Image9Slice, name = name,
             resource = "gui/common_base/dropdown/shadow_" .. side .. ".png", isEnabledContentSize = true,
             contentSize = {604, 12}, position = {360, y}, anchor = {0.5, anchorY} }
end
function createRootWindow()
    local enter = button("buttonEnter", 260, 300, 200, 64, "OK")
    enter.tag = gui.kTag_DrpoDownList_EnterButton
    return createGUIComponent({ guiType = gui.kGUI_Window, name = "dropDownList", isEnabledContentSize = true,
                                contentSize = {720, 1104}, anchor = {0, 0}, children = {
        { guiType = gui.kGUI_SolidColorRectangle, name = "solidColorRectBackground", colorRGBA = {0, 0, 0, 150},
          isEnabledContentSize = true, contentSize = {720, 1104}, anchor = {0, 0} },
        { guiType = gui.kGUI_Image9Slice, name = "image9ListFrame", resource = "gui/common_base/dropdown/frame.png",
          isEnabledContentSize = true, contentSize = {660, 520}, position = {370, 560} },
        scroller("scrollerList", 370, 600, 624, 376),
        shadow("imageTopShadow", 788, 1, "top"),
        shadow("imageBottomShadow", 412, 0, "bottom"),
        enter,
    } })
end
)lua";

// The quest's progress telop: a framed line of text that a tap closes.
constexpr const char* kQuestProgressTelop = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "QuestProgressTelop", isEnabledContentSize = true, contentSize = {600, 80},
        children = {
            { guiType = gui.kGUI_Image9Slice, name = "image9TelopBG", resource = "gui/common_base/panel.png",
              sliceSize = {600, 80}, position = {0, 0}, anchor = {0, 0} },
            { guiType = gui.kGUI_LabelTTF, name = "labelMessage", text = "", fontName = "Arial", fontSize = 24,
              position = {300, 40} },
            { guiType = gui.kGUI_Button, name = "telopBtn", isEnabledContentSize = true, contentSize = {600, 80},
              anchor = {0, 0}, normal = { guiType = gui.kGUI_Image, resource = "gui/common_base/panel.png",
              anchor = {0, 0} } },
        } })
end
)lua";

// The notices' frame, mark, line and words, laid out from the frame's lower-left corner; each notice
// adds its buttons.
constexpr const char* kNoticeFrame = R"lua(
local function noticeFrame(buttons)
    local parts = {
        { guiType = gui.kGUI_SolidColorRectangle, name = "BlackBackground", colorRGBA = {0, 0, 0, 128},
          isEnabledContentSize = true, contentSize = {720, 1280}, position = {-135, -415}, anchor = {0, 0} },
        { guiType = gui.kGUI_Image9Slice, name = "Img9BaseBG", resource = "gui/notify/frame.png",
          sliceSize = {450, 450}, position = {0, 0}, anchor = {0, 0} },
        { guiType = gui.kGUI_Image, name = "ImgMarkBG", resource = "gui/notify/mark.png", position = {225, 225} },
        { guiType = gui.kGUI_Image9Slice, name = "Img9Line", resource = "gui/notify/line.png",
          sliceSize = {420, 6}, position = {15, 110}, anchor = {0, 0} },
        { guiType = gui.kGUI_LabelTTF, name = "LabelMsg", text = "", fontName = "Arial", fontSize = 28,
          position = {30, 430}, anchor = {0, 1} },
    }
    for _, part in ipairs(buttons) do
        table.insert(parts, part)
    end
    return createGUIComponent({ guiType = gui.kGUI_Window, name = "NotifyPopupWindow", children = parts })
end
local function button(name, word, x)
    return { guiType = gui.kGUI_Button, name = name, position = {x, 8}, anchor = {0, 0},
             normal = { guiType = gui.kGUI_SolidColorRectangle, colorRGBA = {30, 110, 120, 255},
                        isEnabledContentSize = true, contentSize = {180, 64}, anchor = {0, 0} },
             normalLabel = { guiType = gui.kGUI_LabelTTF, text = word, fontName = "Arial", fontSize = 26,
                             position = {90, 32} } }
end
)lua";

// The notice with one button below the line.
constexpr const char* kNoticeWithOK = R"lua(
function createRootWindow()
    return noticeFrame({
        { guiType = gui.kGUI_Group, name = "GroupBtn", isEnabledContentSize = true, contentSize = {390, 80},
          position = {30, 20}, anchor = {0, 0}, children = { button("BtnClose", "OK", 105) } },
    })
end
)lua";

// The notice with yes and no below the line.
constexpr const char* kNoticeWithYesNo = R"lua(
function createRootWindow()
    return noticeFrame({
        { guiType = gui.kGUI_Group, name = "GroupBtn", isEnabledContentSize = true, contentSize = {390, 80},
          position = {30, 20}, anchor = {0, 0}, children = { button("BtnYes", "Yes", 0),
                                                             button("BtnNo", "No", 210) } },
    })
end
)lua";

// The notice that a touch closes: no button shows; the pop-up's touch area and the screen around it
// take the touch, and the words below the line say so.
constexpr const char* kNoticeByTouch = R"lua(
function createRootWindow()
    return noticeFrame({
        { guiType = gui.kGUI_Button, name = "BtnBG", position = {-135, -415}, anchor = {0, 0},
          isEnabledContentSize = true, contentSize = {720, 1280},
          normal = { guiType = gui.kGUI_Image, resource = "gui/notify/touch.png", anchor = {0, 0} } },
        { guiType = gui.kGUI_Button, name = "BtnTouch", position = {0, 0}, anchor = {0, 0},
          normal = { guiType = gui.kGUI_Image, resource = "gui/notify/touch.png", anchor = {0, 0} } },
        { guiType = gui.kGUI_Group, name = "GroupBtn", isEnabledContentSize = true, contentSize = {390, 80},
          position = {30, 20}, anchor = {0, 0},
          children = { { guiType = gui.kGUI_LabelTTF, name = "LabelTouch", text = "Tap to close",
                         fontName = "Arial", fontSize = 24, position = {195, 40} } } },
    })
end
)lua";

// A notice's layout: the shared parts, then the notice's own.
std::string noticeLayout(const char* buttons)
{
    return std::string("local gui = jqv.gui\n") + kNoticeFrame + buttons;
}

// The publisher login's buttons, each with its word, below the consent box; positions are the
// design area's, from its bottom left.
constexpr const char* kLoginAuth = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "login_auth", position = {0, 0}, anchor = {0, 0},
        isEnabledContentSize = true, contentSize = {600, 100},
        children = {
            { guiType = gui.kGUI_Button, name = "queldaButton", position = {190, 420},
              normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/common_base/button_slice.png",
              sliceSize = {260, 80} } },
            { guiType = gui.kGUI_LabelTTF, name = "queldaLabel", text = "Log in", fontName = "Arial",
              fontSize = 32, position = {190, 420} },
            { guiType = gui.kGUI_Button, name = "fbButton", position = {530, 420},
              normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/common_base/button_slice.png",
              sliceSize = {260, 80} } },
            { guiType = gui.kGUI_LabelTTF, name = "fbLabel", text = "Facebook", fontName = "Arial",
              fontSize = 32, position = {530, 420} },
            { guiType = gui.kGUI_Button, name = "guestButton", position = {360, 300},
              normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/common_base/button_slice.png",
              sliceSize = {260, 80} } },
        } })
end
)lua";

// The consent box, ticked and empty at one place, and the terms beside it.
constexpr const char* kLoginAcceptUserPolicy = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Window, name = "login_acceptUserPolicy", position = {0, 0}, anchor = {0, 0},
        isEnabledContentSize = true, contentSize = {600, 100},
        children = {
            { guiType = gui.kGUI_Button, name = "checkBoxOn", position = {80, 560},
              normal = { guiType = gui.kGUI_Image, resource = "gui/common_base/checkbox02.png" } },
            { guiType = gui.kGUI_Button, name = "checkBoxOff", position = {80, 560},
              normal = { guiType = gui.kGUI_Image, resource = "gui/common_base/checkbox01.png" } },
            { guiType = gui.kGUI_Button, name = "textLinkButton", position = {380, 560},
              normal = { guiType = gui.kGUI_Image9Slice, resource = "gui/common_base/button_slice.png",
              sliceSize = {420, 60} } },
            { guiType = gui.kGUI_LabelTTF, name = "textLinkLabel", text = "I agree to the terms of use",
              fontName = "Arial", fontSize = 28, position = {380, 560} },
        } })
end
)lua";

// The skits' package commands: each expands to basic command lines.
constexpr const char* kSkitCommandPackage = R"lua(function WAIT_AND_CLEAR(name)
    return "WAIT_CLICK\n" .. "DEL_TEXT\t" .. name .. "\n"
end
)lua";

// The launch scripts' shared module: an MD5 digest in the Lua 5.1 arithmetic the engine runs.
constexpr const char* kMd5Module =
    R"lua(-- MD5 digests for the launch scripts, in plain Lua 5.1 arithmetic: 32-bit words are whole numbers
-- below 2^32.
local floor = math.floor
local kWord = 4294967296

local function bitwise(a, b, keep)
    local result, value = 0, 1
    for _ = 1, 32 do
        local x, y = a % 2, b % 2
        if keep(x, y) then
            result = result + value
        end
        a, b, value = (a - x) / 2, (b - y) / 2, value * 2
    end
    return result
end

local function both(x, y) return x == 1 and y == 1 end
local function either(x, y) return x == 1 or y == 1 end
local function one(x, y) return x ~= y end

local function band(a, b) return bitwise(a, b, both) end
local function bor(a, b) return bitwise(a, b, either) end
local function bxor(a, b) return bitwise(a, b, one) end
local function bnot(a) return kWord - 1 - a end

local function rotateLeft(x, n)
    local high = floor(x / 2 ^ (32 - n))
    return (x * 2 ^ n) % kWord + high
end

local kShifts = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
}
local kSines = {}
for i = 0, 63 do
    kSines[i] = floor(math.abs(math.sin(i + 1)) * kWord)
end

local function littleEndian(value, bytes)
    local text = ""
    for _ = 1, bytes do
        text = text .. string.char(value % 256)
        value = floor(value / 256)
    end
    return text
end

local function padded(text)
    local length = #text
    text = text .. "\128" .. string.rep("\0", (55 - length) % 64)
    return text .. littleEndian(length * 8, 8)
end

local function digestBlock(block, state)
    local words = {}
    for j = 0, 15 do
        local a, b, c, d = string.byte(block, j * 4 + 1, j * 4 + 4)
        words[j] = a + b * 256 + c * 65536 + d * 16777216
    end
    local a, b, c, d = state[1], state[2], state[3], state[4]
    for i = 0, 63 do
        local f, g
        if i < 16 then
            f, g = bor(band(b, c), band(bnot(b), d)), i
        elseif i < 32 then
            f, g = bor(band(d, b), band(bnot(d), c)), (5 * i + 1) % 16
        elseif i < 48 then
            f, g = bxor(bxor(b, c), d), (3 * i + 5) % 16
        else
            f, g = bxor(c, bor(b, bnot(d))), (7 * i) % 16
        end
        f = (f + a + kSines[i] + words[g]) % kWord
        a, d, c = d, c, b
        b = (b + rotateLeft(f, kShifts[i + 1])) % kWord
    end
    state[1] = (state[1] + a) % kWord
    state[2] = (state[2] + b) % kWord
    state[3] = (state[3] + c) % kWord
    state[4] = (state[4] + d) % kWord
end

-- The MD5 digest of the text as 32 lower-case hexadecimal digits.
function md5(text)
    local state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}
    local message = padded(text)
    for start = 1, #message, 64 do
        digestBlock(string.sub(message, start, start + 63), state)
    end
    local hex = ""
    for _, word in ipairs(state) do
        for byte in string.gmatch(littleEndian(word, 4), ".") do
            hex = hex .. string.format("%02x", string.byte(byte))
        end
    end
    return hex
end
)lua";

// The list's shadows: a dark edge that fades towards the rows, above and below them.
std::string shadowPng(bool top)
{
    constexpr int kHeight = 12;
    Canvas canvas(8, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        const int fromEdge = top ? row : kHeight - 1 - row;
        canvas.fillRect(0, row, 8, 1, {10, 14, 30, static_cast<std::uint8_t>(200 - fromEdge * 16)});
    }
    return canvas.png();
}

} // namespace

Files layouts()
{
    Files files;
    files[jqv::gui::DropDownListRecord::kLayoutPath] = kDropDownListRecord;
    files["gui/HUD/field_hud_footer.lua"] = kFieldHudFooter;
    files["gui/loading/loading_layer.lua"] = kLoadingLayer;
    files["gui/quest/telop/QuestProgressTelop.lua"] = kQuestProgressTelop;
    using jqv::NotifyWindow;
    files[NotifyWindow::PopUpWindow::layoutPath(NotifyWindow::kButtonType_OK)] = noticeLayout(kNoticeWithOK);
    files[NotifyWindow::PopUpWindow::layoutPath(NotifyWindow::kButtonType_YesNo)] =
        noticeLayout(kNoticeWithYesNo);
    files[NotifyWindow::PopUpWindow::layoutPath(NotifyWindow::kButtonType_None)] =
        noticeLayout(kNoticeByTouch);
    files["gui/title/login_auth.lua"] = kLoginAuth;
    files["gui/title/login_acceptUserPolicy.lua"] = kLoginAcceptUserPolicy;
    files["skitevent/skitEventCommandPackage.lua"] = kSkitCommandPackage;
    files["encodescript_resource/md5.lua"] = kMd5Module;
    files[kDropDownListPath] = std::string(kLayoutParts) + kDropDownList;
    files["gui/common_base/dropdown/shadow_top.png"] = shadowPng(true);
    files["gui/common_base/dropdown/shadow_bottom.png"] = shadowPng(false);
    files["gui/common_base/dropdown/frame.png"] = framePng(40, 40, {24, 36, 80, 255}, {210, 170, 60, 255});
    return files;
}

} // namespace vardel::localworld
