/*
 * Checks that an application's life-cycle calls reach its overridden handlers and that run()
 * returns 0 after a requested end and 1 after a failed launch. A recording subclass logs the calls
 * and passes pause and resume on to the director, where the tests read the effect. The harness is
 * created before the application, and its director is the one the handlers reach.
 */
#include "engine/loop/Application.h"
#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingApplication : public engine::Application {
public:
    bool onLaunch() override
    {
        calls.push_back("launch");
        setAnimationInterval(1.0 / 30.0);
        // The answer decides whether run() goes on to frames or gives up with 1.
        return launches;
    }
    void onEnterBackground() override
    {
        calls.push_back("background");
        engine::Director::getInstance().stopAnimation();
    }
    void onEnterForeground() override
    {
        calls.push_back("foreground");
        engine::Director::getInstance().startAnimation();
    }

    bool launches = true;
    std::vector<std::string> calls;
};

TEST(ApplicationTest, LifeCycleCallsReachTheHandlers)
{
    engine::testing::Harness harness;
    RecordingApplication application;
    EXPECT_EQ(engine::Application::getInstance(), &application);
    EXPECT_TRUE(application.launch());
    EXPECT_DOUBLE_EQ(harness.director().getAnimationInterval(), 1.0 / 30.0);
    application.enterBackground();
    EXPECT_FALSE(harness.director().isAnimating());
    application.enterForeground();
    EXPECT_TRUE(harness.director().isAnimating());
    application.changeScreenSize(1080, 1920);
    EXPECT_EQ(harness.director().getWinSize(), engine::Size(1080, 1920));
    EXPECT_EQ(application.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
}

TEST(ApplicationTest, RunEndsWhenTheDirectorIsAskedToAndFailsWithTheLaunch)
{
    engine::testing::Harness harness;
    {
        // Lives in its own block so that it is gone before the next application is created.
        RecordingApplication failing;
        failing.launches = false;
        EXPECT_EQ(failing.run(), 1);
    }
    RecordingApplication application;
    int frames = 0;
    // The address of the counter also identifies the update. The third call asks for the end, and
    // the count of 3 shows that no further frame ran.
    harness.director().getScheduler().scheduleUpdate(&frames, 0, false, [&](float) {
        if (++frames == 3) {
            engine::Director::getInstance().end();
        }
    });
    EXPECT_EQ(application.run(), 0);
    EXPECT_EQ(frames, 3);
}

} // namespace
