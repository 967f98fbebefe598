#include "localworld/ChatPictures.h"

#include "localworld/Canvas.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "chat_window/ChannelTab.h"
#include "chat_window/ChatWindow.h"

#include <cstdint>
#include <string>

namespace vardel::localworld {

namespace {

using jqv::chat::ChannelTab;

constexpr int kWordScale = 2;
constexpr int kWordMargin = 2;
const Rgba kLitInk{250, 240, 214, 255};
const Rgba kUnlitInk{150, 165, 200, 255};
const Rgba kShadow{10, 14, 30, 255};
const Rgba kNavy{24, 36, 80, 255};
const Rgba kGold{210, 170, 60, 255};

// A tab's word on a clear ground, so that the face behind it shows.
std::string wordPng(const std::string& word, const Rgba& ink)
{
    Canvas canvas(textWidth(word, kWordScale) + 2 * kWordMargin + kWordScale,
                  textHeight(kWordScale) + 2 * kWordMargin + kWordScale);
    paintText(canvas, word, kWordMargin, kWordMargin, kWordScale, ink, kShadow);
    return canvas.png();
}

// The arrow points up; with `both` a second one below points down.
std::string arrowPng(bool both)
{
    constexpr int kSize = 24;
    constexpr int kHalf = kSize / 2;
    Canvas canvas(kSize, kSize);
    const int height = both ? kHalf - 2 : kHalf + 2;
    const int top = both ? 0 : (kSize - height) / 2;
    for (int row = 0; row < height; ++row) {
        const int half = row * kHalf / height;
        canvas.fillRect(kHalf - half, top + row, 2 * half, 1, kLitInk);
        if (both) {
            canvas.fillRect(kHalf - half, kSize - 1 - row, 2 * half, 1, kLitInk);
        }
    }
    return canvas.png();
}

// The tab strip's backing, the screen's width: from the gold edge above the window down to the chosen
// tab's foot, then fading out, so that the log's rows pass under the strip out of sight.
std::string tabStripPng()
{
    using jqv::chat::ChatWindow;
    constexpr int kWidth = 720;
    constexpr int kEdge = 4;
    constexpr int kFade = 12;
    constexpr float kTabsTop = ChatWindow::kTabBarHeight / 2.0f - ChatWindow::kTabBarTop;
    constexpr int kSolid =
        static_cast<int>(-ChatWindow::kBaseImageTop + ChannelTab::kActiveHeight - kTabsTop);
    constexpr Rgba kBacking{16, 24, 54, 240};
    Canvas canvas(kWidth, kSolid + kFade);
    canvas.fillRect(0, 0, kWidth, kEdge, kGold);
    canvas.fillRect(0, kEdge, kWidth, kSolid - kEdge, kBacking);
    for (int row = 0; row < kFade; ++row) {
        const auto alpha = static_cast<std::uint8_t>(kBacking[3] * (kFade - row) / (kFade + 1));
        canvas.fillRect(0, kSolid + row, kWidth, 1, {kBacking[0], kBacking[1], kBacking[2], alpha});
    }
    return canvas.png();
}

struct TabWord {
    ChannelTab::Type type;
    const char* word;
};

constexpr TabWord kTabWords[] = {
    {ChannelTab::kType_Area, "AREA"},     {ChannelTab::kType_Party, "PARTY"},
    {ChannelTab::kType_Direct, "DIRECT"}, {ChannelTab::kType_World, "WORLD"},
    {ChannelTab::kType_Group, "GROUP"},   {ChannelTab::kType_Team, "TEAM"},
};

} // namespace

Files chatPictures()
{
    Files files;
    for (const TabWord& tab : kTabWords) {
        files[ChannelTab::getTextFilePath(tab.type, ChannelTab::kState_Active)] = wordPng(tab.word, kLitInk);
        files[ChannelTab::getTextFilePath(tab.type, ChannelTab::kState_Normal)] =
            wordPng(tab.word, kUnlitInk);
    }
    files[jqv::chat::ChatWindow::kBaseImagePath] = tabStripPng();
    files[jqv::chat::ChatWindow::kResizeButtonPath] = framePng(44, 44, kNavy, kGold);
    files[jqv::chat::ChatWindow::kArrowPath] = arrowPng(false);
    files[jqv::chat::ChatWindow::kArrowRememberedPath] = arrowPng(true);
    return files;
}

} // namespace vardel::localworld
