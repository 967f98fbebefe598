#include "localworld/EffectAnimations.h"

#include "localworld/Canvas.h"
#include "localworld/PixelFont.h"

#include "character/notice/NoticeInfoLevelModify.h"
#include "flash/table/MotionTbl.h"

#include "game/testing/flash/FlashDocumentFixtures.h"

#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr int kTimeScale = 30;

// A plus sign of the colour, `arm` pixels from its middle each way.
void paintCross(Canvas& canvas, int x, int y, int arm, const Rgba& colour)
{
    canvas.fillRect(x - arm, y - 2, 2 * arm + 1, 5, colour);
    canvas.fillRect(x - 2, y - arm, 5, 2 * arm + 1, colour);
}

// A four-pointed spark.
void paintSpark(Canvas& canvas, int x, int y, const Rgba& colour)
{
    canvas.fillRect(x - 2, y, 5, 1, colour);
    canvas.fillRect(x, y - 2, 1, 5, colour);
}

// The healing's picture `step` of its rise: crosses and motes about the body, higher and fainter at
// each step, over a glow at the feet.
std::string healingPng(int step, int width, int height)
{
    constexpr Rgba kGreen{90, 230, 120, 255};
    constexpr Rgba kPale{200, 255, 210, 255};
    const int rise = 22 * step;
    const auto faded = [step](Rgba colour) {
        colour[3] = static_cast<std::uint8_t>(255 - 60 * step);
        return colour;
    };
    Canvas canvas(width, height);
    canvas.fillEllipse(width / 2, height - 14, 46 - 6 * step, 10, faded({90, 230, 120, 110}));
    const int crosses[][3] = {{28, 110, 10}, {90, 96, 13}, {58, 68, 9}, {20, 52, 8}, {98, 40, 9}};
    for (const auto& cross : crosses) {
        paintCross(canvas, cross[0], cross[1] - rise, cross[2], faded(shaded(kGreen, -50)));
        paintCross(canvas, cross[0], cross[1] - rise, cross[2] - 2, faded(kGreen));
    }
    const int motes[][2] = {{46, 124}, {74, 118}, {64, 88}, {40, 84}, {82, 62}};
    for (const auto& mote : motes) {
        paintSpark(canvas, mote[0], mote[1] - rise, faded(kPale));
    }
    return canvas.png();
}

// A level change's picture `step` of its rise: the word high over the character, above its name,
// climbing, among sparks that rise about its body from its feet.
std::string levelChangePng(const std::string& word, const Rgba& colour, int step, int width, int height)
{
    Canvas canvas(width, height);
    paintCentredText(canvas, word, width / 2, 10 - 3 * step, 1, colour, {40, 24, 10, 255});
    const int sparks[][2] = {{8, 74}, {56, 70}, {14, 58}, {50, 54}, {6, 42}, {58, 38}};
    for (const auto& spark : sparks) {
        paintSpark(canvas, spark[0], spark[1] - 6 * step, shaded(colour, 40));
    }
    return canvas.png();
}

// The pictures of a rise, in the folder "png" beside the document, by name and step.
std::vector<std::string> stepNames(const std::string& name, int steps)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(steps));
    for (int step = 0; step < steps; ++step) {
        names.push_back("png/" + name + "_" + std::to_string(step) + ".png");
    }
    return names;
}

// A picture's path in the package from its path beside the document.
std::string besideDocument(const std::string& document, const std::string& picture)
{
    return document.substr(0, document.find_last_of('/') + 1) + picture;
}

} // namespace

std::string picturesInTurn(int width, int height, const std::vector<std::string>& pictures, int ticks,
                           int lastTicks)
{
    qxan::data::Document document = testkit::flashDocument(width, height, kTimeScale);
    const int length = ticks * static_cast<int>(pictures.size() - 1) + lastTicks;
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "rise", length);
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const std::string name = "picture" + std::to_string(index);
        testkit::addImage(document, name, pictures[index]);
        const bool last = index + 1 == pictures.size();
        qxan::data::Frame& frame =
            testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, ticks * static_cast<int>(index),
                              last ? lastTicks : ticks, kTimeScale);
        testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, name);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

Files healingEffect()
{
    constexpr int kWidth = 120;
    constexpr int kHeight = 150;
    constexpr int kSteps = 4;
    const std::string document = jqv::MotionTbl::makeFilePath(kHealingEffect);
    const std::vector<std::string> steps = stepNames("heal", kSteps);
    Files files;
    for (int step = 0; step < kSteps; ++step) {
        files[besideDocument(document, steps[static_cast<std::size_t>(step)])] =
            healingPng(step, kWidth, kHeight);
    }
    files[document] = picturesInTurn(kWidth, kHeight, steps, 6, 6);
    return files;
}

Files levelChangeEffects()
{
    // The player hangs the picture's lowest eighth below the character's feet and draws it three times
    // as large; the character's name stands some 50 of its pixels over the feet.
    constexpr int kWidth = 64;
    constexpr int kHeight = 84;
    constexpr int kSteps = 3;
    using jqv::character::NoticeInfoLevelModify;
    struct Change {
        const char* document;
        const char* name;
        const char* word;
        Rgba colour;
    };
    const Change changes[] = {
        {NoticeInfoLevelModify::kLevelUpPath, "levelup", "LEVEL UP", {250, 210, 70, 255}},
        {NoticeInfoLevelModify::kAbilityGetPath, "abilityget", "ABILITY", {120, 220, 250, 255}}};
    Files files;
    for (const Change& change : changes) {
        const std::vector<std::string> steps = stepNames(change.name, kSteps);
        for (int step = 0; step < kSteps; ++step) {
            files[besideDocument(change.document, steps[static_cast<std::size_t>(step)])] =
                levelChangePng(change.word, change.colour, step, kWidth, kHeight);
        }
        files[change.document] = picturesInTurn(kWidth, kHeight, steps, 8, 30);
    }
    return files;
}

} // namespace vardel::localworld
