// The equipment select screen while item messages arrive: 60 frames with 10 item messages each, against
// one frame with one refresh. The screen refreshes once a frame whatever the number of messages, so a
// frame of messages costs the refresh and the working inventories' upkeep of the messages.
#include "game/tests/item_change/ChangeLayouts.h"
#include "game/tests/item_gui/detail/DetailLayouts.h"
#include "game/tests/item_select/SelectLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "character/OwnManager.h"
#include "gui/Gui.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBoxManager.h"
#include "item/ItemInfoDevideSendParam.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/category/CategoryTable.h"
#include "item_gui/EquipmentSkillList.h"
#include "item_select/AllStatusPanelImpl.h"
#include "item_select/AvatarStatusPanelImpl.h"
#include "item_select/SelectArmorPage.h"
#include "item_select/SelectAuxiliaryPage.h"
#include "item_select/SelectEquipment.h"
#include "item_select/SkillListImpl.h"
#include "item_select/StatusWindow.h"
#include "resource/ResourceManager.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/localize/LocalizeText.h"

#include "engine/base/AutoreleasePool.h"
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

// The messages carry the owner that the box info was received with, both while the boxes are
// filled and during the measured frames.
constexpr std::uint64_t kOwner = 7;
constexpr std::size_t kInventory = 200;
// Both benchmarks step this many frames in a pass, so their times can be set side by side.
constexpr int kFrames = 60;
constexpr int kMessagesPerFrame = 10;

std::shared_ptr<jqv::ItemOne> item(jqv::uidItemUID uid, jqv::item::category::ID category,
                                   std::uint32_t region)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    // The id follows from the uid, so each item is of a kind of its own: uid 1000 gives 1003000.
    // The icon id is the same for all, so the items share one icon.
    pSrc->id = jqv::MultiID(static_cast<std::uint32_t>(1002000 + uid));
    pSrc->job = 0xFFFFFFFFU;
    pSrc->category = category;
    pSrc->equipRegion = region;
    pSrc->iconID = 1002000;
    pSrc->rarity = 1;
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->stackCount = 1;
    pItem->level = 1;
    pItem->status.attack = 10;
    return pItem;
}

// The select screen open over its fixture layouts, with a weapon, a protector and `kInventory` weapons
// in the inventory, its opening animation run.
class SelectStage {
public:
    SelectStage()
    {
        resourcetest::StorageContents package;
        package.file("gui/Equipment/equipment_icon.lua", detailtest::iconLayout());
        package.file("gui/Equipment/equipment_board.lua", equipmenttest::boardLayout());
        package.file("gui/Equipment/equipment_cost.lua", detailtest::costLayout());
        package.file("gui/Equipment/equipment_detail.lua", detailtest::detailLayout());
        package.file("gui/Equipment/equipment_skill_detail.lua", detailtest::skillDetailLayout());
        package.file("gui/Equipment/equipment_skill_detail_row.lua", detailtest::skillDetailRowLayout());
        package.file(jqv::SelectArmorPage::kLayoutFile, selecttest::armorLayout());
        package.file(jqv::SelectAuxiliaryPage::kLayoutFile, selecttest::auxiliaryLayout());
        package.file("gui/Equipment/equipment_select.lua", selecttest::selectLayout());
        package.file("gui/Equipment/equipment_select_job.lua", selecttest::jobLayout());
        package.file("gui/Equipment/equipment_select_shape.lua", selecttest::shapeLayout());
        package.file("gui/Equipment/equipment_exp_gauge.lua", selecttest::gaugeLayout());
        package.file(jqv::StatusWindow::kLayoutFile, statustest::statusLayout());
        package.file(jqv::AllStatusPanelImpl::kLayoutFile, statustest::allStatusLayout());
        package.file(jqv::AvatarStatusPanelImpl::kLayoutFile, statustest::avatarStatusLayout("ordinary"));
        package.file(jqv::AvatarStatusPanelImpl::kPvPLayoutFile, statustest::avatarStatusLayout("pvp"));
        package.file(jqv::SkillListImpl::kLayoutFile, statustest::skillListLayout());
        package.file(jqv::EquipmentSkillList::kRowLayoutFile, statustest::skillRowLayout());
        package.file("json_resource/equipment_texts.json",
                     std::string(R"({"equipment_texts": )") + selecttest::kSelectTexts + "}");
        // One small picture is encoded once and used for all picture paths of both lists below.
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 200);
        const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
        for (const std::string& path : changetest::codePictures()) {
            package.file(path, std::string(png.begin(), png.end()));
        }
        // A path that stands in both lists gets the same bytes either way, so the order of the two
        // loops does not matter.
        for (const std::string& path : detailtest::codePictures()) {
            package.file(path, std::string(png.begin(), png.end()));
        }
        package.writeTo(m_package, "", "");
        // The files are written by now, and the root has to be set before the texts and layouts
        // are read by relative path.
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::gui::initialize();
        // The Lua engine is made anew so that the GUI bindings go into a state without remains of
        // an earlier stage.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalizeText::initialize({"./json_resource/equipment_texts.json"});
        // The categories are read and their callbacks run before any box is filled or any window
        // made, since the items refer to them by number.
        jqv::item::category::CategoryTable::readJson(equipmenttest::kCategories);
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        jqv::OwnManager::initialize();
        m_pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
        // The root covers 720 by 1280 from the lower left corner, so the screen's rectangle of 720
        // by 1104 lies within it.
        m_pRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        m_pRoot->setContentSize(engine::Size(720.0F, 1280.0F));
        m_harness.scene().addChild(m_pRoot.get());
        jqv::gui::WindowManager::linkToRender(m_pRoot);
        // The boxes are filled before the screen is created, so it opens on the complete inventory
        // and the messages of the filling are not part of what it has to follow.
        own();
        m_pScreen =
            jqv::cc_make_shared(jqv::SelectEquipment::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F)));
        // When the screen could not be made the stage stays usable without it, and screen()
        // returns null for the benchmarks to check.
        if (m_pScreen) {
            jqv::gui::WindowManager::addWindow(m_pScreen);
            // These frames let the opening finish, so that the measured frames contain only the
            // refresh and the steady work of an open screen.
            m_harness.step(120);
        }
    }

    ~SelectStage()
    {
        // The stage's own reference goes first, then the window manager closes its windows, and
        // only then do the item boxes, the texts and the GUI end. The screen shows items from
        // those boxes, so it must not outlive them.
        m_pScreen.reset();
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::ItemBoxManager::terminate();
        jqv::OwnManager::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::LocalizeText::terminate();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::gui::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::ResourceManager::terminate();
        jqv::utility::ReleaseObjectPool::clear();
        // Clearing the autorelease pool comes last in the body, after the other teardown, so
        // objects still waiting in it are released while the harness member exists.
        engine::AutoreleasePool::getInstance().clear();
    }

    // The pointer is borrowed from the stage and is null when the screen was not made.
    jqv::SelectEquipment* screen() const { return m_pScreen.get(); }
    engine::testing::Harness& harness() { return m_harness; }

    // The server's message for one inventory item, its level moved on.
    void message(std::size_t index)
    {
        // The index wraps over the inventory, so each message names an item that is already owned:
        // index 0 gives uid 1000 and index 599 gives 1000 + 599 % 200 = 1199. A new item object is
        // built for it, as a message would bring one, and the one in the box is not edited
        // directly.
        auto pItem = item(1000 + index % kInventory, 101, 9);
        pItem->level = 1 + static_cast<std::uint32_t>(++m_messages % 50);
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_INVENTORY, {pItem});
    }

private:
    // The order matters: the manager first, then the owner with the box types, the capacities, the
    // items, the weapon order and at last the end marks.
    static void own()
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, jqv::s_equipCheckBoxTypes);
        for (const jqv::e_ItemBoxType type : jqv::s_equipCheckBoxTypes) {
            // The inventory gets room for twice its 200 items, and the other boxes get 10 places,
            // enough for the single weapon and protector.
            const unsigned capacity = type == jqv::ITEM_BOX_TYPE_INVENTORY ? 400 : 10;
            jqv::ItemBoxManager::receiveItemBoxCapacity(type, capacity, capacity);
        }
        // The equipped items have the uids 1 and 2, well clear of the inventory's, which start at
        // 1000.
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_WEAPON, {item(1, 101, 9)});
        jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_PROTECTOR, {item(2, 201, 2)});
        for (std::size_t sent = 0; sent < kInventory; sent += 10) {
            std::vector<std::shared_ptr<jqv::ItemOne>> batch;
            // The second bound cuts the last batch short if kInventory is ever not a multiple of
            // 10. With 200 items there are 20 full batches.
            for (std::size_t at = sent; at < sent + 10 && at < kInventory; ++at) {
                batch.push_back(item(1000 + at, 101, 9));
            }
            jqv::ItemBoxManager::receiveItemInfo(kOwner, jqv::ITEM_BOX_TYPE_INVENTORY, std::move(batch));
        }
        // The equipped weapon, uid 1, takes the first of the five places. The others hold 0, a uid
        // that no item here has.
        jqv::ItemBoxManager::receiveLoadWeaponOrder({1, 0, 0, 0, 0});
        // The end of the divided sending is reported for each box type, also for those that
        // received no items, and only after the contents are in.
        for (const jqv::e_ItemBoxType type : jqv::s_equipCheckBoxTypes) {
            jqv::ItemBoxManager::receiveDevideSendInfo(kOwner, type, jqv::ItemInfoDevideSendParam::kEnd);
        }
    }

    // Declared first and so destroyed last, the harness outlives the root and the screen.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"bench-select-package"};
    std::shared_ptr<jqv::gui::Component> m_pRoot;
    std::shared_ptr<jqv::SelectEquipment> m_pScreen;
    unsigned m_messages = 0;
};

// 60 frames, each after 10 item messages; the time is per frame.
void BM_FrameWithTenItemMessages(benchmark::State& state)
{
    SelectStage stage;
    if (!stage.screen()) {
        state.SkipWithError("the select screen was not made");
        return;
    }
    // The opening has already caused refreshes, so the count is taken here and subtracted later.
    const unsigned before = stage.screen()->getRefreshCount();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int message = 0; message < kMessagesPerFrame; ++message) {
                // Within a frame the ten indices differ, so ten different items are sent. Over the
                // 60 frames the index runs from 0 to 599, which reaches each of the 200 items
                // three times in a pass.
                stage.message(static_cast<std::size_t>(frame) * kMessagesPerFrame +
                              static_cast<std::size_t>(message));
            }
            // The messages are delivered before the frame runs, so all ten are waiting when the
            // screen gets to refresh. Receiving them is part of the measured time.
            stage.harness().step(1);
        }
    }
    // A value of 1 means that ten messages led to a single refresh: three passes with 180
    // refreshes give 180 / (3 * 60) = 1.
    state.counters["refreshes_per_frame"] = static_cast<double>(stage.screen()->getRefreshCount() - before) /
                                            static_cast<double>(state.iterations() * kFrames);
    // The items are frames and not messages, so the rate reads as frames per second.
    state.SetItemsProcessed(state.iterations() * kFrames);
}

// The floor: one frame with one refresh asked for and no message.
void BM_OneRefresh(benchmark::State& state)
{
    SelectStage stage;
    if (!stage.screen()) {
        state.SkipWithError("the select screen was not made");
        return;
    }
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            // The refresh has to be asked for again before each frame, because no message arrives
            // here that would cause one.
            stage.screen()->needsRefresh(false);
            stage.harness().step(1);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

} // namespace

// The printed time is for a pass of 60 frames, so 30 ms means 0.5 ms a frame. The difference from
// BM_OneRefresh is what ten messages add to a frame.
BENCHMARK(BM_FrameWithTenItemMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
