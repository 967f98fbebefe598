#include "localworld/AvatarPictures.h"

#include "localworld/Canvas.h"

#include "common/json11/Json.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

using json11::Json;

constexpr int kTimeScale = 30;
// The character stands on the bottom middle of its motions' documents.
constexpr int kDocumentWidth = 80;
constexpr int kDocumentHeight = 120;
constexpr const char* kFrontSuffix = "0001";
constexpr const char* kRearSuffix = "0002";
// The documents' own bitmap, which the avatar never draws: every clip is a part.
constexpr const char* kBlankImage = "png/pc_hunter_blank.png";

constexpr Rgba kSkin{236, 188, 150, 255};
constexpr Rgba kHair{150, 85, 35, 255};
constexpr Rgba kTunic{40, 100, 210, 255};
constexpr Rgba kGold{235, 190, 60, 255};
constexpr Rgba kTrousers{95, 70, 45, 255};
constexpr Rgba kBoots{60, 40, 30, 255};
constexpr Rgba kEyeWhite{245, 245, 230, 255};
constexpr Rgba kPupil{35, 35, 60, 255};
constexpr Rgba kMouth{180, 70, 70, 255};

void fillEllipse(Canvas& canvas, int centreX, int centreY, int radiusX, int radiusY, const Rgba& colour)
{
    for (int y = centreY - radiusY; y <= centreY + radiusY; ++y) {
        for (int x = centreX - radiusX; x <= centreX + radiusX; ++x) {
            const float dx = static_cast<float>(x - centreX) / static_cast<float>(radiusX);
            const float dy = static_cast<float>(y - centreY) / static_cast<float>(radiusY);
            if (dx * dx + dy * dy <= 1.0f) {
                canvas.set(x, y, colour);
            }
        }
    }
}

bool opaque(const Canvas& canvas, int x, int y)
{
    return x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height() && canvas.at(x, y)[3] != 0;
}

// Darkens the pixels at the shape's rim, so that each part keeps its line over the others.
void outline(Canvas& canvas)
{
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (opaque(canvas, x, y) && (!opaque(canvas, x - 1, y) || !opaque(canvas, x + 1, y) ||
                                         !opaque(canvas, x, y - 1) || !opaque(canvas, x, y + 1))) {
                rim.emplace_back(x, y);
            }
        }
    }
    for (const auto& [x, y] : rim) {
        canvas.set(x, y, shaded(canvas.at(x, y), -70));
    }
}

// The right third of a part lies in shadow.
void shadeRight(Canvas& canvas, int from)
{
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = from; x < canvas.width(); ++x) {
            if (opaque(canvas, x, y)) {
                canvas.set(x, y, shaded(canvas.at(x, y), -30));
            }
        }
    }
}

void paintTorso(Canvas& canvas, bool rear)
{
    canvas.fillRect(2, 2, 22, 26, kTunic);
    fillEllipse(canvas, 5, 5, 4, 4, kTunic);
    fillEllipse(canvas, 20, 5, 4, 4, kTunic);
    canvas.fillRect(5, 0, 16, 4, kTunic);
    shadeRight(canvas, 18);
    canvas.fillRect(2, 21, 22, 3, kGold);
    if (rear) {
        canvas.fillRect(10, 0, 6, 2, kSkin);
        return;
    }
    for (int row = 0; row < 6; ++row) {
        canvas.fillRect(9 + row, row, 8 - 2 * row, 1, kSkin);
    }
    canvas.fillRect(11, 20, 4, 5, shaded(kGold, 20));
}

void paintHips(Canvas& canvas, bool)
{
    canvas.fillRect(0, 0, 24, 12, kTrousers);
    canvas.fillRect(11, 3, 2, 9, shaded(kTrousers, -25));
}

void paintUpperArm(Canvas& canvas, bool)
{
    fillEllipse(canvas, 5, 5, 4, 5, kTunic);
    canvas.fillRect(1, 5, 8, 11, kTunic);
    canvas.fillRect(1, 14, 8, 2, kGold);
}

void paintForearm(Canvas& canvas, bool)
{
    canvas.fillRect(1, 0, 6, 14, kSkin);
}

void paintHand(Canvas& canvas, bool)
{
    fillEllipse(canvas, 4, 17, 3, 4, kSkin);
}

void paintThigh(Canvas& canvas, bool)
{
    canvas.fillRect(0, 0, 10, 16, kTrousers);
}

void paintShin(Canvas& canvas, bool)
{
    canvas.fillRect(1, 0, 7, 16, shaded(kTrousers, -12));
}

void paintBoot(Canvas& canvas, bool)
{
    canvas.fillRect(1, 0, 10, 5, kBoots);
    fillEllipse(canvas, 6, 5, 5, 2, kBoots);
}

// The head's layers share one picture size, so that they lie over each other.
constexpr int kHeadSize = 40;

void paintBackHair(Canvas& canvas, bool rear)
{
    fillEllipse(canvas, 20, 18, 17, 16, kHair);
    canvas.fillRect(4, 18, 6, rear ? 16 : 12, kHair);
    canvas.fillRect(30, 18, 6, rear ? 16 : 12, kHair);
}

void paintFace(Canvas& canvas, bool)
{
    fillEllipse(canvas, 8, 23, 3, 4, kSkin);
    fillEllipse(canvas, 32, 23, 3, 4, kSkin);
    fillEllipse(canvas, 20, 22, 12, 13, kSkin);
    canvas.fillRect(17, 33, 6, 5, shaded(kSkin, -25));
}

void paintFringe(Canvas& canvas, bool rear)
{
    if (rear) {
        fillEllipse(canvas, 20, 19, 14, 15, kHair);
        return;
    }
    fillEllipse(canvas, 20, 13, 14, 8, kHair);
    for (int tooth = 0; tooth < 5; ++tooth) {
        const int left = 8 + tooth * 5;
        for (int row = 0; row < 4; ++row) {
            canvas.fillRect(left + row / 2, 20 + row, 4 - row, 1, kHair);
        }
    }
}

void paintBrows(Canvas& canvas, bool)
{
    canvas.fillRect(12, 18, 6, 2, shaded(kHair, -40));
    canvas.fillRect(23, 18, 6, 2, shaded(kHair, -40));
}

void paintEyes(Canvas& canvas, bool)
{
    for (const int left : {12, 24}) {
        canvas.fillRect(left, 21, 5, 5, kEyeWhite);
        canvas.fillRect(left + 2, 22, 2, 4, kPupil);
    }
}

void paintMouth(Canvas& canvas, bool)
{
    canvas.fillRect(17, 30, 6, 2, kMouth);
}

// One part picture: the part base's short name, its size, its painter and whether it has a rear view.
struct PartPicture {
    const char* base;
    int width;
    int height;
    void (*paint)(Canvas&, bool rear);
    bool outlined;
    bool seenFromBehind;
};

const std::vector<PartPicture>& partPictures()
{
    static const std::vector<PartPicture> s_parts = {
        {"upr", 26, 28, &paintTorso, true, true},
        {"low", 24, 12, &paintHips, true, true},
        {"aru", 10, 16, &paintUpperArm, true, true},
        {"ard", 8, 22, &paintForearm, true, true},
        {"hnc", 8, 22, &paintHand, true, true},
        {"lgu", 10, 16, &paintThigh, true, true},
        {"lgd", 9, 16, &paintShin, true, true},
        {"fot", 12, 8, &paintBoot, true, true},
        {"hab", kHeadSize, kHeadSize, &paintBackHair, true, true},
        {"fac", kHeadSize, kHeadSize, &paintFace, true, true},
        {"haf", kHeadSize, kHeadSize, &paintFringe, true, true},
        {"ebr", kHeadSize, kHeadSize, &paintBrows, false, false},
        {"eyo", kHeadSize, kHeadSize, &paintEyes, false, false},
        {"moc", kHeadSize, kHeadSize, &paintMouth, false, false},
    };
    return s_parts;
}

std::string partDirectory()
{
    std::string number = std::to_string(kCharacterPartNumber);
    number.insert(0, 3 - std::min<std::size_t>(number.size(), 3), '0');
    return "bod_" + number + "_m";
}

// The record centres the picture on the clip's point.
std::string placementRecord(const std::string& image, int width, int height)
{
    const Json size = Json::object{{"width", width}, {"height", height}};
    return Json(Json::object{{"image", image},
                             {"offset", Json::object{{"x", -width / 2.0}, {"y", -height / 2.0}}},
                             {"size", size},
                             {"originalSize", size},
                             {"palette", 0}})
        .dump();
}

void addPartFiles(Files& files, const PartPicture& part, const char* suffix, bool rear)
{
    Canvas canvas(part.width, part.height);
    part.paint(canvas, rear);
    if (part.outlined) {
        outline(canvas);
    }
    const std::string file = partDirectory() + "_" + part.base + "_" + suffix;
    const std::string path = "avatar/" + partDirectory() + "/" + file;
    files[path + ".png"] = canvas.png();
    files[path + ".json"] = placementRecord(file + ".png", part.width, part.height);
}

// Where the limbs are in one frame of a motion, in pixels down from the standing pose.
struct Pose {
    float bob;
    float leftLeg;
    float rightLeg;
    float leftArm;
    float rightArm;
};

enum class Limb { kBody, kLeftArm, kRightArm, kLeftLeg, kRightLeg };

// A clip of the character: its symbol, the linkage name before the view's suffix, its centre in the
// standing pose, the limb it moves with and how much of the limb's swing it takes.
struct ClipPlacement {
    const char* symbol;
    const char* linkage;
    float x;
    float y;
    Limb limb;
    float swing;
};

// From back to front.
const std::vector<ClipPlacement>& clipPlacements()
{
    static const std::vector<ClipPlacement> s_clips = {
        {"thigh", "hum.Leg_up", 34, 86, Limb::kLeftLeg, 0.5f},
        {"thigh", "hum.Leg_up", 46, 86, Limb::kRightLeg, 0.5f},
        {"shin", "hum.Leg_dw", 34, 101, Limb::kLeftLeg, 1.0f},
        {"shin", "hum.Leg_dw", 46, 101, Limb::kRightLeg, 1.0f},
        {"boot", "hum.Foot", 34, 114, Limb::kLeftLeg, 1.0f},
        {"boot", "hum.Foot", 46, 114, Limb::kRightLeg, 1.0f},
        {"hips", "hum.Lower", 40, 74, Limb::kBody, 1.0f},
        {"torso", "hum.Upper", 40, 56, Limb::kBody, 1.0f},
        {"upperArm", "hum.Arm_up", 24, 52, Limb::kLeftArm, 0.5f},
        {"upperArm", "hum.Arm_up", 56, 52, Limb::kRightArm, 0.5f},
        {"forearm", "hum.Arm_hnc", 24, 67, Limb::kLeftArm, 1.0f},
        {"forearm", "hum.Arm_hnc", 56, 67, Limb::kRightArm, 1.0f},
        {"head", "hum.Face_ceo", 40, 24, Limb::kBody, 1.0f},
    };
    return s_clips;
}

float offsetOf(const Pose& pose, const ClipPlacement& clip)
{
    switch (clip.limb) {
    case Limb::kLeftArm:
        return pose.bob + pose.leftArm * clip.swing;
    case Limb::kRightArm:
        return pose.bob + pose.rightArm * clip.swing;
    case Limb::kLeftLeg:
        return pose.leftLeg * clip.swing;
    case Limb::kRightLeg:
        return pose.rightLeg * clip.swing;
    case Limb::kBody:
        break;
    }
    return pose.bob;
}

// A symbol per part, holding the document's bitmap as the image instance the avatar dresses.
void addPartSymbols(qxan::data::Document& document, const char* suffix)
{
    std::vector<std::string> added;
    for (const ClipPlacement& clip : clipPlacements()) {
        if (std::find(added.begin(), added.end(), clip.symbol) != added.end()) {
            continue;
        }
        added.emplace_back(clip.symbol);
        qxan::data::SymbolItem& item =
            testkit::addSymbol(document, clip.symbol, std::string(clip.linkage) + "_" + suffix);
        qxan::data::Frame& inside =
            testkit::addFrame(testkit::addLayer(*item.mutable_movieclip(), clip.symbol, kTimeScale),
                              qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
        testkit::addInstance(inside, qxan::data::INSTANCE_TYPE_IMAGE, "blank");
    }
}

// A motion of the poses in turn, each held an equal share of the motion's ticks.
std::string motionDocument(const std::vector<Pose>& poses, int duration, const char* suffix)
{
    const int ticks = duration / static_cast<int>(poses.size());
    qxan::data::Document document = testkit::flashDocument(kDocumentWidth, kDocumentHeight, kTimeScale);
    testkit::addImage(document, "blank", kBlankImage);
    addPartSymbols(document, suffix);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "body", duration);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        qxan::data::Frame& frame = testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC,
                                                     static_cast<int>(i) * ticks, ticks, kTimeScale);
        for (const ClipPlacement& clip : clipPlacements()) {
            testkit::setMatrix(testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_SYMBOL, clip.symbol),
                               1.0f, 0.0f, 0.0f, 1.0f, clip.x, clip.y + offsetOf(poses[i], clip));
        }
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// Breathing: the upper body sinks a pixel and rises again.
const std::vector<Pose> kStanding = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
// Running: each leg lifts in turn while the arm on the other side swings forward.
const std::vector<Pose> kRunning = {{1, -5, 0, -3, 3}, {0, 0, 0, 0, 0}, {1, 0, -5, 3, -3}, {0, 0, 0, 0, 0}};

} // namespace

const std::vector<CharacterMotion>& characterMotions()
{
    static const std::vector<CharacterMotion> s_motions = {
        {"F_STAND_FRONT", "pc_hunter_stand_front", 60, false, false},
        {"F_STAND_REAR", "pc_hunter_stand_rear", 60, false, true},
        {"F_RUN_FRONT", "pc_hunter_run_front", 20, true, false},
        {"F_RUN_REAR", "pc_hunter_run_rear", 20, true, true},
        {"B_STANDBY_RUN", "pc_hunter_standby_run", 20, true, false},
    };
    return s_motions;
}

Files avatarFiles()
{
    Files files;
    for (const PartPicture& part : partPictures()) {
        addPartFiles(files, part, kFrontSuffix, false);
        if (part.seenFromBehind) {
            addPartFiles(files, part, kRearSuffix, true);
        }
    }
    for (const CharacterMotion& motion : characterMotions()) {
        files[std::string("motion/") + motion.file + ".qxan"] = motionDocument(
            motion.running ? kRunning : kStanding, motion.ticks, motion.rear ? kRearSuffix : kFrontSuffix);
    }
    files[std::string("motion/") + kBlankImage] = Canvas(1, 1).png();
    files["avatar/scale.json"] = Json(Json::object{{"end", Json::object{}}}).dump();
    return files;
}

} // namespace vardel::localworld
