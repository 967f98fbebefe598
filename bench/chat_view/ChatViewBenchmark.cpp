// The chat views' costs that grow with outside data, each next to its floor: the first layout of a
// log of 5000 messages against measuring their texts alone (with the measure calls counted, and
// none for a layout after a resize or a rebuild, one for an appended message); a stamp
// availability burst of 256 new stamps and of 256 known ones with the list open, against building
// the 256 icons once.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/platform/FontUtility.h"
#include "base/utility/ReleaseObjectPool.h"
#include "character/OwnManager.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/ChatMessageBox.h"
#include "chat/NormalMessageOne.h"
#include "chat/PartyChatLog.h"
#include "chat/Range.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/stamp/StampManager.h"
#include "chat/stamp/gui/StampIcon.h"
#include "chat/stamp/gui/StampListWindow.h"
#include "gui/Gui.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "protocol/login_social_field/stamps.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using jqv::chat::Group;

// Runs the real chat log panel and stamp list on a test stage and times how they react to large
// input. ChatStage writes the fixture files, starts the toolkit and installs Measurer, which
// answers the platform's text measuring and counts the calls. LongLog puts a panel over 5000
// messages on that stage; its benchmarks disturb the panel, step the harness and report measures
// per iteration. The stamp benchmarks send availability lists to the manager and then update the
// open window. Each benchmark declares its stage first, so that it outlives the views built on it.
constexpr int kLogSize = 5000;
constexpr int kStamps = 256;
constexpr std::uint64_t kOwn = 101;
const engine::Size kPanel(612.0f, 800.0f);
const engine::Rect kWindowRect(0.0f, 0.0f, 720.0f, 1104.0f);

std::string layout(const std::string& name)
{
    // A layout that cannot be opened comes back as an empty string; no error is raised here.
    std::ifstream in(testkit::sourcePath(VARDEL_CHAT_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string picture(int side)
{
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(
        side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4), 255));
    return std::string(bytes.begin(), bytes.end());
}

// 12 points a character, 28 a line, wrapped at the width limit; counts the calls.
struct Measurer {
    std::shared_ptr<standin::FakeJavaCaller> pJava = std::make_shared<standin::FakeJavaCaller>();
    int calls = 0;
    int limitedCalls = 0;

    Measurer()
    {
        standin::JavaCallers::install(pJava);
        // The handler captures this, so a Measurer must stay at its address while installed. The
        // destructor uninstalls the caller before the counters go.
        pJava->define("com/tornav/jqv/FontUtility", "MeasureText",
                      "(Ljava/lang/String;Ljava/lang/String;III)I", [this](const auto& arguments) {
                          ++calls;
                          const int limit = arguments[3].asInt();
                          // Calls with a width limit are counted apart, because the reported
                          // figures use only those.
                          limitedCalls += limit > 0 ? 1 : 0;
                          const int count = static_cast<int>(arguments[0].asString().size());
                          int width = count * 12;
                          int lines = 1;
                          // With a limit of 445, 40 characters would be 480 wide: 37 fit on a
                          // line, so the text takes 2 lines and is 444 wide. The minimum of 1 per
                          // line prevents a division by zero for limits below 12.
                          if (limit > 0 && width > limit) {
                              const int perLine = std::max(limit / 12, 1);
                              lines = (count + perLine - 1) / perLine;
                              width = perLine * 12;
                          }
                          // One integer carries both results, the width above the low 16 bits and
                          // the height within them. The height must stay below 65536, which allows
                          // 2340 lines.
                          return standin::JValue::integer((width << 16) | (lines * 28));
                      });
    }
    ~Measurer() { standin::JavaCallers::install(nullptr); }
};

// The GUI toolkit over the chat's fixture layouts and pictures.
struct ChatStage {
    // These members exist before the constructor's body and go after the destructor's, so the
    // harness, the text measuring and the package directory are there during all of the toolkit's
    // start and end.
    engine::testing::Harness harness;
    Measurer measurer;
    testkit::TemporaryDirectory package{"bench-chat-view-package"};

    ChatStage()
    {
        resourcetest::StorageContents contents;
        contents.file(jqv::stamp::StampListWindow::kLayoutPath, layout("stamp_list.lua"))
            .file(jqv::stamp::StampIcon::kLayoutPath, layout("stamp_icon.lua"))
            .file("gui/Chat/stamp/bg.png", picture(8))
            .file("gui/Chat/stamp/page.png", picture(8));
        // Twice the number of stamps, since the burst of new stamps switches between the ids 0 to
        // 255 and 256 to 511.
        for (int i = 0; i < kStamps * 2; ++i) {
            contents.file(jqv::stamp::generateStampImageFilePath(static_cast<std::uint32_t>(i)), picture(64));
        }
        contents.writeTo(package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::ResourceManager::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // Dropping the old engine first makes the next getInstance start a new Lua state, and the
        // GUI bindings are then opened on that one.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwn);
    }

    ~ChatStage()
    {
        jqv::OwnManager::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
        // The pool is emptied while the resource manager still exists, so objects released late
        // can still reach it.
        jqv::utility::ReleaseObjectPool::clear();
        jqv::ResourceManager::terminate();
    }
};

std::string textOf(int i)
{
    // Lengths run from 10 to 48 and letters from a to z, so the texts repeat after 78 messages. At
    // a limit of 445 those of up to 37 characters take one line and the longer ones two.
    return std::string(static_cast<std::size_t>(10 + i % 39), static_cast<char>('a' + i % 26));
}

std::vector<std::shared_ptr<jqv::chat::MessageOne>> messages(int first, int count)
{
    std::vector<std::shared_ptr<jqv::chat::MessageOne>> list;
    for (int i = first; i < first + count; ++i) {
        // The id doubles as the time and rises with the index, so a later call that starts where
        // the last one ended continues the log in order.
        const std::uint64_t id = 1700000000ULL + static_cast<std::uint64_t>(i);
        list.push_back(std::make_shared<jqv::chat::NormalMessageOne>(
            jqv::chat::MessageID(id, 0), Group({1, 202}), Group({9}), id, textOf(i)));
    }
    return list;
}

// A panel of the party log on stage; the first layout already ran.
struct LongLog {
    ChatStage& stage;
    std::shared_ptr<jqv::chat::ChatMessageBox> pBox = jqv::chat::ChatMessageBox::create(kOwn, nullptr);
    std::shared_ptr<jqv::chat::ChatLog> pLog = jqv::chat::PartyChatLog::create(pBox, nullptr);
    std::shared_ptr<jqv::chat::ChatCharInfoBox> pInfo = jqv::chat::ChatCharInfoBox::create(nullptr);
    std::shared_ptr<jqv::chat::ChatLogPanel> pPanel;
    // Index of the next message to append; 0 to 4999 are in the log already.
    int next = kLogSize;

    explicit LongLog(ChatStage& s) : stage(s)
    {
        // 202 is also the number in every message's sender address, so the sender's name is known
        // before the first layout.
        pInfo->updateCharInfo(202, "Bob", jqv::ShapeInfo());
        auto list = messages(0, kLogSize);
        pBox->onRequestShow(Group(), jqv::chat::Range(), list);
        pPanel = jqv::cc_make_shared(jqv::chat::ChatLogPanel::create(jqv::chat::Channel::Party, pLog, pInfo));
        pPanel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pPanel->setContentSize(kPanel);
        stage.harness.scene().addChild(pPanel.get());
        // This step lets the first layout run during setup and keeps it out of the benchmarks'
        // loops.
        stage.harness.step();
    }
    ~LongLog()
    {
        // The panel goes before the log it shows, so it is never left on stage over a terminated
        // log.
        pPanel->removeFromParent();
        pPanel->terminate();
        pLog->terminate();
    }

    // Marks every entry's size as unknown, so that the next layout has to measure again. Without
    // it only the first layout of a panel would show the cost of measuring.
    void forgetSizes()
    {
        for (std::uint32_t i = 0; i < pLog->getDataCount(); ++i) {
            pLog->getChatLogElement(i)->sizeKnown = false;
        }
    }
};

// Must be called after the loop, when iterations() is final. Subtracting the count taken before
// the loop removes what setup measured: 15000 more calls over 3 iterations report 5000.
void reportMeasures(benchmark::State& state, const Measurer& measurer, int limitedBefore)
{
    state.counters["size_measures_per_layout"] = benchmark::Counter(
        static_cast<double>(measurer.limitedCalls - limitedBefore) / static_cast<double>(state.iterations()));
}

void BM_LongLogFirstLayout(benchmark::State& state)
{
    ChatStage stage;
    LongLog log(stage);
    const int before = stage.measurer.limitedCalls;
    for (auto _ : state) {
        // Resetting 5000 flags is preparation, not layout, so it stays outside the timing.
        state.PauseTiming();
        log.forgetSizes();
        state.ResumeTiming();
        log.pPanel->onUpdateLog();
        stage.harness.step();
    }
    reportMeasures(state, stage.measurer, before);
}

void BM_LongLogFirstLayoutFloor(benchmark::State& state)
{
    ChatStage stage;
    std::vector<std::string> texts;
    texts.reserve(kLogSize);
    for (int i = 0; i < kLogSize; ++i) {
        texts.push_back(textOf(i));
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // Goes through the same Java call as the panel's texts, so both sides pay the same
            // price per measure.
            benchmark::DoNotOptimize(jqv::font_utility::MeasureText(text, jqv::gui::GetDefaultFontType(), 24,
                                                                    engine::Size(445.0f, 0.0f), 0.0f, 0.0f));
        }
    }
}

void BM_LongLogLayoutAfterResize(benchmark::State& state)
{
    ChatStage stage;
    LongLog log(stage);
    const int before = stage.measurer.limitedCalls;
    bool narrow = false;
    for (auto _ : state) {
        // The size alternates, starting with the narrow one, so each iteration brings a real
        // change; setting the same size again might cause no work.
        narrow = !narrow;
        log.pPanel->setContentSize(narrow ? engine::Size(500.0f, 700.0f) : kPanel);
        log.pPanel->onUpdateLog();
        stage.harness.step();
    }
    reportMeasures(state, stage.measurer, before);
}

void BM_LongLogRefresh(benchmark::State& state)
{
    ChatStage stage;
    LongLog log(stage);
    const int before = stage.measurer.limitedCalls;
    // The sizes are left known here, unlike in the first-layout benchmark, so the counter shows
    // whether a rebuild reuses them.
    for (auto _ : state) {
        log.pPanel->onUpdateLog();
        stage.harness.step();
    }
    reportMeasures(state, stage.measurer, before);
}

void BM_LongLogAppendOne(benchmark::State& state)
{
    ChatStage stage;
    LongLog log(stage);
    const int before = stage.measurer.limitedCalls;
    for (auto _ : state) {
        auto list = messages(log.next++, 1);
        // The panel is not told directly: the message has to reach it through the box and the log,
        // and that path is timed as well. The log grows by one per iteration.
        log.pBox->onRequestShow(Group(), jqv::chat::Range(), list);
        stage.harness.step();
    }
    reportMeasures(state, stage.measurer, before);
}

GmClProto::stamps stampList(std::uint32_t first, bool available)
{
    GmClProto::stamps list;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kStamps); ++i) {
        list.add(GmClProto::stamp_t(first + i, 0, available));
    }
    return list;
}

// The list window on stage over the stamps the table holds.
std::shared_ptr<jqv::stamp::StampListWindow> openList(ChatStage& stage)
{
    // The stamp manager must be initialised before this call, as both callers do. The returned
    // pointer is needed later to take the window off the stage.
    auto pWindow = jqv::cc_make_shared(jqv::stamp::StampListWindow::create(kWindowRect));
    stage.harness.scene().addChild(pWindow.get());
    return pWindow;
}

void BM_StampBurstOfNewStamps(benchmark::State& state)
{
    ChatStage stage;
    std::uint32_t first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new manager each time empties the stamp table, so all 256 stamps of the burst are
        // unknown to it.
        jqv::stamp::StampManager::terminate();
        jqv::stamp::StampManager::initialize();
        auto pWindow = openList(stage);
        // Bursts alternate between the ids from 256 and those from 0, starting with 256.
        first = first == 0 ? kStamps : 0;
        const GmClProto::stamps list = stampList(first, true);
        state.ResumeTiming();
        jqv::stamp::StampManager::getInstance()->receiveUpdateAvailability(list);
        // Updating the window by hand, without a harness step, times the list's own reaction and
        // not a whole frame.
        pWindow->update(0.0f);
        state.PauseTiming();
        pWindow->removeFromParent();
        jqv::utility::ReleaseObjectPool::clear();
        state.ResumeTiming();
    }
    jqv::stamp::StampManager::terminate();
}

void BM_StampBurstOfKnownStamps(benchmark::State& state)
{
    ChatStage stage;
    jqv::stamp::StampManager::initialize();
    // The stamps are registered before the window opens, so the loop only changes stamps that are
    // already listed.
    jqv::stamp::StampManager::getInstance()->receiveUpdateAvailability(stampList(0, true));
    auto pWindow = openList(stage);
    bool available = true;
    for (auto _ : state) {
        // Flipping the flag makes each burst a real change: the first takes all 256 stamps away
        // and the second gives them back.
        available = !available;
        const GmClProto::stamps list = stampList(0, available);
        jqv::stamp::StampManager::getInstance()->receiveUpdateAvailability(list);
        pWindow->update(0.0f);
    }
    // The window leaves the stage before the manager it lists stamps from is terminated.
    pWindow->removeFromParent();
    jqv::stamp::StampManager::terminate();
}

void BM_BuildStampIconsFloor(benchmark::State& state)
{
    ChatStage stage;
    auto pArea = jqv::cc_make_shared(jqv::gui::ScrollArea::create());
    for (auto _ : state) {
        // Removes the last iteration's icons, so the area never holds more than 256. The removal
        // is timed, and finds nothing the first time.
        pArea->removeAllChildComponents();
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kStamps); ++i) {
            pArea->addChildComponent(jqv::stamp::StampIcon::create(jqv::stamp::StampInfo(i, 0, true)));
        }
        state.PauseTiming();
        // Emptying the pool each time keeps released icons from piling up over the run, and the
        // pause leaves that work out of the result.
        jqv::utility::ReleaseObjectPool::clear();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_LongLogFirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLogFirstLayoutFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLogLayoutAfterResize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLogRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLogAppendOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampBurstOfNewStamps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampBurstOfKnownStamps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildStampIconsFloor)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
