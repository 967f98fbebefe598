#include "localworld/Pictures.h"

#include "localworld/Canvas.h"
#include "localworld/ChatPictures.h"
#include "localworld/EntrancePictures.h"
#include "localworld/FieldPictures.h"
#include "localworld/HudPictures.h"
#include "localworld/Layouts.h"
#include "localworld/NoticePictures.h"
#include "localworld/PixelFont.h"

#include "game/testing/resource/NumberSheetFiles.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

// The lists' scroll bars are ten points wide.
constexpr int kScrollBarWidth = 10;

// The loading screen's picture, as large as the screen: a dusk sky with its sun and stars over
// three ranges of hills, the farthest palest, and a meadow in front.
std::string backgroundPng()
{
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    Canvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const int shade = y * 160 / kHeight;
        canvas.fillRect(0, y, kWidth, 1,
                        {static_cast<std::uint8_t>(25 + shade), static_cast<std::uint8_t>(30 + shade / 2),
                         static_cast<std::uint8_t>(90 + shade / 3), 255});
    }
    for (int star = 0; star < 90; ++star) {
        const int x = grain(star, 1, 11) * kWidth / 256;
        const int y = grain(star, 2, 13) * 500 / 256;
        canvas.set(x, y, {255, 250, 220, 255});
    }
    for (int ring = 6; ring >= 0; --ring) {
        canvas.fillCircle(520, 640, 60 + ring * 14,
                          {255, 200, 120, static_cast<std::uint8_t>(30 - ring * 4)});
    }
    canvas.fillCircle(520, 640, 60, {255, 225, 150, 255});
    paintRange(canvas, 700, 60, 70.0f, 3, {120, 95, 140, 255});
    paintRange(canvas, 800, 45, 50.0f, 7, {80, 70, 110, 255});
    paintRange(canvas, 920, 30, 90.0f, 5, {45, 85, 60, 255});
    for (int y = 960; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int blade = grain(x, y, 17) % 24;
            canvas.set(x, y, shaded({55, 120, 60, 255}, blade - 12 - (kHeight - y) / 20));
        }
    }
    return canvas.png();
}

// The common menu background behind the full-screen menus, as large as the screen: a deep blue,
// darker towards the foot, under a faint lattice of diamonds.
std::string menuBackgroundPng()
{
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    constexpr int kLattice = 64;
    Canvas canvas(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const Rgba row = shaded({26, 36, 68, 255}, -y * 14 / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            const bool onLattice = (x + y) % kLattice == 0 || (x - y + kHeight) % kLattice == 0;
            canvas.set(x, y, onLattice ? shaded(row, 10) : row);
        }
    }
    return canvas.png();
}

// The chat's, the community's and the HUD's further plates, frames and buttons.
const char* const kPlainPanels[] = {
    "gui/Chat/chat_direct_button04.png",
    "gui/Chat/chat_direct_parts04.png",
    "gui/Chat/chat_direct_parts06.png",
    "gui/Chat/chat_group_parts03.png",
    "gui/Chat/group_search_parts05.png",
    "gui/Chat/group_search_parts06.png",
    "gui/Chat/group_search_parts09.png",
    "gui/Chat/group_search_parts10.png",
    "gui/Chat/group_search_sort_01.png",
    "gui/Chat/group_search_sort_02.png",
    "gui/common_base/buff_parts01.png",
    "gui/common_base/button_slice.png",
    "gui/common_base/button_sort01.png",
    "gui/common_base/button_sort02.png",
    "gui/common_base/button_yes.png",
    "gui/common_base/button_yes_cover.png",
    "gui/common_base/chat_direct_parts03.png",
    "gui/common_base/chat_group_parts02.png",
    "gui/common_base/chat_parts01.png",
    "gui/common_base/chat_parts02.png",
    "gui/common_base/chat_parts03.png",
    "gui/common_base/chat_parts04.png",
    "gui/common_base/chat_parts05.png",
    "gui/common_base/chat_parts06.png",
    "gui/common_base/comment_parts01_01.png",
    "gui/common_base/faceicon_bg.png",
    "gui/common_base/field_chatparts08.png",
    "gui/common_base/line01.png",
    "gui/common_base/line02.png",
    "gui/common_base/midashi01.png",
    "gui/common_base/popup.png",
    "gui/common_base/popup02.png",
    "gui/common_base/popup03.png",
    "gui/common_base/re_button01.png",
    "gui/common_base/re_button02.png",
};

// The frames' bevelled border, four pixels wide, opaque, lit from the top left, with studs at the
// corners.
void paintFrameBorder(Canvas& canvas, const Rgba& border)
{
    constexpr int kBorder = 4;
    const int width = canvas.width();
    const int height = canvas.height();
    Rgba outline = shaded(border, -80);
    outline[3] = 255;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int inset = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
            if (inset > kBorder) {
                continue;
            }
            Rgba colour = outline;
            if (inset != 0 && inset != kBorder) {
                colour = shaded(border, x + y < width - 1 - x + height - 1 - y ? 30 : -20);
                colour[3] = 255;
            }
            canvas.set(x, y, colour);
        }
    }
    for (const int x : {2, width - 3}) {
        for (const int y : {2, height - 3}) {
            Rgba stud = shaded(border, 80);
            stud[3] = 255;
            canvas.set(x, y, stud);
        }
    }
}

// A frame, 40 x 40, with nothing inside its border: the face icon's frame, laid over the face.
std::string hollowFramePng(const Rgba& border)
{
    constexpr int kSize = 40;
    constexpr int kBorder = 4;
    Canvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int inset = std::min(std::min(x, y), std::min(kSize - 1 - x, kSize - 1 - y));
            if (inset < kBorder) {
                Rgba colour = shaded(border, inset == 0 ? -80 : 10);
                colour[3] = 255;
                canvas.set(x, y, colour);
            }
        }
    }
    return canvas.png();
}

// A balloon's tail, 40 x 40: its top rows lie over the foot of the balloon's frame in the frame's fill,
// opening the frame's border, and below them a point narrows down to the speaker, edged in the
// border's colour.
std::string balloonTailPng(const Rgba& fill, const Rgba& border)
{
    constexpr int kSize = 40;
    constexpr int kOverFrame = 18;
    constexpr int kHalfWidth = 14;
    const Rgba foot = shaded(Rgba{fill[0], fill[1], fill[2], 255}, -12);
    const Rgba edge{border[0], border[1], border[2], 255};
    Canvas canvas(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        const int half = y < kOverFrame ? kHalfWidth : kHalfWidth * (kSize - y) / (kSize - kOverFrame);
        for (int x = kSize / 2 - half; x < kSize / 2 + half; ++x) {
            const bool atEdge =
                y >= kOverFrame - 4 && (x < kSize / 2 - half + 2 || x >= kSize / 2 + half - 2);
            canvas.set(x, y, atEdge ? edge : foot);
        }
    }
    return canvas.png();
}

// A rank's medal, which the row's rank number is written on: a disc of the metal with a raised rim,
// hung from a red ribbon; the disc's middle is the picture's middle, where the number stands.
std::string rankMedalPng(const Rgba& metal)
{
    constexpr int kWidth = 40;
    constexpr int kHeight = 46;
    constexpr int kRadius = 16;
    constexpr Rgba kRibbon{170, 40, 50, 255};
    Canvas canvas(kWidth, kHeight);
    canvas.fillRect(kWidth / 2 - 8, 0, 7, 12, kRibbon);
    canvas.fillRect(kWidth / 2 + 1, 0, 7, 12, shaded(kRibbon, -30));
    canvas.fillCircle(kWidth / 2, kHeight / 2, kRadius, shaded(metal, 40));
    canvas.fillCircle(kWidth / 2, kHeight / 2, kRadius - 3, metal);
    canvas.outline(-80);
    return canvas.png();
}

// The HUD's, the chat's, the notices' and the loading screen's panels and buttons, in blues and golds.
void addPanels(Files& files)
{
    const Rgba navy{24, 36, 80};
    const Rgba gold{210, 170, 60};
    const Rgba slate{50, 70, 110};
    const Rgba teal{30, 110, 120};
    const std::pair<const char*, std::pair<Rgba, Rgba>> panels[] = {
        {"gui/common_base/panel.png", {navy, gold}},
        {"gui/common_base/chat_tab_on.png", {teal, gold}},
        {"gui/common_base/chat_tab_off.png", {slate, navy}},
        {"gui/common_base/chat_group_parts01.png", {slate, gold}},
        {"gui/Chat/field_chatparts05_1.png", {slate, gold}},
        {"gui/HUD/field_button.png", {teal, gold}},
        {"gui/HUD/field_cover.png", {navy, navy}},
        {"gui/HUD/field_menu_cover.png", {navy, slate}},
        {"gui/HUD/field_time_cover.png", {navy, slate}},
        {"gui/HUD/field_shop_cover.png", {navy, slate}},
        {"gui/HUD/field_friend_cover.png", {navy, slate}},
        {"gui/HUD/field_check_cover.png", {navy, slate}},
        {"gui/Chat/chat_direct_parts01.png", {teal, navy}},
        {"gui/Chat/chat_direct_base01.png", {navy, teal}},
        {"gui/Chat/chat_direct_base02.png", {navy, teal}},
        {"gui/Chat/chat_group_button01.png", {teal, gold}},
        {"gui/Chat/chat_group_button02.png", {slate, gold}},
        {"gui/tutorial/tutorial_parts02.png", {slate, gold}},
        {"gui/HUD/field_channel_button.png", {navy, gold}},
        {"gui/HUD/chat_frame.png", {navy, slate}},
        {"gui/notify/frame.png", {navy, gold}},
        {"gui/tutorial/tutorial_parts01.png", {teal, gold}},
    };
    for (const auto& [path, colours] : panels) {
        files[path] = framePng(40, 40, colours.first, colours.second);
    }
    // A scroll area's bar is as thick as its picture is wide: slim, as the lists' bars are drawn.
    files["gui/common_base/scrollbar_parts01.png"] = plainPng(kScrollBarWidth, 40, {50, 70, 110, 255});
    files["gui/common_base/scrollbar_parts02.png"] = plainPng(kScrollBarWidth, 40, {210, 170, 60, 255});
    for (const char* path : kPlainPanels) {
        files[path] = framePng(40, 40, slate, gold);
    }
    files["gui/common_base/faceicon_frame.png"] = hollowFramePng(gold);
    // The chat balloons' parts.
    for (int part = 1; part <= 9; ++part) {
        files["gui/common_base/field_chatparts0" + std::to_string(part) + "_1.png"] =
            framePng(40, 40, slate, gold);
        files["gui/Chat/field_chatparts0" + std::to_string(part) + "_2.png"] = framePng(40, 40, slate, gold);
    }
    // The chat balloon's tail, pointing down from its frame to the speaker.
    files["gui/Chat/field_chatparts05_2.png"] = balloonTailPng(slate, gold);
    files["gui/common_base/base.png"] = menuBackgroundPng();
    const std::string background = backgroundPng();
    files["gui/loading/bg.png"] = background;
    files["map/background/bg_test_001.png"] = fieldBackgroundPng();
    files["map/ui/marker.png"] = tapRingPng();
    files["map/common/png/marker_ring.png"] = tapRingPng();
    files["effect/transiton/encount_00.png"] = framePng(64, 64, {120, 20, 30}, {240, 200, 60});
    // The character detail's equipment icons and comment balloon.
    for (int part = 4; part <= 10; ++part) {
        files["gui/Equipment/soubi_parts" + std::string(part < 10 ? "0" : "") + std::to_string(part) +
              ".png"] = framePng(40, 40, slate, gold);
    }
    files["gui/Equipment/icon/efc/auxiliary/png/icon_efc_01.png"] = framePng(40, 40, teal, gold);
    files["gui/menu/top/comment_parts01_02.png"] = balloonTailPng(slate, gold);
    // The gacha's frames and buttons.
    files["gui/gacha/frame.png"] = framePng(40, 40, navy, gold);
    files["gui/gacha/button.png"] = framePng(40, 40, teal, gold);
    // A weapon's category mark, the marks of the rarest items and the mark of a prize in the gift box.
    files["gui/common_base/icon/icon_item_category/bukiicon001.png"] = framePng(32, 32, slate, gold);
    files["gui/common_base/icon/icon_soubi/result03_parts06.png"] = framePng(24, 24, gold, navy);
    files["gui/common_base/icon/icon_soubi/result03_parts07.png"] = framePng(24, 24, teal, gold);
    files[kGiftMark] = framePng(24, 24, {200, 60, 60}, gold);
    // The items' rarity frames of their icons, and the backgrounds and belts of their boards: a board's
    // background is as large as the board, its belt a thin band of the rarity's colour along its top.
    const Rgba rarityColours[] = {{170, 170, 180, 255},
                                  {80, 180, 100, 255},
                                  {70, 130, 220, 255},
                                  {160, 90, 200, 255},
                                  {210, 170, 60, 255}};
    for (int rarity = 1; rarity <= 5; ++rarity) {
        const std::string suffix = "_0" + std::to_string(rarity) + ".png";
        files["gui/common_base/icon/icon_soubi/frame" + suffix] = framePng(80, 80, slate, gold);
        files["gui/common_base/icon/icon_soubi/back" + suffix] = framePng(592, 118, {30, 45, 80}, slate);
        files["gui/common_base/icon/icon_soubi/parts" + suffix] = plainPng(560, 6, rarityColours[rarity - 1]);
    }
    // The gift box's buttons and frames.
    files["gui/gift/button.png"] = framePng(140, 70, teal, gold);
    files["gui/gift/error.png"] = framePng(140, 70, {160, 60, 60}, gold);
    files["gui/gift/frame.png"] = framePng(40, 40, slate, gold);
    // The shop's bands.
    files["gui/shop/band.png"] = framePng(40, 40, navy, gold);
    files["gui/shop/button.png"] = framePng(40, 40, teal, gold);
    files["gui/shop/button_off.png"] = framePng(40, 40, slate, navy);
    // The community board's rank medals, gold, silver and bronze, and its rows' bands.
    files["gui/community/community01_rank1icon.png"] = rankMedalPng({190, 140, 30, 255});
    files["gui/community/community01_rank2icon.png"] = rankMedalPng({130, 140, 160, 255});
    files["gui/community/community01_rank3icon.png"] = rankMedalPng({160, 90, 45, 255});
    for (const char* path :
         {"gui/community/community01_normal.png", "gui/community/community01_rank1base.png",
          "gui/community/community01_rank2base.png", "gui/community/community01_rank3base.png"}) {
        files[path] = framePng(40, 40, teal, navy);
    }
}

// The digits' light face and dark shadow, for the dark bars and panels.
constexpr Rgba kDigitFace{250, 240, 214, 255};
constexpr Rgba kDigitShadow{20, 16, 30, 255};

// Each digit's frame of the sheet holds its digit, `scale` pixels a cell, on a clear ground.
std::string paintedDigits(const std::vector<numbersheets::Frame>& frames, int scale,
                          const Rgba& face = kDigitFace, const Rgba& shadow = kDigitShadow)
{
    Canvas canvas(256, 32);
    for (std::size_t value = 0; value < frames.size(); ++value) {
        const numbersheets::Frame& frame = frames[value];
        paintCentredText(canvas, std::to_string(value), frame.x + frame.width / 2 - 1, frame.height / 2 - 1,
                         scale, face, shadow);
    }
    return canvas.dds();
}

// Digits small enough for a counter that sits inside a slim bar: the sheet's digits in their order,
// each frame narrower and lower.
std::vector<numbersheets::Frame> smallDigits()
{
    constexpr std::int16_t kWidth = 13;
    constexpr std::int16_t kHeight = 16;
    std::vector<numbersheets::Frame> frames = numbersheets::digits();
    for (std::size_t value = 0; value < frames.size(); ++value) {
        frames[value].x = static_cast<std::int16_t>(kWidth * static_cast<int>(value));
        frames[value].width = kWidth;
        frames[value].height = kHeight;
    }
    return frames;
}

void addNumberSheets(Files& files)
{
    std::vector<numbersheets::Frame> frames = numbersheets::digits();
    frames.push_back(numbersheets::kPrefix);
    frames.push_back(numbersheets::kSuffix);
    const std::string texture = digitsTexture();
    files["gui/number/digits.bss"] = numbersheets::sheetFile(frames);
    files["gui/number/digits.dds"] = texture;
    // The EP counter's digits, small enough to sit inside the EP bar's trough.
    for (const char* sheet : {"ep_01", "ep_02"}) {
        const std::string directory = std::string("gui/Battle/") + sheet + "/";
        files[directory + sheet + ".bss"] = numbersheets::sheetFile(smallDigits());
        files[directory + "digits.dds"] = paintedDigits(smallDigits(), 2);
    }
}

} // namespace

void paintRange(Canvas& canvas, int base, int amplitude, float period, int seed, const Rgba& colour)
{
    for (int x = 0; x < canvas.width(); ++x) {
        const float t = static_cast<float>(x) / period;
        const float wave = std::sin(t) * 0.6f + std::sin(t * 2.7f + static_cast<float>(seed)) * 0.4f;
        const int top = base - static_cast<int>(wave * static_cast<float>(amplitude)) - grain(x, 0, seed) % 3;
        for (int y = std::max(top, 0); y < canvas.height(); ++y) {
            canvas.set(x, y, y < top + 3 ? shaded(colour, 25) : colour);
        }
    }
}

std::string plainPng(int width, int height, const Rgba& colour)
{
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, colour);
    return canvas.png();
}

std::string digitsTexture()
{
    return paintedDigits(numbersheets::digits(), 3);
}

std::string digitsTexture(const Rgba& face, const Rgba& shadow)
{
    return paintedDigits(numbersheets::digits(), 3, face, shadow);
}

std::string tabPng(const std::string& word, bool selected, int width, int wordScale)
{
    constexpr int kHeight = 56;
    Canvas canvas(width, kHeight);
    const Rgba fill = selected ? Rgba{40, 130, 140, 255} : Rgba{25, 40, 70, 255};
    canvas.fillRect(0, 0, width, kHeight, fill);
    paintCentredText(canvas, word, width / 2, kHeight / 2, wordScale, {240, 240, 240, 255});
    return canvas.png();
}

std::string framePng(int width, int height, const Rgba& fill, const Rgba& border)
{
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        Rgba colour = shaded(fill, (height / 2 - y) * 24 / std::max(1, height));
        colour[3] = 255;
        canvas.fillRect(0, y, width, 1, colour);
    }
    paintFrameBorder(canvas, border);
    return canvas.png();
}

std::string borderPng(int width, int height, const Rgba& border)
{
    Canvas canvas(width, height);
    paintFrameBorder(canvas, border);
    return canvas.png();
}

Files pictures()
{
    Files files;
    addFiles(files, entrancePictures());
    addFiles(files, hudPictures());
    addFiles(files, noticePictures());
    addFiles(files, chatPictures());
    addPanels(files);
    addNumberSheets(files);
    return files;
}

} // namespace vardel::localworld
