// The board list's rebuild of N boards with its refresh, against building N boards with their flags
// and no lookups.
#include "gui/Gui.h"
#include "gui/Scroller.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "resource/ResourceManager.h"
#include "system/object/CCMakeShared.h"
#include "system/utility/ReleaseObjectPool.h"

#include "engine/lua/LuaEngine.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kRowHeight = 118.0f;

std::string layout(const std::string& parts, int width, int height)
{
    return "local gui = jqv.gui\nfunction createRootWindow()\n    return createGUIComponent({ guiType = "
           "gui.kGUI_Group, name = \"root\", isEnabledContentSize = true, contentSize = {" +
           std::to_string(width) + ", " + std::to_string(height) + "}, children = {" + parts + "} })\nend\n";
}

std::string group(const std::string& name)
{
    return "{ guiType = gui.kGUI_Group, name = \"" + name + "\" }, ";
}

// The GUI toolkit with the board and icon layouts, an inventory of n items and a list over a
// scroller ten rows tall.
class BoardListStage {
public:
    explicit BoardListStage(std::size_t items)
    {
        m_harness.addPackageFile(
            "gui/Equipment/equipment_board.lua",
            layout(group("IconFrame") + group("StatusOne") + group("StatusTwo"), 592, 118));
        m_harness.addPackageFile("gui/Equipment/equipment_icon.lua", layout(group("IconFrame"), 90, 90));
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::item::category::CategoryTable::readJson(
            R"([{"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"}])");
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(7, {jqv::ITEM_BOX_TYPE_INVENTORY});
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 10000, 10000);
        std::vector<std::shared_ptr<jqv::ItemOne>> owned;
        for (std::size_t i = 1; i <= items; ++i) {
            auto pSrc = std::make_shared<jqv::ItemSrcOne>();
            pSrc->iconID = 1000000 + static_cast<int>(i % 50);
            pSrc->category = 101;
            pSrc->rarity = static_cast<int>(i % 7);
            auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
            pItem->itemUID = i;
            pItem->stackCount = 1;
            pItem->level = static_cast<int>(i % 60);
            owned.push_back(pItem);
        }
        jqv::ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY, std::move(owned));
        const jqv::ItemBox* pBox = jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
        const jqv::ItemPassiveSkillEnhancementStatusCalculator calculator;
        for (std::size_t i = 1; i <= items; ++i) {
            infos.push_back(std::make_shared<jqv::ShallowItemInfo>(*pBox->getItemByUID(i),
                                                                   jqv::ITEM_BOX_TYPE_INVENTORY, calculator));
        }
        pScroller = jqv::cc_make_shared(jqv::gui::Scroller::create());
        pScroller->setContentSize(engine::Size(592.0f, kRowHeight * 10));
        m_harness.scene().addChild(pScroller.get());
        pList = jqv::cc_make_shared(jqv::EquipmentBoardList::create());
        pList->bindScroller(pScroller);
    }

    ~BoardListStage()
    {
        pList.reset();
        pScroller->removeFromParent();
        pScroller.reset();
        infos.clear();
        jqv::ItemBoxManager::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::ResourceManager::terminate();
        jqv::utility::ReleaseObjectPool::clear();
    }

    engine::testing::Harness& harness() { return m_harness; }

    std::vector<std::shared_ptr<jqv::ShallowItemInfo>> infos;
    std::shared_ptr<jqv::gui::Scroller> pScroller;
    std::shared_ptr<jqv::EquipmentBoardList> pList;

private:
    engine::testing::Harness m_harness;
};

void BM_Rebuild(benchmark::State& state)
{
    BoardListStage stage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        stage.pList->setDisplayItems(stage.infos);
        stage.pList->refresh(true);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: the boards with their flags, no filter, lookup or view.
void BM_RebuildFloor(benchmark::State& state)
{
    BoardListStage stage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::shared_ptr<jqv::EquipmentBoardOne>> boards;
        boards.reserve(stage.infos.size());
        for (const auto& pInfo : stage.infos) {
            auto pBoard = std::make_shared<jqv::EquipmentBoardOne>();
            pBoard->m_info = pInfo;
            pBoard->m_isEquipped = pInfo->isProtected;
            boards.push_back(std::move(pBoard));
        }
        benchmark::DoNotOptimize(boards.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Rebuild)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFloor)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
