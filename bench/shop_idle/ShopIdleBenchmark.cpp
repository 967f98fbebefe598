// Idle frames with the money screens' per-frame work: the in-app purchase singleton draining an empty
// store queue every frame, and the point page and the monthly card page open and polling their
// outcome words. The floor is a frame with one empty per-frame callback. Every case counts the heap
// allocations of a frame: an idle frame of these screens should add none to the floor's.
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "billing/InAppPurchase.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "shop/ShopPage.h"
#include "shop/monthly_card/MonthlyCardPage.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/Harness.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// None is the floor and the one case that schedules the empty callback. Both page cases also start
// the purchase singleton, so their cost includes the InAppPurchase case.
enum class Screen { None, InAppPurchase, ShopPage, MonthlyCardPage };
// With its per-frame poll or only drawn: the difference is what the poll costs.
enum class Poll { On, Off };

// Reads a layout script whole from the source tree. A file that cannot be opened gives an empty
// string here, not an error.
std::string layout(const char* name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_SHOP_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scheduled object of the floor: its update does nothing, so a frame with it costs the loop
// itself plus one callback.
class Empty : public engine::Ref {
public:
    static Empty* create() { return engine::finishCreate(new Empty(), true); }
    void update(float) {}
};

// Runs one case from a full set-up to a full tear-down, so no page, singleton or manager is
// carried from one case into the next. Only the frames inside the state loop are timed.
void idleFrame(benchmark::State& state, Screen screen, Poll poll = Poll::On)
{
    // Declared first and therefore destroyed last, after the page pointer and both temporary
    // directories.
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"bench-shop-package"};
    resourcetest::StorageContents()
        .file(jqv::ShopPage::kBasePath, layout("shop_pageBase.lua"))
        .file(jqv::ShopPage::kAgeCheckPath, layout("shop_windowAgeCheck.lua"))
        .file(jqv::MonthlyCardPage::kBasePath, layout("monthly_card_page_base.lua"))
        .writeTo(package, "", "");
    // The layouts are on disk and the package root points at them before the resource manager
    // starts and before a page is created from them.
    engine::FileUtils::getInstance().setPackageRoot(package.path());
    testkit::TemporaryDirectory data{"bench-shop"};
    jqv::LocalStorageUserAccessor::configure(data.path(), "1");
    jqv::LocalStorageUserAccessor::initialize();
    jqv::LocalStorageUserAccessor::loadAccount("A");
    jqv::KeypadEventDispatcher::initialize();
    jqv::ResourceManager::initialize();
    jqv::gui::initialize();
    tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    engine::RefPtr<Empty> pEmpty(Empty::create());
    std::shared_ptr<engine::Node> pPage;
    switch (screen) {
    case Screen::None:
        engine::Director::getInstance().getScheduler().scheduleUpdate(pEmpty.get(), 0, false);
        break;
    case Screen::InAppPurchase:
        jqv::billing::InAppPurchase::getInstance()->startup();
        break;
    case Screen::ShopPage:
        jqv::billing::InAppPurchase::getInstance()->startup();
        pPage = jqv::cc_make_shared<engine::Node>(jqv::ShopPage::create(engine::Rect(0, 0, 720, 1104), 0));
        break;
    case Screen::MonthlyCardPage:
        jqv::billing::InAppPurchase::getInstance()->startup();
        pPage =
            jqv::cc_make_shared<engine::Node>(jqv::MonthlyCardPage::create(engine::Rect(0, 0, 720, 1104)));
        break;
    }
    // Only the two page cases set pPage. For None and InAppPurchase a null pointer is the normal
    // state and the run goes on.
    if ((screen == Screen::ShopPage || screen == Screen::MonthlyCardPage) && !pPage) {
        state.SkipWithError("the page could not be built");
        return;
    }
    if (pPage) {
        harness.scene().addChild(pPage.get());
    }
    // Ten frames pass untimed, so the work of a page's first frames does not count as idle cost.
    harness.step(10);
    // The page stays in the scene and is still drawn; only its per-frame update stops. This comes
    // after the warm-up, so both Poll variants have gone through the same opening frames.
    if (pPage && poll == Poll::Off) {
        pPage->unscheduleUpdate();
    }
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        {
            // A new counter for each frame, read while still in scope, keeps the bookkeeping
            // between two frames out of the sum.
            const engine::testing::AllocationCounter counter;
            harness.step();
            allocations += counter.getCount();
        }
        ++frames;
    }
    // The mean over all timed frames: 300 allocations in 100 frames give 3. A one-off allocation
    // in a long run therefore shows as a small fraction, not as a whole number.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    // The page leaves the scene and loses this function's reference before the gui and the
    // managers it was built on are terminated.
    if (pPage) {
        pPage->removeFromParent();
        pPage.reset();
    }
    // Runs for every case, although only None scheduled the object.
    engine::Director::getInstance().getScheduler().unscheduleUpdate(pEmpty.get());
    // From here the services stop in the reverse of their start order, except the Lua engine,
    // which goes last, after the gui whose bindings were opened on its state.
    jqv::billing::InAppPurchase::destroyInstance();
    jqv::gui::WindowFactory::terminate();
    jqv::gui::terminate();
    jqv::ResourceManager::terminate();
    jqv::KeypadEventDispatcher::terminate();
    jqv::LocalStorageUserAccessor::terminate();
    engine::lua::LuaEngine::destroyInstance();
}

void BM_IdleFrameEmptyCallback(benchmark::State& state)
{
    idleFrame(state, Screen::None);
}
void BM_IdleFrameInAppPurchase(benchmark::State& state)
{
    idleFrame(state, Screen::InAppPurchase);
}
void BM_IdleFrameShopPage(benchmark::State& state)
{
    idleFrame(state, Screen::ShopPage);
}
void BM_IdleFrameMonthlyCardPage(benchmark::State& state)
{
    idleFrame(state, Screen::MonthlyCardPage);
}

// Subtracting this row from BM_IdleFrameShopPage gives the cost of the page's poll: 50 against 42
// microseconds would mean 8 for the poll.
void BM_IdleFrameShopPageDrawnOnly(benchmark::State& state)
{
    idleFrame(state, Screen::ShopPage, Poll::Off);
}
void BM_IdleFrameMonthlyCardPageDrawnOnly(benchmark::State& state)
{
    idleFrame(state, Screen::MonthlyCardPage, Poll::Off);
}

BENCHMARK(BM_IdleFrameEmptyCallback)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameInAppPurchase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameShopPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameMonthlyCardPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameShopPageDrawnOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameMonthlyCardPageDrawnOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
