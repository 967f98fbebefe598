/*
 * Keeps the current application in a global pointer, passes platform calls on to the virtual
 * handlers and paces the director's frames. `run` launches first, then loops until an end is
 * requested. The interval is read again on each turn, so a change takes effect at the next
 * deadline.
 */
#include "engine/loop/Application.h"

#include "engine/loop/Director.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

Application* g_application = nullptr;

}

Application::Application()
{
    g_application = this;
}

Application::~Application()
{
    // A newer application may have taken the pointer; then it stays.
    if (g_application == this) {
        g_application = nullptr;
    }
}

Application* Application::getInstance()
{
    return g_application;
}

void Application::onScreenSizeChanged(int width, int height)
{
    Director::getInstance().getView().setFrameSize(
        Size(static_cast<float>(width), static_cast<float>(height)));
}

void Application::setAnimationInterval(double seconds)
{
    Director::getInstance().setAnimationInterval(seconds);
}

bool Application::launch()
{
    return onLaunch();
}

void Application::enterBackground()
{
    onEnterBackground();
}

void Application::enterForeground()
{
    onEnterForeground();
}

void Application::changeScreenSize(int width, int height)
{
    onScreenSizeChanged(width, height);
}

int Application::run()
{
    if (!launch()) {
        return 1;
    }
    Director& director = Director::getInstance();
    auto nextFrame = std::chrono::steady_clock::now();
    while (!director.isEndRequested()) {
        // With the animation stopped this runs no frame, yet the loop keeps pacing and checking
        // for the end.
        director.mainLoop();
        // Counted from the previous deadline, so a frame's own time is not added: after 5 ms of
        // work at 1/60 s, about 11.7 ms of sleep remain.
        nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(director.getAnimationInterval()));
        const auto now = std::chrono::steady_clock::now();
        // After an overlong frame the schedule restarts from now, so missed frames are dropped
        // instead of run in a burst.
        if (nextFrame < now) {
            nextFrame = now;
        }
        std::this_thread::sleep_until(nextFrame);
    }
    return 0;
}

} // namespace engine
