#include "localworld/GachaProduction.h"

#include "gacha/GachaTexts.h"

#include "game/testing/flash/FlashDocumentFixtures.h"
#include "localworld/Canvas.h"
#include "localworld/Pictures.h"

#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr int kTimeScale = 30;
// Two seconds, so that the capsules are seen before the result.
constexpr int kTicks = 60;
constexpr int kWidth = 600;
constexpr int kHeight = 600;
constexpr int kCapsules = 10;

// The capsules in two rows of five; the single draw's capsule, the tenth, is the middle of the second.
std::string productionFlash()
{
    qxan::data::Document document = testkit::flashDocument(kWidth, kHeight, kTimeScale);
    testkit::addImage(document, "sky", "png/sky.png");
    testkit::addImage(document, "capsule", "png/capsule.png");
    qxan::data::Frame& main =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "main", kTicks),
                          qxan::data::FRAME_TYPE_STATIC, 0, kTicks, kTimeScale);
    // The player prepares a frame's instances from the last one: added from the tenth down, the
    // capsules are prepared in their order.
    for (int at = kCapsules - 1; at >= 0; --at) {
        const std::string name = "capsule" + std::to_string(at);
        qxan::data::SymbolItem& symbol =
            testkit::addSymbol(document, name, "vkrr.ui.window.gacha.capsule.result_0" + std::to_string(at));
        qxan::data::Frame& frame =
            testkit::addFrame(testkit::addLayer(*symbol.mutable_movieclip(), "c", kTicks),
                              qxan::data::FRAME_TYPE_STATIC, 0, kTicks, kTimeScale);
        testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, "capsule");
        qxan::data::Instance& placed = testkit::addInstance(main, qxan::data::INSTANCE_TYPE_SYMBOL, name);
        const int column = at == kCapsules - 1 ? 2 : at % 5;
        const int row = at < 5 ? 0 : 1;
        testkit::setMatrix(placed, 1.0f, 0.0f, 0.0f, 1.0f, 40.0f + 110.0f * static_cast<float>(column),
                           200.0f + 160.0f * static_cast<float>(row));
    }
    // The first instance of a frame is drawn on top: the sky goes last, under the capsules.
    testkit::addInstance(main, qxan::data::INSTANCE_TYPE_IMAGE, "sky");
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

std::string ballPng(int rarity)
{
    const Rgba colours[] = {{150, 150, 150, 255}, {120, 200, 120, 255}, {90, 150, 230, 255},
                            {230, 90, 200, 255},  {240, 190, 40, 255},  {240, 90, 60, 255}};
    Canvas canvas(60, 60);
    canvas.fillCircle(30, 30, 28, colours[rarity]);
    canvas.fillCircle(22, 20, 7, shaded(colours[rarity], 60));
    return canvas.png();
}

} // namespace

Files gachaProduction()
{
    Files files;
    files["gui/gacha/production/normal.qxan"] = productionFlash();
    files["gui/gacha/production/gold.qxan"] = productionFlash();
    files["gui/gacha/production/png/sky.png"] =
        framePng(kWidth, kHeight, {16, 20, 60, 255}, {200, 160, 50, 255});
    files["gui/gacha/production/png/capsule.png"] =
        framePng(90, 90, {40, 50, 100, 255}, {220, 220, 230, 255});
    for (int rarity = 0; rarity <= 5; ++rarity) {
        files[jqv::gacha::generateReplaceImagePath(rarity)] = ballPng(rarity);
    }
    return files;
}

} // namespace vardel::localworld
