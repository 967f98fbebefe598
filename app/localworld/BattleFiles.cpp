#include "localworld/BattleFiles.h"

#include "localworld/Canvas.h"
#include "localworld/EffectAnimations.h"
#include "localworld/Pictures.h"
#include "localworld/PixelFont.h"

#include "base/json11/Json.h"
#include "game/testing/battle/OneBattleMessages.h"
#include "game/testing/battle/OneBattleProductions.h"
#include "game/testing/battle/ProductionFixtures.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/resource/DdsFileWriter.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vardel::localworld {
namespace {

std::string plainPicture(int width, int height, const Rgba& colour)
{
    Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, colour);
    return canvas.png();
}

std::string ddsPlain(std::uint32_t width, std::uint32_t height, std::uint8_t grey)
{
    DdsFileWriter file = DdsFileWriter::rgba8(width, height);
    file.pixels.assign(static_cast<std::size_t>(4) * width * height, grey);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// A still flash document of a second.
std::string stillEffect()
{
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(16, 16, kTimeScale);
    testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "a", kTimeScale),
                      qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The bout's stage, as large as the bout: a sky with clouds over far mountains and a wooded ridge, and
// a meadow with a trodden clearing across it, where the fighters stand.
std::string stagePng()
{
    constexpr int kWidth = 960;
    constexpr int kHeight = 640;
    constexpr int kHorizon = 300;
    constexpr int kMeadowTop = 315;
    Canvas stage(kWidth, kHeight);
    for (int y = 0; y < kHorizon; ++y) {
        const int rise = y * 100 / kHorizon;
        stage.fillRect(0, y, kWidth, 1,
                       {static_cast<std::uint8_t>(80 + rise), static_cast<std::uint8_t>(125 + rise * 4 / 5),
                        static_cast<std::uint8_t>(195 + rise / 3), 255});
    }
    const int clouds[][3] = {{200, 70, 26},  {232, 62, 34},  {266, 74, 24}, {610, 120, 20},
                             {636, 112, 28}, {664, 122, 18}, {820, 56, 22}, {846, 50, 26}};
    for (const auto& cloud : clouds) {
        stage.fillCircle(cloud[0], cloud[1], cloud[2], {246, 248, 252, 255});
        stage.fillCircle(cloud[0] + 4, cloud[1] + cloud[2] / 2, cloud[2] * 3 / 4, {222, 230, 242, 255});
    }
    paintRange(stage, 250, 40, 60.0f, 3, {125, 145, 180, 255});
    paintRange(stage, 295, 16, 24.0f, 9, {50, 100, 70, 255});
    for (int y = kMeadowTop; y < kHeight; ++y) {
        const int near = (y - kMeadowTop) * 30 / (kHeight - kMeadowTop);
        for (int x = 0; x < kWidth; ++x) {
            const int blade = grain(x, y, 23) % 20;
            stage.set(x, y, shaded({95, 160, 80, 255}, blade - 10 - near));
        }
    }
    // The clearing: an ellipse of earth, its rim worn into the grass.
    constexpr int kClearingX = 480;
    constexpr int kClearingY = 475;
    for (int y = 380; y < 580; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float dx = static_cast<float>(x - kClearingX) / 440.0f;
            const float dy = static_cast<float>(y - kClearingY) / 70.0f;
            const float reach = dx * dx + dy * dy + static_cast<float>(grain(x / 4, y / 4, 31) % 16) / 100.0f;
            if (reach < 1.0f) {
                stage.set(x, y, shaded({175, 145, 95, 255}, grain(x, y, 37) % 16 - 8));
            }
        }
    }
    return stage.png();
}

// A leaf from its stalk's end to its tip, widest in the middle.
void paintLeaf(Canvas& canvas, int fromX, int fromY, int toX, int toY, int width, const Rgba& colour)
{
    constexpr int kSteps = 16;
    constexpr float kPi = 3.14159265f;
    for (int step = 1; step < kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        const int radius = static_cast<int>(std::lround(std::sin(t * kPi) * static_cast<float>(width)));
        canvas.fillCircle(fromX + static_cast<int>(static_cast<float>(toX - fromX) * t),
                          fromY + static_cast<int>(static_cast<float>(toY - fromY) * t), radius, colour);
    }
}

// A bunch of herbs as it lies on the ground: three pointed leaves on their stalks, tied with a band.
std::string herbPng()
{
    constexpr int kSize = 40;
    const Rgba stalk{70, 120, 50, 255};
    Canvas herb(kSize, kSize);
    herb.fillLine(20, 36, 20, 22, 1, stalk);
    paintLeaf(herb, 19, 24, 4, 6, 5, {80, 165, 70, 255});
    paintLeaf(herb, 21, 24, 36, 6, 5, {80, 165, 70, 255});
    paintLeaf(herb, 20, 24, 20, 1, 6, {115, 200, 90, 255});
    herb.fillRect(16, 27, 9, 4, {200, 160, 70, 255});
    herb.outline(-90);
    return herb.png();
}

// The herbs' drop: their picture, still, for two seconds; the drop plays it again from the first.
std::string herbDrop(const std::string& picture)
{
    constexpr int kTimeScale = 30;
    constexpr int kTicks = 2 * kTimeScale;
    qxan::data::Document document = testkit::flashDocument(40, 40, kTimeScale);
    testkit::addImage(document, "herb", "png/" + picture);
    qxan::data::Frame& frame =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "herb", kTicks),
                          qxan::data::FRAME_TYPE_STATIC, 0, kTicks, kTimeScale);
    testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, "herb");
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The word that names a gain beside its digits.
std::string gainWordDds(const std::string& word, const Rgba& colour)
{
    constexpr int kScale = 2;
    Canvas canvas(textWidth(word, kScale) + kScale, textHeight(kScale) + kScale);
    paintText(canvas, word, 0, 0, kScale, colour, {20, 16, 30, 255});
    return canvas.dds();
}

namespace production = battleProduction::data;

// Positions of the productions are in hundredths.
constexpr int kUnit = 100;

// The figure runs in from behind its place, facing the foe.
void runIn(production::BattleProductionSrc& entry)
{
    production::MoveSection& section = *entry.mutable_movesection();
    production::InitializePhase& start = *section.mutable_initializephase();
    start.set_postype(production::POS_TYPE_0);
    testkit::setVec2(start.mutable_pos(), -150 * kUnit, 0);
    testkit::setMotion(start.mutable_motion(), "B_STANDBY_RUN", 0, true);
    production::ApproachPhase& approach = *section.mutable_approachphase();
    approach.set_frame(24);
    approach.set_postype(production::POS_TYPE_5);
    testkit::setVec2(approach.mutable_pos(), 0, 0);
    testkit::setMotion(approach.mutable_motion(), "B_STANDBY_RUN", 0, true);
    // Already in its place: the return takes a frame and keeps the figure facing the foe.
    production::ReturnPhase& back = *section.mutable_returnphase();
    back.set_frame(1);
    back.set_isreverse(false);
    testkit::setMotion(back.mutable_motion(), "B_STANDBY", 0, true);
}

// The caster runs up to its target, strikes and runs back.
void strike(production::BattleProductionSrc& skill)
{
    production::MoveSection& section = *skill.mutable_movesection();
    production::ApproachPhase& approach = *section.mutable_approachphase();
    approach.set_frame(8);
    approach.set_postype(production::POS_TYPE_1);
    testkit::setVec2(approach.mutable_pos(), 90 * kUnit, 0);
    testkit::setMotion(approach.mutable_motion(), "B_STANDBY_RUN", 0, true);
    testkit::setMotion(testkit::addMotionTransform(skill, 8).mutable_motion(), "B_ATTACK", 0, false);
    production::ReturnPhase& back = *section.mutable_returnphase();
    back.set_frame(16);
    testkit::setMotion(back.mutable_motion(), "B_STANDBY_RUN", 0, true);
}

// The user stays where it stands and uses the item; at the hit the healing rises about it, and it
// stands on guard again, still facing the foe.
void recover(production::BattleProductionSrc& healing)
{
    testkit::setMotion(testkit::addMotionTransform(healing, 0).mutable_motion(), "B_DECISION_ACTION", 0,
                       false);
    production::ReturnPhase& back = *healing.mutable_movesection()->mutable_returnphase();
    back.set_frame(1);
    back.set_isreverse(false);
    testkit::setMotion(back.mutable_motion(), "B_STANDBY", 0, true);
    production::Effect& rising = testkit::addProductionEffect(healing, kHealingEffect, "hitFrame", 0);
    rising.set_postype(production::POS_TYPE_3);
    testkit::setVec2(rising.mutable_pos(), 0, 70 * kUnit);
    testkit::setVec2(rising.mutable_scale(), kUnit, kUnit);
}

// The hit throws the figure back, it falls and fades; once it is gone it goes back to its place.
void fall(production::BattleProductionSrc& death)
{
    production::MotionTransform& thrown = testkit::addMotionTransform(death, 0);
    testkit::setMotion(thrown.mutable_motion(), "B_DAMAGE", 0, false);
    testkit::setVec2(thrown.mutable_veloc(), -4 * kUnit, 0);
    testkit::setVec2(thrown.mutable_decel(), 85, kUnit);
    testkit::setVec2(thrown.mutable_velocmin(), 0, 0);
    testkit::setMotion(testkit::addMotionTransform(death, 18).mutable_motion(), "B_DEAD", 0, false);
    testkit::addMotionTransform(death, 86);
    production::ReturnPhase& back = *death.mutable_movesection()->mutable_returnphase();
    back.set_frame(1);
    back.set_isreverse(false);
    production::ColorElement& fade = *death.mutable_colorsection()->add_alpha();
    fade.set_frame(50);
    fade.set_delta(-3);
}

// The one battle's productions with the figures' moves and motions.
std::string productions()
{
    production::Root root = onebattle::productions();
    for (production::BattleProductionSrc& one : *root.mutable_src()) {
        if (one.id() == onebattle::kEntryProduction) {
            runIn(one);
        } else if (one.id() == onebattle::kSkillProduction) {
            strike(one);
        } else if (one.id() == onebattle::kHealingProduction) {
            recover(one);
        } else if (one.id() == onebattle::kDeathProduction) {
            fall(one);
        }
    }
    return root.SerializeAsString();
}

// The HP gauge under each character: a dark trough, the green bar that the gauge crops from the right
// as HP falls, and the gold rim over both.
void addHpGauge(Files& files)
{
    constexpr int kWidth = 200;
    constexpr int kHeight = 20;
    files["gui/Battle/bat_hp_base.png"] = plainPicture(kWidth, kHeight, {20, 16, 30, 255});
    Canvas bar(kWidth - 2, kHeight - 2);
    for (int y = 0; y < bar.height(); ++y) {
        bar.fillRect(0, y, bar.width(), 1, shaded({70, 200, 90, 255}, 40 - 6 * y));
    }
    files["gui/Battle/bat_hp_gauge.png"] = bar.png();
    Canvas rim(kWidth, kHeight);
    const Rgba gold{210, 170, 60, 255};
    rim.fillRect(0, 0, kWidth, 2, gold);
    rim.fillRect(0, kHeight - 2, kWidth, 2, gold);
    rim.fillRect(0, 0, 2, kHeight, gold);
    rim.fillRect(kWidth - 2, 0, 2, kHeight, gold);
    files["gui/Battle/bat_hp_waku.png"] = rim.png();
}

// The sign that blinks until the player picks the foe to strike: its words on a gold-rimmed plate,
// with an arrow pointing up at the foes.
std::string tapSignPng()
{
    constexpr int kWidth = 200;
    constexpr int kHeight = 64;
    constexpr int kScale = 3;
    const Rgba gold{210, 170, 60, 255};
    Canvas sign(kWidth, kHeight);
    sign.fillRect(0, 12, kWidth, kHeight - 12, gold);
    sign.fillRect(3, 15, kWidth - 6, kHeight - 18, {30, 40, 90, 235});
    for (int row = 0; row < 12; ++row) {
        sign.fillRect(kWidth / 2 - row, row, 2 * row + 1, 1, gold);
    }
    paintCentredText(sign, "TAP A FOE", kWidth / 2, 12 + (kHeight - 12) / 2, kScale, {255, 255, 255, 255},
                     {20, 16, 30, 255});
    return sign.png();
}

// The cursor that marks the equipped item: a sword hanging from the item's corner, its tip pointing
// at the item.
std::string swordCursorPng()
{
    constexpr int kSize = 64;
    Canvas sword(kSize, kSize);
    sword.fillLine(20, 20, 58, 58, 3, {205, 215, 225, 255});
    sword.fillLine(24, 24, 54, 54, 1, {245, 248, 252, 255});
    sword.fillLine(8, 8, 18, 18, 3, {110, 70, 40, 255});
    sword.fillLine(10, 26, 26, 10, 3, {210, 170, 60, 255});
    sword.fillCircle(6, 6, 5, {210, 170, 60, 255});
    sword.outline(-90);
    return sword.png();
}

// The escape button: its word under the place where the button shows the escape's EP cost.
std::string escapeButtonPng(const Rgba& fill, const Rgba& border)
{
    constexpr int kSize = 80;
    Canvas button(kSize, kSize);
    button.fillRect(0, 0, kSize, kSize, border);
    button.fillRect(4, 4, kSize - 8, kSize - 8, fill);
    paintCentredText(button, "ESCAPE", kSize / 2, 64, 2, {255, 255, 255, 255}, {20, 16, 30, 255});
    return button.png();
}

// The mark over the escape button of a character that cannot escape: a red cross.
std::string noEscapePng()
{
    constexpr int kSize = 80;
    const Rgba red{210, 50, 50, 255};
    Canvas cross(kSize, kSize);
    cross.fillLine(14, 14, kSize - 15, kSize - 15, 5, red);
    cross.fillLine(14, kSize - 15, kSize - 15, 14, 5, red);
    cross.outline(-80);
    return cross.png();
}

// The command skill's name tab. Its base plate, laid over the tab, frames the whole tab with its middle
// clear, so that the skill's name and icons show through it; each category's plate lies under them,
// the attack's red, the recovery's green and the assist's blue. The frame stands 18 left of the plates'
// middle: the plates reach its right border and leave room at its left for the element's mark.
void addSkillTab(Files& files, const Rgba& border)
{
    constexpr int kTabWidth = 340;
    constexpr int kTabHeight = 72;
    constexpr int kPlateWidth = 296;
    constexpr int kPlateHeight = 64;
    files["gui/Battle/bat_actcom_parts02.png"] = borderPng(kTabWidth, kTabHeight, border);
    const std::pair<const char*, Rgba> plates[] = {
        {"gui/Battle/bat_actcom_parts01.png", {110, 40, 35, 255}},
        {"gui/Battle/bat_recoverycom_parts01.png", {35, 95, 55, 255}},
        {"gui/Battle/bat_assistcom_parts01.png", {35, 60, 120, 255}}};
    for (const auto& [path, colour] : plates) {
        files[path] = plainPicture(kPlateWidth, kPlateHeight, colour);
    }
}

} // namespace

Files battleFiles()
{
    const Rgba navy{30, 40, 90, 255};
    const Rgba gold{210, 170, 60, 255};
    Files files;
    files["battle/field/bfd_000_000.png"] = stagePng();
    files["battle/shadow.png"] = plainPicture(20, 10, {0, 0, 0, 160});
    for (const char* picture : {"gui/Battle/bat_select_parts02.png", "gui/Battle/bat_select_parts03.png"}) {
        files[picture] = framePng(80, 80, navy, gold);
    }
    addSkillTab(files, gold);
    files["gui/Battle/bat_escape.png"] = escapeButtonPng(navy, gold);
    files["gui/Battle/bat_escape_parts01.png"] = noEscapePng();
    files["gui/Battle/bat_select_parts01.png"] = swordCursorPng();
    files["gui/Battle/bat_select_parts04.png"] = tapSignPng();
    files["gui/Battle/bat_select_parts05.dds"] = ddsPlain(16, 16, 200);
    addHpGauge(files);
    files["gui/Battle/lockon004.png"] = plainPicture(60, 60, {220, 60, 60, 255});
    const Rgba skillColours[] = {{200, 80, 60, 255}, {60, 140, 200, 255}, {80, 180, 90, 255}};
    for (int skill = 1; skill <= 3; ++skill) {
        files["gui/common_base/icon/skill/skill_0" + std::to_string(skill) + ".png"] =
            plainPicture(56, 56, skillColours[skill - 1]);
    }
    files["gui/Battle/start_count_number00/start_count_number.bss"] =
        numbersheets::sheetFile(numbersheets::digits());
    files["gui/Battle/start_count_number00/digits.dds"] = digitsTexture();
    // The digits of the experience and the money gained, with their labels.
    for (const char* sheet : {"bat_drop01", "bat_drop02"}) {
        const std::string directory = std::string("gui/Battle/") + sheet + "/";
        files[directory + sheet + ".bss"] = numbersheets::sheetFile(numbersheets::digits());
        files[directory + "digits.dds"] = digitsTexture();
    }
    files["gui/Battle/bat_drop01_exp.dds"] = gainWordDds("EXP", {150, 220, 250, 255});
    files["gui/Battle/bat_drop02_poro.dds"] = gainWordDds("PORO", {250, 200, 70, 255});
    files["motion/battle/lock_on/efc_100_lockon_000.qxan"] = stillEffect();
    files["weather/effect/000_000_00000.qxan"] = stillEffect();
    // The herbs' drop; a drop's pictures lie in the "png" folder beside it.
    files["lotitem/000_000/lotitem_000_000_004_drop.qxan"] = herbDrop("herb.png");
    files["lotitem/000_000/png/herb.png"] = herbPng();
    files["json_resource/characterInfoTitles.json"] =
        json11::Json(
            json11::Json::object{{"battle_character_info_titles",
                                  json11::Json::object{{"rank", "Rank"}, {"overAllPower", "Power"}}}})
            .dump();
    files["system/battleproduction.bin"] = productions();
    addFiles(files, healingEffect());
    return files;
}

} // namespace vardel::localworld
