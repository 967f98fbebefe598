/*
 * Checks work that is put off to a later frame: functions posted to Synchronizer, and object
 * references held by ReleaseObjectPool. The tests post or push first, then step the frame harness,
 * and compare what ran or died and in which order. Scheduler callbacks with neighbouring
 * priorities show where in the frame the work happens. Injector is covered as the object that
 * wraps a function taking the frame's seconds.
 */
#include "../../system/FrameServicesFixture.h"

#include "base/schedule/Injector.h"
#include "base/schedule/Synchronizer.h"
#include "base/utility/ReleaseObjectPool.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace {

using jqv::schedule::Injector;
using jqv::schedule::Synchronizer;
using jqv::utility::ReleaseObjectPool;

// Looks the scheduler up through the current Director on each call, because a reference kept from
// one fixture would not fit the next.
engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

// As a member, m_frames is built before the constructor body and destroyed after the destructor
// body, so initialize and terminate both run while the frame services exist.
class SynchronizerTest : public ::testing::Test {
protected:
    SynchronizerTest() { Synchronizer::initialize(); }
    ~SynchronizerTest() override { Synchronizer::terminate(); }

    FrameServicesFixture m_frames;
};

TEST_F(SynchronizerTest, CallsFromWorkerThreadsRunInTheNextFrameInPostingOrder)
{
    std::vector<std::string> ran;
    std::vector<std::thread::id> threadsRun;
    const auto record = [&](const std::string& name) {
        return [&, name] {
            ran.push_back(name);
            threadsRun.push_back(std::this_thread::get_id());
        };
    };
    // Joining the first thread before the second starts fixes the posting order; otherwise the
    // expected order would depend on thread timing.
    std::thread first([&] { Synchronizer::call(record("first")); });
    first.join();
    std::thread second([&] { Synchronizer::call(record("second")); });
    second.join();
    EXPECT_TRUE(ran.empty());

    m_frames.harness().step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    const std::thread::id mainThread = std::this_thread::get_id();
    EXPECT_EQ(threadsRun, (std::vector<std::thread::id>{mainThread, mainThread}));
}

TEST_F(SynchronizerTest, CallsRunAtPriorityOneHundred)
{
    std::vector<std::string> order;
    int before = 0;
    int after = 0;
    // The lower number runs first, so 99 and 101 enclose the single slot at 100. The addresses of
    // the two ints serve only as keys for unscheduling.
    scheduler().scheduleUpdate(&before, 99, false, [&](float) { order.push_back("99"); });
    scheduler().scheduleUpdate(&after, 101, false, [&](float) { order.push_back("101"); });
    Synchronizer::call([&] { order.push_back("call"); });
    m_frames.harness().step();
    scheduler().unscheduleUpdate(&before);
    scheduler().unscheduleUpdate(&after);
    EXPECT_EQ(order, (std::vector<std::string>{"99", "call", "101"}));
}

TEST_F(SynchronizerTest, ACallPostedByACallRunsOneFrameLater)
{
    int runs = 0;
    Synchronizer::call([&] {
        ++runs;
        // Posted while the queue is being run, this call must wait for the next frame. A call that
        // keeps posting itself therefore cannot hold up a frame for ever.
        Synchronizer::call([&] { ++runs; });
    });
    m_frames.harness().step();
    EXPECT_EQ(runs, 1);
    m_frames.harness().step();
    EXPECT_EQ(runs, 2);
}

TEST_F(SynchronizerTest, TerminateRunsTheCallsStillQueued)
{
    bool ran = false;
    Synchronizer::call([&] { ran = true; });
    // Queued calls run inside terminate, with no frame stepped. The fixture's destructor
    // terminates a second time, after initialize has been called again below.
    Synchronizer::terminate();
    EXPECT_TRUE(ran);

    bool ranAfter = false;
    // With the Synchronizer terminated the call is kept but not run, and the step after the next
    // initialize delivers it.
    Synchronizer::call([&] { ranAfter = true; });
    m_frames.harness().step();
    EXPECT_FALSE(ranAfter);
    Synchronizer::initialize();
    m_frames.harness().step();
    EXPECT_TRUE(ranAfter);
}

TEST_F(SynchronizerTest, AnEmptyCallIsRefused)
{
    Synchronizer::call(Synchronizer::Call());
    EXPECT_TRUE(m_frames.log().contains("Assert failed: Synchronizer::call with an empty function."));
    EXPECT_NO_THROW(m_frames.harness().step());
}

TEST(Injector, CallsItsFunctionWithTheFrameSeconds)
{
    FrameServicesFixture frames;
    std::vector<float> deltas;
    const auto injector = Injector::create([&](float delta) { deltas.push_back(delta); });
    ASSERT_TRUE(injector);
    frames.harness().step();
    // One reference is left after a whole frame. That step did not run the function either, since
    // the list below holds only the 0.25 passed by hand.
    EXPECT_EQ(injector->getReferenceCount(), 1u);
    injector->update(0.25f);
    EXPECT_EQ(deltas, (std::vector<float>{0.25f}));
}

TEST(Injector, RefusesAnEmptyFunction)
{
    FrameServicesFixture frames;
    EXPECT_EQ(Injector::create(Injector::Function()), nullptr);
    EXPECT_TRUE(frames.log().contains("Assert failed: Injector is made with an empty function."));
}

// Notes its own destruction.
class Tracked : public engine::Ref {
public:
    // Keeps a reference to the list, so the list has to outlive the object.
    explicit Tracked(std::vector<std::string>& deaths, std::string name = "tracked")
        : m_deaths(deaths), m_name(std::move(name))
    {
    }
    ~Tracked() override { m_deaths.push_back(m_name); }

private:
    std::vector<std::string>& m_deaths;
    std::string m_name;
};

class ReleaseObjectPoolTest : public ::testing::Test {
protected:
    // Clearing here lets objects still in the pool die while m_deaths exists, as their destructors
    // write to it.
    ~ReleaseObjectPoolTest() override { ReleaseObjectPool::clear(); }

    // Runs `work` inside the next frame at priority 0, after the pool's update.
    void duringNextFrame(const std::function<void()>& work)
    {
        // Static, so that its address is a valid key for as long as the scheduler may hold it.
        static int key;
        scheduler().scheduleUpdate(&key, 0, false, [work](float) { work(); });
        m_frames.harness().step();
        scheduler().unscheduleUpdate(&key);
    }

    FrameServicesFixture m_frames;
    std::vector<std::string> m_deaths;
};

TEST_F(ReleaseObjectPoolTest, AnObjectPushedInAFrameIsReleasedAtTheNextFrame)
{
    auto* object = new Tracked(m_deaths);
    duringNextFrame([&] {
        // The count goes from 1 to 2 on push and back to 1 on release, leaving the pool as sole
        // owner. The pool has already had its update in this frame, so the object lives until the
        // next one.
        ReleaseObjectPool::push(object);
        object->release();
    });
    EXPECT_TRUE(m_deaths.empty());
    EXPECT_EQ(object->getReferenceCount(), 1u);
    m_frames.harness().step();
    EXPECT_EQ(m_deaths, (std::vector<std::string>{"tracked"}));
}

TEST_F(ReleaseObjectPoolTest, AnObjectPushedTwiceIsRetainedAndReleasedTwice)
{
    auto* object = new Tracked(m_deaths);
    ReleaseObjectPool::push(object);
    ReleaseObjectPool::push(object);
    // One reference from new plus one for each push makes 3. The step takes back the pool's two,
    // and the release below ends the object.
    EXPECT_EQ(object->getReferenceCount(), 3u);
    m_frames.harness().step();
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(m_deaths.size(), 1u);
}

TEST_F(ReleaseObjectPoolTest, ReleasesInPushOrderAndObjectsPushedWhileReleasingOneUpdateLater)
{
    auto* inner = new Tracked(m_deaths, "inner");
    auto* first = new Tracked(m_deaths, "first");
    auto* second = new Tracked(m_deaths, "second");
    // The first object's last release pushes the inner one, as a component removing its children does.
    struct Pusher : engine::Ref {
        Tracked* inner;
        std::vector<std::string>& deaths;
        Pusher(Tracked* object, std::vector<std::string>& log) : inner(object), deaths(log) {}
        ~Pusher() override
        {
            deaths.push_back("pusher");
            // Pushing before releasing keeps inner alive: its count goes 1, 2, 1, and the pool
            // holds the last reference.
            ReleaseObjectPool::push(inner);
            inner->release();
        }
    };
    auto* pusher = new Pusher(inner, m_deaths);
    ReleaseObjectPool::push(first);
    ReleaseObjectPool::push(pusher);
    ReleaseObjectPool::push(second);
    first->release();
    pusher->release();
    second->release();

    // The pusher dies in the middle of this update and adds inner to the pool, yet inner is
    // missing from the list until the second step.
    m_frames.harness().step();
    EXPECT_EQ(m_deaths, (std::vector<std::string>{"first", "pusher", "second"}));
    m_frames.harness().step();
    EXPECT_EQ(m_deaths, (std::vector<std::string>{"first", "pusher", "second", "inner"}));
}

TEST_F(ReleaseObjectPoolTest, RunsRightAfterTheLowestPriority)
{
    std::vector<std::string> order;
    auto* object = new Tracked(m_deaths);
    ReleaseObjectPool::push(object);
    object->release();
    int lowest = 0;
    int above = 0;
    // Each callback records how many objects have died so far. Zero at INT_MIN and one at INT_MIN
    // + 2 place the pool's update between them.
    scheduler().scheduleUpdate(&lowest, INT_MIN, false,
                               [&](float) { order.push_back("lowest:" + std::to_string(m_deaths.size())); });
    scheduler().scheduleUpdate(&above, INT_MIN + 2, false,
                               [&](float) { order.push_back("above:" + std::to_string(m_deaths.size())); });
    m_frames.harness().step();
    scheduler().unscheduleUpdate(&lowest);
    scheduler().unscheduleUpdate(&above);
    EXPECT_EQ(order, (std::vector<std::string>{"lowest:0", "above:1"}));
}

TEST_F(ReleaseObjectPoolTest, ANullObjectIsLoggedAndIgnored)
{
    ReleaseObjectPool::push(nullptr);
    EXPECT_TRUE(m_frames.log().contains("Assert failed: Null Pointer Assert."));
    EXPECT_NO_THROW(m_frames.harness().step());
}

TEST_F(ReleaseObjectPoolTest, ClearReleasesEverythingIncludingWhatReleasingPushes)
{
    auto* inner = new Tracked(m_deaths, "inner");
    struct Pusher : engine::Ref {
        Tracked* inner;
        explicit Pusher(Tracked* object) : inner(object) {}
        ~Pusher() override
        {
            ReleaseObjectPool::push(inner);
            inner->release();
        }
    };
    auto* pusher = new Pusher(inner);
    ReleaseObjectPool::push(pusher);
    pusher->release();
    // No frame is stepped here, so clear has to go on until the pool is empty: releasing the
    // pusher pushes inner, which must go in the same call.
    ReleaseObjectPool::clear();
    EXPECT_EQ(m_deaths, (std::vector<std::string>{"inner"}));
}

TEST(ReleaseObjectPoolAcrossDirectors, FollowsTheCurrentDirector)
{
    // Declared before both fixtures, so it is still there whenever either object dies.
    std::vector<std::string> deaths;
    auto* early = new Tracked(deaths, "early");
    {
        FrameServicesFixture first;
        ReleaseObjectPool::push(early);
        early->release();
    }
    // The first fixture ends without a frame having run. The pool must still get its update from
    // the second one's scheduler, or late would stay alive after the step.
    FrameServicesFixture second;
    auto* late = new Tracked(deaths, "late");
    ReleaseObjectPool::push(late);
    late->release();
    second.harness().step();
    EXPECT_EQ(deaths, (std::vector<std::string>{"early", "late"}));
    ReleaseObjectPool::clear();
}

} // namespace
