/*
 * Checks the director's frame: the order of its stages, how it pauses, where its sizes come from,
 * how work from other threads joins it, and how it starts and ends with its scene. Probes write to
 * a trace or to local variables from inside a stage, and the harness runs frames on its own clock.
 * Work posted to the main-thread queue, HTTP completions included, runs at the start of a frame,
 * before input, updates and drawing. The locals that callbacks write to are declared so that they
 * are still there when a frame runs them.
 */
#include "engine/loop/Director.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::testing::Harness;

class DrawProbe : public engine::Node {
public:
    static DrawProbe* create(std::vector<std::string>* trace)
    {
        auto* probe = new DrawProbe;
        probe->m_trace = trace;
        return engine::finishCreate(probe, true);
    }

    void draw(engine::Renderer& renderer, const engine::Mat4&, std::uint32_t) override
    {
        // The command captures this copy of the pointer and not the node, so it does not depend on
        // the probe when it runs.
        std::vector<std::string>* trace = m_trace;
        // Traces from inside the command and not from draw() itself, so the entry marks the moment
        // the renderer executes it.
        renderer.addCommand(std::make_unique<engine::CustomCommand>(
            0.0f, [trace](engine::gfx::Device&) { trace->push_back("draw"); }));
    }

private:
    std::vector<std::string>* m_trace = nullptr;
};

// Makes the end of an autoreleased object visible: its destructor writes "drain" to the trace.
class Mortal : public engine::Ref {
public:
    explicit Mortal(std::vector<std::string>* trace) : m_trace(trace) {}
    ~Mortal() override { m_trace->push_back("drain"); }

private:
    std::vector<std::string>* m_trace;
};

TEST(DirectorTest, OneFrameRunsItsStagesInOrder)
{
    Harness harness;
    engine::Director& director = harness.director();
    std::vector<std::string> trace;

    harness.scene().addChild(DrawProbe::create(&trace));
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        trace.push_back("touch");
        return false;
    };
    director.getEventDispatcher().addListenerWithFixedPriority(listener, -1);
    int key = 0;
    // The address of key only serves to identify the timer. It is registered before the update and
    // still runs after it, as the trace shows.
    director.getScheduler().schedule([&](float) { trace.push_back("timer"); }, &key, 0.0f, false, "timer");
    // Creates an autoreleased object in each frame, whose "drain" must come after "draw": the
    // objects of a frame live until it has been drawn.
    director.getScheduler().scheduleUpdate(&trace, INT_MIN, false, [&](float) {
        trace.push_back("update");
        (new Mortal(&trace))->autorelease();
    });
    harness.step(); // the update registered above runs from the next frame

    // Drops the entries of the first frame, so the comparison covers exactly one.
    trace.clear();
    engine::MainThreadQueue::instance().post([&] { trace.push_back("completion"); });
    harness.touchDown(0, {10, 10});
    harness.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"completion", "touch", "update", "timer", "draw", "drain"}));
}

TEST(DirectorTest, StoppedAnimationRunsNoFramesButTimeGoesOn)
{
    Harness harness;
    engine::Director& director = harness.director();
    int updates = 0;
    director.getScheduler().scheduleUpdate(&updates, 0, false, [&](float) { ++updates; });
    harness.step();
    director.stopAnimation();
    harness.step(30);
    EXPECT_EQ(updates, 1);
    // One frame before the stop and 30 during it make 31 frames of 1/60 s, although only one
    // update ran.
    EXPECT_NEAR(harness.clock().elapsedSeconds(), 31.0 / 60.0, 1e-9);
    director.startAnimation();
    harness.step();
    EXPECT_EQ(updates, 2);
    // The time spent stopped is not made up: the first frame after the restart reports 1/60 s and
    // not the 30 frames in between.
    EXPECT_FLOAT_EQ(director.getDeltaTime(), static_cast<float>(1.0 / 60.0));
}

TEST(DirectorTest, GeometryComesFromTheView)
{
    Harness harness(engine::Size(720, 1280));
    engine::Director& director = harness.director();
    EXPECT_EQ(director.getWinSize(), engine::Size(720, 1280));
    EXPECT_EQ(director.getVisibleSize(), engine::Size(720, 1280));
    EXPECT_EQ(director.getVisibleOrigin(), engine::Vec2(0, 0));
    // Cuts 40 units off the bottom and 40 off the top (40 + 1200 = 1240 of 1280). Origin and
    // visible size follow, while the scene keeps the full window size.
    director.getView().setVisibleRect(engine::Rect(0, 40, 720, 1200));
    EXPECT_EQ(director.getVisibleOrigin(), engine::Vec2(0, 40));
    EXPECT_EQ(director.getVisibleSize(), engine::Size(720, 1200));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(harness.scene().getContentSize(), engine::Size(720, 1280));
}

TEST(DirectorTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInALaterFrame)
{
    Harness harness;
    const std::thread::id mainThread = std::this_thread::get_id();
    // The only variable both threads touch, hence atomic. The others are written by the posted
    // work, which runs on the main thread.
    std::atomic<bool> posted{false};
    std::thread::id ranOn;
    std::uint64_t postedBeforeFrame = 0;
    std::uint64_t ranInFrame = 0;
    bool ran = false;

    std::thread worker([&] {
        engine::MainThreadQueue::instance().post([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = harness.director().getTotalFrames();
            ran = true;
        });
        posted = true;
    });
    while (!posted) {
        std::this_thread::yield();
    }
    // Read once the work is surely queued and before any frame. The count still has this value
    // when the work runs, since the next frame is not counted until later.
    postedBeforeFrame = harness.director().getTotalFrames();
    ASSERT_TRUE(harness.runUntil([&] { return ran; }));
    worker.join();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(ranInFrame, postedBeforeFrame);
}

TEST(DirectorTest, DestroyingTheDirectorEndsTheSceneAndDropsItsWork)
{
    // Lives outside the block because the watcher writes to it while the harness is being
    // destroyed.
    bool exited = false;
    {
        Harness harness;
        class Watcher : public engine::Node {
        public:
            explicit Watcher(bool* exited) : m_exited(exited) {}
            void onExit() override
            {
                engine::Node::onExit();
                *m_exited = true;
            }

        private:
            bool* m_exited;
        };
        auto* watcher = new Watcher(&exited);
        harness.scene().addChild(watcher);
        // Gives up the reference that came with new, so the scene holds the watcher and its end is
        // tied to the scene's.
        watcher->release();
        // Leaves an update registered, so the director is destroyed with work still scheduled.
        watcher->scheduleUpdate();
    }
    EXPECT_TRUE(exited);
    EXPECT_FALSE(engine::Director::hasInstance());
}

} // namespace

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/testing/FakeTransport.h"

namespace {

TEST(DirectorTest, HttpCompletionArrivesOnTheMainThreadInALaterFrame)
{
    engine::testing::Harness harness;
    // The prepared answer needs a body that is not empty, as the test takes a filled body for the
    // sign of completion.
    harness.http().answer("https://auth.example/login", engine::net::HttpResponse(true, 200, {'o', 'k'}));
    std::uint64_t sentInFrame = harness.director().getTotalFrames();
    std::uint64_t completedInFrame = 0;
    std::string body;
    std::thread::id completedOn;
    auto* request = engine::net::HttpRequest::create();
    request->setUrl("https://auth.example/login");
    request->setCompletion([&](const engine::net::HttpResponse& response) {
        completedInFrame = harness.director().getTotalFrames();
        completedOn = std::this_thread::get_id();
        body = response.dataString();
    });
    engine::net::HttpClient::getInstance()->send(request);
    // Even with the answer ready, send() does not complete the request within the call.
    EXPECT_TRUE(body.empty());
    ASSERT_TRUE(harness.runUntil([&] { return !body.empty(); }));
    EXPECT_EQ(body, "ok");
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    // Counted frames before this one: the completion ran at the start of the next frame.
    EXPECT_EQ(completedInFrame, sentInFrame);
    EXPECT_EQ(harness.http().exchanges().size(), 1u);
}

} // namespace

namespace {

TEST(DirectorTest, SceneRunByTheProgramEntersAndAnimationStarts)
{
    // Without a root scene the harness has none to give, so scene() throws until the program runs
    // its own.
    engine::testing::Harness harness(engine::Size(720, 1280), engine::testing::Harness::RootScene::None);
    EXPECT_EQ(harness.director().getRunningScene(), nullptr);
    EXPECT_THROW(harness.scene(), std::logic_error);
    // Stopped on purpose, to show that runWithScene() starts the animation itself.
    harness.director().stopAnimation();
    engine::Scene* root = engine::Scene::create();
    harness.director().runWithScene(root);
    EXPECT_EQ(harness.director().getRunningScene(), root);
    EXPECT_TRUE(root->isRunning());
    EXPECT_TRUE(harness.director().isAnimating());
    // With a scene already running, the new one does not take its place within the call: the first
    // is still the running scene right after it.
    harness.director().runWithScene(engine::Scene::create());
    EXPECT_EQ(harness.director().getRunningScene(), root);
}

} // namespace
