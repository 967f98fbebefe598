#pragma once

#include <string>
#include <vector>

namespace vardel::localworld {

// What a figure does in a motion. Battle gestures are drawn facing left: the bout turns a figure
// whose home lies on the left round.
enum class Gesture {
    kStanding,
    kRunning,
    kGuarding,
    kCharging,
    kHoldingCharge,
    kStriking,
    kRecoiling,
    kFalling,
};

// One motion of a figure: its motion type in the motion table, its document's name, its length in
// ticks at 30 a second, what the figure does and whether it is seen from behind.
struct CharacterMotion {
    const char* type;
    const char* file;
    int ticks;
    Gesture gesture;
    bool rear;
};

// The limb a clip moves with: the body, the arm in front (the left one in the picture), the arm
// behind, the left and the right leg.
enum class Limb { kBody, kFrontArm, kBackArm, kLeftLeg, kRightLeg };

// A clip of a figure: its symbol, the linkage name before the view's suffix, its centre in the
// standing pose, the limb it moves with, how much of the limb's swing it takes, and its own turn in
// degrees (positive turns its lower end to the left).
struct FigureClip {
    const char* symbol;
    const char* linkage;
    float x;
    float y;
    Limb limb;
    float swing;
    float angle = 0.0f;
};

// A figure's motion documents: their size, the clips from back to front, the shoulders the arms turn
// about (front and back, at one height) and the point between the feet the whole figure tilts about.
struct Figure {
    int width;
    int height;
    std::vector<FigureClip> clips;
    float frontShoulderX;
    float backShoulderX;
    float shoulderY;
    float feetX;
    float feetY;
};

// The motion table's pivot height that stands the figure on its avatar's point: the avatar centres the
// document on its point raised by the pivot, and the feet lie this far below the document's middle.
int standingPivotY(const Figure& figure);

// The motion document of the gesture: its poses in turn over `ticks`, every clip a symbol holding the
// document's blank bitmap `blankImage`, which the avatar dresses with the part pictures of `suffix`.
std::string motionDocument(const Figure& figure, Gesture gesture, int ticks, const char* suffix,
                           const char* blankImage);

// The placement record of a part picture of that size: it centres the picture on its clip's point.
std::string partPlacementRecord(const std::string& image, int width, int height);

} // namespace vardel::localworld
