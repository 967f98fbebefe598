// The item list window's refresh over 2 000 items followed by the automatic selection of 100, against
// the board list's own rebuild over the same items.
#include "game/tests/item_gui/ItemListLayout.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/FilterBase.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item_gui/ItemListWindow.h"
#include "resource/ResourceManager.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Window = jqv::ItemListWindow;

// The fixture leaves every (kItems / kSelected)th item unprotected, here every 20th, so kSelected
// has to divide kItems for exactly 100 items to be selectable.
constexpr int kItems = 2000;
constexpr int kSelected = 100;

// The item list window over the fixture layout, its bag holding 2 000 weapons, 100 selectable.
class ListStage {
public:
    ListStage()
    {
        // A single picture of 4 by 4 pixels stands under all the picture paths, which keeps
        // loading small and equal for the icons.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        resourcetest::StorageContents package;
        for (const std::string& path : detailtest::codePictures()) {
            package.file(path, std::string(png.begin(), png.end()));
        }
        package.file(Window::kLayoutFile, itemlisttest::itemListLayout());
        package.file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout());
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        // The user storage is pointed at a temporary directory before it is initialized and an
        // account is loaded, so settings stored through it stay out of real user data and are gone
        // with the stage.
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("B");
        jqv::ResourceManager::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // A new Lua state is forced before the GUI bindings are opened in it, so nothing from an
        // earlier stage in the same process remains.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // All items below carry category 101, so it has to be known as an equipable weapon before
        // the window sorts them into its list.
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        std::vector<std::shared_ptr<jqv::ItemOne>> items;
        for (int at = 1; at <= kItems; ++at) {
            auto pSrc = std::make_shared<jqv::ItemSrcOne>();
            // The remainder gives 50 different ids, 1002000 to 1002049, with 40 items each,
            // although every item has a source object of its own.
            pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(1002000 + at % 50));
            pSrc->category = 101;
            pSrc->rarity = at % 8;
            auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
            pItem->itemUID = static_cast<jqv::uidItemUID>(at);
            pItem->stackCount = 1;
            pItem->level = 1;
            // Item 40 gives 40 % 20 = 0 and stays unprotected, while item 41 gives 1 and is
            // protected. Over 1 to 2000 that leaves 100 unprotected items.
            pItem->isProtected = at % (kItems / kSelected) != 0;
            items.push_back(pItem);
        }
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY});
        // The box exists only once the box info above has been received. The items go into it in
        // one call and are moved, so the vector is not to be used afterwards.
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(items));
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        Window::OpenInfo info;
        info.refreshAndAnimate = true;
        info.settingKey = "bench_item_list";
        // The window is made at once and not queued, so no frame has to be stepped before it is
        // used. By now its root is linked and its items are in the box. The result is checked here
        // and again by each benchmark.
        window = jqv::gui::WindowManager::createWindowDirect<Window>(
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), info);
        if (window) {
            Window::SettingForSelect setting;
            setting.isEnabled = true;
            // The maximum equals the number of unprotected items, so the selection fills up
            // exactly when it has taken all of them.
            setting.maxCount = kSelected;
            setting.selectableFilter = std::make_shared<Unprotected>();
            window->setSettingForSelect(setting);
        }
    }

    ~ListStage()
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        // The stage's own reference has to be dropped here. The member is declared ahead of the
        // harness, so without the reset it would be destroyed after the harness and after the GUI
        // has ended.
        window.reset();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::ItemBoxManager::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::ResourceManager::terminate();
        jqv::LocalStorageUserAccessor::clear();
        jqv::utility::ReleaseObjectPool::clear();
    }

    void selectAll() const
    {
        // The predicate accepts every item, so what limits the selection is the window's own
        // setting with its filter and its maximum. The window has to exist, which the benchmarks
        // check first.
        window->selectItem([](const std::shared_ptr<jqv::ShallowItemInfo>&) { return true; }, nullptr);
    }

    std::shared_ptr<Window> window;

private:
    class Unprotected : public jqv::FilterBase {
    public:
        bool operator()(const std::shared_ptr<jqv::ShallowItemInfo>& pInfo) const override
        {
            // An empty pointer is refused before its protection is read.
            return pInfo && !pInfo->isProtected;
        }
    };

    // Among the private members the harness is declared first and so destroyed last, after the
    // root component and the two directories.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-item-list-package"};
    testkit::TemporaryDirectory m_data{"bench-item-list-data"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

// The window's refresh, which starts the selection over, and the automatic selection of 100.
void BM_RefreshAndSelect(benchmark::State& state)
{
    ListStage stage;
    if (!stage.window) {
        state.SkipWithError("the item list window was not made");
        return;
    }
    for (auto _ : state) {
        // The refresh drops the selection of the pass before, so each pass selects from nothing.
        // Without it only the first pass would have items to add.
        stage.window->refresh();
        stage.selectAll();
    }
    // The counters show that the measured work took place: with the fixture as it is, 100 items
    // can be selected out of 2 000.
    state.counters["selected"] = static_cast<double>(stage.window->getSelectedItems().size());
    state.counters["rows"] = static_cast<double>(stage.window->getBoardList()->getDisplayItems().size());
}

// The floor: the board list's own rebuild over the same rows.
void BM_BoardListRebuild(benchmark::State& state)
{
    ListStage stage;
    if (!stage.window) {
        state.SkipWithError("the item list window was not made");
        return;
    }
    // The selection is made once before the loop, so the list is rebuilt with its items selected,
    // as the window has them after a pass of the other benchmark.
    stage.selectAll();
    for (auto _ : state) {
        // Only the board list is rebuilt. The window's refresh and the selection are left out, and
        // the difference between the two benchmarks is their cost.
        stage.window->getBoardList()->refresh(true);
    }
    state.counters["rows"] = static_cast<double>(stage.window->getBoardList()->getDisplayItems().size());
}

} // namespace

BENCHMARK(BM_RefreshAndSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardListRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
