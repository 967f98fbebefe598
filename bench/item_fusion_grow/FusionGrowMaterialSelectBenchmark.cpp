// The grow material select's list build and one tap with nine materials selected, and its automatic
// selection with the list build that follows it, against floors doing the same filtering, ordering
// and board refresh by hand.
#include "game/tests/item_fusion/grow/GrowMaterialLayout.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSorts.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_fusion/FusionRules.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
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

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Window = jqv::FusionGrowMaterialSelect;
using InfoPtr = std::shared_ptr<jqv::ShallowItemInfo>;

// The base takes uid 1 and the generated materials start at 2, so the floor can leave the base out
// of its list by uid alone.
constexpr jqv::uidItemUID kBase = 1;
constexpr int kSelected = 9;

std::string panelLayout()
{
    const growtest::Layout l;
    // GrowStage stores this script in the package under the base item panel's path, and
    // gaugeLayout() under the gauge's path, before it creates the window.
    return growtest::Layout::script(
        l.sized("kGUI_Group", "root", 600, 200, "",
                {l.sized("kGUI_Group", "groupGauge", 400, 60), l.button("TouchButton"), l.label("labelPoro"),
                 l.image("BoardBackground"), l.image("imageExp"), l.image("imageOptionRelease"),
                 l.image("imageSkillGrowNativeChance"), l.image("imageSkillGrowDistributableChance"),
                 l.sized("kGUI_Group", "groupEquipmentRecord", 592, 118),
                 l.sized("kGUI_Group", "groupNoticeArea", 100, 40)}));
}

std::string gaugeLayout()
{
    const growtest::Layout l;
    return growtest::Layout::script(l.sized(
        "kGUI_Group", "root", 400, 60, "",
        {l.image("imageExp"), l.image("imageExpPlus"),
         l.group("groupExpValue",
                 {l.label("labelExpRemain"), l.group("groupPlus", {l.label("labelExpPlus")})}),
         l.group("groupLvFrame", {l.image("imageLvBG"),
                                  l.group("groupLv", {l.label("labelLvNow"), l.label("labelLvNext")})})}));
}

// The window over the fixture layouts, its bag holding the base and n weapons and weapon materials,
// one in ten protected, fresh ones among them.
class GrowStage {
public:
    // Builds everything the window needs in order of dependence: package files and storage, then
    // the managers and the Lua state, then categories and owned items, then the root component,
    // the inventory and at last the window. The count leaves out the base, so a stage of 300 has
    // 301 items in its bag.
    explicit GrowStage(int items)
    {
        // A 4 by 4 picture at four bytes per pixel. The same encoded bytes serve for every picture
        // path.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        resourcetest::StorageContents package;
        for (const std::string& path : detailtest::codePictures()) {
            package.file(path, std::string(png.begin(), png.end()));
        }
        package.file(Window::kLayoutFile, growtest::materialSelect());
        package.file("gui/fusion/grow/guiFusionGrowBaseItem.lua", panelLayout());
        package.file("gui/fusion/grow/guiFusionGrowExpGauge.lua", gaugeLayout());
        package.writeTo(m_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("B");
        jqv::ResourceManager::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // Dropping the engine first means the bindings are opened on a newly made Lua state and
        // nothing is carried over from an earlier stage.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
                {"id": 902, "attributes": ["weapon", "fusion_material_grow"], "caption": "Weapon grow"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        std::vector<std::shared_ptr<jqv::ItemOne>> owned = {item(kBase, 101, 2, 5)};
        for (int at = 2; at <= items + 1; ++at) {
            // The remainders spread the properties independently of chance, so each run gets the
            // same bag. Item 13 is of category 902 with rarity 1, level 2 and exp 3, and is
            // protected; item 60 is of category 101 with rarity 0, level 1 and exp 0, and is free.
            auto pItem = item(static_cast<jqv::uidItemUID>(at), at % 3 == 0 ? 101 : 902, at % 6, 1 + at % 4);
            pItem->exp = at % 5 == 0 ? 0 : 3;
            pItem->isProtected = at % 10 == 3;
            owned.push_back(pItem);
        }
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY});
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(owned));
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        // The root joins the scene and is linked to the window manager before the window is
        // created.
        m_harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        inventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>());
        window = jqv::gui::WindowManager::createWindowDirect<Window>(
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), kBase, inventory);
        // The window can be null here. The constructor carries on regardless, and each benchmark
        // tests the pointer before it does anything else with the stage. The flag matches the
        // rarity limit of 4 in the best select's floor.
        if (window) {
            window->getSetting()->setAutoSelectOptionFlags(jqv::kAutoSelectRarity4);
        }
    }

    ~GrowStage()
    {
        // The windows close while every service is still up. The two shared pointers are then
        // released by hand, because as members declared before the harness and the directories
        // they would otherwise be destroyed after them, and after the managers ended below.
        jqv::gui::WindowManager::terminateAllWindowSync();
        window.reset();
        inventory.reset();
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

    void tap(std::size_t row) const
    {
        const auto& boards = window->getBoardList()->getBoards();
        // The row indexes the boards, not the item list, and a row past the last board is ignored.
        if (row < boards.size()) {
            window->onSelectBoardOne(jqv::cc_make_capsule(boards[row]));
        }
    }

    // Nine free rows from the back of the list.
    void selectNine() const
    {
        const auto& boards = window->getBoardList()->getBoards();
        int chosen = 0;
        // The test reads the row and then lowers it, so the body sees size - 1 down to 0 and the
        // unsigned value never wraps inside it. An empty list skips the loop, and a list with too
        // few selectable rows ends with fewer than nine.
        for (std::size_t row = boards.size(); row-- > 0 && chosen < kSelected;) {
            const std::size_t before = window->getSelection().size();
            tap(row);
            // Only a tap that made the selection grow counts, so a row that adds nothing is passed
            // over and the next one is tried.
            chosen += window->getSelection().size() > before ? 1 : 0;
        }
    }

    std::shared_ptr<jqv::WorkingItemInventory> inventory;
    std::shared_ptr<Window> window;

private:
    static std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, int category, int rarity, int level)
    {
        auto pSrc = std::make_shared<jqv::ItemSrcOne>();
        // Only 50 different ids occur, so many items share one, and the sort often has to fall
        // through to its later keys.
        pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(1002000 + uid % 50));
        pSrc->category = category;
        pSrc->rarity = rarity;
        pSrc->equipRegion = 9;
        auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
        pItem->itemUID = uid;
        pItem->stackCount = 1;
        pItem->level = level;
        pItem->levelCap = 50;
        return pItem;
    }

    // Members are built in this order before the constructor's body runs, so the harness and both
    // directories are ready when the body uses them. They are destroyed in reverse, the root first
    // and the harness after the directories.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-grow-package"};
    testkit::TemporaryDirectory m_data{"bench-grow-data"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

// The floor of a list build: one lambda over the bag, the selected first, a stable sort on keys read
// once, and the same board list refresh.
std::vector<InfoPtr> floorItems(const GrowStage& stage)
{
    const std::vector<jqv::uidItemUID>& selection = stage.window->getSelection();
    std::vector<std::tuple<bool, std::int32_t, std::uint32_t, std::int32_t, jqv::uidItemUID, InfoPtr>> keyed;
    const auto pBox = stage.inventory->getWorkingItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
    for (const InfoPtr& pInfo : pBox->selectItems([](const InfoPtr& pItem) {
             // Keeps the two categories the bag is made of and drops the base, as a weapon can't
             // be its own material.
             return pItem && pItem->uid != kBase && (pItem->category == 101 || pItem->category == 902);
         })) {
        const bool chosen = std::find(selection.begin(), selection.end(), pInfo->uid) != selection.end();
        // The flag is stored negated because false sorts before true: chosen items get false and
        // come first. The keys are computed once per item here and not on every comparison.
        keyed.emplace_back(!chosen, jqv::RarityViewOrderSort::key(*pInfo), pInfo->id.getValue(),
                           pInfo->levelCapStep, pInfo->uid, pInfo);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // All keys ascend, and the uid comes last to settle ties, since it differs for every item.
        // The pointer in the sixth place takes no part.
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a), std::get<3>(a), std::get<4>(a)) <
               std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b), std::get<3>(b), std::get<4>(b));
    });
    std::vector<InfoPtr> items;
    items.reserve(keyed.size());
    for (auto& entry : keyed) {
        // The pointers are moved out, which spares the reference counting; keyed isn't read after
        // this.
        items.push_back(std::move(std::get<5>(entry)));
    }
    return items;
}

bool sameOrder(const std::vector<InfoPtr>& a, const std::vector<InfoPtr>& b)
{
    // Given both ends of both ranges, the comparison also fails when the lengths differ. Only uids
    // are compared, so the two lists may hold different objects for the same item.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const InfoPtr& x, const InfoPtr& y) { return x->uid == y->uid; });
}

void BM_GrowListBuild(benchmark::State& state)
{
    GrowStage stage(static_cast<int>(state.range(0)));
    if (!stage.window) {
        state.SkipWithError("the grow material select was not made");
        return;
    }
    // The nine are chosen before timing, so that each build has to bring selected items to the
    // front.
    stage.selectNine();
    for (auto _ : state) {
        stage.window->setupItemList(0);
    }
    // Checked after the timed loop, on the list the last build left behind, so the comparison
    // costs the measurement nothing. A difference turns the run into an error, since the floor
    // would then be timing other work.
    if (!sameOrder(stage.window->getBoardList()->getDisplayItems(), floorItems(stage))) {
        state.SkipWithError("the floor lists another order");
    }
    state.counters["rows"] = static_cast<double>(stage.window->getBoardList()->getDisplayItems().size());
}

void BM_GrowListBuildFloor(benchmark::State& state)
{
    GrowStage stage(static_cast<int>(state.range(0)));
    if (!stage.window) {
        state.SkipWithError("the grow material select was not made");
        return;
    }
    stage.selectNine();
    jqv::EquipmentBoardList& list = *stage.window->getBoardList();
    for (auto _ : state) {
        // The floor hands its list to the window's own board list and refreshes it there, so the
        // cost of the boards is in both figures and the difference lies in filtering and ordering.
        list.setDisplayItems(floorItems(stage));
        list.clearSelected();
        list.refresh(true);
    }
}

// Two taps on one free row: it is chosen as the tenth and let go again.
void BM_GrowTapPair(benchmark::State& state)
{
    GrowStage stage(static_cast<int>(state.range(0)));
    if (!stage.window) {
        state.SkipWithError("the grow material select was not made");
        return;
    }
    stage.selectNine();
    // Rebuilds the list so that the nine chosen items move to the front, rows 0 to 8, which the
    // row picked below relies on.
    stage.window->setupItemList(0);
    // Row 10 is the second one behind the chosen nine, as row 9 is the first.
    const std::size_t row = kSelected + 1;
    for (auto _ : state) {
        stage.tap(row);
        stage.tap(row);
    }
    // Reads 9 when the pairs left the selection as they found it.
    state.counters["selected"] = static_cast<double>(stage.window->getSelection().size());
}

void BM_BestSelect(benchmark::State& state)
{
    GrowStage stage(static_cast<int>(state.range(0)));
    if (!stage.window) {
        state.SkipWithError("the grow material select was not made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The sort change runs before every best select with the timer stopped, so its own list
        // work stays out of the figure.
        stage.window->onTouchSortChange(nullptr, nullptr);
        state.ResumeTiming();
        stage.window->onTouchBestSelect(nullptr, nullptr);
    }
    state.counters["selected"] = static_cast<double>(stage.window->getSelection().size());
}

// The floor: the candidates of the shown list by one lambda and the ten lowest rarities, then the
// floor of the list build the best select ends with (it lists the chosen first again).
void BM_BestSelectFloor(benchmark::State& state)
{
    GrowStage stage(static_cast<int>(state.range(0)));
    if (!stage.window) {
        state.SkipWithError("the grow material select was not made");
        return;
    }
    jqv::EquipmentBoardList& list = *stage.window->getBoardList();
    for (auto _ : state) {
        // The same pause of the timer as the best select's, which it needs for its sort change.
        state.PauseTiming();
        state.ResumeTiming();
        std::vector<InfoPtr> candidates;
        for (const InfoPtr& pInfo : list.getDisplayItems()) {
            // In the generated bag, level 1 needs a uid divisible by 4 and exp 0 one divisible by
            // 5, so only multiples of 20 pass. For 3000 items that is 150 candidates, none of them
            // protected, with rarities 0, 2 and 4.
            if (pInfo->level == 1 && pInfo->exp == 0 && pInfo->rarity <= 4 && !pInfo->isProtected &&
                pInfo->workingBoxType == jqv::ITEM_BOX_TYPE_INVENTORY) {
                candidates.push_back(pInfo);
            }
        }
        // Capped at the number of candidates, so that the end of the sorted part never lies past
        // the end of the vector when fewer than ten were found.
        const auto end =
            candidates.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(10, candidates.size()));
        // Only the first ten places are put in order; the rest stay unsorted, which is cheaper
        // than sorting all 150.
        std::partial_sort(candidates.begin(), end, candidates.end(), jqv::RaritySort::less);
        benchmark::DoNotOptimize(candidates.data());
        // Replaces the list the candidates were read from. They hold shared pointers of their own,
        // and the next iteration filters the list set here.
        list.setDisplayItems(floorItems(stage));
        list.clearSelected();
        list.refresh(true);
    }
}

} // namespace

// The argument is the number of materials without the base. The list builds run at three sizes to
// show how the cost grows, the taps and the best select only at the largest.
BENCHMARK(BM_GrowListBuild)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrowListBuildFloor)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrowTapPair)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestSelect)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestSelectFloor)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
