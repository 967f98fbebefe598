#include "localworld/TitleAnimations.h"

#include "localworld/EntrancePictures.h"
#include "localworld/FieldPictures.h"
#include "localworld/PixelFont.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr int kTimeScale = 30;
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr const char* kDirectory = "gui/title/effect/";
constexpr const char* kTapWords = "TAP TO START";
// The scale of the pixel font in the start words' picture and its margin, as `wordPng` draws it.
constexpr int kTapScale = 4;
constexpr float kCentreX = kScreenWidth / 2.0f;
constexpr float kLogoY = 380.0f;
constexpr float kTapY = 900.0f;

// A picture of a document, by its library name, with its file and its size.
struct Picture {
    const char* name;
    const char* file;
    float width;
    float height;
};

const Picture kBanner{"banner", "png/title_banner.png", 420.0f, 110.0f};
// The field's backdrop, drawn twice its size to fill the screen.
const Picture kBackdrop{"backdrop", "png/title_backdrop.png", 360.0f, 640.0f};

Picture logoPicture()
{
    constexpr int kScale = 8;
    return {"logo", "png/title_logo.png", static_cast<float>(textWidth("VARDEL", kScale) + 4 * kScale),
            static_cast<float>(textHeight(kScale) + 4 * kScale)};
}

Picture tapPicture()
{
    return {"tap", "png/title_tap.png", static_cast<float>(textWidth(kTapWords, kTapScale) + 2 * kTapScale),
            static_cast<float>(textHeight(kTapScale) + 2 * kTapScale)};
}

// Where a picture's centre is shown in one step of an animation, in screen pixels from the top left,
// how large, and for how many ticks; a scale of 0 shows nothing.
struct Step {
    float x;
    float y;
    float scale;
    int ticks;
};

// A screen-sized document that shows the pictures together, each on its own layer, step after step.
std::string animation(const std::vector<Picture>& pictures, const std::vector<Step>& steps)
{
    int duration = 0;
    for (const Step& step : steps) {
        duration += step.ticks;
    }
    qxan::data::Document document = testkit::flashDocument(kScreenWidth, kScreenHeight, kTimeScale);
    for (const Picture& picture : pictures) {
        testkit::addImage(document, picture.name, picture.file);
    }
    for (const Picture& picture : pictures) {
        qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), picture.name, duration);
        int tick = 0;
        for (const Step& step : steps) {
            qxan::data::Frame& frame =
                testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, tick, step.ticks, kTimeScale);
            if (step.scale > 0.0f) {
                testkit::setMatrix(testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, picture.name),
                                   step.scale, 0.0f, 0.0f, step.scale,
                                   step.x - picture.width * step.scale / 2,
                                   step.y - picture.height * step.scale / 2);
            }
            tick += step.ticks;
        }
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

Files titleAnimations()
{
    const Picture logo = logoPicture();
    const Picture tap = tapPicture();
    Files files;
    files[std::string(kDirectory) + kBanner.file] = bannerPng();
    files[std::string(kDirectory) + logo.file] = titlePng();
    files[std::string(kDirectory) + kBackdrop.file] = fieldBackgroundPng();
    files[std::string(kDirectory) + tap.file] = wordPng(kTapWords);
    // A document's first layer is drawn on top: the name over its banner.
    const std::vector<Picture> banner = {logo, kBanner};
    // The logo on its banner drops in from above, growing past its size, and settles.
    files[std::string(kDirectory) + "logo_a.qxan"] = animation(banner, {{kCentreX, 150.0f, 0.5f, 4},
                                                                        {kCentreX, 230.0f, 0.7f, 4},
                                                                        {kCentreX, 310.0f, 0.9f, 4},
                                                                        {kCentreX, 400.0f, 1.1f, 4},
                                                                        {kCentreX, kLogoY, 1.0f, 14}});
    files[std::string(kDirectory) + "logo_b.qxan"] = animation(banner, {{kCentreX, kLogoY, 1.0f, 60}});
    // It rises away, shrinking.
    files[std::string(kDirectory) + "logo_c.qxan"] = animation(banner, {{kCentreX, 340.0f, 0.9f, 4},
                                                                        {kCentreX, 260.0f, 0.7f, 4},
                                                                        {kCentreX, 160.0f, 0.4f, 4},
                                                                        {kCentreX, 0.0f, 0.0f, 3}});
    // The start words blink while the title waits, and swell once tapped.
    files[std::string(kDirectory) + "start_a.qxan"] =
        animation({tap}, {{kCentreX, kTapY, 2.0f, 30}, {kCentreX, kTapY, 0.0f, 15}});
    files[std::string(kDirectory) + "start_b.qxan"] = animation(
        {tap}, {{kCentreX, kTapY, 2.2f, 3}, {kCentreX, kTapY, 2.5f, 3}, {kCentreX, kTapY, 2.8f, 9}});
    // The title background's far layer and its sky: the sky over the far sea.
    for (const char* layer : {"bg_a.qxan", "bg.qxan"}) {
        files[std::string(kDirectory) + layer] =
            animation({kBackdrop}, {{kCentreX, kScreenHeight / 2.0f, 2.0f, 30}});
    }
    return files;
}

} // namespace vardel::localworld
