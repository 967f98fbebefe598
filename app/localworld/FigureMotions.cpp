#include "localworld/FigureMotions.h"

#include "base/json11/Json.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr int kTimeScale = 30;
constexpr float kDegree = 3.14159265f / 180.0f;

// Where the limbs are in one frame of a motion: the body's and each limb's drop in pixels from the
// standing pose, the turns of the arms and of the whole figure in degrees (positive turns a lower end
// to the left, so the front arm reaches forward and the figure falls backwards), the upper body's
// shift at the shoulders and the feet's step apart, in pixels.
struct Pose {
    float bob;
    float leftLeg;
    float rightLeg;
    float frontArm;
    float backArm;
    float reach;
    float sway;
    float lean;
    float stride;
    float tilt;
};

// Poses below list bob, leftLeg, rightLeg, frontArm, backArm, reach, sway, lean, stride and tilt.
// Breathing: the upper body sinks a pixel and rises again.
const std::vector<Pose> kStanding = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// Running: each leg lifts in turn while the arm on the other side swings forward.
const std::vector<Pose> kRunning = {{1, -5, 0, -3, 3, 0, 0, 0, 0, 0},
                                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {1, 0, -5, 3, -3, 0, 0, 0, 0, 0},
                                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

// On guard, feet apart with the back arm held back: the body's drop, the front arm's reach and the
// lean.
Pose onGuard(float bob, float reach, float lean)
{
    return {bob, 0, 0, 0, 0, reach, -15, lean, 3, 0};
}

// Thrown backwards: the front arm's reach, the back arm's sway, the lean and the tilt.
Pose thrown(float reach, float sway, float lean, float tilt)
{
    return {0, 0, 0, 0, 0, reach, sway, lean, 0, tilt};
}

const std::vector<Pose>& posesOf(Gesture gesture)
{
    // The front arm held out towards the foe, breathing.
    static const std::vector<Pose> s_guarding = {onGuard(0, 45, -2), onGuard(1, 45, -2)};
    // The front arm raised over the head, then held there.
    static const std::vector<Pose> s_charging = {onGuard(0, 75, -1), onGuard(0, 110, 0)};
    static const std::vector<Pose> s_holdingCharge = {onGuard(0, 120, 0), onGuard(1, 125, 0)};
    // The raised arm comes down forwards as the body leans into the blow.
    static const std::vector<Pose> s_striking = {onGuard(0, 130, -1), onGuard(0, 80, -4), onGuard(0, 30, -6)};
    static const std::vector<Pose> s_recoiling = {thrown(20, 25, 2, 12), thrown(30, 15, 1, 6)};
    static const std::vector<Pose> s_falling = {thrown(20, 25, 0, 25), thrown(10, 30, 0, 55),
                                                thrown(0, 30, 0, 80)};
    switch (gesture) {
    case Gesture::kRunning:
        return kRunning;
    case Gesture::kGuarding:
        return s_guarding;
    case Gesture::kCharging:
        return s_charging;
    case Gesture::kHoldingCharge:
        return s_holdingCharge;
    case Gesture::kStriking:
        return s_striking;
    case Gesture::kRecoiling:
        return s_recoiling;
    case Gesture::kFalling:
        return s_falling;
    case Gesture::kStanding:
        break;
    }
    return kStanding;
}

struct Placement {
    float x;
    float y;
    float angle;
};

void turn(Placement& placement, float centreX, float centreY, float degrees)
{
    if (degrees == 0.0f) {
        return;
    }
    const float c = std::cos(degrees * kDegree);
    const float s = std::sin(degrees * kDegree);
    const float dx = placement.x - centreX;
    const float dy = placement.y - centreY;
    placement.x = centreX + c * dx - s * dy;
    placement.y = centreY + s * dx + c * dy;
    placement.angle += degrees;
}

Placement placementOf(const Figure& figure, const FigureClip& clip, const Pose& pose)
{
    Placement placement{clip.x, clip.y, clip.angle};
    const float shoulderY = figure.shoulderY + pose.bob;
    switch (clip.limb) {
    case Limb::kBody: {
        // The lean grows from the feet up to the shoulders.
        const float height = std::max(figure.feetY - figure.shoulderY, 1.0f);
        placement.x += pose.lean * (figure.feetY - clip.y) / height;
        placement.y += pose.bob;
        break;
    }
    case Limb::kFrontArm:
        placement.x += pose.lean;
        placement.y += pose.bob + pose.frontArm * clip.swing;
        turn(placement, figure.frontShoulderX + pose.lean, shoulderY, pose.reach);
        break;
    case Limb::kBackArm:
        placement.x += pose.lean;
        placement.y += pose.bob + pose.backArm * clip.swing;
        turn(placement, figure.backShoulderX + pose.lean, shoulderY, pose.sway);
        break;
    case Limb::kLeftLeg:
        placement.x -= pose.stride;
        placement.y += pose.leftLeg * clip.swing;
        break;
    case Limb::kRightLeg:
        placement.x += pose.stride;
        placement.y += pose.rightLeg * clip.swing;
        break;
    }
    turn(placement, figure.feetX, figure.feetY, pose.tilt);
    return placement;
}

void place(qxan::data::Instance& instance, const Placement& placement)
{
    if (placement.angle == 0.0f) {
        testkit::setMatrix(instance, 1.0f, 0.0f, 0.0f, 1.0f, placement.x, placement.y);
        return;
    }
    const float c = std::cos(placement.angle * kDegree);
    const float s = std::sin(placement.angle * kDegree);
    testkit::setMatrix(instance, c, s, -s, c, placement.x, placement.y);
}

// A symbol per part, holding the document's bitmap as the image instance the avatar dresses.
void addPartSymbols(qxan::data::Document& document, const Figure& figure, const char* suffix)
{
    std::vector<std::string> added;
    for (const FigureClip& clip : figure.clips) {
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

} // namespace

int standingPivotY(const Figure& figure)
{
    return static_cast<int>(figure.feetY) - figure.height / 2;
}

std::string motionDocument(const Figure& figure, Gesture gesture, int ticks, const char* suffix,
                           const char* blankImage)
{
    const std::vector<Pose>& poses = posesOf(gesture);
    // Each pose is held an equal share of the motion's ticks.
    const int share = ticks / static_cast<int>(poses.size());
    qxan::data::Document document = testkit::flashDocument(figure.width, figure.height, kTimeScale);
    testkit::addImage(document, "blank", blankImage);
    addPartSymbols(document, figure, suffix);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "body", ticks);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        qxan::data::Frame& frame = testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC,
                                                     static_cast<int>(i) * share, share, kTimeScale);
        for (const FigureClip& clip : figure.clips) {
            place(testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_SYMBOL, clip.symbol),
                  placementOf(figure, clip, poses[i]));
        }
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

std::string partPlacementRecord(const std::string& image, int width, int height)
{
    using json11::Json;
    const Json size = Json::object{{"width", width}, {"height", height}};
    return Json(Json::object{{"image", image},
                             {"offset", Json::object{{"x", -width / 2.0}, {"y", -height / 2.0}}},
                             {"size", size},
                             {"originalSize", size},
                             {"palette", 0}})
        .dump();
}

} // namespace vardel::localworld
