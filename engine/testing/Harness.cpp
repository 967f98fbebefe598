/*
 * Runs engine code in a test without a window. The constructor resets the engine's process-wide
 * singletons and fills them with a manual clock, a recording device, a fake transport and
 * temporary directories; the destructor resets them again, so two harnesses must not be alive at
 * once. The touch and key helpers post events to the director's input queue, and step() runs the
 * frames that dispatch them. The device and the transport belong to the director and the HTTP
 * client, and the harness keeps plain pointers to them.
 */
#include "engine/testing/Harness.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/files/FileUtils.h"
#include "engine/input/InputEvent.h"
#include "engine/log/Log.h"
#include "engine/loop/BackgroundWork.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"
#include "engine/lua/ScriptEngineManager.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/TextInputDialog.h"
#include "engine/platform/WebView.h"
#include "engine/scene/Scene.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/FakeTransport.h"
#include "engine/text/FontBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

namespace engine::testing {

Harness::Harness(const Size& frameSize, RootScene rootScene)
{
    // Clears what code run earlier in the process left in the singletons, so the set-up below
    // starts from fresh ones.
    tearDownSingletons();
    // The sink captures this harness, so the destructor has to replace it before the members go.
    // The lock lets another thread log while the test reads the lines.
    setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_logLines.push_back(line);
    });
    // Set before the director runs a scene, so that paths looked up from then on resolve in this
    // test's own directories.
    FileUtils& files = FileUtils::getInstance();
    files.setPackageRoot(m_package.path());
    files.setWritablePath(m_data.path());
    files.setTemporaryPath(m_temporary.path());

    Director& director = Director::getInstance();
    // The director gets a pointer to a member, so it must be destroyed before the harness's
    // members are.
    director.setClock(&m_clock);
    director.getView().setFrameSize(frameSize);
    auto device = std::make_unique<gfx::RecordingDevice>();
    // Taken before the move, which leaves the unique_ptr empty.
    m_pDevice = device.get();
    director.setDevice(std::move(device));
    // With RootScene::None the test has to run a scene itself; until then scene() throws.
    if (rootScene == RootScene::Run) {
        director.runWithScene(Scene::create());
    }

    auto transport = std::make_unique<FakeTransport>();
    // http() is good only for as long as the client keeps this transport.
    m_pHttp = transport.get();
    net::HttpClient::getInstance()->setTransport(std::move(transport));
}

Harness::~Harness()
{
    // The members outlive this body, so the clock, the directories and the log are still there
    // while the singletons go. The sink is removed last, to catch lines logged during the
    // tear-down.
    tearDownSingletons();
    setLogSink({});
}

// Runs before the set-up as well as at the end, so it also meets singletons that no test has
// touched. The queue and the pool are emptied after the director is gone, to drop what its
// destruction leaves in them, and before the Lua engine goes.
void Harness::tearDownSingletons()
{
    // First, while the director lives: a dialog's completion may hold engine objects.
    platform::TextInputDialog::destroyInstance();
    platform::WebView::setAdditionalUserAgent("");
    platform::MessageBox::clear();
    net::HttpClient::destroyInstance();
    Director::destroyInstance();
    MainThreadQueue::instance().clear();
    AutoreleasePool::getInstance().clear();
    lua::LuaEngine::destroyInstance();
    lua::ScriptEngineManager::destroyInstance();
    audio::AudioEngine::end();
    UserDefaults::destroyInstance();
    FileUtils::destroyInstance();
    FontBackend::setCurrent(nullptr);
}

// Swaps the device on the first call only; later calls return the same one with its screen intact.
// The size is the frame size at that first call, cut to whole pixels.
gfx::SoftwareDevice& Harness::usePixels()
{
    if (!m_pPixels) {
        const Size frame = director().getView().getFrameSize();
        auto device = std::make_unique<gfx::SoftwareDevice>(static_cast<int>(frame.width),
                                                            static_cast<int>(frame.height));
        m_pPixels = device.get();
        // The director is about to replace the recording device, so device() must stop pointing at
        // it.
        m_pDevice = m_pPixels;
        director().setDevice(std::move(device));
    }
    return *m_pPixels;
}

bool Harness::screenshot(const std::string& path) const
{
    return m_pPixels && m_pPixels->writeScreenPng(path);
}

Director& Harness::director()
{
    return Director::getInstance();
}

Scene& Harness::scene()
{
    Scene* running = director().getRunningScene();
    if (!running) {
        // GoogleTest reports the exception as a failure of the test, where a null scene would
        // crash it.
        throw std::logic_error("the harness runs no scene");
    }
    return *running;
}

double Harness::frameInterval() const
{
    return Director::getInstance().getAnimationInterval();
}

// Each frame waits for the workers first, then runs the main loop. When the loop reports that it
// ran no frame, the clock is moved on here by one interval, so that time passes all the same.
void Harness::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        awaitBackgroundWork();
        if (!director().mainLoop()) {
            m_clock.advance(frameInterval());
        }
    }
}

void Harness::awaitBackgroundWork()
{
    if (!m_awaitsBackgroundWork) {
        return;
    }
    // The answer names the work still running; an empty one means the workers are idle.
    const std::string busy = BackgroundWork::awaitIdle(m_backgroundWorkTimeout);
    if (busy.empty()) {
        return;
    }
    // Said once; the test's later frames run beside the work rather than each waiting again.
    m_awaitsBackgroundWork = false;
    // ADD_FAILURE marks the test as failed but does not stop it, so the frame still runs.
    ADD_FAILURE() << "a frame waited " << m_backgroundWorkTimeout.count()
                  << " ms for work that did not finish: " << busy;
}

void Harness::runFor(double seconds)
{
    // Rounds, because the quotient can land just below a whole number: 0.5 s at 1/60 s is 30
    // frames. Less than half a frame, such as 0.008 s, runs none.
    step(static_cast<int>(std::lround(seconds / frameInterval())));
}

// Asks `done` before each frame, so a condition that already holds costs no frame, and once more
// after the last one. The deadline is looked at only between frames, so a long wait inside step()
// can overrun it.
bool Harness::runUntil(const std::function<bool()>& done, int maxFrames,
                       std::chrono::milliseconds realTimeout)
{
    // Real time rather than the manual clock, since worker threads do not follow the latter.
    const auto deadline = std::chrono::steady_clock::now() + realTimeout;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void Harness::postTouch(InputEvent::Kind kind, int id, const Vec2& location)
{
    postTouches(kind, {{id, location}});
}

void Harness::postTouches(InputEvent::Kind kind, const std::vector<InputEvent::TouchPoint>& touches)
{
    InputEvent event;
    event.kind = kind;
    event.touches = touches;
    director().getInputQueue().post(event);
}

void Harness::touchDown(int id, const Vec2& location)
{
    postTouch(InputEvent::Kind::TouchBegan, id, location);
}

void Harness::touchMove(int id, const Vec2& location)
{
    postTouch(InputEvent::Kind::TouchMoved, id, location);
}

void Harness::touchUp(int id, const Vec2& location)
{
    postTouch(InputEvent::Kind::TouchEnded, id, location);
}

void Harness::touchCancel(int id, const Vec2& location)
{
    postTouch(InputEvent::Kind::TouchCancelled, id, location);
}

void Harness::touchDownInView(int id, const Vec2& viewPoint)
{
    // Converted now, with the view as it stands, not when the frame dispatches the touch.
    touchDown(id, director().getView().convertViewToWorld(viewPoint));
}

void Harness::touchesDown(const std::vector<InputEvent::TouchPoint>& touches)
{
    postTouches(InputEvent::Kind::TouchBegan, touches);
}

void Harness::touchesMove(const std::vector<InputEvent::TouchPoint>& touches)
{
    postTouches(InputEvent::Kind::TouchMoved, touches);
}

void Harness::touchesUp(const std::vector<InputEvent::TouchPoint>& touches)
{
    postTouches(InputEvent::Kind::TouchEnded, touches);
}

void Harness::touchesCancel(const std::vector<InputEvent::TouchPoint>& touches)
{
    postTouches(InputEvent::Kind::TouchCancelled, touches);
}

void Harness::tap(const Vec2& location, int id)
{
    touchDown(id, location);
    touchUp(id, location);
    step();
}

// From (0, 0) to (100, 0) in 4 steps the finger moves to x = 25, 50, 75 and 100 and lifts at 100,
// six frames in all. With no steps it goes down at `from` and up at `to` without a move.
void Harness::drag(const Vec2& from, const Vec2& to, int steps, int id)
{
    touchDown(id, from);
    step();
    for (int i = 1; i <= steps; ++i) {
        touchMove(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        step();
    }
    touchUp(id, to);
    step();
}

void Harness::pinch(const Vec2& center, float fromDistance, float toDistance, int steps, int firstId)
{
    // Half the distance to each side keeps the midpoint on `center`: 100 apart around x = 300 puts
    // the fingers at 250 and 350.
    const auto fingersAt = [&](float distance) {
        const Vec2 half(distance / 2.0f, 0.0f);
        return std::vector<InputEvent::TouchPoint>{{firstId, center - half}, {firstId + 1, center + half}};
    };
    touchesDown(fingersAt(fromDistance));
    step();
    for (int i = 1; i <= steps; ++i) {
        touchesMove(fingersAt(fromDistance + (toDistance - fromDistance) * (static_cast<float>(i) / steps)));
        step();
    }
    touchesUp(fingersAt(toDistance));
    step();
}

void Harness::key(KeyCode code)
{
    InputEvent press;
    press.kind = InputEvent::Kind::KeyPressed;
    press.keyCode = static_cast<int>(code);
    // Copied from the press, so both events carry the same key code.
    InputEvent release = press;
    release.kind = InputEvent::Kind::KeyReleased;
    director().getInputQueue().post(press);
    director().getInputQueue().post(release);
    step();
}

platform::TextInputDialog& Harness::textInput()
{
    return platform::TextInputDialog::getInstance();
}

void Harness::answerTextInput(const std::string& text)
{
    textInput().complete(text);
    textInput().dismiss();
    step();
}

const std::vector<platform::WebView*>& Harness::webViews() const
{
    return platform::WebView::liveViews();
}

std::vector<platform::MessageBox::Shown> Harness::messageBoxes() const
{
    return platform::MessageBox::shown();
}

std::string Harness::addPackageFile(const std::string& packagePath, const std::string& contents) const
{
    return m_package.writeFile(packagePath, contents);
}

std::vector<std::string> Harness::logLines() const
{
    // Returns a copy, because a reference would be read after the lock is released, while the sink
    // may still append.
    std::lock_guard<std::mutex> lock(m_logMutex);
    return m_logLines;
}

// Looks within one logged line at a time, so text that spans two lines is not found.
bool Harness::logContains(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_logMutex);
    for (const std::string& line : m_logLines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace engine::testing
