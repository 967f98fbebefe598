#include "localworld/Pictures.h"

#include "game/testing/resource/NumberSheetFiles.h"

#include "engine/testing/PictureFiles.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

using Colour = std::array<std::uint8_t, 3>;

std::string encoded(int width, int height, const std::vector<std::uint8_t>& pixels)
{
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// A panel: its fill inside a border four pixels wide, so that a nine-slice frame keeps its edge.
std::string panelPng(int width, int height, const Colour& fill, const Colour& border)
{
    constexpr int kBorder = 4;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < kBorder || y < kBorder || x >= width - kBorder || y >= height - kBorder;
            const Colour& colour = edge ? border : fill;
            pixels.insert(pixels.end(), {colour[0], colour[1], colour[2], 255});
        }
    }
    return encoded(width, height, pixels);
}

// The field's sky: a vertical gradient from deep blue to a hazy green at the horizon.
std::string backgroundPng()
{
    constexpr int kWidth = 256;
    constexpr int kHeight = 256;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y) {
        const auto shade = static_cast<std::uint8_t>(y * 100 / kHeight);
        for (int x = 0; x < kWidth; ++x) {
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(20 + shade / 2), static_cast<std::uint8_t>(40 + shade),
                           static_cast<std::uint8_t>(110 - shade / 2), 255});
        }
    }
    return encoded(kWidth, kHeight, pixels);
}

// The splash's logo, the title's, the account login's and the character creation's plates and buttons.
void addEntrancePictures(Files& files)
{
    const std::pair<const char*, Colour> plates[] = {
        {"gui/splash/logo.png", {200, 60, 40}},
        {"gui/title/title_ok.png", {240, 200, 60}},
        {"gui/title/title_ok_cover.png", {250, 240, 200}},
        {"gui/title/title_gauge_expbar_move.png", {240, 200, 40}},
        {"gui/title/image9Slice/title_gauge01.png", {40, 40, 40}},
        {"gui/title/image9Slice/title_gauge02.png", {200, 200, 220}},
        {"gui/title/image9Slice/title_version_base.png", {20, 20, 60}},
        {"gui/title/takeover01_02.png", {200, 80, 80}},
        {"gui/title/takeover01_02_cover.png", {230, 120, 120}},
        {"gui/title/takeover03.png", {200, 80, 80}},
        {"gui/title/mainte02_maintenance_base.png", {60, 30, 30}},
        {"gui/title/mainte02_maintenance.png", {240, 200, 60}},
        {"gui/title/takeover03_cover.png", {230, 120, 120}},
        {"gui/title/image9Slice/title_base.png", {30, 30, 70}},
        {"gui/title/title_base01.png", {90, 90, 150}},
        {"gui/title/title_pach.png", {250, 250, 250}},
        {"gui/title/title_pach02.png", {250, 250, 250}},
        {"gui/title/image9Slice/title_base_02.png", {60, 60, 110}},
        {"gui/title/title01_button01.png", {200, 60, 60}},
        {"gui/title/title01_button02.png", {60, 200, 60}},
        {"gui/characreate/slice/charaselect_titlebase.png", {60, 60, 120}},
        {"gui/characreate/charaselect_title01.png", {240, 240, 240}},
        {"gui/characreate/charaselect_ok.png", {240, 200, 60}},
        {"gui/characreate/charaselect_change01.png", {200, 200, 255}},
        {"gui/characreate/charaselect_change02.png", {200, 200, 255}},
    };
    for (const auto& [path, colour] : plates) {
        files[path] = plainPng(120, 60, colour[0], colour[1], colour[2]);
    }
    for (int gender = 1; gender <= 2; ++gender) {
        for (int image = 1; image <= 3; ++image) {
            const std::string path = "gui/characreate/charaselect_0" + std::to_string(gender) + "_0" +
                                     std::to_string(image) + ".png";
            files[path] = gender == 1 ? plainPng(160, 320, 80, 120, 220) : plainPng(160, 320, 220, 100, 140);
        }
    }
    for (int font = 1; font <= 10; ++font) {
        char path[64];
        std::snprintf(path, sizeof path, "gui/title/title_font%02d.png", font);
        files[path] = plainPng(200, 30, static_cast<std::uint8_t>(font * 25), 255,
                               static_cast<std::uint8_t>(255 - font * 25));
    }
    files["gui/title/news.png"] = plainPng(64, 32, 90, 120, 200);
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
    "gui/HUD/field_time.png",
    "gui/HUD/field_time02.png",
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
    "gui/common_base/checkbox01.png",
    "gui/common_base/checkbox02.png",
    "gui/common_base/comment_parts01_01.png",
    "gui/common_base/faceicon_bg.png",
    "gui/common_base/faceicon_frame.png",
    "gui/common_base/field_chatparts08.png",
    "gui/common_base/line01.png",
    "gui/common_base/line02.png",
    "gui/common_base/midashi01.png",
    "gui/common_base/popup.png",
    "gui/common_base/popup02.png",
    "gui/common_base/popup03.png",
    "gui/common_base/rank1base.png",
    "gui/common_base/rank2base.png",
    "gui/common_base/rank3base.png",
    "gui/common_base/rank_01_base.png",
    "gui/common_base/rank_02_base.png",
    "gui/common_base/re_button01.png",
    "gui/common_base/re_button02.png",
    "gui/common_base/title_base01.png",
    "gui/common_base/title_base03.png",
};

// The HUD's, the chat's, the notices' and the loading screen's panels and buttons, in blues and golds.
void addPanels(Files& files)
{
    const Colour navy{24, 36, 80};
    const Colour gold{210, 170, 60};
    const Colour slate{50, 70, 110};
    const Colour teal{30, 110, 120};
    const std::pair<const char*, std::pair<Colour, Colour>> panels[] = {
        {"gui/common_base/base.png", {navy, gold}},
        {"gui/common_base/chat_tab_on.png", {teal, gold}},
        {"gui/common_base/chat_tab_off.png", {slate, navy}},
        {"gui/common_base/chat_group_parts01.png", {slate, gold}},
        {"gui/common_base/scrollbar_parts01.png", {slate, navy}},
        {"gui/common_base/scrollbar_parts02.png", {gold, navy}},
        {"gui/Chat/chat_baseparts01.png", {navy, slate}},
        {"gui/Chat/field_chatparts05_1.png", {slate, gold}},
        {"gui/Chat/field_chatparts05_2.png", {slate, gold}},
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
        {"gui/Chat/field_chatparts02.png", {slate, gold}},
        {"gui/Chat/field_chatparts02_yajirushi.png", {gold, slate}},
        {"gui/Chat/field_chatparts02_yajirushi01.png", {gold, slate}},
        {"gui/Battle/bat_ep_base.png", {navy, gold}},
        {"gui/Battle/bat_ep_waku.png", {slate, gold}},
        {"gui/Battle/bat_ep_gauge.png", {teal, teal}},
        {"gui/Battle/bat_ep_font01.png", {gold, navy}},
        {"gui/Battle/bat_ep_font02.png", {gold, navy}},
        {"gui/HUD/field_time_bg.png", {navy, gold}},
        {"gui/HUD/field_time_min.png", {gold, gold}},
        {"gui/HUD/field_time_sec.png", {gold, gold}},
        {"gui/tutorial/tutorial_parts02.png", {slate, gold}},
        {"gui/HUD/field_channel_button.png", {navy, gold}},
        {"gui/HUD/chat_frame.png", {navy, slate}},
        {"gui/notify/frame.png", {navy, gold}},
        {"gui/notify/line.png", {gold, gold}},
        {"gui/notify/mark.png", {slate, slate}},
        {"gui/notify/button.png", {teal, gold}},
        {"gui/notify/touch.png", {slate, navy}},
        {"gui/loading/title.png", {navy, gold}},
        {"gui/tutorial/tutorial_parts01.png", {teal, gold}},
    };
    for (const auto& [path, colours] : panels) {
        files[path] = panelPng(40, 40, colours.first, colours.second);
    }
    for (const char* path : kPlainPanels) {
        files[path] = panelPng(40, 40, slate, gold);
    }
    // The chat balloons' parts.
    for (int part = 1; part <= 9; ++part) {
        files["gui/common_base/field_chatparts0" + std::to_string(part) + "_1.png"] =
            panelPng(40, 40, slate, gold);
        files["gui/Chat/field_chatparts0" + std::to_string(part) + "_2.png"] = panelPng(40, 40, slate, gold);
    }
    // The chat's channel tabs, lit and unlit.
    for (int tab = 1; tab <= 7; ++tab) {
        const std::string base = "gui/Chat/chat_tab0" + std::to_string(tab);
        files[base + "_on.png"] = panelPng(40, 40, teal, gold);
        files[base + "_off.png"] = panelPng(40, 40, slate, navy);
    }
    const std::string background = backgroundPng();
    files["gui/loading/bg.png"] = background;
    files["map/background/bg_test_001.png"] = background;
    files["effect/transiton/encount_00.png"] = panelPng(64, 64, {120, 20, 30}, {240, 200, 60});
    // The mark a tap on the field leaves on the ground.
    files["map/ui/marker.png"] = panelPng(32, 32, gold, navy);
    // The NPC dialogue's talk frame, name plate and choice frame.
    files["gui/npc/frame.png"] = panelPng(600, 300, navy, gold);
    files["gui/npc/name.png"] = panelPng(200, 40, slate, gold);
    files["gui/npc/select.png"] = panelPng(120, 120, navy, gold);
}

void addNumberSheets(Files& files)
{
    std::vector<numbersheets::Frame> frames = numbersheets::digits();
    frames.push_back(numbersheets::kPrefix);
    frames.push_back(numbersheets::kSuffix);
    files["gui/number/digits.bss"] = numbersheets::sheetFile(frames);
    files["gui/number/digits.dds"] = numbersheets::textureFile();
    // The battle points' digits, in two sizes.
    for (const char* sheet : {"ep_01", "ep_02"}) {
        const std::string directory = std::string("gui/Battle/") + sheet + "/";
        files[directory + sheet + ".bss"] = numbersheets::sheetFile(numbersheets::digits());
        files[directory + "digits.dds"] = numbersheets::textureFile();
    }
}

} // namespace

std::string plainPng(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {r, g, b, 255});
    }
    return encoded(width, height, pixels);
}

Files pictures()
{
    Files files;
    addEntrancePictures(files);
    addPanels(files);
    addNumberSheets(files);
    return files;
}

} // namespace vardel::localworld
