/*
 * Converts one parsed production into runtime records and works out how long it plays. The
 * constructor runs each part of the message through a helper that scales fixed-point values, maps
 * unknown enum values to 0 and turns motion names into table indices. The play time is built in
 * layers: getPlayTime adds the loops' repeats to getSimplePlayTime, which takes either the fixed
 * finish frame or the latest of the move section, effects and sounds. Motion lengths come from
 * MotionTbl, so that table should be loaded before productions are built or timed.
 */
#include "battle/production/BattleProductionOne.h"

#include "base/logging/Log.h"
#include "battle/production/battleproduction.pb.h"
#include "flash/table/MotionTbl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace battleProduction {

namespace {

constexpr const char* kDefaultMotionType = "B_STANDBY_RUN";
constexpr int kLastPosType = 5;
constexpr int kLastEffectType = 4;
constexpr double kMillisecondsPerSecond = 1000.0;

// Without a motion table the result is -1, the same as the record's default index. The index is
// looked up once, at construction, and a table loaded later does not change it.
int motionTypeIndex(const std::string& name)
{
    const jqv::MotionTbl* pTable = jqv::MotionTbl::getInstance();
    return pTable ? pTable->typeStringToIndex(name) : -1;
}

// Values outside 1 to 5 fall back to 0, the caster: 7 and -1 both become 0.
std::int32_t posTypeOf(int value)
{
    return value >= 1 && value <= kLastPosType ? value : 0;
}

BPEffectType effectTypeOf(int value)
{
    return value >= 1 && value <= kLastEffectType ? static_cast<BPEffectType>(value) : kBPEffectType0;
}

// Both components share one factor: with a unit scale of 0.01, (250, -40) becomes (2.5, -0.4).
Vector2 scaled(const data::Vec2& value, float unitScale)
{
    return {static_cast<float>(value.x()) * unitScale, static_cast<float>(value.y()) * unitScale};
}

// Null means that the data names no motion at all, which differs from a record whose index is -1.
// moveSectionSeconds relies on this difference when it adds up motion times.
std::unique_ptr<BPMotionSrc> motionOf(bool present, const data::Motion& motion)
{
    if (!present) {
        return nullptr;
    }
    auto pMotion = std::make_unique<BPMotionSrc>();
    pMotion->motionTypeIndex = motionTypeIndex(motion.motiontype());
    pMotion->startFrame = motion.startframe();
    pMotion->loop = motion.isloop();
    return pMotion;
}

std::unique_ptr<BPMotionSrc> defaultReturnMotion()
{
    auto pMotion = std::make_unique<BPMotionSrc>();
    pMotion->motionTypeIndex = motionTypeIndex(kDefaultMotionType);
    pMotion->loop = true;
    return pMotion;
}

// A minimum above the starting speed would speed the caster up, so it is cut to the velocity.
float cutMinimum(float minimum, float velocity)
{
    // Magnitudes decide, but the velocity is returned with its sign: a minimum of 5 against a
    // velocity of -3 gives -3, while a minimum of 2 stays 2.
    return std::fabs(minimum) > std::fabs(velocity) ? velocity : minimum;
}

std::unique_ptr<BPMotionTransformSrc> transformOf(const data::MotionTransform& transform, float unitScale)
{
    auto pTransform = std::make_unique<BPMotionTransformSrc>();
    pTransform->frame = transform.frame();
    pTransform->pMotion = motionOf(transform.has_motion(), transform.motion());
    pTransform->velocity = scaled(transform.veloc(), unitScale);
    pTransform->deceleration = scaled(transform.decel(), unitScale);
    // The velocity must already be scaled at this point, because both minimum components are cut
    // against it.
    const Vector2 minimum = scaled(transform.velocmin(), unitScale);
    pTransform->minimumVelocity = {cutMinimum(minimum.x, pTransform->velocity.x),
                                   cutMinimum(minimum.y, pTransform->velocity.y)};
    pTransform->reverse = transform.isreverse();
    pTransform->shadowBind = transform.isshadowbind();
    return pTransform;
}

// The first three phases stay null when the data lacks them, so their users must test for that.
// The return phase is created in every case, and moveSectionSeconds dereferences it unchecked.
std::unique_ptr<BPMoveSctionSrc> moveSectionOf(const data::MoveSection& section, float unitScale)
{
    auto pSection = std::make_unique<BPMoveSctionSrc>();
    if (section.has_initializephase()) {
        const data::InitializePhase& phase = section.initializephase();
        pSection->pInitializePhase = std::make_unique<BPInitializePhaseSrc>();
        pSection->pInitializePhase->pMotion = motionOf(phase.has_motion(), phase.motion());
        pSection->pInitializePhase->posType = posTypeOf(phase.postype());
        pSection->pInitializePhase->position = scaled(phase.pos(), unitScale);
    }
    if (section.has_approachphase()) {
        const data::ApproachPhase& phase = section.approachphase();
        pSection->pApproachPhase = std::make_unique<BPApproachPhaseSrc>();
        pSection->pApproachPhase->frame = phase.frame();
        pSection->pApproachPhase->pMotion = motionOf(phase.has_motion(), phase.motion());
        pSection->pApproachPhase->posType = posTypeOf(phase.postype());
        pSection->pApproachPhase->position = scaled(phase.pos(), unitScale);
    }
    if (section.has_attackmotionphase()) {
        pSection->pAttackMotionPhase = std::make_unique<BPAttackMotionPhaseSrc>();
        for (const data::MotionTransform& transform : section.attackmotionphase().motiontransform()) {
            pSection->pAttackMotionPhase->transforms.push_back(transformOf(transform, unitScale));
        }
    }
    pSection->pReturnPhase = std::make_unique<BPReturnPhaseSrc>();
    if (section.has_returnphase()) {
        const data::ReturnPhase& phase = section.returnphase();
        // Without a frame in the data the record keeps its default of 20.
        if (phase.has_frame()) {
            pSection->pReturnPhase->frame = phase.frame();
        }
        // A return phase without a motion gets none; the default motion stands in only when the
        // whole phase is absent.
        pSection->pReturnPhase->pMotion = motionOf(phase.has_motion(), phase.motion());
        pSection->pReturnPhase->reverse = phase.isreverse();
    } else {
        pSection->pReturnPhase->pMotion = defaultReturnMotion();
    }
    return pSection;
}

std::unique_ptr<BPEffectSrc> effectOf(const data::Effect& effect, float unitScale)
{
    auto pEffect = std::make_unique<BPEffectSrc>();
    pEffect->frame = effect.frame();
    pEffect->posType = posTypeOf(effect.postype());
    pEffect->effectType = effectTypeOf(effect.effecttype());
    pEffect->position = scaled(effect.pos(), unitScale);
    pEffect->scale = scaled(effect.scale(), unitScale);
    // Rotation is fixed-point in the same scale as the lengths.
    pEffect->rotation = static_cast<float>(effect.rotate()) * unitScale;
    pEffect->image = effect.image();
    pEffect->trigger = effect.trigger();
    pEffect->bind = effect.isbind();
    pEffect->allowReverse = effect.isallowreverse();
    pEffect->loop = effect.isloop();
    return pEffect;
}

std::unique_ptr<BPSoundSrc> soundOf(const data::Sound& sound)
{
    auto pSound = std::make_unique<BPSoundSrc>();
    pSound->soundId = sound.id();
    pSound->frame = sound.frame();
    pSound->trigger = sound.trigger();
    pSound->loop = sound.isloop();
    pSound->posType = posTypeOf(sound.postype());
    return pSound;
}

// Cuts the fraction off and holds the result within int, since converting an out-of-range double
// is undefined. The first test is negated so that NaN, which fails every comparison, also ends
// there and gives the smallest int.
int clampToInt(double milliseconds)
{
    if (!(milliseconds > static_cast<double>(std::numeric_limits<int>::min()))) {
        return std::numeric_limits<int>::min();
    }
    if (milliseconds >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(milliseconds);
}

} // namespace

// Copies everything it needs out of src, so the parsed message may be destroyed afterwards.
BattleProductionOne::BattleProductionOne(const data::BattleProductionSrc& src, float unitScale,
                                         float secondsPerFrame)
    : m_id(src.id()), m_finishFrame(src.finishframe()), m_secondsPerFrame(secondsPerFrame)
{
    if (src.has_movesection()) {
        m_pMoveSection = moveSectionOf(src.movesection(), unitScale);
    }
    m_effects.reserve(static_cast<std::size_t>(src.effect_size()));
    for (const data::Effect& effect : src.effect()) {
        m_effects.push_back(effectOf(effect, unitScale));
    }
    m_sounds.reserve(static_cast<std::size_t>(src.sound_size()));
    for (const data::Sound& sound : src.sound()) {
        m_sounds.push_back(soundOf(sound));
    }
    m_triggers.reserve(static_cast<std::size_t>(src.trigger_size()));
    for (const data::Trigger& trigger : src.trigger()) {
        m_triggers.emplace_back(trigger.name(), trigger.frame());
    }
    for (const data::Loop& loop : src.loop()) {
        // A stretch without length would repeat one instant for ever.
        if (loop.end() <= loop.start()) {
            jqv::log::push(jqv::log::Battle, jqv::log::Warning,
                           "BattleProduction %u: loop from frame %d to %d dropped", m_id, loop.start(),
                           loop.end());
            continue;
        }
        m_loops.push_back(std::make_unique<BPLoopSrc>(BPLoopSrc{loop.start(), loop.end(), loop.count()}));
    }
    // Only start frames are compared and std::sort is not stable, so loops with the same start
    // come in no fixed order.
    std::sort(m_loops.begin(), m_loops.end(), CompLoop());
    if (src.has_colorsection()) {
        m_pColorSection = std::make_unique<BPColorSectionSrc>();
        for (const data::ColorElement& element : src.colorsection().alpha()) {
            m_pColorSection->elements.push_back({element.frame(), element.delta()});
        }
    }
}

// Gives 0 both for an empty name and for one that no trigger has, so such an effect or sound
// counts from the production's start. Among triggers of the same name the first in the file wins.
std::int32_t BattleProductionOne::findTriggerFrame(const std::string& name) const
{
    if (name.empty()) {
        return 0;
    }
    const auto found = std::find_if(m_triggers.begin(), m_triggers.end(),
                                    [&name](const Trigger& trigger) { return trigger.first == name; });
    return found != m_triggers.end() ? found->second : 0;
}

// Needs a move section; getSimplePlayTime tests for one before calling. The approach gives the
// first end time, the transforms then move it, and the return phase is added last.
double BattleProductionOne::moveSectionSeconds(int motionObject) const
{
    const double s = m_secondsPerFrame;
    double t = 0.0;
    if (m_pMoveSection->pApproachPhase) {
        t = m_pMoveSection->pApproachPhase->frame * s;
    }
    if (m_pMoveSection->pAttackMotionPhase) {
        const jqv::MotionTbl* pTable = jqv::MotionTbl::getInstance();
        for (const auto& pTransform : m_pMoveSection->pAttackMotionPhase->transforms) {
            const double start = pTransform->frame * s;
            if (pTransform->pMotion) {
                const int motionMilliseconds =
                    pTable ? pTable->getPlayTime(motionObject, pTransform->pMotion->motionTypeIndex) : 0;
                // A transform with a motion replaces the time so far instead of taking the later
                // one. Starting at 0.5 seconds, an 800 millisecond motion entered 0.1 seconds in
                // ends at 0.8 + 0.5 - 0.1 = 1.2.
                t = motionMilliseconds / kMillisecondsPerSecond + start - pTransform->pMotion->startFrame * s;
            } else {
                // Without a motion the transform only makes sure that the time reaches its start:
                // after 1.2, a start at 1.5 gives 1.5 and one at 1.0 changes nothing.
                t = std::max(t, start);
            }
        }
    }
    return t + m_pMoveSection->pReturnPhase->frame * s;
}

int BattleProductionOne::getSimplePlayTime(int motionObject) const
{
    const double s = m_secondsPerFrame;
    // A positive finish frame overrides everything computed below: frame 90 at 60 frames a second
    // gives 1500 milliseconds.
    if (m_finishFrame > 0) {
        return clampToInt(m_finishFrame * s * kMillisecondsPerSecond);
    }
    double t = m_pMoveSection ? moveSectionSeconds(motionObject) : 0.0;
    for (const auto& pEffect : m_effects) {
        // The effect's frame counts from its trigger: trigger frame 40 plus frame 20 is 60, one
        // second at 60 frames a second. The cast comes before the addition so that two large frame
        // numbers cannot overflow. Only starting times enter here, not how long an effect lasts.
        t = std::max(t, (static_cast<double>(findTriggerFrame(pEffect->trigger)) + pEffect->frame) * s);
    }
    for (const auto& pSound : m_sounds) {
        t = std::max(t, (static_cast<double>(findTriggerFrame(pSound->trigger)) + pSound->frame) * s);
    }
    return clampToInt(t * kMillisecondsPerSecond);
}

int BattleProductionOne::getPlayTime(int motionObject) const
{
    // In double: counts and frames straight from the file overflow any 32-bit product.
    double repeatedFrames = 0.0;
    for (const auto& pLoop : m_loops) {
        // The simple play time already holds one pass, so count - 1 passes are added: 3 plays of
        // frames 10 to 40 add 60 frames, and a count of 1 adds nothing.
        repeatedFrames += (static_cast<double>(pLoop->count) - 1.0) *
                          (static_cast<double>(pLoop->endFrame) - static_cast<double>(pLoop->startFrame));
    }
    // The repeats are cut to whole milliseconds before they are added. The sum stays in double
    // until clampToInt, as it may lie beyond int even though the simple play time does not.
    const double loops = std::trunc(repeatedFrames * m_secondsPerFrame * kMillisecondsPerSecond);
    return clampToInt(static_cast<double>(getSimplePlayTime(motionObject)) + loops);
}

int BattleProductionOne::getPlayTime(const std::string& motionObject) const
{
    const jqv::MotionTbl* pTable = jqv::MotionTbl::getInstance();
    // Without a motion table the object index is 0.
    return getPlayTime(pTable ? pTable->objectStringToIndex(motionObject) : 0);
}

} // namespace battleProduction
