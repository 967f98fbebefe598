#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The runtime records of one battle production, built from the production file by the production
// box with every fixed-point value already converted; read-only after loading.
namespace battleProduction {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
};

// The display kind of a production effect, handed to the effect queue unchanged (0 to 4).
enum BPEffectType : std::int32_t {
    kBPEffectType0 = 0,
    kBPEffectType1 = 1,
    kBPEffectType2 = 2,
    kBPEffectType3 = 3,
    kBPEffectType4 = 4,
};

// Where a production places the caster, its effects and its sounds: at the caster (0), at each
// target (1), at a point of the field (2), at the targets that are the caster (3) or that are not
// (4), or nowhere (5).
enum BPPosType : std::int32_t {
    kPosTypeCaster = 0,
    kPosTypeTarget = 1,
    kPosTypeLayer = 2,
    kPosTypeTargetSelf = 3,
    kPosTypeTargetOther = 4,
    kPosTypeNone = 5,
};

struct BPMotionSrc {
    // -1 for a motion type the motion table does not know.
    std::int32_t motionTypeIndex = -1;
    std::int32_t startFrame = 0;
    bool loop = false;
};

struct BPInitializePhaseSrc {
    std::unique_ptr<BPMotionSrc> pMotion;
    std::int32_t posType = 0;
    Vector2 position;
};

struct BPApproachPhaseSrc {
    std::int32_t frame = 0;
    std::unique_ptr<BPMotionSrc> pMotion;
    std::int32_t posType = 0;
    Vector2 position;
};

struct BPMotionTransformSrc {
    std::int32_t frame = 0;
    std::unique_ptr<BPMotionSrc> pMotion;
    Vector2 velocity;
    Vector2 deceleration;
    // Never faster than the velocity, component by component.
    Vector2 minimumVelocity;
    bool reverse = false;
    bool shadowBind = false;
};

struct BPAttackMotionPhaseSrc {
    std::vector<std::unique_ptr<BPMotionTransformSrc>> transforms;
};

struct BPReturnPhaseSrc {
    static constexpr std::int32_t kDefaultFrame = 20;

    std::int32_t frame = kDefaultFrame;
    std::unique_ptr<BPMotionSrc> pMotion;
    bool reverse = true;
};

struct BPMoveSctionSrc {
    std::unique_ptr<BPInitializePhaseSrc> pInitializePhase;
    std::unique_ptr<BPApproachPhaseSrc> pApproachPhase;
    std::unique_ptr<BPAttackMotionPhaseSrc> pAttackMotionPhase;
    // Always present: the data's, or the default travel home.
    std::unique_ptr<BPReturnPhaseSrc> pReturnPhase;
};

struct BPEffectSrc {
    std::int32_t frame = 0;
    std::int32_t posType = 0;
    BPEffectType effectType = kBPEffectType0;
    Vector2 position;
    Vector2 scale;
    float rotation = 0.0f;
    std::string image;
    std::string trigger;
    bool bind = false;
    bool allowReverse = true;
    bool loop = false;
};

struct BPSoundSrc {
    // A packed multi-part id of the sound effect.
    std::uint32_t soundId = 0;
    std::int32_t frame = 0;
    std::string trigger;
    bool loop = false;
    std::int32_t posType = 0;
};

struct BPLoopSrc {
    std::int32_t startFrame = 0;
    std::int32_t endFrame = 0;
    // Plays in all; negative repeats without end.
    std::int32_t count = 0;
};

struct BPColorElementSrc {
    std::int32_t frame = 0;
    // Percent of full opacity per frame.
    std::int32_t delta = 0;
};

struct BPColorSectionSrc {
    std::vector<BPColorElementSrc> elements;
};

// Orders loops by their first frame.
struct CompLoop {
    bool operator()(const std::unique_ptr<BPLoopSrc>& pLeft, const std::unique_ptr<BPLoopSrc>& pRight) const
    {
        return pLeft->startFrame < pRight->startFrame;
    }
};

using Trigger = std::pair<std::string, std::int32_t>;

} // namespace battleProduction
