/*
 * Paints the avatar's body parts in code and packs them, with the motion documents that move them,
 * into one map from path to file content. avatarFiles drives it all: for each look it walks the
 * part table, and addPartFiles runs the part's painter on a fresh canvas and stores the picture
 * beside its placement record. The motion documents are then built from the shared figure and the
 * motion table, once for all looks. The tables are local statics, built on first use and returned
 * by reference.
 */
#include "localworld/AvatarPictures.h"

#include "localworld/Canvas.h"
#include "localworld/FigureMotions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

// The character stands on the bottom middle of its motions' documents.
constexpr int kDocumentWidth = 80;
constexpr int kDocumentHeight = 120;
// Used both in the names of the part pictures and as an argument to the motion documents, so a
// change here reaches both.
constexpr const char* kFrontSuffix = "0001";
constexpr const char* kRearSuffix = "0002";
// The documents' own bitmap, which the avatar never draws: every clip is a part.
constexpr const char* kBlankImage = "png/pc_hunter_blank.png";

constexpr Rgba kGold{235, 190, 60, 255};
constexpr Rgba kEyeWhite{245, 245, 230, 255};
constexpr Rgba kPupil{35, 35, 60, 255};
constexpr Rgba kMouth{180, 70, 70, 255};

// The colours of one look's parts.
struct Palette {
    Rgba skin;
    Rgba hair;
    Rgba tunic;
    Rgba trousers;
    Rgba boots;
};

// By part number from the hunters' own: the hunters in blue, the keeper grey-haired in green, the
// warden dark-haired in red.
const std::vector<Palette>& palettes()
{
    static const std::vector<Palette> s_palettes = {
        {{236, 188, 150, 255}, {150, 85, 35, 255}, {40, 100, 210, 255}, {95, 70, 45, 255}, {60, 40, 30, 255}},
        {{230, 180, 140, 255},
         {200, 200, 205, 255},
         {50, 140, 70, 255},
         {110, 85, 55, 255},
         {70, 50, 35, 255}},
        {{210, 160, 120, 255}, {45, 35, 40, 255}, {170, 45, 45, 255}, {60, 60, 75, 255}, {35, 30, 35, 255}},
    };
    return s_palettes;
}

// The right third of a part lies in shadow.
void shadeRight(Canvas& canvas, int from)
{
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = from; x < canvas.width(); ++x) {
            // The fourth channel is the opacity; pixels nothing was painted on are skipped, so the
            // shadow keeps to the part's shape.
            if (canvas.at(x, y)[3] != 0) {
                canvas.set(x, y, shaded(canvas.at(x, y), -30));
            }
        }
    }
}

void paintTorso(Canvas& canvas, bool rear, const Palette& palette)
{
    canvas.fillRect(2, 2, 22, 26, palette.tunic);
    canvas.fillEllipse(5, 5, 4, 4, palette.tunic);
    canvas.fillEllipse(20, 5, 4, 4, palette.tunic);
    canvas.fillRect(5, 0, 16, 4, palette.tunic);
    // The shadow covers columns 18 to 25 and comes before the belt, collar and buckle, which
    // therefore keep their full colours.
    shadeRight(canvas, 18);
    canvas.fillRect(2, 21, 22, 3, kGold);
    if (rear) {
        canvas.fillRect(10, 0, 6, 2, palette.skin);
        return;
    }
    // A pointed neckline: each row starts one pixel further right and is two narrower, so row 0
    // covers columns 9 to 16 and row 3 only 12 and 13.
    for (int row = 0; row < 6; ++row) {
        canvas.fillRect(9 + row, row, 8 - 2 * row, 1, palette.skin);
    }
    // The buckle covers rows 20 to 24 and so stands out one row above and below the belt, which
    // covers 21 to 23.
    canvas.fillRect(11, 20, 4, 5, shaded(kGold, 20));
}

// The flag has no name because both views look alike; it stays in the signature since every
// painter is called through the same pointer type in PartPicture.
void paintHips(Canvas& canvas, bool, const Palette& palette)
{
    canvas.fillRect(0, 0, 24, 12, palette.trousers);
    canvas.fillRect(11, 3, 2, 9, shaded(palette.trousers, -25));
}

void paintUpperArm(Canvas& canvas, bool, const Palette& palette)
{
    canvas.fillEllipse(5, 5, 4, 5, palette.tunic);
    canvas.fillRect(1, 5, 8, 11, palette.tunic);
    canvas.fillRect(1, 14, 8, 2, kGold);
}

// Forearm and hand have pictures of the same size, 8 by 22. The forearm fills rows 0 to 13 and the
// hand is centred on row 17 with a radius of 4, so the two meet at row 13 when laid over each
// other.
void paintForearm(Canvas& canvas, bool, const Palette& palette)
{
    canvas.fillRect(1, 0, 6, 14, palette.skin);
}

void paintHand(Canvas& canvas, bool, const Palette& palette)
{
    canvas.fillEllipse(4, 17, 3, 4, palette.skin);
}

void paintThigh(Canvas& canvas, bool, const Palette& palette)
{
    canvas.fillRect(0, 0, 10, 16, palette.trousers);
}

// Slightly darker than the thigh, which sets the lower leg off from it.
void paintShin(Canvas& canvas, bool, const Palette& palette)
{
    canvas.fillRect(1, 0, 7, 16, shaded(palette.trousers, -12));
}

void paintBoot(Canvas& canvas, bool, const Palette& palette)
{
    canvas.fillRect(1, 0, 10, 5, palette.boots);
    canvas.fillEllipse(6, 5, 5, 2, palette.boots);
}

// The head's layers share one picture size, so that they lie over each other.
constexpr int kHeadSize = 40;

void paintBackHair(Canvas& canvas, bool rear, const Palette& palette)
{
    canvas.fillEllipse(20, 18, 17, 16, palette.hair);
    // The side locks reach down to row 33 from behind, but only to row 29 in front.
    canvas.fillRect(4, 18, 6, rear ? 16 : 12, palette.hair);
    canvas.fillRect(30, 18, 6, rear ? 16 : 12, palette.hair);
}

void paintFace(Canvas& canvas, bool, const Palette& palette)
{
    // The ears come first, so the face painted after them covers their inner halves. The neck
    // comes last and lies over the chin in a darker skin tone.
    canvas.fillEllipse(8, 23, 3, 4, palette.skin);
    canvas.fillEllipse(32, 23, 3, 4, palette.skin);
    canvas.fillEllipse(20, 22, 12, 13, palette.skin);
    canvas.fillRect(17, 33, 6, 5, shaded(palette.skin, -25));
}

void paintFringe(Canvas& canvas, bool rear, const Palette& palette)
{
    // paintFace paints the same face for both views, so from behind the hair spreads over nearly
    // all of the face's area instead of ending in a fringe.
    if (rear) {
        canvas.fillEllipse(20, 19, 14, 15, palette.hair);
        return;
    }
    canvas.fillEllipse(20, 13, 14, 8, palette.hair);
    // Five teeth start at columns 8, 13, 18, 23 and 28. Each is four pixels wide at row 20 and
    // loses one per row, down to a single pixel at row 23.
    for (int tooth = 0; tooth < 5; ++tooth) {
        const int left = 8 + tooth * 5;
        for (int row = 0; row < 4; ++row) {
            canvas.fillRect(left + row / 2, 20 + row, 4 - row, 1, palette.hair);
        }
    }
}

void paintBrows(Canvas& canvas, bool, const Palette& palette)
{
    // The brows end one row above the eyes and share their outer edges, columns 12 and 28, so
    // moving one calls for moving the other.
    canvas.fillRect(12, 18, 6, 2, shaded(palette.hair, -40));
    canvas.fillRect(23, 18, 6, 2, shaded(palette.hair, -40));
}

void paintEyes(Canvas& canvas, bool, const Palette&)
{
    for (const int left : {12, 24}) {
        canvas.fillRect(left, 21, 5, 5, kEyeWhite);
        canvas.fillRect(left + 2, 22, 2, 4, kPupil);
    }
}

void paintMouth(Canvas& canvas, bool, const Palette&)
{
    canvas.fillRect(17, 30, 6, 2, kMouth);
}

// One part picture: the part base's short name, its size, its painter and whether it has a rear view.
struct PartPicture {
    const char* base;
    int width;
    int height;
    void (*paint)(Canvas&, bool rear, const Palette&);
    // Off for brows, eyes and mouth, which lie inside the face and go without a dark edge.
    bool outlined;
    // When false, only the front picture is written.
    bool seenFromBehind;
};

// Each painter uses fixed coordinates, so a size changed here has to be matched in its painter. A
// part added here is written for every look without further code.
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

std::string partDirectory(int look)
{
    std::string number = std::to_string(look);
    // Pads to three digits: 2 gives "bod_002_m". The minimum keeps the subtraction from wrapping
    // around for numbers longer than three digits.
    number.insert(0, 3 - std::min<std::size_t>(number.size(), 3), '0');
    return "bod_" + number + "_m";
}

// Look 2 with part "upr" and suffix "0001" gives avatar/bod_002_m/bod_002_m_upr_0001 as .png and
// .json. The record names the picture without its directory.
void addPartFiles(Files& files, const PartPicture& part, int look, const char* suffix, bool rear)
{
    Canvas canvas(part.width, part.height);
    // Part numbers start at 1 and palettes at 0, so look 3 reads entry 2. The index is not
    // checked: a new look needs its palette first.
    part.paint(canvas, rear, palettes()[static_cast<std::size_t>(look - kCharacterPartNumber)]);
    // The outline follows the finished shape, so it has to come after the painter.
    if (part.outlined) {
        canvas.outline(-70);
    }
    const std::string file = partDirectory(look) + "_" + part.base + "_" + suffix;
    const std::string path = "avatar/" + partDirectory(look) + "/" + file;
    files[path + ".png"] = canvas.png();
    files[path + ".json"] = partPlacementRecord(file + ".png", part.width, part.height);
}

} // namespace

// The clips from back to front.
const Figure& hunterFigure()
{
    // Left and right limbs stand evenly about column 40, the middle of the document: thighs at 34
    // and 46, arms at 24 and 56. Both arms come after the torso and so lie in front of it,
    // kBackArm included.
    static const Figure s_figure{kDocumentWidth,
                                 kDocumentHeight,
                                 {
                                     {"thigh", "hum.Leg_up", 34, 86, Limb::kLeftLeg, 0.5f},
                                     {"thigh", "hum.Leg_up", 46, 86, Limb::kRightLeg, 0.5f},
                                     {"shin", "hum.Leg_dw", 34, 101, Limb::kLeftLeg, 1.0f},
                                     {"shin", "hum.Leg_dw", 46, 101, Limb::kRightLeg, 1.0f},
                                     {"boot", "hum.Foot", 34, 114, Limb::kLeftLeg, 1.0f},
                                     {"boot", "hum.Foot", 46, 114, Limb::kRightLeg, 1.0f},
                                     {"hips", "hum.Lower", 40, 74, Limb::kBody, 1.0f},
                                     {"torso", "hum.Upper", 40, 56, Limb::kBody, 1.0f},
                                     {"upperArm", "hum.Arm_up", 24, 52, Limb::kFrontArm, 0.5f},
                                     {"upperArm", "hum.Arm_up", 56, 52, Limb::kBackArm, 0.5f},
                                     {"forearm", "hum.Arm_hnc", 24, 67, Limb::kFrontArm, 1.0f},
                                     {"forearm", "hum.Arm_hnc", 56, 67, Limb::kBackArm, 1.0f},
                                     {"head", "hum.Face_ceo", 40, 24, Limb::kBody, 1.0f},
                                 },
                                 24,
                                 56,
                                 46,
                                 40,
                                 118};
    return s_figure;
}

const std::vector<CharacterMotion>& characterMotions()
{
    // The second column becomes the document's file name, so pc_hunter_attack ends up as
    // motion/pc_hunter_attack.qxan. Rows may share gesture and length, as F_RUN_FRONT and
    // B_STANDBY_RUN do; each still gets a document of its own.
    static const std::vector<CharacterMotion> s_motions = {
        {"F_STAND_FRONT", "pc_hunter_stand_front", 60, Gesture::kStanding, false},
        {"F_STAND_REAR", "pc_hunter_stand_rear", 60, Gesture::kStanding, true},
        {"F_RUN_FRONT", "pc_hunter_run_front", 20, Gesture::kRunning, false},
        {"F_RUN_REAR", "pc_hunter_run_rear", 20, Gesture::kRunning, true},
        {"B_STANDBY_RUN", "pc_hunter_standby_run", 20, Gesture::kRunning, false},
        {"B_STANDBY", "pc_hunter_standby", 60, Gesture::kGuarding, false},
        {"B_DECISION_ACTION", "pc_hunter_decision_action", 12, Gesture::kCharging, false},
        {"B_DECISION_ACTION_LOOP", "pc_hunter_decision_action_loop", 30, Gesture::kHoldingCharge, false},
        {"B_ATTACK", "pc_hunter_attack", 12, Gesture::kStriking, false},
        {"B_DAMAGE", "pc_hunter_damage", 12, Gesture::kRecoiling, false},
        {"B_DEAD", "pc_hunter_dead", 21, Gesture::kFalling, false},
    };
    return s_motions;
}

Files avatarFiles()
{
    Files files;
    // Runs over every number from the first look to the last, both included, so the numbers must
    // stay without gaps. Each look yields 14 front and 11 rear pictures, each with its record.
    for (int look = kCharacterPartNumber; look <= kWardenPartNumber; ++look) {
        for (const PartPicture& part : partPictures()) {
            addPartFiles(files, part, look, kFrontSuffix, false);
            if (part.seenFromBehind) {
                addPartFiles(files, part, look, kRearSuffix, true);
            }
        }
    }
    for (const CharacterMotion& motion : characterMotions()) {
        files[std::string("motion/") + motion.file + ".qxan"] =
            motionDocument(hunterFigure(), motion.gesture, motion.ticks,
                           motion.rear ? kRearSuffix : kFrontSuffix, kBlankImage);
    }
    // Stored under motion/, while the documents are given the path without that prefix. One
    // unpainted pixel is enough for a picture that is never drawn.
    files[std::string("motion/") + kBlankImage] = Canvas(1, 1).png();
    // The face icons' pose: the figure standing, its head filling the icon that the face is drawn into.
    files["motion/anm/anm_099/anm_099_m_wat_011.qxan"] =
        motionDocument(hunterFigure(), Gesture::kStanding, 60, kFrontSuffix, kBlankImage);
    return files;
}

} // namespace vardel::localworld
