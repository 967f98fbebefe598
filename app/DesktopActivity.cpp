/*
 * Runs the game as a desktop program, from checking the options to the exit status. run() first
 * makes the checks that can fail, then puts the Java side, the engine and the native entries in
 * place in that order, and launches. Each pass of its loop then plays life cycle steps, lets the
 * input script act, waits for workers, runs the director and paces itself. Screenshots, the input
 * script and the frame limit go by the count of frames run, life cycle steps by the passes of the
 * loop.
 */
#include "DesktopActivity.h"
#include "LoginStarter.h"
#include "ScreenPicture.h"

#include "base/logging/Log.h"
#include "base/platform/Application.h"
#include "startup/GameInformation.h"
#include "startup/NativeEntryPoints.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/BackgroundWork.h"
#include "engine/loop/Director.h"
#include "engine/text/FreeTypeFont.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <unistd.h>

namespace vardel {

namespace {

const engine::Size kFrameSize(720, 1280);
// The list of the files a package holds, at its root.
const char* const kPackageList = "filelist.txt";

// Empty when the directory is there or could be made, else why not.
std::string directoryProblem(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        return error.message();
    }
    return std::filesystem::is_directory(path, error) ? std::string() : std::string("not a directory");
}

// Empty when the directory holds a package, known by its list of files, else why not.
std::string packageProblem(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        return std::filesystem::exists(path, error) ? "it is not a directory" : "it does not exist";
    }
    const std::filesystem::path list = std::filesystem::path(path) / kPackageList;
    // An empty list counts as no package, the same as a missing one.
    if (!std::filesystem::is_regular_file(list, error) || std::filesystem::file_size(list, error) == 0) {
        return std::string("it holds no package (no ") + kPackageList + ")";
    }
    return std::string();
}

} // namespace

DesktopActivity::DesktopActivity(ProgramOptions options) : m_options(std::move(options))
{
}

// Undoes the setup while the members are still alive. It also runs after an early failure in
// run(), when the Java side and its helpers may still be null.
DesktopActivity::~DesktopActivity()
{
    // In fast mode the director holds a pointer to m_clock, which dies with this object, so it has
    // to let go first.
    engine::Director::getInstance().setClock(nullptr);
    // The game ends while the Java side is still installed, so that calls it makes on the way out
    // still find it.
    jqv::NativeEntryPoints::terminate();
    standin::NativeEntries::install(nullptr);
    standin::JavaCallers::install(nullptr);
    m_pPublisherSdk.reset();
}

int DesktopActivity::run(const std::atomic<bool>& stopRequested)
{
    // makeTextEntry() looks at m_pInput, so makeInputPlayer() has to come before it. The first
    // failure ends the chain, having told its own reason.
    if (!checkAssets() || !makeDirectories() || !checkScreenshotFiles() || !makeInputPlayer() ||
        !makeTextEntry()) {
        return 1;
    }
    tellWhatWaitsForTaps();
    installJavaSide();
    prepareEngine();
    start();
    if (!jqv::NativeEntryPoints::isLaunched()) {
        return 1;
    }
    if (!m_options.hostEntryUrl.empty() && !LoginStarter::start(m_options.hostEntryUrl)) {
        std::cerr << "vardel: --host-entry " << m_options.hostEntryUrl << ": not an http or https URL\n";
        return 1;
    }
    engine::Director& director = engine::Director::getInstance();
    // Set just before the loop, so that time spent launching does not make the first frame late.
    m_nextFrame = std::chrono::steady_clock::now();
    m_awaitsWorkers = m_pInput || !m_options.screenshots.empty();
    // step goes on when the director runs no frame; m_framesRun does not. If passes 0 to 4 run
    // frames and pass 5 runs none, step becomes 6 while m_framesRun stays at 5.
    for (std::uint64_t step = 0; shouldContinue(stopRequested); ++step) {
        playLifeCycle(step);
        // The coming frame's number, counted from 1. After a pass without a frame the same number
        // comes again, which InputPlayer::beforeFrame() ignores.
        prepareFrame(m_framesRun + 1);
        awaitWorkers();
        if (director.mainLoop()) {
            ++m_framesRun;
            finishFrame();
        }
        waitForNextFrame();
    }
    // Both reports are made before the return, since the || chain there would skip the later one
    // after a failure.
    const bool inputFailed = reportInputFailure(stopRequested.load());
    const bool hostEntryFailed = reportHostEntryFailure();
    return reportScreenshotsNotTaken() || m_screenshotFailed || inputFailed || hostEntryFailed ? 1 : 0;
}

void DesktopActivity::prepareFrame(std::uint64_t frame)
{
    // The script goes first: a shot step that starts now is what wantsPicture() below answers for.
    if (m_pInput) {
        m_pInput->beforeFrame(frame);
    }
    m_webViewPages.update();
    if (!m_pPixels) {
        return;
    }
    // Pixels are asked for just on frames that will be written. With screenshots at 5 and 9,
    // frames 6 to 8 get false unless the script wants one.
    bool pictured = m_pInput && m_pInput->wantsPicture(frame);
    for (const ProgramOptions::Screenshot& screenshot : m_options.screenshots) {
        pictured = pictured || screenshot.frame == frame;
    }
    m_pPixels->setDrawsScreen(pictured);
}

void DesktopActivity::finishFrame()
{
    takeScreenshots();
    m_popUpEcho.look(std::cerr);
    m_hostEntry.look();
    if (m_pInput) {
        m_pInput->afterFrame(m_framesRun, m_pPixels);
    }
    // At a terminal this holds up the loop until a line is typed.
    if (m_pTextEntry) {
        m_pTextEntry->answerOpenDialog();
    }
}

void DesktopActivity::tellWhatWaitsForTaps() const
{
    if (!m_pInput) {
        std::cerr << "vardel: without --input nothing taps the screen: the host selector and the title wait "
                     "for taps that only an input script (--input FILE) gives\n";
    }
}

bool DesktopActivity::reportInputFailure(bool stopped)
{
    if (!m_pInput) {
        return false;
    }
    // A stopped program leaves its step where it was; only frames that ran out fail it.
    if (!m_pInput->isFinished() && !stopped) {
        m_pInput->failUnfinished();
    }
    if (m_pInput->hasFailed()) {
        std::cerr << "vardel: " << m_pInput->failure() << "\n";
    }
    return m_pInput->hasFailed();
}

bool DesktopActivity::reportHostEntryFailure() const
{
    const std::string told = m_hostEntry.failure();
    if (told.empty()) {
        return false;
    }
    const std::string where = m_options.hostEntryUrl.empty() ? std::string() : " " + m_options.hostEntryUrl;
    std::cerr << "vardel: the game was never reached: the host entry" << where << " failed: " << told << "\n";
    return true;
}

void DesktopActivity::installFont()
{
    // A font that cannot be opened does not stop the run: the current font backend stays.
    auto font = engine::FreeTypeFont::open(engine::FreeTypeFont::kDefaultFontFile);
    if (!font) {
        engine::log("vardel: cannot open the font %s; labels use the built-in font",
                    engine::FreeTypeFont::kDefaultFontFile);
        return;
    }
    engine::FontBackend::setCurrent(std::move(font));
}

void DesktopActivity::takeScreenshots()
{
    for (const ProgramOptions::Screenshot& screenshot : m_options.screenshots) {
        std::string error;
        // m_pPixels is set here, as prepareEngine() makes the device whenever the list is not
        // empty. A failed write is kept for the exit status, and the run and the other pictures go
        // on.
        if (screenshot.frame == m_framesRun && !writeScreenPicture(*m_pPixels, screenshot.file, error)) {
            std::cerr << "vardel: " << error << "\n";
            m_screenshotFailed = true;
        }
    }
}

bool DesktopActivity::reportScreenshotsNotTaken() const
{
    bool missing = false;
    for (const ProgramOptions::Screenshot& screenshot : m_options.screenshots) {
        // After 10 frames a picture asked for frame 12 is missing and one for frame 10 is not. A
        // stop request makes no difference here.
        if (screenshot.frame > m_framesRun) {
            std::cerr << "vardel: frame " << screenshot.frame << " was not drawn; " << screenshot.file
                      << " not written\n";
            missing = true;
        }
    }
    return missing;
}

bool DesktopActivity::checkAssets() const
{
    const std::string& path = m_options.assetsDirectory;
    const std::string problem = packageProblem(path);
    if (problem.empty()) {
        return true;
    }
    std::cerr << "vardel: cannot read the assets directory " << path << ": " << problem << "\n";
    return false;
}

bool DesktopActivity::makeDirectories() const
{
    const std::pair<const char*, const std::string*> directories[] = {
        {"data", &m_options.dataDirectory},
        {"temporary", &m_options.temporaryDirectory},
    };
    for (const auto& [name, pPath] : directories) {
        const std::string problem = directoryProblem(*pPath);
        if (!problem.empty()) {
            std::cerr << "vardel: cannot make the " << name << " directory " << *pPath << ": " << problem
                      << "\n";
            return false;
        }
    }
    return true;
}

bool DesktopActivity::makeInputPlayer()
{
    if (m_options.inputFile.empty()) {
        // No script is a success that leaves m_pInput null, which the other methods read as a run
        // without input.
        return true;
    }
    std::string error;
    std::optional<InputScript> script = InputScript::read(m_options.inputFile, error);
    if (!script) {
        std::cerr << "vardel: " << error << "\n";
        return false;
    }
    m_pInput = std::make_unique<InputPlayer>(*script, m_options.inputFile, m_options.inputWaitFrames);
    return true;
}

bool DesktopActivity::checkScreenshotFiles() const
{
    for (const ProgramOptions::Screenshot& screenshot : m_options.screenshots) {
        const std::string problem = pictureFileProblem(screenshot.file);
        if (!problem.empty()) {
            std::cerr << "vardel: cannot write " << screenshot.file << ": " << problem << "\n";
            return false;
        }
    }
    return true;
}

bool DesktopActivity::makeTextEntry()
{
    if (m_pInput) {
        // m_pTextEntry stays null, so finishFrame() leaves open dialogs to the script.
        return true;
    }
    if (!m_options.noTextInput && !m_options.textInputFile.empty()) {
        std::string error;
        m_pTextEntry = DesktopTextEntry::fromFile(m_options.textInputFile, error);
        if (!m_pTextEntry) {
            std::cerr << "vardel: " << error << "\n";
        }
        return m_pTextEntry != nullptr;
    }
    // When standard input is no terminal there is nobody to ask, so dialogs are cancelled instead
    // of holding up the loop on a read.
    const bool terminal = !m_options.noTextInput && isatty(STDIN_FILENO) != 0;
    m_pTextEntry =
        terminal ? DesktopTextEntry::fromTerminal(std::cin, std::cout) : DesktopTextEntry::cancelling();
    return true;
}

void DesktopActivity::prepareEngine()
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageRoot(m_options.assetsDirectory);
    files.setWritablePath(m_options.dataDirectory);
    files.setTemporaryPath(m_options.temporaryDirectory);
    engine::Director& director = engine::Director::getInstance();
    installFont();
    if (!m_options.screenshots.empty() || (m_pInput && m_pInput->takesPictures())) {
        auto pixels = std::make_unique<engine::gfx::SoftwareDevice>(static_cast<int>(kFrameSize.width),
                                                                    static_cast<int>(kFrameSize.height));
        // The director takes ownership of the device below; m_pPixels is a borrowed pointer and
        // must not be used once the director drops it.
        m_pPixels = pixels.get();
        director.setDevice(std::move(pixels));
    }
    if (m_options.fast) {
        // Time then comes from m_clock, which waitForNextFrame() moves, and not from the real
        // clock.
        director.setClock(&m_clock);
    }
}

void DesktopActivity::installJavaSide()
{
    standin::DesktopJavaSide::Settings settings;
    settings.dataDirectory = m_options.dataDirectory;
    settings.cacheDirectory = m_options.dataDirectory + "/cache";
    settings.temporaryDirectory = m_options.temporaryDirectory;
    if (!m_options.launchUri.empty()) {
        settings.launchUri = m_options.launchUri;
    }
    // Shared with JavaCallers below. The two helpers are built on a reference to the object, so
    // m_pJava is declared before them and is destroyed after them.
    m_pJava = std::make_shared<standin::DesktopJavaSide>(settings);
    m_pPublisherSdk =
        std::make_unique<standin::DesktopPublisherSdk>(*m_pJava, standin::DesktopPublisherSdk::Settings());
    m_pAppsFlyer = std::make_unique<standin::DesktopAppsFlyer>(*m_pJava);
    standin::JavaCallers::install(m_pJava);
}

void DesktopActivity::start()
{
    if (!m_options.logLevel.empty()) {
        jqv::GameInformation::setCommandLine({"--filter_log_level", m_options.logLevel});
    }
    jqv::NativeEntryPoints::install();
    // current() is used straight away, so the entries have to be installed by this point.
    standin::NativeEntries::current()->rendererInit(static_cast<int>(kFrameSize.width),
                                                    static_cast<int>(kFrameSize.height));
    logDirectories();
}

void DesktopActivity::logDirectories() const
{
    // The paths are asked of the game's own functions, not taken from m_options, so the log shows
    // what the game itself works with.
    jqv::log::push(jqv::log::System, jqv::log::Information, "vardel: data directory %s",
                   jqv::application::GetDataDirectory().c_str());
    jqv::log::push(jqv::log::System, jqv::log::Information, "vardel: cache directory %s",
                   jqv::application::GetCacheDirectory().c_str());
    jqv::log::push(jqv::log::System, jqv::log::Information, "vardel: temporary directory %s",
                   jqv::application::GetTmpDirectory().c_str());
}

bool DesktopActivity::shouldContinue(const std::atomic<bool>& stopRequested) const
{
    if (stopRequested.load() || engine::Director::getInstance().isEndRequested()) {
        return false;
    }
    if (m_pInput && (m_pInput->isFinished() || m_pInput->hasFailed())) {
        return false;
    }
    // Without a limit the run goes on. With a limit of 3 the loop continues at 0, 1 and 2 frames
    // run and ends at 3; a limit of 0 runs no frame.
    return !m_options.frames || m_framesRun < *m_options.frames;
}

void DesktopActivity::playLifeCycle(std::uint64_t step)
{
    engine::Application* pApplication = engine::Application::getInstance();
    // Passes go on counting while the director runs no frame, so a later foreground step is still
    // reached. When both fall on the same step, background comes first.
    if (m_options.backgroundAt == step) {
        pApplication->enterBackground();
    }
    if (m_options.foregroundAt == step) {
        pApplication->enterForeground();
    }
    if (m_options.trimMemoryAt == step) {
        // The call comes from a thread other than the main one, and the join makes sure it has
        // ended before this pass runs its frame.
        std::thread javaSide([] { standin::NativeEntries::current()->trimMemory(); });
        javaSide.join();
    }
}

void DesktopActivity::awaitWorkers()
{
    constexpr std::chrono::seconds kLongestWait{30};
    if (!m_awaitsWorkers) {
        return;
    }
    // Blocks until the workers are idle or the time is up; an empty answer means idle, otherwise
    // it tells what is still busy.
    const std::string busy = engine::BackgroundWork::awaitIdle(kLongestWait);
    if (!busy.empty()) {
        // Told once: a worker that never finishes slows no frame after it.
        m_awaitsWorkers = false;
        std::cerr << "vardel: a frame waited " << kLongestWait.count()
                  << " s for work that did not finish, and the frames no longer wait: " << busy << "\n";
    }
}

void DesktopActivity::waitForNextFrame()
{
    if (m_options.fast) {
        // A fast run does not sleep here. The clock moves on by one frame interval, except while
        // the director is animating, when this method leaves it alone.
        if (!engine::Director::getInstance().isAnimating()) {
            m_clock.advance(engine::Director::getInstance().getAnimationInterval());
        }
        return;
    }
    // The interval is added to the last deadline and not to the present time, so small oversleeps
    // do not pile up.
    m_nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(engine::Director::getInstance().getAnimationInterval()));
    const auto now = std::chrono::steady_clock::now();
    // A late frame drops the lost time instead of catching up in a burst. With deadlines 16 ms
    // apart, one at 116 ms seen at 140 ms becomes 140, and the next is 156.
    if (m_nextFrame < now) {
        m_nextFrame = now;
    }
    std::this_thread::sleep_until(m_nextFrame);
}

} // namespace vardel
