#include "DesktopActivity.h"
#include "LocalWorldSetup.h"
#include "PopUpEcho.h"
#include "localworld/AvatarPictures.h"
#include "localworld/FieldPlayers.h"
#include "localworld/IndicatorPictures.h"
#include "localworld/LoadingTipsWorld.h"

#include "ProgramRun.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/actor/CharacterActor.h"
#include "character/model/AvatarModel.h"
#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_Title.h"

#include "base/indicator/BackgroundPatchDisplay.h"
#include "base/indicator/IndicatorLayer.h"
#include "base/logging/Log.h"
#include "base/utility/StringUtility.h"
#include "entrance/ReleaseScene_Splash.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field_avatar/Avatar.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollArea.h"
#include "gui/TextInput.h"
#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/FieldChannelName.h"
#include "hud/InformationBar.h"
#include "hud/NotifyWindow.h"
#include "hud/PopUpWindow.h"
#include "hud/handover/HandOverPageParts.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"
#include "scene/ReleaseScene/LoadingWindow.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "startup/GameInformation.h"
#include "startup/StartupAndShutdown.h"
#include "system/command/InterProcessCommand.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/scene/SceneManager.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/log/Log.h"
#include "engine/loop/BackgroundWork.h"
#include "engine/loop/Director.h"
#include "engine/math/Color4B.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/pictures/Image.h"
#include "engine/platform/TextInputDialog.h"
#include "engine/platform/WebView.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextLabel.h"
#include "game/testing/resource/OnDemandFailuresReset.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/http/HttpServer.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/login/world/ConnectionDrop.h"
#include "testing/login/world/FieldNpc.h"
#include "testing/output/ProcessOutputCapture.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

class DesktopActivityTest : public ::testing::Test {
protected:
    DesktopActivityTest()
    {
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
        m_options.fast = true;
        m_options.assetsDirectory = apptest::writeBarePackage(m_package);
        m_options.dataDirectory = m_data.path();
        m_options.temporaryDirectory = m_temporary.path();
    }

    ~DesktopActivityTest() override
    {
        // The begun game ends as the title's return ends it: the process keeps the mark of a begun game
        // past the shut-down, and the next test's game must set its components up again.
        if (jqv::GameInformation::isStartedGame()) {
            jqv::GameInformation::endGame();
        }
        // A run that stopped before the game started has nothing to shut down.
        if (jqv::log::isInitialized()) {
            jqv::StartupAndShutdown::shutdown();
        }
        // The program keeps its one field until the process ends; here it must go before the engine.
        jqv::field::SingletonHolder<jqv::field::Field>::reset();
        // The offered shut-down leaves the input-blocking layer; the next test's engine must not meet it.
        jqv::DeactivateInputLayer::terminate();
        jqv::GameInformation::setCommandLine({});
        // A program starts with no host entry; an unreadable one keeps the one loaded before it.
        jqv::HostEntry::clear();
        // Nor with hosts listed: a package without its service host file keeps the last list.
        jqv::ServiceHost::terminate();
        // Nor with the last test's patch, whose cache sends on-demand downloads to its gone server.
        testkit::OnDemandFailuresReset::forget();
        testkit::OnDemandFailuresReset::forgetTheCache();
        engine::setLogSink(nullptr);
    }

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

    int lineOf(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].find(text) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The world's deferred files take a second each, as a slow network's do.
    static vardel::localworld::Settings slowDeferredFiles()
    {
        vardel::localworld::Settings settings;
        settings.deferredDelay = std::chrono::seconds(1);
        return settings;
    }

    // Runs the program as scripts/run runs it: on the local world, with its HTTP transport and its frames
    // at the real pace.
    void enterTheLocalWorld(testkit::LocalLoginWorld& world, const std::string& assets,
                            const vardel::localworld::Settings& settings = slowDeferredFiles())
    {
        vardel::localworld::serve(world, settings);
        std::filesystem::create_directories(m_data.path() + "/cache");
        m_options.assetsDirectory = assets;
        m_options.hostEntryUrl = world.hostEntryUrl();
        useTheNetwork();
    }

    // The program's frames at the real pace, its requests on its HTTP transport. The game's clock stays
    // the harness's, moving a frame interval a frame, so that what a frame shows hangs on the frames
    // before it and not on how long they took.
    void useTheNetwork()
    {
        m_options.fast = false;
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    }

    // Runs the program, calling `watch` once a frame on the main thread, until the program ends or
    // `watch` says that what the test waits for has come.
    static int runWatching(vardel::DesktopActivity& activity, const std::function<bool()>& watch)
    {
        std::atomic<bool> stop{false};
        int watcher = 0;
        engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
        scheduler.schedule(
            [&](float) {
                if (watch()) {
                    stop = true;
                }
            },
            &watcher, 0.0f, false, "watch the frames");
        const int status = activity.run(stop);
        scheduler.unschedule("watch the frames", &watcher);
        return status;
    }

    // The player's taps of the entrance: the title's start, the publisher login's consent and button,
    // and the account login's start button, then `after`.
    void playTheEntrance(const std::string& after)
    {
        const std::string entrance = std::string(kTitleTap) +
                                     "wait-scene QueldaPlatform\ntap \"checkBoxOff\"\ntap \"queldaButton\"\n"
                                     "wait-scene AccountLogIn\ntap \"StartButton\"\n";
        m_options.inputFile = m_temporary.writeFile("entrance.txt", entrance + after);
    }

    // The host entry scene's script only bounds the run, which ends once the scene's pop-up tells what
    // the host entry answered.
    static constexpr const char* kUntilTheHostEntryIsTold = "wait-scene GetHostEntry\nwait 30s\n";

    static bool isTheHostEntryTold()
    {
        return dynamic_cast<jqv::ReleaseScene_GetHostEntry*>(jqv::SceneManager::getCurrentScene().get()) &&
               !vardel::PopUpEcho::popUpsUp().empty();
    }

    // The world's news page, which the account login's web view shows.
    static constexpr const char* kNewsPage = "/web/news";

    // The world's host chosen from the host selector's list, then the title, once its intro has
    // played, started by a tap anywhere.
    static constexpr const char* kTitleTap =
        "wait-scene HostSelector\ntap \"Meadow\"\nwait-scene Title\nwait 4s\ntap 360,640\n";

    std::vector<std::string> linesWith(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> found;
        std::copy_if(m_lines.begin(), m_lines.end(), std::back_inserter(found),
                     [&text](const std::string& line) { return line.find(text) != std::string::npos; });
        return found;
    }

    engine::testing::Harness m_harness{engine::Size(720, 1280), engine::testing::Harness::RootScene::None};
    testkit::TemporaryDirectory m_package{"vardel-package"};
    testkit::TemporaryDirectory m_data{"vardel-data"};
    testkit::TemporaryDirectory m_temporary{"vardel-tmp"};
    vardel::ProgramOptions m_options;
    // Guards m_lines.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

TEST_F(DesktopActivityTest, StartsTheGameAndRunsTheFramesAskedFor)
{
    m_options.frames = 5;
    m_options.launchUri = "vardel://collaboration?code=a%20b";
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    EXPECT_EQ(activity.framesRun(), 5u);
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), 5u);
    EXPECT_GE(lineOf("Vardel System Startup ===================================="), 0);
    EXPECT_EQ(jqv::InterProcessCommand::getParamater("collaboration", "code"), std::string("a b"));
}

TEST_F(DesktopActivityTest, ItsJavaSideServesTheDirectoriesTheGameStartsWithAndLogs)
{
    m_options.frames = 1;
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    const int startup = lineOf("Vardel System Startup");
    EXPECT_GE(startup, 0);
    EXPECT_GT(lineOf("vardel: data directory " + m_data.path() + "/"), startup);
    EXPECT_GT(lineOf("vardel: cache directory " + m_data.path() + "/cache/"), startup);
    EXPECT_GT(lineOf("vardel: temporary directory " + m_temporary.path() + "/"), startup);
    EXPECT_EQ(engine::Director::getInstance().getView().getFrameSize().width, 720.0f);
}

struct DirectoryCase {
    const char* name;
    bool data;
    const char* relativePath;
};

class UnmakeableDirectoryTest : public DesktopActivityTest,
                                public ::testing::WithParamInterface<DirectoryCase> {};

// A directory option that names something which cannot be a directory ends the program plainly.
TEST_P(UnmakeableDirectoryTest, EndsWithAnErrorLineAndAFailingStatus)
{
    const DirectoryCase& c = GetParam();
    const std::string file = m_data.writeFile("plain-file", "x");
    const std::string relative = c.relativePath;
    const std::string path = relative.rfind("/proc", 0) == 0 ? relative : file + relative;
    (c.data ? m_options.dataDirectory : m_options.temporaryDirectory) = path;
    m_options.frames = 1;
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    testkit::ProcessOutputCapture output;
    const int code = activity.run(stop);
    const std::string printed = output.take();

    EXPECT_NE(code, 0);
    const std::string expected = std::string("vardel: cannot make the ") + (c.data ? "data" : "temporary") +
                                 " directory " + path + ": ";
    EXPECT_EQ(printed.rfind(expected, 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(activity.framesRun(), 0u);
    EXPECT_LT(lineOf("Vardel System Startup"), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, UnmakeableDirectoryTest,
                         ::testing::Values(DirectoryCase{"DataIsAFile", true, ""},
                                           DirectoryCase{"DataIsBelowAFile", true, "/below"},
                                           DirectoryCase{"DataIsInProc", true, "/proc/x"},
                                           DirectoryCase{"TemporaryIsAFile", false, ""},
                                           DirectoryCase{"TemporaryIsBelowAFile", false, "/below/deeper"},
                                           DirectoryCase{"TemporaryIsInProc", false, "/proc/x"}),
                         [](const ::testing::TestParamInfo<DirectoryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DesktopActivityTest, PlaysTheBackgroundAndForegroundAndTheMemoryPressure)
{
    m_options.frames = 6;
    m_options.backgroundAt = 2;
    m_options.foregroundAt = 5;
    m_options.trimMemoryAt = 6;
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    activity.run(stop);

    const int background = lineOf("[Application][Information] Application did enter background.");
    const int foreground = lineOf("[Application][Information] Application will enter foreground.");
    const int trim = lineOf("[Application][Information] onTrimMemory.");
    ASSERT_GE(background, 0);
    EXPECT_GT(foreground, background);
    EXPECT_GT(trim, foreground);
    EXPECT_EQ(activity.framesRun(), 6u);
}

TEST_F(DesktopActivityTest, AScreenshotWritesThePictureOfTheFrameAskedFor)
{
    m_options.frames = 3;
    const std::string file = m_temporary.path() + "/start-up.png";
    m_options.screenshots.push_back({2, file});
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(picture.getWidth(), 720);
    EXPECT_EQ(picture.getHeight(), 1280);
}

// A run whose frames are counted begins each frame only once the worker threads are done, however
// slow they are: no frame runs while a worker says it is busy. A run that counts no frame, played by
// hand, runs its frames beside a worker that never finishes.
TEST_F(DesktopActivityTest, ARunWithAScreenshotBeginsEachFrameOnlyOnceTheWorkersAreDone)
{
    m_options.frames = 3;
    m_options.screenshots.push_back({2, m_temporary.path() + "/start-up.png"});
    vardel::DesktopActivity activity(m_options);
    const auto busyUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    int busyAnswers = 0;
    std::uint64_t framesWhileBusy = 0;
    const engine::BackgroundWork::Source worker("a slow worker", [&] {
        if (std::chrono::steady_clock::now() >= busyUntil) {
            return false;
        }
        ++busyAnswers;
        framesWhileBusy = std::max(framesWhileBusy, activity.framesRun());
        return true;
    });
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    EXPECT_EQ(activity.framesRun(), 3u);
    EXPECT_GT(busyAnswers, 0);
    EXPECT_EQ(framesWhileBusy, 0u);
}

TEST_F(DesktopActivityTest, ARunCountingNoFrameRunsItsFramesBesideTheWorkers)
{
    m_options.frames = 3;
    vardel::DesktopActivity activity(m_options);
    const engine::BackgroundWork::Source worker("a worker that never finishes", [] { return true; });
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    EXPECT_EQ(activity.framesRun(), 3u);
}

// A frame after the end fails the run once its frames have run; a file that cannot be written fails
// it before the first frame.
TEST_F(DesktopActivityTest, AScreenshotThatCannotBeTakenFailsTheRun)
{
    struct Case {
        std::vector<vardel::ProgramOptions::Screenshot> screenshots;
        std::uint64_t framesRun;
    };
    const Case cases[] = {
        {{{5, m_temporary.path() + "/late.png"}}, 2u},
        {{{5, m_temporary.path() + "/late.png"}, {1, m_temporary.path() + "/no/such/folder/early.png"}}, 0u},
    };
    for (const Case& c : cases) {
        m_options.frames = 2;
        m_options.screenshots = c.screenshots;
        vardel::DesktopActivity activity(m_options);
        std::atomic<bool> stop{false};

        EXPECT_EQ(activity.run(stop), 1);
        EXPECT_EQ(activity.framesRun(), c.framesRun);
    }
}

TEST_F(DesktopActivityTest, EndsAtOnceWhenStopped)
{
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{true};

    EXPECT_EQ(activity.run(stop), 0);
    EXPECT_EQ(activity.framesRun(), 0u);
}

// The hand-over code field in the running scene, released on by the player at the frames given
// (the game's own scenes take the screen's touches): each release opens the text input dialog
// unless one is open.
class CodeFieldPlayer {
public:
    explicit CodeFieldPlayer(std::vector<std::uint64_t> tapFrames) : m_tapFrames(std::move(tapFrames))
    {
        engine::Director::getInstance().getScheduler().schedule([this](float) { play(); }, this, 0.0f, false,
                                                                "tap the code field");
    }
    ~CodeFieldPlayer()
    {
        engine::Director::getInstance().getScheduler().unschedule("tap the code field", this);
    }
    CodeFieldPlayer(const CodeFieldPlayer&) = delete;
    CodeFieldPlayer& operator=(const CodeFieldPlayer&) = delete;

    // Empty before the field is made.
    std::string text() const { return m_pField ? m_pField->getText() : std::string(); }

private:
    void play()
    {
        const std::uint64_t frame = engine::Director::getInstance().getTotalFrames();
        if (!m_pField && engine::Director::getInstance().getRunningScene()) {
            m_pField = jqv::handoverpage::makeCodeInput(engine::Size(400, 80), "hand-over code");
            engine::Director::getInstance().getRunningScene()->addChild(m_pField.get());
        }
        if (m_pField && std::find(m_tapFrames.begin(), m_tapFrames.end(), frame) != m_tapFrames.end()) {
            m_pField->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        }
    }

    std::vector<std::uint64_t> m_tapFrames;
    engine::RefPtr<jqv::gui::TextInput> m_pField;
};

// Scripted answers: the first dialog takes the file's line into the hand-over code field, the one
// opened after it meets the end of the file and is cancelled, the field keeping its text.
TEST_F(DesktopActivityTest, AScriptedAnswerFillsTheHandOverCodeFieldAndTheEndOfTheFileCancels)
{
    const std::string answers = m_temporary.path() + "/answers.txt";
    std::ofstream(answers) << "AB12CD34\n";
    m_options.frames = 12;
    m_options.textInputFile = answers;
    CodeFieldPlayer player({3, 8});
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    EXPECT_EQ(player.text(), "AB12CD34");
    const engine::platform::TextInputDialog& dialog = engine::platform::TextInputDialog::getInstance();
    ASSERT_EQ(dialog.requests().size(), 2u);
    EXPECT_EQ(dialog.requests()[0].title, "hand-over code");
    EXPECT_EQ(dialog.requests()[1].text, "AB12CD34");
    EXPECT_FALSE(dialog.isOpen());
}

// Without answers every dialog closes at once, so each tap opens one again.
TEST_F(DesktopActivityTest, WithoutTextInputEveryDialogIsCancelledAndTheNextOneOpens)
{
    m_options.frames = 12;
    m_options.noTextInput = true;
    CodeFieldPlayer player({3, 5, 8});
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};

    EXPECT_EQ(activity.run(stop), 0);

    EXPECT_EQ(player.text(), "");
    EXPECT_EQ(engine::platform::TextInputDialog::getInstance().requests().size(), 3u);
    EXPECT_FALSE(engine::platform::TextInputDialog::getInstance().isOpen());
}

TEST_F(DesktopActivityTest, AnAnswerFileThatCannotBeReadFailsTheRunWithALine)
{
    m_options.textInputFile = m_temporary.path() + "/missing.txt";
    vardel::DesktopActivity activity(m_options);
    std::atomic<bool> stop{false};
    testkit::ProcessOutputCapture output;

    EXPECT_EQ(activity.run(stop), 1);

    EXPECT_NE(output.take().find("vardel: --text-input " + m_options.textInputFile + ": cannot be read"),
              std::string::npos);
}

template <class SceneClass> bool isScene(const jqv::Scene* pScene)
{
    return dynamic_cast<const SceneClass*>(pScene) != nullptr;
}

// The motion the own character shows on the field; empty before it appears.
std::string ownCharacterMotion()
{
    if (!dynamic_cast<jqv::ReleaseScene_GameField*>(jqv::SceneManager::getCurrentScene().get())) {
        return std::string();
    }
    const jqv::character::Character* pSelf =
        jqv::character::CharacterManager::getInstance().getSelfCharacter();
    if (pSelf == nullptr || !pSelf->getActor()) {
        return std::string();
    }
    const auto* pModel = dynamic_cast<const jqv::character::AvatarModel*>(&pSelf->getActor()->getModel());
    return pModel ? pModel->avatar().getCurrentMotionName() : std::string();
}

// The motion each character of the type on the field shows, by its character id; one without a figure
// shows none.
std::map<std::uint64_t, std::string> fieldMotions(jqv::character::Type type)
{
    std::map<std::uint64_t, std::string> motions;
    if (!dynamic_cast<jqv::ReleaseScene_GameField*>(jqv::SceneManager::getCurrentScene().get())) {
        return motions;
    }
    jqv::character::CharacterManager& characters = jqv::character::CharacterManager::getInstance();
    for (const auto& [cuid, pCharacter] : characters.getCharactersByType(type)) {
        const auto* pModel =
            pCharacter->getActor()
                ? dynamic_cast<const jqv::character::AvatarModel*>(&pCharacter->getActor()->getModel())
                : nullptr;
        motions[cuid] = pModel ? pModel->avatar().getCurrentMotionName() : std::string();
    }
    return motions;
}

// The scene manager has switched to the scene shown, and the scene has said that it is ready.
bool isSceneReady()
{
    const std::shared_ptr<jqv::Scene> pScene = jqv::SceneManager::getCurrentScene();
    return pScene && pScene->isActive();
}

// The ready scene shows the patch indicator, which comes when the loader thread starts a download.
bool showsThePatchIndicator()
{
    using jqv::indicator::Indicator;
    const Indicator* pIndicator = jqv::indicator::IndicatorLayer::getIndicator();
    const auto* pDisplay = pIndicator ? dynamic_cast<const jqv::indicator::BackgroundPatchDisplay*>(
                                            pIndicator->findDisplay(Indicator::DisplayType::kBackgroundPatch))
                                      : nullptr;
    return isSceneReady() && pDisplay && pDisplay->isShown();
}

// The ready field shows, each in its figure, the own character, the keeper, the warden and Sora, all of
// whom the game server sends.
bool showsEveryone()
{
    const auto hasFigure = [](const std::map<std::uint64_t, std::string>& motions, std::uint64_t cuid) {
        const auto found = motions.find(cuid);
        return found != motions.end() && !found->second.empty();
    };
    const std::map<std::uint64_t, std::string> npcs = fieldMotions(jqv::character::Type::Npc);
    return isSceneReady() && !ownCharacterMotion().empty() &&
           hasFigure(npcs, testkit::FieldNpc::kKeeper.cuidLow) &&
           hasFigure(npcs, testkit::ConnectionDrop::kWarden.cuidLow) &&
           hasFigure(fieldMotions(jqv::character::Type::Player), vardel::localworld::FieldPlayers::kSora);
}

// A screen compared with its golden thumbnail: the scene that shows it, what the screen waits for
// before its frames count (its scene ready, and what the other threads bring to it), and the frame,
// counted from the first one that is ready, at which it is taken.
struct GoldenScreen {
    const char* file;
    bool (*isShownBy)(const jqv::Scene*);
    bool (*isReady)();
    int readyFrame;
};

// The loading screen and the field are taken once their own fades are over.
const GoldenScreen kGoldenScreens[] = {
    {"host-selector.png", &isScene<jqv::ReleaseScene_HostSelector>, &isSceneReady, 2},
    {"title.png", &isScene<jqv::ReleaseScene_Title>, &isSceneReady, 150},
    {"account-login.png", &isScene<jqv::ReleaseScene_AccountLogIn>, &isSceneReady, 3},
    {"loading.png", &isScene<jqv::ReleaseScene_Loading>, &showsThePatchIndicator, 40},
    {"field.png", &isScene<jqv::ReleaseScene_GameField>, &showsEveryone, 30},
};

// What the program's frames showed, looked at once a frame on the main thread.
struct SeenOnScreen {
    // The host selector went on to the splash with the host chosen from its list.
    bool splashScene = false;
    bool loadingScene = false;
    // A letter of the patch indicator's ticker along the bottom of the screen.
    bool tickerLetter = false;
    // The emblem's frames, told apart by their hubs' shades.
    std::set<int> emblemShades;
    // The running character shows in the last frame looked at.
    bool figureInFrame = false;
    // The tip's words over the grass below the character.
    bool tipWords = false;
    bool fieldScene = false;
    bool terrain = false;
    bool nameLabel = false;
    bool characterBelowName = false;
    // The scene of the last frame and how many frames it has been ready for its golden thumbnail.
    const jqv::Scene* pScene = nullptr;
    int framesReady = 0;
    // The golden screens' thumbnails, by file, once taken.
    std::map<std::string, engine::testing::Thumbnail> thumbnails;

    bool sawEverything() const
    {
        return characterBelowName && thumbnails.size() == std::size(kGoldenScreens);
    }

    // The frames worth drawing: the loading screen's and the field's, which are looked at, and the one
    // before a golden screen's thumbnail; the others go undrawn, since a software frame of a picture
    // as large as the screen takes long, and the input script's waits count frames.
    bool wantsNextFrame(bool lookedAt) const
    {
        if (sawEverything()) {
            return false;
        }
        return lookedAt ||
               std::any_of(std::begin(kGoldenScreens), std::end(kGoldenScreens),
                           [this](const GoldenScreen& golden) {
                               return golden.isShownBy(pScene) && framesReady + 1 == golden.readyFrame;
                           });
    }
};

// The field's grass and trees, in their greens.
bool isTerrain(const engine::Color4B& pixel)
{
    return pixel.g >= 90 && pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40;
}

// The player's name is drawn in light grey over the field, above the character in the middle of the
// screen (y from the bottom).
bool isNameLabel(int x, int y, const engine::Color4B& pixel)
{
    const bool aboveTheCharacter = x >= 200 && x < 520 && y >= 560 && y < 900;
    return aboveTheCharacter && pixel.r >= 200 && pixel.r == pixel.g && pixel.g == pixel.b;
}

// The character's tunic, in its deep blues, where the character stands in the middle of the screen.
bool isCharacterBody(int x, int y, const engine::Color4B& pixel)
{
    const bool whereTheCharacterStands = x >= 300 && x < 420 && y >= 600 && y < 900;
    return whereTheCharacterStands && pixel.b >= 150 && pixel.r <= 60 && pixel.g <= 120;
}

// The loading screen's running character, in its tunic's deep blues, where the symbol stands.
bool isLoadingFigure(int x, int y, const engine::Color4B& pixel)
{
    const bool whereTheSymbolStands = x >= 300 && x < 420 && y >= 300 && y < 500;
    return whereTheSymbolStands && pixel.b >= 150 && pixel.r <= 60 && pixel.g <= 120;
}

// The tip's light words, on the grass below the character.
bool isTipWord(int x, int y, const engine::Color4B& pixel)
{
    const bool overTheGrass = x >= 60 && x < 660 && y >= 160 && y < 240;
    return overTheGrass && pixel.r >= 200 && pixel.g >= 200 && pixel.b >= 200;
}

// The ticker runs along the bottom of the screen.
bool isTickerLetter(int y, const engine::Color4B& pixel)
{
    constexpr int kTickerBand = 40;
    const vardel::localworld::Rgba& face = vardel::localworld::kTickerLetterColour;
    return y < kTickerBand && pixel.r == face[0] && pixel.g == face[1] && pixel.b == face[2];
}

// The frame of the emblem whose hub the pixel is; -1 for any other pixel.
int emblemShade(const engine::Color4B& pixel)
{
    const int step = pixel.g - vardel::localworld::kEmblemHubGreen;
    if (pixel.r != 255 || pixel.b != 40 || step < 0 || step % vardel::localworld::kEmblemHubStep != 0) {
        return -1;
    }
    return step / vardel::localworld::kEmblemHubStep;
}

// The screen shrinks by ten for its golden thumbnail: 72 x 128 pixels.
constexpr int kThumbnailFactor = 10;

void takeGoldenThumbnails(const engine::gfx::SoftwareDevice& screen, const jqv::Scene* pScene,
                          SeenOnScreen& seen)
{
    if (pScene != seen.pScene) {
        seen.pScene = pScene;
        seen.framesReady = 0;
    }
    for (const GoldenScreen& golden : kGoldenScreens) {
        if (!golden.isShownBy(pScene) || (seen.framesReady == 0 && !golden.isReady())) {
            continue;
        }
        if (++seen.framesReady == golden.readyFrame) {
            seen.thumbnails[golden.file] = engine::testing::thumbnailOf(screen, kThumbnailFactor);
        }
    }
}

void lookAt(const engine::gfx::SoftwareDevice& screen, SeenOnScreen& seen)
{
    const std::shared_ptr<jqv::Scene> pScene = jqv::SceneManager::getCurrentScene();
    const bool loading = dynamic_cast<jqv::ReleaseScene_Loading*>(pScene.get()) != nullptr;
    const bool field = dynamic_cast<jqv::ReleaseScene_GameField*>(pScene.get()) != nullptr;
    seen.splashScene = seen.splashScene || dynamic_cast<jqv::ReleaseScene_Splash*>(pScene.get()) != nullptr;
    seen.loadingScene = seen.loadingScene || loading;
    seen.fieldScene = seen.fieldScene || field;
    takeGoldenThumbnails(screen, pScene.get(), seen);
    if (seen.sawEverything()) {
        return;
    }
    constexpr int kStep = 2;
    bool terrain = false;
    bool nameLabel = false;
    int lowestNamePixel = 1280;
    int highestBodyPixel = -1;
    int figurePixels = 0;
    for (int y = 0; y < 1280; y += kStep) {
        for (int x = 0; x < 720; x += kStep) {
            const engine::Color4B pixel = screen.screenPixel(x, y);
            if (loading) {
                seen.tickerLetter = seen.tickerLetter || isTickerLetter(y, pixel);
                figurePixels += isLoadingFigure(x, y, pixel) ? 1 : 0;
                seen.tipWords = seen.tipWords || isTipWord(x, y, pixel);
                if (const int shade = emblemShade(pixel); shade >= 0) {
                    seen.emblemShades.insert(shade);
                }
            }
            terrain = terrain || isTerrain(pixel);
            if (isNameLabel(x, y, pixel)) {
                nameLabel = true;
                lowestNamePixel = std::min(lowestNamePixel, y);
            }
            if (isCharacterBody(x, y, pixel)) {
                highestBodyPixel = std::max(highestBodyPixel, y);
            }
        }
    }
    // A good part of the tunic, a quarter of whose pixels are looked at.
    constexpr int kFigurePixels = 50;
    seen.figureInFrame = figurePixels >= kFigurePixels;
    // All in one frame of the field.
    if (field && terrain && nameLabel) {
        seen.terrain = seen.nameLabel = true;
        seen.characterBelowName =
            seen.characterBelowName || (highestBodyPixel >= 0 && highestBodyPixel < lowestNamePixel);
    }
}

// The tip the loading screen shows; empty while none shows.
std::string loadingTip()
{
    const auto* pLoading =
        dynamic_cast<jqv::ReleaseScene_Loading*>(jqv::SceneManager::getCurrentScene().get());
    return pLoading ? pLoading->getTipText() : std::string();
}

// Where the field HUD's panels lie on the screen: the information bar's board and the field channel
// name's button, which is the whole panel; empty while the field does not show them.
std::vector<engine::Rect> fieldHudPanels()
{
    if (!dynamic_cast<jqv::ReleaseScene_GameField*>(jqv::SceneManager::getCurrentScene().get()) ||
        !jqv::DefaultFrontHUD::isInitialize() || !jqv::DefaultBackHUD::isInitialize()) {
        return {};
    }
    const engine::Node* pBoard =
        jqv::DefaultFrontHUD::getInstance()->getInformationBar()->findChildComponentByName("menuboard");
    const engine::Node* pChannel =
        jqv::DefaultBackHUD::getInstance()->getFieldChannelName()->findChildComponentByName("buttonWindow");
    std::vector<engine::Rect> panels;
    for (const engine::Node* pPanel : {pBoard, pChannel}) {
        const engine::Vec2 lower = pPanel->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        const engine::Size size = pPanel->getContentSize();
        const engine::Vec2 upper = pPanel->convertToWorldSpace(engine::Vec2(size.width, size.height));
        panels.emplace_back(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
    }
    return panels;
}

// The motion the loading screen's symbol shows the own character running in; empty while it shows none.
std::string loadingSymbolMotion()
{
    const auto* pLoading =
        dynamic_cast<jqv::ReleaseScene_Loading*>(jqv::SceneManager::getCurrentScene().get());
    const jqv::LoadingWindow* pWindow = pLoading ? pLoading->getLoadingWindow() : nullptr;
    if (pWindow == nullptr) {
        return std::string();
    }
    for (const engine::Node* pChild : pWindow->getSymbolGroup()->getChildren()) {
        if (const auto* pAvatar = dynamic_cast<const jqv::Avatar*>(pChild)) {
            return pAvatar->getCurrentMotionName();
        }
    }
    return std::string();
}

// How thick the host list's scroll bar is drawn, and how long; zero while no host list shows.
engine::Size hostListScrollBar()
{
    const jqv::Scene* pScene = jqv::SceneManager::getCurrentScene().get();
    if (!dynamic_cast<const jqv::ReleaseScene_HostSelector*>(pScene)) {
        return engine::Size();
    }
    std::vector<engine::Node*> nodes{const_cast<jqv::Scene*>(pScene)};
    while (!nodes.empty()) {
        engine::Node* pNode = nodes.back();
        nodes.pop_back();
        if (auto* pList = dynamic_cast<jqv::gui::ScrollArea*>(pNode)) {
            const jqv::gui::Image9Slice* pBar = pList->getScrollBarInfo();
            return engine::Size(pBar->getContentSize().width * pBar->getScaleX(),
                                pBar->getContentSize().height * pBar->getScaleY());
        }
        const std::vector<engine::Node*>& children = pNode->getChildren();
        nodes.insert(nodes.end(), children.begin(), children.end());
    }
    return engine::Size();
}

// The program as scripts/run runs it: the host selector lists the packaged world's host beside "Skip",
// with a slim scroll bar along the whole list, which fits, and, the world's host chosen, goes on to the
// splash and the title, whose tap leads through the host entry, the publisher login (consent and its button)
// and the maintenance check to the account login, whose start button patches from the local world, logs in
// and is warped to the field; on the loading screen, under one of the world's tips, the own character runs
// in the package's running motion while the field's deferred map downloads in the background behind the
// patch indicator, whose ticker and flipping emblem show, and the field then shows its terrain and the
// player's character, composed of its parts and standing below its name, facing the screen, as the keeper
// and the warden stand, under the information bar along the top and the field's channel name below it. The
// player then taps the grass below it: the character runs there in its running motion and stands again on
// arrival, each motion the one of the package, and the run ends.
// Every text table, layout, picture and data table asked for on the way is there. The host selector, the
// account login, the loading screen and the field match their golden thumbnails in app/tests/golden/ within a
// tolerance that lets small changes pass; run with VARDEL_UPDATE_GOLDEN=1 in the environment to write them
// anew after a change of what these screens show. What a screen shows is the same however the threads run:
// the game's clock moves a frame interval a frame, the news page and the field's files wait on the server
// until the account login's and the loading screen's thumbnails are taken, and the loading screen and the
// field count their frames from the download's start and from the arrival of everyone on the field.
TEST_F(DesktopActivityTest, EntersTheLocalWorldAndShowsTheBackgroundDownloadAndTheField)
{
    testkit::TemporaryDirectory assets{"vardel-assets"};
    testkit::LocalLoginWorld world;
    vardel::localworld::writePackage(assets.path(), world.hostEntryUrl());
    vardel::localworld::Settings settings;
    // The field's files wait until the loading screen's thumbnail is taken, however long its frames take.
    settings.downloadTimeout = std::chrono::minutes(10);
    enterTheLocalWorld(world, assets.path(), settings);
    // The news page waits until the account login's thumbnail is taken.
    world.web().hold(kNewsPage);
    const std::string deferredFiles = std::string("/patch/") + vardel::localworld::kDeferredDirectory;
    world.web().hold(deferredFiles);
    bool newsHeld = true;
    bool deferredFilesHeld = true;
    engine::gfx::SoftwareDevice& screen = m_harness.usePixels();

    SeenOnScreen seen;
    std::vector<std::string> motions;
    std::string loadingMotion;
    std::string tip;
    // The destination's files queue on the loader thread: the character must not wait for them.
    bool figureWhileTheFirstFileDownloads = false;
    engine::Size hostListBar;
    std::map<std::uint64_t, std::string> npcs;
    std::vector<engine::Rect> hudPanels;
    // Every severity logged, so that a port's default the run reaches shows.
    ASSERT_TRUE(jqv::GameInformation::setCommandLine({"--filter_log_level", "console"}));
    // The field's script only bounds the run, which ends once the character stands again.
    playTheEntrance("wait-scene GameField\nwait 30s\n");
    vardel::DesktopActivity activity(m_options);

    // Two seconds after everyone has come to the field, the player taps the grass below the character.
    constexpr int kTapFrame = 120;
    const auto watch = [&] {
        lookAt(screen, seen);
        if (newsHeld && seen.thumbnails.count("account-login.png") != 0) {
            world.web().release(kNewsPage);
            newsHeld = false;
        }
        if (deferredFilesHeld && seen.thumbnails.count("loading.png") != 0) {
            world.web().release(deferredFiles);
            deferredFilesHeld = false;
        }
        if (loadingMotion.empty()) {
            loadingMotion = loadingSymbolMotion();
        }
        if (tip.empty()) {
            tip = loadingTip();
        }
        if (seen.figureInFrame && !figureWhileTheFirstFileDownloads) {
            figureWhileTheFirstFileDownloads = lineOf("< end downloading: ") < 0;
        }
        if (hostListBar.height == 0.0f) {
            hostListBar = hostListScrollBar();
        }
        const jqv::Scene* pScene = jqv::SceneManager::getCurrentScene().get();
        screen.setDrawsScreen(seen.wantsNextFrame(isScene<jqv::ReleaseScene_Loading>(pScene) ||
                                                  isScene<jqv::ReleaseScene_GameField>(pScene)));
        for (const auto& [cuid, npcMotion] : fieldMotions(jqv::character::Type::Npc)) {
            if (!npcMotion.empty()) {
                npcs[cuid] = npcMotion;
            }
        }
        if (std::vector<engine::Rect> panels = fieldHudPanels(); !panels.empty()) {
            hudPanels = panels;
        }
        if (isScene<jqv::ReleaseScene_GameField>(pScene) && seen.framesReady == kTapFrame) {
            const engine::Vec2 grass =
                engine::Director::getInstance().getView().convertViewToWorld(engine::Vec2(250.0f, 850.0f));
            m_harness.touchDown(0, grass);
            m_harness.touchUp(0, grass);
        }
        const std::string motion = ownCharacterMotion();
        if (!motion.empty() && (motions.empty() || motions.back() != motion)) {
            motions.push_back(motion);
        }
        // Standing, running and standing again.
        return motions.size() == 3;
    };

    EXPECT_EQ(runWatching(activity, watch), 0);
    EXPECT_EQ(testkit::notWiredLines(lines()), std::vector<std::string>());

    EXPECT_TRUE(seen.splashScene);
    EXPECT_TRUE(seen.loadingScene);
    EXPECT_TRUE(seen.tickerLetter);
    EXPECT_GE(seen.emblemShades.size(), 2u);
    EXPECT_TRUE(figureWhileTheFirstFileDownloads);
    EXPECT_TRUE(seen.tipWords);
    EXPECT_TRUE(seen.fieldScene);
    EXPECT_TRUE(seen.terrain);
    EXPECT_TRUE(seen.nameLabel);
    EXPECT_TRUE(seen.characterBelowName);
    const std::vector<vardel::localworld::CharacterMotion>& package = vardel::localworld::characterMotions();
    const auto fileOf = [&package](const std::string& type) {
        return std::string(std::find_if(package.begin(), package.end(), [&type](const auto& motion) {
                               return motion.type == type;
                           })->file);
    };
    EXPECT_EQ(motions, (std::vector<std::string>{fileOf("F_STAND_FRONT"), fileOf("F_RUN_FRONT"),
                                                 fileOf("F_STAND_FRONT")}));
    // The keeper and the warden stand in the hunters' figure, facing the screen.
    EXPECT_EQ(npcs, (std::map<std::uint64_t, std::string>{
                        {testkit::FieldNpc::kKeeper.cuidLow, fileOf("F_STAND_FRONT")},
                        {testkit::ConnectionDrop::kWarden.cuidLow, fileOf("F_STAND_FRONT")}}));
    // The information bar runs along the top edge, the whole width of the screen, and the channel name
    // lies on the screen below it.
    ASSERT_EQ(hudPanels.size(), 2u);
    EXPECT_EQ(hudPanels[0].origin, engine::Vec2(0.0f, 1160.0f));
    EXPECT_EQ(hudPanels[0].size, engine::Size(720.0f, 120.0f));
    EXPECT_GE(hudPanels[1].origin.x, 0.0f);
    EXPECT_LE(hudPanels[1].origin.x + hudPanels[1].size.width, 720.0f);
    EXPECT_LE(hudPanels[1].origin.y + hudPanels[1].size.height, 1160.0f);
    // The list of two hosts fits in its 1024 points: its bar runs its whole length, ten points thick.
    EXPECT_GT(hostListBar.width, 0.0f);
    EXPECT_LE(hostListBar.width, 10.0f);
    EXPECT_GE(hostListBar.height, 1020.0f);
    // The first loading after the login already knows the own character's look.
    EXPECT_EQ(loadingMotion, fileOf("B_STANDBY_RUN"));
    // The tip is one of the world's, its line breaks made.
    const std::vector<const char*>& tips = vardel::localworld::LoadingTipsWorld::tips();
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [&tip](const char* text) {
        return jqv::replaceNewLineString(text) == tip;
    })) << tip;
    EXPECT_GE(lineOf("> start downloading: map/001_002_00003/001_002_00003.map"), 0);
    for (const GoldenScreen& golden : kGoldenScreens) {
        const auto taken = seen.thumbnails.find(golden.file);
        ASSERT_NE(taken, seen.thumbnails.end()) << golden.file;
        EXPECT_TRUE(engine::testing::matchesGolden(
            taken->second, testkit::sourcePath(std::string("app/tests/golden/") + golden.file)));
    }
    EXPECT_EQ(linesWith("Assert failed"), std::vector<std::string>());
    // No error is left on the way to the field.
    EXPECT_EQ(linesWith("][Error]"), std::vector<std::string>());
}
// A host entry the program cannot use, as the server at the URL serves it.
struct BadHostEntry {
    const char* name;
    // Stops the server before the run, so that nothing listens on its port.
    bool closed;
    int status;
    const char* body;
    std::string shown;
};

class BadHostEntryTest : public DesktopActivityTest, public ::testing::WithParamInterface<BadHostEntry> {};

// The player is told on screen, with the host entry scene's own pop-up and words, which standard error
// tells too; the pop-up's answer leads back through the host selector to the title, whose tap asks
// for the host entry again. The script ends with the game never reached: the run fails and its last
// line says why.
TEST_P(BadHostEntryTest, IsToldAndTheTitleTriesAgain)
{
    const BadHostEntry& c = GetParam();
    testkit::HttpServer server;
    if (!c.closed) {
        testkit::HttpAnswer answer;
        answer.status = c.status;
        answer.body = c.body;
        server.answer("/hostentry", answer);
    }
    const std::string url = server.url("/hostentry");
    if (c.closed) {
        server.stop();
    }
    testkit::TemporaryDirectory assets{"vardel-assets"};
    vardel::localworld::writePackage(assets.path(), url);
    m_options.assetsDirectory = assets.path();
    m_options.hostEntryUrl = url;
    // The pop-up, once it has come and settled, answered, and gone before the host selector's tap.
    const std::string answerThePopUp = "wait-scene GetHostEntry\nwait 5s\ntap \"BtnClose\"\nwait 1s\n";
    m_options.inputFile =
        m_temporary.writeFile("tries.txt", kTitleTap + answerThePopUp + kTitleTap + answerThePopUp);
    useTheNetwork();
    std::vector<std::string> shown;
    const jqv::NotifyWindow::PopUpWindow* pLastPopUp = nullptr;
    vardel::DesktopActivity activity(m_options);

    const auto watch = [&] {
        const jqv::gui::Button* pLayer =
            jqv::NotifyWindow::getAddTargetLayer(jqv::NotifyWindow::kNotifyWindowType_System);
        for (engine::Node* pChild : pLayer ? pLayer->getChildren() : std::vector<engine::Node*>()) {
            const auto* pPopUp = dynamic_cast<const jqv::NotifyWindow::PopUpWindow*>(pChild);
            if (pPopUp && pPopUp != pLastPopUp) {
                shown.push_back(pPopUp->getText());
                pLastPopUp = pPopUp;
            }
        }
        return false;
    };

    testkit::ProcessOutputCapture output;
    EXPECT_EQ(runWatching(activity, watch), 1);
    const std::string printed = output.take();

    EXPECT_EQ(shown, (std::vector<std::string>{c.shown, c.shown}));
    const std::string why =
        "vardel: the game was never reached: the host entry " + url + " failed: " + c.shown + "\n";
    EXPECT_EQ(printed.substr(printed.size() - std::min(printed.size(), why.size())), why) << printed;
    const std::string notice = "vardel: notice: " + c.shown + "\n";
    const std::size_t first = printed.find(notice);
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_NE(printed.find(notice, first + notice.size()), std::string::npos) << printed;
    EXPECT_EQ(linesWith("To:N3jqv18ReleaseScene_TitleE").size(), 2u);
    EXPECT_EQ(linesWith("To:N3jqv25ReleaseScene_GetHostEntryE").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, BadHostEntryTest,
    ::testing::Values(BadHostEntry{"ClosedPort", true, 0, "", "The server cannot be reached."},
                      BadHostEntry{"NotFound", false, 404, "", "The server cannot be reached."},
                      BadHostEntry{"Garbage", false, 200, "<html>no host entry here",
                                   "This world is no longer open."},
                      BadHostEntry{"NoWorld", false, 200, R"({"cusapi_state":"running","world":[]})",
                                   "This world is no longer open."}),
    [](const ::testing::TestParamInfo<BadHostEntry>& info) { return std::string(info.param.name); });

// A package without its service host leaves the host selector with its list of only "Skip", which
// keeps the command line's host entry, and the title's tap asks it.
TEST_F(DesktopActivityTest, WithoutAPackagedServiceHostTheHostEntryOfTheCommandLineIsChosen)
{
    testkit::HttpServer server;
    testkit::HttpAnswer missing;
    missing.status = 404;
    server.answer("/hostentry", missing);
    testkit::TemporaryDirectory assets{"vardel-assets"};
    vardel::localworld::writePackage(assets.path(), server.url("/elsewhere"));
    std::filesystem::remove(assets.path() + "/servicehost.json");
    m_options.assetsDirectory = assets.path();
    m_options.hostEntryUrl = server.url("/hostentry");
    m_options.inputFile = m_temporary.writeFile(
        "ask.txt",
        std::string("wait-scene HostSelector\ntap \"Skip\"\nwait-scene Title\nwait 4s\ntap 360,640\n") +
            kUntilTheHostEntryIsTold);
    useTheNetwork();
    vardel::DesktopActivity activity(m_options);

    testkit::ProcessOutputCapture output;
    // The host entry answers 404, so the run ends without the game.
    EXPECT_EQ(runWatching(activity, &isTheHostEntryTold), 1) << output.take();

    EXPECT_GE(lineOf("Failed to initialize service host."), 0);
    EXPECT_GE(lineOf("To:N3jqv18ReleaseScene_TitleE"), 0);
    const std::vector<std::string> asked = server.requestLines();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().rfind("GET /hostentry", 0), 0u) << asked.front();
}

// The command line's host entry holds the version placeholder, as the local world's does: it is made
// the service host once, when the host selector has entered, not again each frame, and the title's tap
// asks it with the version filled in, the URL the log names.
TEST_F(DesktopActivityTest, AHostEntryWithThePlaceholderIsMadeTheServiceHostOnce)
{
    testkit::HttpServer server;
    testkit::HttpAnswer missing;
    missing.status = 404;
    server.answer("/hostentry", missing);
    const std::string url = server.url("/hostentry?v=${version}");
    testkit::TemporaryDirectory assets{"vardel-assets"};
    vardel::localworld::writePackage(assets.path(), url);
    m_options.assetsDirectory = assets.path();
    m_options.hostEntryUrl = url;
    m_options.inputFile = m_temporary.writeFile("ask.txt", std::string(kTitleTap) + kUntilTheHostEntryIsTold);
    ASSERT_TRUE(jqv::GameInformation::setCommandLine({"--filter_log_level", "console"}));
    useTheNetwork();
    vardel::DesktopActivity activity(m_options);
    {
        testkit::ProcessOutputCapture output;
        const int status = runWatching(activity, &isTheHostEntryTold);
        const std::string printed = output.take();
        // The host entry's 404 leaves the game unreached.
        EXPECT_EQ(status, 1) << printed;
    }

    const std::vector<std::string> entering = linesWith("Entering with the host entry");
    ASSERT_EQ(entering.size(), 1u);
    const std::vector<std::string> asked = server.requestLines();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().rfind("GET /hostentry?v=", 0), 0u) << asked.front();
    EXPECT_EQ(asked.front().find("${version}"), std::string::npos) << asked.front();
    const std::string askedUrl = server.url(asked.front().substr(std::string("GET ").size()));
    EXPECT_EQ(entering.front().substr(entering.front().size() - askedUrl.size()), askedUrl)
        << entering.front();
}

// The server goes away while the player is on the field: the disconnection pop-up comes up with its
// words, standard error tells them too, and the player answers it.
TEST_F(DesktopActivityTest, ALostServerInTheFieldShowsTheDisconnectionPopUpAndTellsIt)
{
    testkit::TemporaryDirectory assets{"vardel-assets"};
    testkit::LocalLoginWorld world;
    vardel::localworld::writePackage(assets.path(), world.hostEntryUrl());
    enterTheLocalWorld(world, assets.path());
    playTheEntrance("wait-scene GameField\ntap \"BtnTouch\"\n");
    std::string shown;
    bool closed = false;
    vardel::DesktopActivity activity(m_options);

    const auto watch = [&] {
        const bool field =
            dynamic_cast<jqv::ReleaseScene_GameField*>(jqv::SceneManager::getCurrentScene().get());
        if (field && !closed && lineOf("send warp finish response") >= 0) {
            world.game().closeClient();
            closed = true;
        }
        const jqv::gui::Button* pLayer =
            jqv::NotifyWindow::getAddTargetLayer(jqv::NotifyWindow::kNotifyWindowType_System);
        for (engine::Node* pChild : pLayer ? pLayer->getChildren() : std::vector<engine::Node*>()) {
            if (const auto* pPopUp = dynamic_cast<const jqv::NotifyWindow::PopUpWindow*>(pChild)) {
                shown = pPopUp->getText();
            }
        }
        return false;
    };

    testkit::ProcessOutputCapture output;
    EXPECT_EQ(runWatching(activity, watch), 0);
    const std::string printed = output.take();

    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, "The connection to the server was lost.");
    EXPECT_NE(printed.find("vardel: notice: The connection to the server was lost.\n"), std::string::npos)
        << printed;
}

// The native web view draws nothing on the desktop: the account login's news view shows the words of
// the world's news page in its own rectangle, over the scene. The account login's script only bounds the
// run, which ends once the page shows.
TEST_F(DesktopActivityTest, TheAccountLoginShowsTheWorldsNewsPageWhereItsWebViewIs)
{
    testkit::TemporaryDirectory assets{"vardel-assets"};
    testkit::LocalLoginWorld world;
    vardel::localworld::writePackage(assets.path(), world.hostEntryUrl());
    enterTheLocalWorld(world, assets.path());
    m_options.inputFile = m_temporary.writeFile(
        "entrance.txt", std::string(kTitleTap) +
                            "wait-scene QueldaPlatform\ntap \"checkBoxOff\"\ntap \"queldaButton\"\n"
                            "wait-scene AccountLogIn\nwait 30s\n");
    std::string words;
    engine::Rect page;
    engine::Rect view;
    vardel::DesktopActivity activity(m_options);
    runWatching(activity, [&] {
        const engine::Scene* pScene = engine::Director::getInstance().getRunningScene();
        const auto& views = engine::platform::WebView::liveViews();
        if (!dynamic_cast<jqv::ReleaseScene_AccountLogIn*>(jqv::SceneManager::getCurrentScene().get()) ||
            !pScene || views.empty()) {
            return false;
        }
        for (engine::Node* pChild : pScene->getChildren()) {
            const auto* pGround = dynamic_cast<const engine::ColorLayer*>(pChild);
            const auto* pWords =
                pGround ? dynamic_cast<const engine::TextLabel*>(pGround->getChildByName("words")) : nullptr;
            if (pWords && pGround->isVisible()) {
                words = pWords->getString();
                page = engine::Rect(pGround->getPosition(), pGround->getContentSize());
                view = views.front()->getRect();
            }
        }
        return !words.empty();
    });

    EXPECT_EQ(words.rfind("Vardel news\nThe meadow is open\n", 0), 0u) << words;
    EXPECT_EQ(words.find('<'), std::string::npos) << words;
    EXPECT_FLOAT_EQ(page.origin.x, view.origin.x);
    EXPECT_FLOAT_EQ(page.origin.y, view.origin.y);
    EXPECT_FLOAT_EQ(page.size.width, 580.0f);
    EXPECT_FLOAT_EQ(page.size.height, 480.0f);
}

} // namespace
