#pragma once

#include "DesktopTextEntry.h"
#include "HostEntryOutcome.h"
#include "InputPlayer.h"
#include "PopUpEcho.h"
#include "ProgramOptions.h"
#include "WebViewPages.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/time/ManualClock.h"
#include "standin/java/DesktopAppsFlyer.h"
#include "standin/java/DesktopJavaSide.h"
#include "standin/publisher/DesktopPublisherSdk.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace vardel {

// Plays the part of the Android activity: its Java side serves the game's names, directories and
// launch URI, the game starts through the renderer's first surface, and the activity drives the
// frames and the life cycle, and an input script plays the player's touches. With screenshots asked
// for (by option or script), the software device draws those frames in pixels and writes them as PNG.
// A run whose frames are counted, by an input script or a screenshot's frame, begins each frame only
// once the worker threads have handed back what the game gave them, so that it shows the same
// pictures however loaded the machine is.
class DesktopActivity {
public:
    explicit DesktopActivity(ProgramOptions options);
    ~DesktopActivity();
    DesktopActivity(const DesktopActivity&) = delete;
    DesktopActivity& operator=(const DesktopActivity&) = delete;

    // 0 when the frames or the input script ran out or the program was stopped (a script step left
    // unfinished by the stop is no failure); 1, after a line on standard error, when the assets
    // directory is missing, the data or temporary directory cannot be made, a screenshot's file cannot
    // be written (told before the first frame when it can be seen then), the text input file or the
    // input script cannot be read, the host entry is no http or https URL, a screenshot's frame was
    // never drawn, a script step failed or did not end before the frames ran out, the run ended with
    // the host entry failed and the player never let on past it, and 1 when the launch failed. Without
    // an input script a line on standard error tells at once that the screens wait for taps. Every
    // pop-up the game shows is also told on standard error.
    int run(const std::atomic<bool>& stopRequested);

    // Any thread.
    std::uint64_t framesRun() const { return m_framesRun; }

private:
    bool checkAssets() const;
    bool makeDirectories() const;
    bool checkScreenshotFiles() const;
    bool makeTextEntry();
    bool makeInputPlayer();
    void prepareFrame(std::uint64_t frame);
    void finishFrame();
    void tellWhatWaitsForTaps() const;
    bool reportInputFailure(bool stopped);
    bool reportHostEntryFailure() const;
    void prepareEngine();
    void installJavaSide();
    void start();
    void logDirectories() const;
    bool shouldContinue(const std::atomic<bool>& stopRequested) const;
    void playLifeCycle(std::uint64_t step);
    void waitForNextFrame();
    void awaitWorkers();
    void installFont();
    void takeScreenshots();
    bool reportScreenshotsNotTaken() const;

    ProgramOptions m_options;
    std::shared_ptr<standin::DesktopJavaSide> m_pJava;
    // The publisher SDK and the analytics helper answer on the same Java side.
    std::unique_ptr<standin::DesktopPublisherSdk> m_pPublisherSdk;
    std::unique_ptr<standin::DesktopAppsFlyer> m_pAppsFlyer;
    engine::ManualClock m_clock;
    std::atomic<std::uint64_t> m_framesRun{0};
    std::chrono::steady_clock::time_point m_nextFrame;
    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
    bool m_screenshotFailed = false;
    bool m_awaitsWorkers = false;
    // None with an input script, whose text steps answer instead.
    std::unique_ptr<DesktopTextEntry> m_pTextEntry;
    std::unique_ptr<InputPlayer> m_pInput;
    PopUpEcho m_popUpEcho;
    HostEntryOutcome m_hostEntry;
    WebViewPages m_webViewPages;
};

} // namespace vardel
