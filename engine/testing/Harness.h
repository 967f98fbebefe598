#pragma once

#include "engine/gfx/RecordingDevice.h"
#include "engine/gfx/SoftwareDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/MessageBox.h"
#include "engine/time/ManualClock.h"
#include "testing/files/TemporaryDirectory.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class Director;
class Scene;
namespace platform {
class TextInputDialog;
class WebView;
} // namespace platform
} // namespace engine

namespace engine::testing {

class FakeTransport;

// One per test: a fresh director on a headless view of the given size, running a plain root scene
// (or none, for code that runs its own with `runWithScene`),
// a manual clock stepping exact frames of the animation interval (1/60 s), the recording device,
// temporary package, data and temporary directories set in the file utilities, the HTTP client on
// a fake transport (no request leaves the process unless a test installs another transport), and
// the engine log captured, the built-in font. The destructor tears down every singleton of the
// engine layer. `usePixels` swaps in the software device so that frames can be looked at.
//
// A frame begins only once the worker threads have finished the work the game gave them
// (`BackgroundWork`), so that what a frame delivers does not hang on how loaded the machine is. A
// wait longer than `kBackgroundWorkTimeout` fails the test, naming what did not finish.
//
// Touches are in world points (y up) unless a `...InView` form is used. `touchDown`, `touchMove`,
// `touchUp` and `touchCancel` only post to the input queue; the next frame dispatches them. The
// `touches...` forms post several fingers as one device event, as a multi-touch screen reports
// them. `tap`, `drag`, `pinch` and `key` post and run the frames they need.
class Harness {
public:
    enum class RootScene { Run, None };

    static constexpr std::chrono::seconds kBackgroundWorkTimeout{30};

    explicit Harness(const Size& frameSize = Size(720, 1280), RootScene rootScene = RootScene::Run);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Director& director();
    // The running scene; there must be one.
    Scene& scene();
    ManualClock& clock() { return m_clock; }
    gfx::RecordingDevice& device() { return *m_pDevice; }
    // Puts a software device of the frame size in place of the recording one; `device()` then
    // answers with it too.
    gfx::SoftwareDevice& usePixels();
    // Null until `usePixels`.
    gfx::SoftwareDevice* pixels() { return m_pPixels; }
    // Writes the last frame drawn as PNG; false without `usePixels` or when the file cannot be written.
    bool screenshot(const std::string& path) const;
    double frameInterval() const;
    // The HTTP client's transport as installed by the harness.
    FakeTransport& http() { return *m_pHttp; }

    // Runs `frames` frames; while the animation is stopped the clock still advances.
    void step(int frames = 1);
    // Runs the whole number of frames closest to `seconds`.
    void runFor(double seconds);
    // Runs frames until `done` holds, pausing 1 ms of real time between frames so worker threads
    // can finish; false when `maxFrames` or `realTimeout` run out first.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 100000,
                  std::chrono::milliseconds realTimeout = std::chrono::seconds(10));
    // For a test about the asynchronous path itself: from now on frames run beside the worker
    // threads' work, not after it, and the test makes its own waits.
    void runFramesBesideWorkers() { m_awaitsBackgroundWork = false; }
    // How long a frame waits for the worker threads before the test fails.
    void awaitWorkersFor(std::chrono::milliseconds timeout) { m_backgroundWorkTimeout = timeout; }

    void touchDown(int id, const Vec2& location);
    void touchMove(int id, const Vec2& location);
    void touchUp(int id, const Vec2& location);
    void touchCancel(int id, const Vec2& location);
    void touchDownInView(int id, const Vec2& viewPoint);
    void touchesDown(const std::vector<InputEvent::TouchPoint>& touches);
    void touchesMove(const std::vector<InputEvent::TouchPoint>& touches);
    void touchesUp(const std::vector<InputEvent::TouchPoint>& touches);
    void touchesCancel(const std::vector<InputEvent::TouchPoint>& touches);
    // Down and up in one frame.
    void tap(const Vec2& location, int id = 0);
    // Down in one frame, `steps` moves of one frame each along the line, up in a last frame.
    void drag(const Vec2& from, const Vec2& to, int steps = 4, int id = 0);
    // Two fingers, `firstId` and `firstId + 1`, on a horizontal line through `center`, left and
    // right of it: down together `fromDistance` apart in one frame, `steps` moves of both together
    // (one frame each) to `toDistance` apart, up together in a last frame.
    void pinch(const Vec2& center, float fromDistance, float toDistance, int steps = 4, int firstId = 0);
    // Press and release in one frame.
    void key(KeyCode code);

    // The headless platform views: the text input dialog, which a test answers as the user would;
    // the web views alive, oldest first; the message boxes shown.
    platform::TextInputDialog& textInput();
    // Types `text` into the open dialog, confirms and closes it, and runs the frame in which the
    // answer arrives.
    void answerTextInput(const std::string& text);
    const std::vector<platform::WebView*>& webViews() const;
    std::vector<platform::MessageBox::Shown> messageBoxes() const;

    const std::string& packageDirectory() const { return m_package.path(); }
    const std::string& dataDirectory() const { return m_data.path(); }
    const std::string& temporaryDirectory() const { return m_temporary.path(); }
    // Writes a file into the package directory.
    std::string addPackageFile(const std::string& packagePath, const std::string& contents) const;

    std::vector<std::string> logLines() const;
    bool logContains(const std::string& text) const;

private:
    void awaitBackgroundWork();
    void postTouch(InputEvent::Kind kind, int id, const Vec2& location);
    void postTouches(InputEvent::Kind kind, const std::vector<InputEvent::TouchPoint>& touches);
    static void tearDownSingletons();

    testkit::TemporaryDirectory m_package{"engine-package"};
    testkit::TemporaryDirectory m_data{"engine-data"};
    testkit::TemporaryDirectory m_temporary{"engine-tmp"};
    ManualClock m_clock;
    gfx::RecordingDevice* m_pDevice = nullptr;
    gfx::SoftwareDevice* m_pPixels = nullptr;
    FakeTransport* m_pHttp = nullptr;
    bool m_awaitsBackgroundWork = true;
    std::chrono::milliseconds m_backgroundWorkTimeout = kBackgroundWorkTimeout;
    // Guards m_logLines.
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
};

} // namespace engine::testing
