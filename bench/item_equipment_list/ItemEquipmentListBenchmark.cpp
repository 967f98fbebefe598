// The equipment list's rebuild in sell mode over 2 000 items with 100 picked, and the automatic pick
// of 100, against the same rebuild with nothing picked.
#include "game/tests/item_change/ChangeLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/Gui.h"
#include "gui/Tab.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/category/CategoryTable.h"
#include "item_change/ListEquipment.h"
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

using Screen = jqv::ListEquipment;

// Sets the size of the bag and is also the figure reported as "rows".
constexpr int kItems = 2000;

// The list screen in sell mode over the fixture layouts, its bag holding 2 000 sellable items.
class ListStage {
public:
    // Storage, resources, toolkit, categories and the filled bag must all be ready before the
    // screen is created at the end, since the screen starts out over them.
    ListStage()
    {
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        resourcetest::StorageContents package;
        // The screen's layout and the item icon's come from two fixtures, so the pictures of both
        // are packaged.
        std::vector<std::string> pictures = changetest::codePictures();
        const std::vector<std::string> detailPictures = detailtest::codePictures();
        pictures.insert(pictures.end(), detailPictures.begin(), detailPictures.end());
        for (const std::string& path : pictures) {
            package.file(path, std::string(png.begin(), png.end()));
        }
        package.file(Screen::kLayoutFile, changetest::listLayout());
        package.file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout());
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        // The accessor is configured with its directory before it is initialized, and the account
        // is loaded after that. It has a temporary directory of its own, apart from the package.
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("B");
        jqv::ResourceManager::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // Gives the toolkit's bindings a new Lua state, free of an earlier stage's definitions.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        std::vector<std::shared_ptr<jqv::ItemOne>> items;
        // Ids repeat every 50 items and rarities every 8: item 53 gets id 1002003 and rarity 5.
        // That makes 50 ids with 40 items each and rarities 0 to 7 with 250 each, while the uids,
        // from 1, stay unique.
        for (int at = 1; at <= kItems; ++at) {
            auto pSrc = std::make_shared<jqv::ItemSrcOne>();
            pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(1002000 + at % 50));
            pSrc->category = 101;
            pSrc->rarity = at % 8;
            pSrc->npcShopBuy = 10;
            auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
            pItem->itemUID = static_cast<jqv::uidItemUID>(at);
            pItem->stackCount = 1;
            pItem->level = 1;
            items.push_back(pItem);
        }
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY});
        // Hands over all 2000 items in one call; `items` is moved from and must not be used after
        // this.
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(items));
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        // Comes after linkToRender, so the window stack already has its root. The result may be
        // null, which is why both benchmarks test `screen` before using it.
        screen =
            jqv::gui::WindowManager::createWindowDirect<Screen>(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        if (screen) {
            // The tab for all items is selected before the switch to sell mode.
            screen->getPart("tabAll")->setSelected(true);
            screen->changeState(Screen::kStateSell, true);
        }
    }

    // The window stack lets go of its windows first, then the stage drops its own reference, so
    // the screen is released while the item boxes, Lua and the toolkit are still up. The temporary
    // directories are members and outlast this body.
    ~ListStage()
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        screen.reset();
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

    // Picks `count` items by the automatic pick, lowest rarity first.
    void pick(int count)
    {
        // With a count of 0 only this line and the next one run, which is how BM_AutomaticPick
        // prepares each iteration.
        screen->updateDisplay(false);
        screen->getSetting()->setAutoSelectOptionFlags(jqv::ItemAutoSelectOptionFlags(0x200));
        // `count` is only compared with zero. How many items are picked is decided by the screen,
        // so read the "picked" counter for the real number.
        if (count > 0) {
            screen->callbackBtnAutoSelect(nullptr, nullptr);
        }
    }

    // Null if the window could not be made; pick() dereferences it unchecked, so callers test it
    // first.
    std::shared_ptr<Screen> screen;

private:
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-list-package"};
    testkit::TemporaryDirectory m_data{"bench-list-data"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

// The rebuild with state.range(0) items picked; 0 is the floor.
void BM_SetupItemList(benchmark::State& state)
{
    ListStage stage;
    if (!stage.screen) {
        state.SkipWithError("the list screen was not made");
        return;
    }
    // The pick happens once, before the loop, so only the rebuild is timed and each iteration
    // meets the same selection.
    stage.pick(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        stage.screen->setupItemList(false);
    }
    // Read from the screen after the loop, so it shows what was really selected and not the
    // requested argument.
    state.counters["picked"] = static_cast<double>(stage.screen->getSelection().size());
    // Not a count of rows: it is 2000 if the screen has its list board and 0 if not.
    state.counters["rows"] = static_cast<double>(stage.screen->getBoardList() ? kItems : 0);
}

// The automatic pick of 100 from nothing picked, with the rebuild it ends with.
void BM_AutomaticPick(benchmark::State& state)
{
    ListStage stage;
    if (!stage.screen) {
        state.SkipWithError("the list screen was not made");
        return;
    }
    for (auto _ : state) {
        // Resetting the selection is left out of the time. Without it, each iteration after the
        // first would start from the previous pick.
        state.PauseTiming();
        stage.pick(0);
        state.ResumeTiming();
        stage.screen->callbackBtnAutoSelect(nullptr, nullptr);
    }
    // The selection left by the last iteration's pick.
    state.counters["picked"] = static_cast<double>(stage.screen->getSelection().size());
}

} // namespace

// The gap between the two rows is what the picked items add to a rebuild.
BENCHMARK(BM_SetupItemList)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutomaticPick)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
