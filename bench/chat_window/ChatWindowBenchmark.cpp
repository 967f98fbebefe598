// An idle frame with the field chat window on the screen, over a running chat system with its logs
// and requester, against the same frame with the window hidden. Every case counts the heap
// allocations of a frame: an idle frame of the window should add none to the hidden one's.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/time/GameTimer.h"
#include "character/OwnManager.h"
#include "chat/ChatSystem.h"
#include "chat_window/ChannelTab.h"
#include "chat_window/ChatWindow.h"
#include "gui/FaceIcon.h"
#include "gui/Gui.h"
#include "gui/NotifyUpdateIcon.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using jqv::chat::ChannelTab;
using jqv::chat::ChatWindow;

// Makes a PNG whose colour and alpha bytes are all 200, four bytes to a pixel: 24 by 20 needs 24 *
// 20 * 4 = 1920 bytes before encoding. The encoded bytes are returned as a string, the form in
// which the package takes a file's contents.
std::string picture(int width, int height)
{
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200));
    return std::string(bytes.begin(), bytes.end());
}

resourcetest::StorageContents pictures()
{
    resourcetest::StorageContents package;
    // Six tab types in two states make twelve text pictures. The paths come from ChannelTab's own
    // function, so the package follows the tab if its naming changes.
    for (int type : {1, 2, 4, 6, 7, 8}) {
        for (int state : {ChannelTab::kState_Active, ChannelTab::kState_Normal}) {
            package.file(ChannelTab::getTextFilePath(type, state), picture(24, 20));
        }
    }
    for (const char* path :
         {ChannelTab::kActiveBasePath, ChannelTab::kNormalBasePath, "gui/common_base/chat_direct_parts03.png",
          "gui/common_base/chat_group_parts01.png", jqv::gui::FaceIcon::kBackgroundPath,
          jqv::gui::FaceIcon::kFramePath}) {
        package.file(path, picture(40, 40));
    }
    package.file(ChatWindow::kBaseImagePath, picture(720, 40))
        .file(ChatWindow::kResizeButtonPath, picture(60, 40))
        .file(ChatWindow::kArrowPath, picture(20, 10))
        .file(ChatWindow::kArrowRememberedPath, picture(20, 12))
        .file(jqv::gui::NotifyUpdateIcon::kBadgePath, picture(24, 24))
        .file("gui/Chat/chat_direct_base02.png", picture(612, 80))
        .file("gui/Chat/chat_direct_button04.png", picture(60, 60))
        .file("gui/Chat/chat_direct_parts04.png", picture(20, 20))
        .file("gui/Chat/chat_group_button01.png", picture(60, 60))
        .file("gui/Chat/chat_group_button02.png", picture(60, 60))
        .file("gui/Chat/chat_group_parts03.png", picture(20, 20));
    return package;
}

// Both cases run this one body and differ only in the hide call, so the gap between their counters
// is the cost of the shown window. The window is built in both, which keeps its memory and its
// logs out of the comparison.
void idleFrame(benchmark::State& state, bool shown)
{
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"bench-chat-window-package"};
    pictures().writeTo(package, "", "");
    // The root must point at the written package before the managers and the window below start
    // looking for their pictures.
    engine::FileUtils::getInstance().setPackageRoot(package.path());
    testkit::TemporaryDirectory data{"bench-chat-window"};
    jqv::LocalStorageUserAccessor::configure(data.path(), "1");
    jqv::LocalStorageUserAccessor::initialize();
    jqv::LocalStorageUserAccessor::loadAccount("A");
    jqv::KeypadEventDispatcher::initialize();
    jqv::ResourceManager::initialize();
    jqv::gui::initialize();
    tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    jqv::GameTimer::initialize();
    jqv::GameTimer::sync(1700000000, 0);
    jqv::OwnManager::initialize();
    jqv::OwnManager::getInstance()->setLoginCUID(101);
    jqv::chat::ChatSystem::initialize(101);
    ChatWindow::initialize();
    if (!ChatWindow::getInstance()) {
        state.SkipWithError("the window could not be built");
        return;
    }
    harness.scene().addChild(ChatWindow::getInstance().get());
    if (!shown) {
        ChatWindow::hide();
    }
    // A hundred and twenty frames run before counting starts, so one-time work of the first
    // frames, such as first layouts and loads, does not enter the per-frame figure.
    harness.step(120);
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        {
            // The counter lives in a block around a single step and is read before the block ends.
            // The loop's own bookkeeping stays outside it, so only allocations made during the
            // frame are added.
            const engine::testing::AllocationCounter counter;
            harness.step();
            allocations += counter.getCount();
        }
        ++frames;
    }
    // The mean over the frames counted in the loop: 30 allocations in 10 frames give 3. Both sides
    // are cast first, because an integer division would turn a rare allocation, say 1 in 10
    // frames, into 0.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    // The window leaves the scene before it is terminated, so the scene holds no reference to it
    // while the systems it was built on go down. The rest then ends in the reverse of the starting
    // order, except that the Lua engine goes last, after the window factory and the toolkit.
    ChatWindow::getInstance()->removeFromParent();
    ChatWindow::terminate();
    jqv::chat::ChatSystem::terminate();
    jqv::OwnManager::terminate();
    jqv::GameTimer::terminate();
    jqv::gui::WindowFactory::terminate();
    jqv::gui::terminate();
    jqv::ResourceManager::terminate();
    jqv::KeypadEventDispatcher::terminate();
    jqv::LocalStorageUserAccessor::terminate();
    engine::lua::LuaEngine::destroyInstance();
}

void BM_IdleFrameChatWindowHidden(benchmark::State& state)
{
    idleFrame(state, false);
}
void BM_IdleFrameChatWindowShown(benchmark::State& state)
{
    idleFrame(state, true);
}

BENCHMARK(BM_IdleFrameChatWindowHidden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameChatWindowShown)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
