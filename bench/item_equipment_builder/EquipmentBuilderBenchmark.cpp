// The equipment builder's refresh (order upkeep of the four slotted boxes, the inventory fill, the
// total status and the appearance) with 0, 200 and 2 000 items in the inventory; and the auxiliary
// grid's cells built for 40, 400 and 4 000 slots, their items with and without the sparkle.
#include "game/tests/item_gui/detail/DetailLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item_select/SelectAuxiliaryPage.h"
#include "resource/ResourceManager.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scheduling/Scheduler.h"
#include "engine/testing/Harness.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Passed both when the boxes are announced and with every batch of items, so that the two agree on
// the owner.
constexpr std::uint64_t kOwner = 7;

// Items differ only in uid and, if asked for, in the sparkle; equal status and icon keep the work
// per item alike across the sizes.
std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, bool sparkles)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->job = 0xFFFFFFFFU;
    pSrc->category = 101;
    pSrc->iconID = 1002000;
    pSrc->rarity = 1;
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->status.attack = 10;
    pItem->coreInfo.uniformBonus = 1.0F;
    pItem->models = {{2, 12003001}};
    // A single core detail with an auxiliary bonus is the whole difference between the two
    // variants; without it `coreDetails` stays empty.
    if (sparkles) {
        jqv::CoreDetail core;
        core.auxBonus = 0.5F;
        pItem->coreDetails.push_back(core);
    }
    return pItem;
}

// Uids are consecutive from `first`: items(10, 2) makes 10 and 11. Callers keep their ranges
// apart: weapons from 10, protectors from 20, auxiliary items from 30, the inventory from 1000 and
// the grid's items from 5000.
std::vector<std::shared_ptr<jqv::ItemOne>> items(jqv::uidItemUID first, std::size_t count,
                                                 bool sparkles = false)
{
    std::vector<std::shared_ptr<jqv::ItemOne>> made;
    for (std::size_t at = 0; at < count; ++at) {
        made.push_back(item(first + at, sparkles));
    }
    return made;
}

// Owned boxes of one character: two weapons, two protectors, three auxiliary items and `inventory`
// items in the inventory, with a working inventory that follows them.
class Equipment {
public:
    // The manager must be initialized and told of the boxes and their capacities before items
    // arrive. The working inventory and the data set come last, over boxes that are already
    // filled.
    explicit Equipment(std::size_t inventory)
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, jqv::s_equipCheckBoxTypes);
        // Leaves room for the largest registered run, which sends 2000 items.
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 5000, 5000);
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_WEAPON, 5, 5);
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_AUXILIARY, 10, 10);
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_WEAPON, items(10, 2));
        // Five entries to match the weapon capacity of 5: the two weapons just received, then
        // zeros.
        jqv::ItemBoxManager::receiveLoadWeaponOrder({10, 11, 0, 0, 0});
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_PROTECTOR, items(20, 2));
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_AUXILIARY, items(30, 3));
        // Sends batches of at most ten: 25 items would go as 10, 10 and 5, and 0 items send
        // nothing. `sent` stays below `inventory` inside the loop, so the unsigned subtraction
        // cannot wrap.
        for (std::size_t sent = 0; sent < inventory; sent += 10) {
            jqv::ItemBoxManager::receiveItemInfo(
                kOwner, jqv::ITEM_BOX_TYPE_INVENTORY,
                items(1000 + sent, std::min<std::size_t>(10, inventory - sent)));
        }
        pInventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemReturnStatusCalculator>(), true);
        pSet = jqv::EquipmentBuilder::createDataSet(jqv::EquipmentBuilder::DataSetCategory::kNormal,
                                                    pInventory, nullptr, nullptr, 3);
    }

    // Releases in reverse order of creation: the data set, the inventory it was made from, and
    // then the manager whose boxes that inventory follows.
    ~Equipment()
    {
        pSet.reset();
        pInventory.reset();
        jqv::ItemBoxManager::terminate();
    }

    std::shared_ptr<jqv::WorkingItemInventory> pInventory;
    std::shared_ptr<jqv::EquipmentBuilder::DataSet> pSet;
};

// What the select screen does with the shown data set in each refresh.
void refresh(jqv::EquipmentBuilder::DataSet& set)
{
    for (const jqv::e_ItemBoxType type :
         {jqv::ITEM_BOX_TYPE_WEAPON, jqv::ITEM_BOX_TYPE_AUXILIARY, jqv::ITEM_BOX_TYPE_PROTECTOR_AUXILIARY,
          jqv::ITEM_BOX_TYPE_ACCESSORY_AUXILIARY}) {
        // Invalid entries are removed before the order is set up, box by box.
        jqv::EquipmentBuilder::clearInvalidItemOrder(set, type);
        jqv::EquipmentBuilder::setupItemOrder(set, type);
    }
    // These three run once per refresh, after all four orders are settled, not once per box.
    jqv::EquipmentBuilder::updateInventoryCountInfo(set);
    jqv::EquipmentBuilder::updateCharacterStatus(set);
    jqv::EquipmentBuilder::updateShapeInfo(set);
}

// Needs no GUI stage. All iterations share one data set, so from the second on a refresh starts
// from the result of the one before; building the boxes is not timed.
void BM_BuilderRefresh(benchmark::State& state)
{
    Equipment equipment(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        refresh(*equipment.pSet);
        // Uses a value from the computed status, so the compiler cannot treat the result as
        // unused.
        benchmark::DoNotOptimize(equipment.pSet->characterStatus.attack);
    }
}

// Lua source for the smallest page the grid benchmark uses: a root group with one grid view. Its
// width of 552 over 6 columns leaves 92 for each. The first line reads `jqv.gui`, so the toolkit's
// bindings must be in the Lua state before it runs.
constexpr const char* kAuxiliaryLayout = R"(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {720, 600}, children = {
            { guiType = gui.kGUI_GridView, name = "iconGridView", isEnabledContentSize = true,
              contentSize = {552, 460}, columnMax = 6 } } })
end
)";

// The GUI toolkit over the icon and auxiliary page layouts.
class GridStage {
public:
    // Packages just the two layouts, with no pictures, and links no window stack: the page is
    // created directly under root(). The package root is set before the resource manager and the
    // toolkit start.
    GridStage()
    {
        resourcetest::StorageContents package;
        package.file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout());
        package.file(jqv::SelectAuxiliaryPage::kLayoutFile, kAuxiliaryLayout);
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // Starts from a new Lua state, so nothing defined during an earlier stage carries over to
        // this one.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // The id matches the category that item() gives its sources.
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        m_harness.scene().addChild(m_pRoot.get());
    }

    // Whatever uses the toolkit has to be gone by now; BM_AuxiliaryGrid ensures it by declaring
    // its stage before the equipment and the page.
    ~GridStage()
    {
        m_pRoot->removeFromParent();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::ResourceManager::terminate();
        jqv::utility::ReleaseObjectPool::clear();
    }

    // The stage keeps ownership; the pointer is good only while the stage lives.
    jqv::gui::Component* root() const { return m_pRoot.get(); }

private:
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-auxiliary-package"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

// Every cell of an auxiliary box of `range(0)` slots, all holding items; range(1) 1 gives them the
// sparkle, 0 (the floor) none.
void BM_AuxiliaryGrid(benchmark::State& state)
{
    // Declared first so that it is destroyed last, after the page, the data set and the item
    // boxes.
    GridStage stage;
    const auto cells = static_cast<unsigned>(state.range(0));
    Equipment equipment(0);
    // Replaces the capacity of 10 set by Equipment, before the items that need the room are sent.
    jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_AUXILIARY, cells, cells);
    const auto filled = items(5000, cells, state.range(1) != 0);
    // Batches of ten again, so 4000 items take 400 calls. The `std::min` keeps the end iterator
    // inside `filled` when the last batch is short.
    for (std::size_t sent = 0; sent < filled.size(); sent += 10) {
        jqv::ItemBoxManager::receiveItemInfo(
            kOwner, jqv::ITEM_BOX_TYPE_AUXILIARY,
            std::vector<std::shared_ptr<jqv::ItemOne>>(filled.begin() + sent,
                                                       filled.begin() + std::min(filled.size(), sent + 10)));
    }
    std::vector<jqv::uidItemUID> order;
    order.reserve(filled.size());
    for (const auto& pItem : filled) {
        order.push_back(pItem->itemUID);
    }
    // Puts filled[i] in slot i, so every cell has an item. The three auxiliary items that
    // Equipment sent, uids 30 to 32, are not in this order and take no slot.
    equipment.pInventory->getWorkingItemBox(jqv::ITEM_BOX_TYPE_AUXILIARY)->setOrder(order);
    const engine::RefPtr<jqv::SelectAuxiliaryPage> pPage(jqv::SelectAuxiliaryPage::create(
        stage.root(), engine::Size(720, 1280), equipment.pSet, [](jqv::gui::EventArgs*) {}));
    if (!pPage) {
        state.SkipWithError("the auxiliary page was not made");
        return;
    }
    // Bound to the grid, so the rows in view are there as on the screen.
    pPage->onEnter();
    // Runs before the icon data is fetched, so that the cells are built from refreshed data.
    pPage->refresh(true);
    jqv::gui::Scroller::DataContainerPtr pData = pPage->getIconData();
    // The cells are made once; the loop refreshes them as the grid does with its reused rows and
    // runs the frame's scheduled step, where the sparkles restart.
    std::vector<jqv::gui::Scroller::ComponentPtr> views(cells);
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // The entries are null on this pass, so the cost of making the cells stays outside the timed
    // loop; later passes hand each cell back in.
    for (unsigned index = 0; index < cells; ++index) {
        views[index] = pPage->createView(views[index], pData, index);
    }
    for (auto _ : state) {
        for (unsigned index = 0; index < cells; ++index) {
            views[index] = pPage->createView(views[index], pData, index);
        }
        // A step of zero seconds runs the scheduled work without advancing time. It happens once
        // per iteration, whatever the number of cells.
        scheduler.update(0.0f);
    }
    // Gives a rate per cell, which makes the 40, 400 and 4000 slot runs comparable.
    state.SetItemsProcessed(state.iterations() * cells);
    // The cells go first, then the page leaves with the onExit that pairs with the manual onEnter,
    // and the autorelease pool is emptied while the stage is still up.
    views.clear();
    pPage->onExit();
    engine::AutoreleasePool::getInstance().clear();
}

} // namespace

BENCHMARK(BM_BuilderRefresh)->Arg(0)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
// Each size runs without and with the sparkle, so the gap between the two rows of one size is the
// sparkle's cost.
BENCHMARK(BM_AuxiliaryGrid)
    ->Args({40, 0})
    ->Args({40, 1})
    ->Args({400, 0})
    ->Args({400, 1})
    ->Args({4000, 0})
    ->Args({4000, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
