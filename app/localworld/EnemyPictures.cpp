/*
 * Paints a goblin in eight flat parts and returns it as files: a picture and a placement record
 * for each part, a document for each of seven motions, a blank bitmap and a scale table.
 * enemyFiles drives it: it gives each painter a fresh canvas of the size in the part table, then
 * poses the one shared figure by each motion's gesture. The body number ties the results together,
 * so the names spelled out in the motion table and in the blank image's path must change along
 * with kBody. Painters count y down from the top, and later fills cover earlier ones.
 */
#include "localworld/EnemyPictures.h"

#include "localworld/Canvas.h"

#include "base/json11/Json.h"
#include "flash/table/MotionTbl.h"

#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

using json11::Json;

constexpr const char* kBody = "enm_001_001_000";
constexpr const char* kSuffix = "0001";
// The documents' own bitmap, which the avatar never draws: every clip is a part.
constexpr const char* kBlankImage = "png/enm_001_001_000_blank.png";

constexpr Rgba kSkin{96, 160, 70, 255};
constexpr Rgba kBelly{150, 190, 100, 255};
constexpr Rgba kCloth{120, 80, 40, 255};
constexpr Rgba kWood{140, 95, 50, 255};
constexpr Rgba kEye{250, 220, 60, 255};
constexpr Rgba kPupil{170, 30, 30, 255};
constexpr Rgba kTooth{245, 240, 220, 255};
constexpr Rgba kMouth{70, 30, 30, 255};

// The head looks to the left: its eyes, nose and mouth lie on that side.
void paintHead(Canvas& canvas)
{
    // The ears are stacked strips, each a pixel narrower than the one before, from 12 down to 3.
    // row / 2 moves down a pixel every second strip, so ten strips take up just 6 pixels of
    // height. They come first so that the skull's ellipse covers their inner ends.
    for (int row = 0; row < 10; ++row) {
        canvas.fillRect(row, 12 + row / 2, 12 - row, 2, kSkin);
        canvas.fillRect(34 + row, 12 + row / 2, 12 - row, 2, shaded(kSkin, -20));
    }
    canvas.fillEllipse(23, 21, 15, 17, kSkin);
    canvas.fillRect(8, 29, 30, 8, kSkin);
    for (const int left : {10, 21}) {
        canvas.fillRect(left, 15, 7, 5, kEye);
        // A pupil shares the left edge of its eye, which is what turns the gaze to the left.
        canvas.fillRect(left, 16, 3, 3, kPupil);
        canvas.fillRect(left - 1, 13, 9, 2, shaded(kSkin, -60));
    }
    canvas.fillEllipse(9, 24, 5, 3, shaded(kSkin, -25));
    canvas.fillRect(9, 31, 18, 4, kMouth);
    canvas.fillRect(11, 31, 3, 3, kTooth);
    canvas.fillRect(21, 31, 3, 3, kTooth);
}

void paintTorso(Canvas& canvas)
{
    canvas.fillEllipse(15, 13, 14, 12, kSkin);
    canvas.fillEllipse(13, 16, 8, 8, kBelly);
    // The strap goes on last so that it crosses both the skin and the belly.
    canvas.fillRect(18, 3, 6, 22, kCloth);
}

void paintLoincloth(Canvas& canvas)
{
    canvas.fillRect(0, 0, 28, 6, kCloth);
    for (int row = 0; row < 6; ++row) {
        // The flap loses a pixel on either side with each row, from 20 wide at row 0 to 10 at row
        // 5, whose y of 11 is the last row of the 12 high picture.
        canvas.fillRect(4 + row, 6 + row, 20 - 2 * row, 1, shaded(kCloth, -15));
    }
}

void paintUpperArm(Canvas& canvas)
{
    canvas.fillEllipse(4, 8, 4, 8, kSkin);
}

// The forearm ends in its fist.
void paintForearm(Canvas& canvas)
{
    canvas.fillRect(1, 0, 6, 14, kSkin);
    canvas.fillEllipse(4, 14, 4, 4, shaded(kSkin, -15));
}

void paintLeg(Canvas& canvas)
{
    canvas.fillRect(1, 0, 8, 18, shaded(kSkin, -10));
}

// The foot points to the left.
void paintFoot(Canvas& canvas)
{
    canvas.fillEllipse(6, 3, 6, 3, shaded(kSkin, -30));
}

// The club's thick end is at the top.
void paintClub(Canvas& canvas)
{
    canvas.fillRect(4, 12, 4, 24, kWood);
    canvas.fillEllipse(6, 8, 6, 8, shaded(kWood, -15));
    canvas.set(3, 5, shaded(kWood, -50));
    canvas.set(8, 10, shaded(kWood, -50));
}

// One part picture: the part base's short name, its size and its painter.
struct PartPicture {
    const char* base;
    int width;
    int height;
    void (*paint)(Canvas&);
};

const std::vector<PartPicture>& partPictures()
{
    // The sizes must hold what the painters draw, since the canvases are made from them: the fist,
    // centred at 14 with a radius of 4, needs the forearm's full height of 18.
    static const std::vector<PartPicture> s_parts = {
        {"hed", 46, 40, &paintHead},    {"upr", 30, 26, &paintTorso},  {"low", 28, 12, &paintLoincloth},
        {"aru", 9, 16, &paintUpperArm}, {"ard", 8, 18, &paintForearm}, {"lgu", 10, 18, &paintLeg},
        {"fot", 13, 7, &paintFoot},     {"wep", 12, 36, &paintClub},
    };
    return s_parts;
}

} // namespace

// The clips from back to front.
const Figure& goblinFigure()
{
    // The club stands before the front forearm in the list, so the fist is drawn over its handle.
    // The two legs share a name, as do the two feet; their limb and place tell them apart.
    static const Figure s_figure{80,
                                 120,
                                 {
                                     {"backUpperArm", "enm.Arm_up", 56, 64, Limb::kBackArm, 0.5f},
                                     {"backForearm", "enm.Arm_dw", 56, 78, Limb::kBackArm, 1.0f},
                                     {"leg", "enm.Leg_up", 33, 104, Limb::kLeftLeg, 0.5f},
                                     {"leg", "enm.Leg_up", 47, 104, Limb::kRightLeg, 0.5f},
                                     {"foot", "enm.Foot", 30, 115, Limb::kLeftLeg, 1.0f},
                                     {"foot", "enm.Foot", 44, 115, Limb::kRightLeg, 1.0f},
                                     {"loincloth", "enm.Lower", 40, 92, Limb::kBody, 1.0f},
                                     {"torso", "enm.Upper", 40, 76, Limb::kBody, 1.0f},
                                     {"head", "enm.Head", 38, 46, Limb::kBody, 1.0f},
                                     {"upperArm", "enm.Arm_up", 24, 64, Limb::kFrontArm, 0.5f},
                                     {"club", "enm.Wep", 11, 78, Limb::kFrontArm, 1.0f, -60.0f},
                                     {"forearm", "enm.Arm_dw", 24, 78, Limb::kFrontArm, 1.0f},
                                 },
                                 24,
                                 56,
                                 57,
                                 40,
                                 118};
    return s_figure;
}

const std::vector<CharacterMotion>& enemyMotions()
{
    static const std::vector<CharacterMotion> s_motions = {
        {"B_STANDBY", "enm_001_001_000_stb", 60, Gesture::kGuarding, false},
        {"B_STANDBY_RUN", "enm_001_001_000_run", 20, Gesture::kRunning, false},
        {"B_DECISION_ACTION", "enm_001_001_000_dec", 12, Gesture::kCharging, false},
        {"B_DECISION_ACTION_LOOP", "enm_001_001_000_dcl", 30, Gesture::kHoldingCharge, false},
        {"B_ATTACK", "enm_001_001_000_atk", 12, Gesture::kStriking, false},
        {"B_DAMAGE", "enm_001_001_000_dmg", 12, Gesture::kRecoiling, false},
        {"B_DEAD", "enm_001_001_000_ded", 21, Gesture::kFalling, false},
    };
    return s_motions;
}

Files enemyFiles()
{
    Files files;
    const std::string directory = std::string("avatar/") + kBody + "/";
    for (const PartPicture& part : partPictures()) {
        Canvas canvas(part.width, part.height);
        part.paint(canvas);
        // The outline comes after the painter because it follows the shape that is on the canvas
        // by then.
        canvas.outline(-60);
        // The head, for example, becomes enm_001_001_000_hed_0001. Picture and record share this
        // stem, and the motion documents below are given the same suffix.
        const std::string file = std::string(kBody) + "_" + part.base + "_" + kSuffix;
        files[directory + file + ".png"] = canvas.png();
        files[directory + file + ".json"] = partPlacementRecord(file + ".png", part.width, part.height);
    }
    for (const CharacterMotion& motion : enemyMotions()) {
        files[jqv::MotionTbl::makeFilePath(motion.file)] =
            motionDocument(goblinFigure(), motion.gesture, motion.ticks, kSuffix, kBlankImage);
    }
    // The motion documents all name this one picture, so it is written once, outside the loop.
    files[std::string("motion/") + kBlankImage] = Canvas(1, 1).png();
    // The avatars' scale table, which only enemy bodies have entries in, ends with its end mark.
    files["avatar/scale.json"] =
        Json(Json::object{{kBody, Json::object{{"scale", 1.0}}}, {"end", Json::object{}}}).dump();
    return files;
}

} // namespace vardel::localworld
