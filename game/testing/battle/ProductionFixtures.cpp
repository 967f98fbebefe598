/*
 * Builds battle production messages record by record and serializes them into named sample files.
 * The add functions append a record to the root or to one of its productions, and most return it
 * by reference so that the caller can fill in what the arguments leave out. The root owns every
 * record, so a returned reference must not outlive it. Values are stored unchecked, which lets the
 * same builders make both the well-formed samples and the hostile ones.
 */
#include "game/testing/battle/ProductionFixtures.h"

#include "game/testing/flash/TableFixtures.h"

#include <limits>

namespace testkit {

namespace data = battleProduction::data;

data::Root productionRoot(int floatScale, int timeScale)
{
    data::Root root;
    root.set_version(1);
    root.set_floatscale(floatScale);
    root.set_timescale(timeScale);
    return root;
}

// Later calls leave the returned reference in place, as a repeated message field holds its
// elements by pointer. An id already in the root is appended again, not replaced.
data::BattleProductionSrc& addProduction(data::Root& root, std::uint32_t id, int finishFrame)
{
    data::BattleProductionSrc& src = *root.add_src();
    src.set_id(id);
    src.set_finishframe(finishFrame);
    return src;
}

void addProductionTrigger(data::BattleProductionSrc& src, const std::string& name, int frame)
{
    data::Trigger& trigger = *src.add_trigger();
    trigger.set_name(name);
    trigger.set_frame(frame);
}

// Every loop gets the same name, so only its position and numbers tell it from another.
void addProductionLoop(data::BattleProductionSrc& src, int start, int end, int count)
{
    data::Loop& loop = *src.add_loop();
    loop.set_name("loop");
    loop.set_start(start);
    loop.set_end(end);
    loop.set_count(count);
}

data::Effect& addProductionEffect(data::BattleProductionSrc& src, const std::string& image,
                                  const std::string& trigger, int frame)
{
    data::Effect& effect = *src.add_effect();
    effect.set_image(image);
    effect.set_trigger(trigger);
    effect.set_frame(frame);
    // A default position type and a zero position are always written; a caller that needs an
    // effect without them has to add it directly, as withOutOfRangeEnums does.
    effect.set_postype(data::POS_TYPE_0);
    setVec2(effect.mutable_pos(), 0, 0);
    return effect;
}

// Unlike an effect, a sound gets no position type here; everyRecord sets one on the returned
// record.
data::Sound& addProductionSound(data::BattleProductionSrc& src, std::uint32_t id, const std::string& trigger,
                                int frame)
{
    data::Sound& sound = *src.add_sound();
    sound.set_id(id);
    sound.set_trigger(trigger);
    sound.set_frame(frame);
    return sound;
}

// The first call also creates the move section and its attack phase. Transforms keep the order of
// the calls and are not sorted by frame.
data::MotionTransform& addMotionTransform(data::BattleProductionSrc& src, int frame)
{
    data::MotionTransform& transform =
        *src.mutable_movesection()->mutable_attackmotionphase()->add_motiontransform();
    transform.set_frame(frame);
    return transform;
}

void setMotion(data::Motion* pMotion, const std::string& type, int startFrame, bool loop)
{
    pMotion->set_motiontype(type);
    pMotion->set_startframe(startFrame);
    pMotion->set_isloop(loop);
}

void setVec2(data::Vec2* pVec, int x, int y)
{
    pVec->set_x(x);
    pVec->set_y(y);
}

namespace {

data::Root everyRecord()
{
    data::Root root = productionRoot(100, 60);
    data::BattleProductionSrc& src = addProduction(root, 1, 0);
    src.set_isstandby(true);
    // The effect and the sound below name this trigger, so the three strings must stay alike.
    addProductionTrigger(src, "hitFrame", 12);
    addProductionLoop(src, 10, 40, 3);
    data::MoveSection& section = *src.mutable_movesection();
    section.mutable_initializephase()->set_postype(data::POS_TYPE_5);
    setVec2(section.mutable_initializephase()->mutable_pos(), 10, 20);
    setMotion(section.mutable_initializephase()->mutable_motion(), "B_STANDBY_RUN", 0, true);
    section.mutable_approachphase()->set_frame(20);
    section.mutable_approachphase()->set_postype(data::POS_TYPE_1);
    setVec2(section.mutable_approachphase()->mutable_pos(), -150, 0);
    // This lands in the move section filled above, since the mutable accessor returns the existing
    // one.
    data::MotionTransform& transform = addMotionTransform(src, 30);
    setMotion(transform.mutable_motion(), "B_ATTACK", 2, false);
    setVec2(transform.mutable_veloc(), 500, -200);
    setVec2(transform.mutable_decel(), 90, 90);
    setVec2(transform.mutable_velocmin(), 900, 10);
    section.mutable_returnphase()->set_frame(15);
    data::Effect& effect = addProductionEffect(src, "efc_001", "hitFrame", 3);
    effect.set_effecttype(data::EFFECT_TYPE_3);
    setVec2(effect.mutable_scale(), 100, 100);
    effect.set_rotate(4500);
    addProductionSound(src, 0x01020003u, "hitFrame", 30).set_postype(data::POS_TYPE_4);
    data::ColorElement& alpha = *src.mutable_colorsection()->add_alpha();
    alpha.set_frame(0);
    alpha.set_delta(-5);
    return root;
}

data::Root hostileCounts()
{
    data::Root root = productionRoot(1, 1);
    data::BattleProductionSrc& src = addProduction(root, 2, -1);
    // Start, end and count are chosen to overflow int arithmetic: this loop's length times its
    // count is about 2^62, and the next one's length, 0 minus the lowest int, is one more than an
    // int can hold.
    addProductionLoop(src, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    addProductionLoop(src, std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::min());
    // A loop of length 0, then one that ends 7 frames before it starts.
    addProductionLoop(src, 5, 5, 3);
    addProductionLoop(src, 9, 2, 3);
    // Frame 50 goes in before frame 10, so a reader can't rely on ascending frames.
    addMotionTransform(src, 50);
    addMotionTransform(src, 10);
    addProductionEffect(src, "efc", "", std::numeric_limits<int>::max());
    addProduction(root, 3, std::numeric_limits<int>::max());
    return root;
}

// The values are appended as raw bytes and parsed back because the generated setters take only
// declared enum values. Parsing keeps unknown ones aside and writes them out again with the
// message. The partial calls are needed because this effect is left without most of its fields.
std::vector<unsigned char> withOutOfRangeEnums()
{
    data::Root root = productionRoot(10, 60);
    data::BattleProductionSrc& src = addProduction(root, 4, 0);
    data::Effect& effect = *src.add_effect();
    effect.set_image("efc");
    // Effect.PosType 7 and EffectType -1, which the reader leaves unset.
    std::string unknown = effect.SerializePartialAsString();
    unknown += std::string("\x20\x07\x58\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 13);
    effect.ParsePartialFromString(unknown);
    return serializeMessage(root);
}

} // namespace

std::vector<std::pair<std::string, std::vector<unsigned char>>> sampleProductionFiles()
{
    std::vector<unsigned char> truncated = serializeMessage(everyRecord());
    // The single production makes up nearly all of the bytes, so the cut falls inside it and its
    // stated length runs past the end of the file.
    truncated.resize(truncated.size() / 2);
    data::Root missing;
    // Neither the root, its production nor the effect gets a single field of its own.
    missing.add_src()->add_effect();
    return {
        {"every_record", serializeMessage(everyRecord())},
        {"scalars_only", serializeMessage(productionRoot(10, 60))},
        {"hostile_counts", serializeMessage(hostileCounts())},
        {"time_scale_zero", serializeMessage(productionRoot(10, 0))},
        {"time_scale_negative", serializeMessage(productionRoot(10, -30))},
        {"float_scale_zero", serializeMessage(productionRoot(0, 60))},
        {"enums_out_of_range", withOutOfRangeEnums()},
        {"missing_required", serializeMessage(missing)},
        {"truncated", truncated},
    };
}

} // namespace testkit
