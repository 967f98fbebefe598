// Reopening the one equipment detail window with alternating items, against its first creation; the
// skill and anti-buff labels are counted, since a reopening makes none.
#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "game/tests/garage/gui/StockCountLayout.h"
#include "game/tests/item_gui/detail/DetailLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/Gui.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/category/CategoryTable.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "resource/ResourceManager.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Window = jqv::EquipmentDetailWindow;

// Everything that tells one item from another comes from `uid`: 1 gives id and icon 1002001, the
// name "Item 1" and attack 101. Each call makes its own source object, so no two items share one.
std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, int skills, int antiBuffs)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(1002000 + uid));
    pSrc->iconID = static_cast<int>(1002000 + uid);
    // Has to equal the id of the row that DetailStage reads into CategoryTable.
    pSrc->category = 101;
    pSrc->rarity = 3;
    pSrc->name = "Item " + std::to_string(uid);
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->level = 10;
    pItem->levelCap = 50;
    pItem->status.attack = static_cast<std::int32_t>(100 + uid);
    // Ids and levels run with the index: 6 skills get ids 500 to 505 and levels 0 to 5, all under
    // the same name. A count of 0 leaves the list empty.
    for (int at = 0; at < skills; ++at) {
        jqv::SkillOne skill;
        skill.skillID = jqv::MultiID(static_cast<std::uint32_t>(500 + at));
        skill.name = "Skill";
        skill.level = at;
        pItem->nativeSkills.push_back(skill);
    }
    for (int at = 0; at < antiBuffs; ++at) {
        pItem->specificAntiBuffs.push_back({jqv::MultiID(static_cast<std::uint32_t>(900 + at)), "Poison"});
    }
    return pItem;
}

// Makes a new calculator on each call. Both benchmarks call this inside their timed loops, so that
// allocation is part of what they measure.
Window::Parameter parameter(const std::shared_ptr<jqv::ItemOne>& pBefore,
                            const std::shared_ptr<jqv::ItemOne>& pAfter)
{
    Window::Parameter parameter;
    parameter.before = Window::ItemData(pBefore);
    parameter.after = Window::ItemData(pAfter);
    parameter.calculator = std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>();
    parameter.viewMode = Window::kViewMode_Compare;
    return parameter;
}

// Walks the tree depth first, counting the component itself and then the sum over its children. A
// null child list ends the branch; the children themselves are dereferenced unchecked, so they
// must not be null.
std::size_t countLabels(const jqv::gui::Component& component)
{
    // The pointer form of the cast yields null for other components instead of throwing, and
    // classes derived from LabelTTF count as well.
    std::size_t count = dynamic_cast<const jqv::gui::LabelTTF*>(&component) != nullptr ? 1 : 0;
    if (const auto* pChildren = component.getChildComponents()) {
        for (const auto& pChild : *pChildren) {
            count += countLabels(*pChild);
        }
    }
    return count;
}

// The GUI toolkit over the fixture layouts, with the window stack on the scene.
class DetailStage {
public:
    // Order matters: the package is written and set as root before the managers and the toolkit
    // start, and the root component is linked to the window stack once it is on the scene.
    DetailStage()
    {
        // 64 bytes, four for each pixel of a 4 by 4 picture. The one encoded PNG stands in for
        // every picture path.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        resourcetest::StorageContents package;
        for (const std::string& path : detailtest::codePictures()) {
            package.file(path, std::string(png.begin(), png.end()));
        }
        package.file("gui/Equipment/equipment_detail.lua", detailtest::detailLayout());
        package.file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout());
        package.file(jqv::garage::GarageStockCountView::kLayoutFile, garagetest::stockCountLayout(true));
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // Dropping the engine first gives the bindings a new Lua state. The benchmark library may
        // call a benchmark function several times while it settles the iteration count, so a stage
        // can be built more than once in a process.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        // Uids 1 to 4 land at indices 0 to 3, forming the pairs 0/1 and 2/3 that the benchmarks
        // compare.
        for (jqv::uidItemUID uid = 1; uid <= 4; ++uid) {
            items.push_back(item(uid, 6, 4));
        }
    }

    // Takes down by hand what the constructor set up, since these are global services that the
    // next stage starts again. The members are destroyed only after this body, so the harness and
    // the package directory still exist during each call here.
    ~DetailStage()
    {
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        items.clear();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::ResourceManager::terminate();
        jqv::utility::ReleaseObjectPool::clear();
    }

    engine::testing::Harness& harness() { return m_harness; }

    std::vector<std::shared_ptr<jqv::ItemOne>> items;

private:
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-detail-package"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

// The floor: building the window from its layout and opening it once.
void BM_FirstCreation(benchmark::State& state)
{
    DetailStage stage;
    for (auto _ : state) {
        // The same pair is used each time, and building the event and the parameter is timed along
        // with the window.
        const std::shared_ptr<Window> pWindow = jqv::cc_make_shared(Window::create(
            false, jqv::cc_make_shared(Window::Event::create()), parameter(stage.items[0], stage.items[1])));
        benchmark::DoNotOptimize(pWindow.get());
        // Emptying the release pool is kept out of the measured time.
        state.PauseTiming();
        jqv::utility::ReleaseObjectPool::clear();
        state.ResumeTiming();
    }
}

// 100 reopenings of the stacked window, the items alternating; the time is per reopening.
void BM_Reopen(benchmark::State& state)
{
    DetailStage stage;
    std::shared_ptr<Window> pWindow;
    // The callback writes to the local `pWindow` by reference, which stays null if no window is
    // delivered.
    Window::createOrOpen(false, jqv::cc_make_shared(Window::Event::create()),
                         parameter(stage.items[0], stage.items[1]),
                         [&pWindow](const std::shared_ptr<Window>& pOpened) { pWindow = pOpened; });
    stage.harness().step(2);
    // SkipWithError only marks the run as failed; the return is needed because the code below
    // dereferences the window.
    if (!pWindow) {
        state.SkipWithError("the detail window was not made");
        return;
    }
    // The baseline is taken after the first opening, so the labels made by the creation itself are
    // left out of the counter.
    const std::size_t labelsAfterFirst = countLabels(*pWindow);
    for (auto _ : state) {
        for (int at = 0; at < 100; ++at) {
            // Even steps give 0 and show items 0 and 1; odd steps give 2 and show items 2 and 3.
            // As 100 is even, the alternation also holds from one iteration to the next.
            const std::size_t first = static_cast<std::size_t>(at % 2) * 2;
            Window::createOrOpen(false, jqv::cc_make_shared(Window::Event::create()),
                                 parameter(stage.items[first], stage.items[first + 1]), nullptr);
        }
    }
    // One iteration is 100 reopenings, so the items rate counts single ones.
    state.SetItemsProcessed(state.iterations() * 100);
    // Zero means the reopenings left no additional labels in the window. The subtraction is
    // unsigned and comes before the cast, so it relies on the count not falling below the
    // baseline.
    state.counters["labels_made_after_first_opening"] =
        static_cast<double>(countLabels(*pWindow) - labelsAfterFirst);
}

} // namespace

// An iteration is one creation here but 100 reopenings in BM_Reopen, which matters when the two
// rows are compared.
BENCHMARK(BM_FirstCreation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reopen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
