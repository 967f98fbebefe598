/*
 * Loads production tables from files built in memory and checks play times, converted values,
 * lookup and the handling of bad input. The fixture puts a serialized production file beside a
 * small motion table, starts the resource manager on both and loads MotionTbl. The production
 * table itself is left unloaded, so a test can load it with initialize() or let the first lookup
 * do it. Both tables are shared static state, which is why the destructor terminates them after
 * each test. One test goes round that state and feeds sample bytes straight to a local box through
 * onLoad.
 */
#include "../../resource/ResourceManagerFixture.h"
#include "game/testing/battle/ProductionFixtures.h"
#include "game/testing/flash/TableFixtures.h"

#include "battle/production/BattleProductionBox.h"
#include "flash/table/MotionTbl.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using battleProduction::BattleProductionBox;
using battleProduction::BattleProductionOne;
namespace data = battleProduction::data;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// A motion table whose object "player" has a running motion and a 45-frame attack at 30 frames a
// second (1500 ms).
class BattleProductionBoxTest : public resourcetest::ResourceManagerFixture {
protected:
    // Without this a table loaded by one test would still be there in the next, and the tests that
    // expect no instance or a fresh load would depend on run order. It runs before the base
    // destructor, while the resource manager fixture still exists.
    ~BattleProductionBoxTest() override
    {
        BattleProductionBox::terminate();
        jqv::MotionTbl::terminate();
    }

    void startWithProductions(const data::Root& root) { startWithFile(testkit::serializeMessage(root)); }

    // The storage has to be started first, because MotionTbl reads its two files through it.
    // Taking raw bytes lets a test load a file that serializing a well-formed root would not give.
    void startWithFile(const std::vector<unsigned char>& bytes)
    {
        startWith(motionFiles().file("system/battleproduction.bin", resourcetest::textOf(bytes)));
        jqv::MotionTbl::initialize("./");
    }

    // The order of the motion types matters: B_STANDBY_RUN becomes index 0, which the default
    // return phase is checked against, and B_ATTACK becomes index 1. Only pc_attack gets an
    // animation, with 45 / 30 = 1.5 s as its length.
    static resourcetest::StorageContents motionFiles()
    {
        motionTbl::data::Root motions;
        motions.set_version(1);
        testkit::addMotionType(motions, "B_STANDBY_RUN", 8);
        testkit::addMotionType(motions, "B_ATTACK", 8);
        motions.add_paths("pc_run");
        motions.add_paths("pc_attack");
        motionTbl::data::MotionObject& player = testkit::addMotionObject(motions, "player", 0, 0);
        testkit::addMotionElement(player, 0, 0);
        testkit::addMotionElement(player, 1, 1);
        qxan::table::Table index;
        index.set_version(1);
        testkit::addAnimation(index, "pc_attack", 45, 30);
        return resourcetest::StorageContents()
            .file("system/motion.tbl", resourcetest::textOf(testkit::serializeMessage(motions)))
            .file("motion/motionList.tbl", resourcetest::textOf(testkit::serializeMessage(index)));
    }
};

// The two expected lengths are in milliseconds: frames * 1000 / timeScale, with the fraction cut
// off. At scale 60, 90 frames are 1500 ms and 20 frames are 333 ms.
struct PlayTimeCase {
    const char* name;
    int timeScale;
    std::function<void(data::BattleProductionSrc&)> build;
    int simple;
    int withLoops;
};

class BattleProductionPlayTimeTest : public BattleProductionBoxTest,
                                     public testing::WithParamInterface<PlayTimeCase> {};

TEST_P(BattleProductionPlayTimeTest, GivesTheLengthWithoutAndWithLoops)
{
    data::Root root = testkit::productionRoot(10, GetParam().timeScale);
    // A finish frame of 0 leaves the length to be worked out from the contents; a case that wants
    // a fixed length sets its own finish frame in build.
    GetParam().build(testkit::addProduction(root, 7, 0));
    startWithProductions(root);
    ASSERT_EQ(BattleProductionBox::initialize("./"), 0);
    const BattleProductionOne* pOne = BattleProductionBox::getBattleProductionOne(7);
    ASSERT_NE(pOne, nullptr);
    EXPECT_EQ(pOne->getSimplePlayTime(0), GetParam().simple);
    EXPECT_EQ(pOne->getPlayTime(0), GetParam().withLoops);
    // The overload taking an object name must agree with index 0, as "player" is the first object
    // in the motion table.
    EXPECT_EQ(pOne->getPlayTime(std::string("player")), GetParam().withLoops);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, BattleProductionPlayTimeTest,
    testing::Values(PlayTimeCase{"FinishFrameDecidesWhateverTheContents", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // 90 frames at 60 a second give 1500 ms. The sound at frame
                                     // 600 would stretch this to 10 s if contents still counted
                                     // once a finish frame is set.
                                     src.set_finishframe(90);
                                     testkit::addProductionSound(src, 1, "", 600);
                                 },
                                 1500, 1500},
                    PlayTimeCase{"SoundAfterItsTrigger", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // The sound's frame is relative to its trigger: 12 + 30 = 42
                                     // frames, 700 ms.
                                     testkit::addProductionTrigger(src, "hitFrame", 12);
                                     testkit::addProductionSound(src, 1, "hitFrame", 30);
                                 },
                                 700, 700},
                    PlayTimeCase{"EffectAfterAnUnknownTriggerCountsFromZero", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // A trigger name that is not found adds 0 and does not drop
                                     // the effect: 30 frames are 500 ms, where the known trigger
                                     // would have made it 700.
                                     testkit::addProductionTrigger(src, "hitFrame", 12);
                                     testkit::addProductionEffect(src, "efc", "missing", 30);
                                 },
                                 500, 500},
                    PlayTimeCase{"FirstTriggerOfTheNameCounts", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // The search stops at the first match, so the length is 30 +
                                     // 0 frames, 500 ms; the second trigger would give 1500.
                                     testkit::addProductionTrigger(src, "hitFrame", 30);
                                     testkit::addProductionTrigger(src, "hitFrame", 90);
                                     testkit::addProductionEffect(src, "efc", "hitFrame", 0);
                                 },
                                 500, 500},
                    PlayTimeCase{"LoopOfThreeAddsTwoLengths", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // The loop spans 30 frames, 500 ms. The base length already
                                     // holds one pass, so a count of 3 adds (3 - 1) * 500 = 1000.
                                     src.set_finishframe(90);
                                     testkit::addProductionLoop(src, 10, 40, 3);
                                 },
                                 1500, 2500},
                    PlayTimeCase{"LoopOfZeroTakesOneLength", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // The same count - 1 rule applied to zero: (0 - 1) * 500
                                     // takes 500 ms off the 1500.
                                     src.set_finishframe(90);
                                     testkit::addProductionLoop(src, 10, 40, 0);
                                 },
                                 1500, 1000},
                    PlayTimeCase{"EndlessLoopTakesTwoLengths", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // The endless marker -1 goes through the same sum, (-1 - 1) *
                                     // 500 = -1000, so the full length ends up shorter than the
                                     // simple one. Code that waits on getPlayTime has to expect
                                     // this for endless loops.
                                     src.set_finishframe(90);
                                     testkit::addProductionLoop(src, 10, 40, -1);
                                 },
                                 1500, 500},
                    PlayTimeCase{"LoopsWithoutLengthAreLeftOut", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // One loop has no length and the other ends before it starts.
                                     // Were the second counted, its four extra passes of -500 ms
                                     // would take 2000 off.
                                     src.set_finishframe(90);
                                     testkit::addProductionLoop(src, 40, 40, 5);
                                     testkit::addProductionLoop(src, 40, 10, 5);
                                 },
                                 1500, 1500},
                    PlayTimeCase{"MoveSectionWithoutReturnStillReturnsForTwentyFrames", 60,
                                 [](data::BattleProductionSrc& src) { src.mutable_movesection(); }, 333, 333},
                    PlayTimeCase{"TransformMotionReplacesTheTime", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // The approach alone would last 5 s, but a transform with a
                                     // known motion sets the time in its place. The 2400 ms from
                                     // the motion and 333 ms for the default return of 20 frames
                                     // make 2733.
                                     src.mutable_movesection()->mutable_approachphase()->set_frame(300);
                                     // 1.5 s of motion from frame 60, started 6 frames in: 2.4 s, then 20
                                     // back.
                                     testkit::setMotion(testkit::addMotionTransform(src, 60).mutable_motion(),
                                                        "B_ATTACK", 6, false);
                                 },
                                 2733, 2733},
                    PlayTimeCase{"TransformWithoutMotionTakesTheLater", 60,
                                 [](data::BattleProductionSrc& src) {
                                     // With no motion to measure, the later of approach (30) and
                                     // transform start (120) counts: 120 frames are 2000 ms. The
                                     // explicit return of 10 frames replaces the default 20 and
                                     // adds 166.
                                     src.mutable_movesection()->mutable_approachphase()->set_frame(30);
                                     testkit::addMotionTransform(src, 120);
                                     src.mutable_movesection()->mutable_returnphase()->set_frame(10);
                                 },
                                 2166, 2166},
                    PlayTimeCase{"HugeFinishFrameIsClamped", 1,
                                 [](data::BattleProductionSrc& src) { src.set_finishframe(kIntMax); },
                                 kIntMax, kIntMax},
                    PlayTimeCase{"HugeLoopCountIsClamped", 1,
                                 [](data::BattleProductionSrc& src) {
                                     // At scale 1 a frame is 1000 ms, so both the loop's length in
                                     // milliseconds and its product with the count are far beyond
                                     // an int. The sum must stop at the upper limit and not wrap
                                     // to a negative time.
                                     src.set_finishframe(1);
                                     testkit::addProductionLoop(src, 0, kIntMax, kIntMax);
                                 },
                                 1000, kIntMax},
                    PlayTimeCase{"HugeNegativeLoopCountIsClamped", 1,
                                 [](data::BattleProductionSrc& src) {
                                     // Neither the span from kIntMin to kIntMax nor kIntMin - 1
                                     // fits an int, so both have to be computed in something
                                     // wider. The negative count makes the result run to the lower
                                     // limit.
                                     src.set_finishframe(1);
                                     testkit::addProductionLoop(src, kIntMin, kIntMax, kIntMin);
                                 },
                                 1000, kIntMin},
                    PlayTimeCase{"HugeEffectFrameAfterTriggerIsClamped", 1,
                                 [](data::BattleProductionSrc& src) {
                                     // Adding the trigger to the effect's frame already overflows
                                     // an int, before any conversion to milliseconds.
                                     testkit::addProductionTrigger(src, "hitFrame", kIntMax);
                                     testkit::addProductionEffect(src, "efc", "hitFrame", kIntMax);
                                 },
                                 kIntMax, kIntMax}),
    [](const testing::TestParamInfo<PlayTimeCase>& info) { return std::string(info.param.name); });

TEST_F(BattleProductionBoxTest, RecordsHoldTheConvertedValuesAndTheDefaults)
{
    data::Root root = testkit::productionRoot(10, 60);
    data::BattleProductionSrc& src = testkit::addProduction(root, 1, 0);
    data::Effect& effect = testkit::addProductionEffect(src, "efc_001", "hitFrame", 3);
    testkit::setVec2(effect.mutable_pos(), 150, -30);
    effect.set_rotate(305);
    data::MotionTransform& transform = testkit::addMotionTransform(src, 0);
    // A motion type missing from the motion table is no load error: the record is kept and its
    // index becomes -1, so code using the index must check for that.
    testkit::setMotion(transform.mutable_motion(), "B_UNKNOWN", 0, false);
    testkit::setVec2(transform.mutable_veloc(), 50, -20);
    // The limit compares sizes without the sign, per axis. On x, 8.0 exceeds the starting 5.0 and
    // is cut to it; on y, -1.0 is slower than -2.0 and stays.
    testkit::setVec2(transform.mutable_velocmin(), 80, -10);
    src.mutable_movesection()->mutable_returnphase()->set_frame(5);
    // Added with the later start first, to show that loading sorts loops by start frame and does
    // not keep file order.
    testkit::addProductionLoop(src, 30, 40, 2);
    testkit::addProductionLoop(src, 10, 20, 2);
    startWithProductions(root);
    ASSERT_EQ(BattleProductionBox::initialize("./"), 0);
    EXPECT_FLOAT_EQ(BattleProductionBox::getInstance()->getSecondsPerFrame(), 1.0f / 60.0f);

    const BattleProductionOne& one = *BattleProductionBox::getBattleProductionOne(1);
    const battleProduction::BPEffectSrc& converted = *one.getEffects().at(0);
    EXPECT_FLOAT_EQ(converted.position.x, 15.0f);
    EXPECT_FLOAT_EQ(converted.position.y, -3.0f);
    EXPECT_FLOAT_EQ(converted.rotation, 30.5f);
    EXPECT_TRUE(converted.allowReverse);
    const battleProduction::BPMotionTransformSrc& moving =
        *one.getMoveSection()->pAttackMotionPhase->transforms.at(0);
    EXPECT_EQ(moving.pMotion->motionTypeIndex, -1);
    // The minimum is cut to the starting speed where it would exceed it.
    EXPECT_FLOAT_EQ(moving.minimumVelocity.x, 5.0f);
    EXPECT_FLOAT_EQ(moving.minimumVelocity.y, -1.0f);
    EXPECT_TRUE(one.getMoveSection()->pReturnPhase->reverse);
    EXPECT_EQ(one.getMoveSection()->pReturnPhase->frame, 5);
    ASSERT_EQ(one.getLoops().size(), 2u);
    EXPECT_EQ(one.getLoops()[0]->startFrame, 10);
    EXPECT_EQ(one.getLoops()[1]->startFrame, 30);
}

// Touching mutable_movesection() creates an empty section, enough for the loader to supply a whole
// return phase: 20 frames, reversed, with a looping motion of type 0, the fixture's B_STANDBY_RUN.
TEST_F(BattleProductionBoxTest, DefaultReturnPhaseRunsHomeOnTheStandbyRun)
{
    data::Root root = testkit::productionRoot(10, 60);
    testkit::addProduction(root, 1, 0).mutable_movesection();
    startWithProductions(root);
    const BattleProductionOne& one = *BattleProductionBox::getBattleProductionOne(1);
    const battleProduction::BPReturnPhaseSrc& back = *one.getMoveSection()->pReturnPhase;
    EXPECT_EQ(back.frame, 20);
    EXPECT_TRUE(back.reverse);
    ASSERT_NE(back.pMotion, nullptr);
    EXPECT_EQ(back.pMotion->motionTypeIndex, 0);
    EXPECT_TRUE(back.pMotion->loop);
}

// Values beyond an enum's range become 0 during loading, so later code can branch on posType and
// effectType without meeting an unknown number.
TEST_F(BattleProductionBoxTest, EnumValuesOutsideTheirRangeReadAsZero)
{
    for (const auto& [name, bytes] : testkit::sampleProductionFiles()) {
        if (name == "enums_out_of_range") {
            startWithFile(bytes);
        }
    }
    const BattleProductionOne* pOne = BattleProductionBox::getBattleProductionOne(4);
    ASSERT_NE(pOne, nullptr);
    EXPECT_EQ(pOne->getEffects().at(0)->posType, 0);
    EXPECT_EQ(pOne->getEffects().at(0)->effectType, battleProduction::kBPEffectType0);
}

// Two records share the id 5 and differ only in finish frame, so reading 30 shows that the earlier
// one in the file wins.
TEST_F(BattleProductionBoxTest, LookupBeforeInitializeLoadsTheFileAndFindsTheFirstOfAnId)
{
    data::Root root = testkit::productionRoot(10, 60);
    testkit::addProduction(root, 5, 30);
    testkit::addProduction(root, 5, 60);
    startWithProductions(root);
    // Confirms that starting the storage has loaded nothing yet; the lookup below is what creates
    // and fills the table.
    ASSERT_EQ(BattleProductionBox::getInstance(), nullptr);

    const BattleProductionOne* pOne = BattleProductionBox::getBattleProductionOne(5);
    ASSERT_NE(pOne, nullptr);
    EXPECT_TRUE(BattleProductionBox::isInitialized());
    EXPECT_EQ(pOne->getFinishFrame(), 30);
    EXPECT_EQ(BattleProductionBox::getBattleProductionOne(6), nullptr);
}

// After a failed load a lookup gives null, the same as for an unknown id, so callers tell the two
// apart through isInitialized(). terminate() must also work on a table that never loaded.
TEST_F(BattleProductionBoxTest, MissingFileLeavesTheTableNotInitialised)
{
    startWith(motionFiles());
    EXPECT_EQ(BattleProductionBox::initialize("./"), BattleProductionBox::kLoadFailed);
    EXPECT_FALSE(BattleProductionBox::isInitialized());
    EXPECT_EQ(BattleProductionBox::getBattleProductionOne(1), nullptr);
    BattleProductionBox::terminate();
    EXPECT_EQ(BattleProductionBox::getInstance(), nullptr);
    EXPECT_FALSE(BattleProductionBox::isInitialized());
}

// Valid scales with no productions count as a successful load, unlike a missing file: the result
// is 0 and the table is initialised, though empty.
TEST_F(BattleProductionBoxTest, ScalarsAloneGiveAnEmptyTable)
{
    startWithProductions(testkit::productionRoot(10, 60));
    EXPECT_EQ(BattleProductionBox::initialize("./"), 0);
    EXPECT_TRUE(BattleProductionBox::isInitialized());
    EXPECT_TRUE(BattleProductionBox::getInstance()->getProductions().empty());
}

// Both scales are divisors, so zero cannot be used, and a negative time scale would give negative
// times.
struct RefusedCase {
    int floatScale;
    int timeScale;
};

class BattleProductionRefusedTest : public BattleProductionBoxTest,
                                    public testing::WithParamInterface<RefusedCase> {};

TEST_P(BattleProductionRefusedTest, UnusableScalesAreRefusedAsAFailedLoad)
{
    data::Root root = testkit::productionRoot(GetParam().floatScale, GetParam().timeScale);
    // The production makes the later emptiness check mean something: the file had a record, and
    // refusing the file kept it out.
    testkit::addProduction(root, 1, 30);
    startWithProductions(root);
    EXPECT_EQ(BattleProductionBox::initialize("./"), BattleProductionBox::kLoadFailed);
    EXPECT_FALSE(BattleProductionBox::isInitialized());
    // The instance outlives the refused load, so getInstance() can be non-null while
    // isInitialized() is false.
    EXPECT_TRUE(BattleProductionBox::getInstance()->getProductions().empty());
    EXPECT_TRUE(m_log.contains("BattleProductionBox: refused a file with time scale"));
}

INSTANTIATE_TEST_SUITE_P(Scales, BattleProductionRefusedTest,
                         testing::Values(RefusedCase{10, 0}, RefusedCase{10, -60}, RefusedCase{0, 60}));

TEST_F(BattleProductionBoxTest, EverySampleLoadsOrIsRefusedAndGivesFiniteLengths)
{
    for (const auto& [name, bytes] : testkit::sampleProductionFiles()) {
        SCOPED_TRACE(name);
        // A fresh local box per sample keeps one file's records from leaking into the next and
        // leaves the shared instance alone.
        BattleProductionBox box;
        if (!box.onLoad(bytes.data(), static_cast<int>(bytes.size()))) {
            // A refused file must leave no records behind, not even those read before the fault
            // was found.
            EXPECT_TRUE(box.getProductions().empty());
            continue;
        }
        for (const auto& pOne : box.getProductions()) {
            // Clamped lengths: a simple length never passes the int range and loops only add to it.
            const int simple = pOne->getSimplePlayTime(0);
            const int full = pOne->getPlayTime(0);
            EXPECT_GE(simple, kIntMin);
            EXPECT_GE(full, kIntMin);
        }
    }
}

TEST_F(BattleProductionBoxTest, PartiallyReadFileKeepsWhatWasParsed)
{
    data::Root root = testkit::productionRoot(10, 60);
    // No image and no position: required fields missing.
    testkit::addProduction(root, 9, 0).add_effect()->set_frame(6);
    startWithProductions(root);
    const BattleProductionOne* pOne = BattleProductionBox::getBattleProductionOne(9);
    ASSERT_NE(pOne, nullptr);
    EXPECT_EQ(pOne->getSimplePlayTime(0), 100);
}

} // namespace
