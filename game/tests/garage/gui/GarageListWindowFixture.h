/*
 * Sets up the garage's list and take-out windows for a test and plays the game server's side of a
 * garage sync. The constructor starts the garage managers, startWindows packages the layouts,
 * pictures and tables and builds the window stack, login connects to the scripted peer, and
 * fillGarage answers a sync until the garage is ready. useLayout and useTakeOutMaximum only change
 * stored text that startWindows writes out, so they come before it. The managers are shared by the
 * whole process, so the destructor ends them before the next test.
 */
#pragma once

#include "../../hud/NotifyFixture.h"
#include "../../item/ItemProcedures.h"
#include "../GarageFixture.h"
#include "CountSelectLayout.h"
#include "GarageListLayouts.h"
#include "SelectedItemListLayout.h"

#include "base/schedule/Synchronizer.h"
#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemSortTable.h"
#include "garage/GarageManager.h"
#include "garage/GarageRpcOperation.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/LabelTTF.h"
#include "gui/WindowManager.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace garagetest {

// Each garage has its own limit. useTakeOutMaximum searches for the exact text of the first entry,
// so the spacing here and there must stay the same.
constexpr const char* kSettingsTable = R"({
  "garage_settings": {"takeout": {"selectable_max_count": 10}},
  "accomplished_item_garage_settings": {"takeout": {"selectable_max_count": 10}}})";

// Each text differs between the two garages, so a check of a notice's text also shows which
// garage's table it was read from.
constexpr const char* kTextsTable = R"({
  "garage_texts": {"takeout": {"takeout_confirm": "Take these out?", "takeout_caution": "Mind the bag.",
    "takeout_success": "Taken out.", "takeout_error": "The take-out failed."}},
  "accomplished_item_garage_texts": {"takeout": {"takeout_confirm": "Take these?",
    "takeout_caution": "Mind it.", "takeout_success": "Taken.", "takeout_error": "Taking failed."}}})";

// Two of the nine entries give a path and the other seven leave it out.
constexpr const char* kFilterLabelTable = R"({"garage_filter_type_labels": {
    "all": {"line": "All", "selected": "All items", "path": "gui/garage/filter/all.png"},
    "element_fire": {"line": "Fire", "selected": "Fire", "path": "/etc/passwd"},
    "element_water": {"line": "Water", "selected": "Water"},
    "element_wind": {"line": "Wind", "selected": "Wind"},
    "element_earth": {"line": "Earth", "selected": "Earth"},
    "element_dark": {"line": "Dark", "selected": "Dark"},
    "element_light": {"line": "Light", "selected": "Light"},
    "currentjobequip": {"line": "Job", "selected": "My job"},
    "fusion_material": {"line": "Material", "selected": "Material"}}})";

constexpr const char* kSortLabelTable = R"({"garage_sort_type_labels": {
    "rarity_less": {"line": "Rarity up", "selected": "Rarity +"},
    "rarity_greater": {"line": "Rarity down", "selected": "Rarity -"},
    "skillid_less": {"line": "Skill up", "selected": "Skill +"},
    "skillid_greater": {"line": "Skill down", "selected": "Skill -"}}})";

// With the three items that startWindows puts in, seven places are free.
constexpr int kInventoryCapacity = 10;

// A stored kind of the garage fixture: item id, count, rarity, category.
struct StoredKind {
    // Id and count have no default, so a kind is written as {id, count}, and rarity and category
    // are added only where a test depends on them.
    unsigned itemId;
    unsigned count;
    int rarity = 1;
    unsigned category = 101;
};

// The garage windows over the real copies, a scripted game server on loopback, the inventory box
// (capacity 10), the label and text tables, local storage and the window stack.
class GarageListWindowFixture : public NotifyFixture {
protected:
    GarageListWindowFixture()
    {
        // These four run before the test body, and the destructor ends them in the reverse order.
        jqv::schedule::Synchronizer::initialize();
        jqv::garage::GarageManager::initialize();
        jqv::garage::GarageRpcOperation::initialize();
        jqv::accomplished_item_garage::initialize();
    }

    ~GarageListWindowFixture() override
    {
        // The windows go first, while the managers they use are still there. This body runs before
        // the members and the base are destroyed, so the storage directory and the harness still
        // exist here.
        jqv::gui::WindowManager::unregisterKeypadEventListener();
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        // Null when the test never called startWindows.
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::ItemBoxManager::terminate();
        jqv::accomplished_item_garage::terminate();
        jqv::garage::GarageRpcOperation::terminate();
        jqv::garage::GarageManager::terminate();
        jqv::schedule::Synchronizer::terminate();
        jqv::LocalStorageUserAccessor::clear();
        // startWindows does not start the sort and filter tables itself, but they are static too
        // and would carry over into the next test.
        jqv::garage::GarageItemSortTable::terminate();
        jqv::garage::GarageItemFilterTable::terminate();
        jqv::gui::ActionFactory::terminate();
        jqv::JQVColor::terminate();
        jqv::ItemRarityInfoTable::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::LocalizeText::terminate();
    }

    // The package with the garage layouts (a test may replace one first), the tables and the stack.
    void startWindows()
    {
        // Both garages get the same layouts, each under its own paths. A layout given through
        // useLayout stays in place of the default.
        setDefault("gui/garage/garage_item_board.lua", boardLayout());
        setDefault("gui/garage/accomplished_item/garage_item_board.lua", boardLayout());
        setDefault("gui/garage/garage_item_list.lua", itemListLayout());
        setDefault("gui/garage/accomplished_item/garage_item_list.lua", itemListLayout());
        setDefault("gui/garage/garage_takeout_item_select.lua", takeOutLayout());
        setDefault("gui/garage/accomplished_item/garage_takeout_item_select.lua", takeOutLayout());
        package()
            .file("gui/garage/garage_count_select.lua", countSelectLayout())
            .file("gui/garage/accomplished_item/garage_count_select.lua", countSelectLayout())
            .file("gui/garage/garage_selected_item_list.lua", garagetest::listLayout())
            .file("gui/garage/accomplished_item/garage_selected_item_list.lua", garagetest::listLayout())
            .file("gui/common_base/dropdown/DropDownList.lua",
                  equipmenttest::layout(equipmenttest::root({}, 640, 900)))
            .file("gui/Equipment/equipment_icon.lua", equipmenttest::iconLayout())
            .file("system/color/jqvcolor.json", equipmenttest::kColors)
            .file("gui/garage/button.png", png(8, 8, engine::Color4B(90, 90, 90, 255)))
            .file("gui/garage/selected.png", png(8, 8, engine::Color4B(240, 120, 40, 255)))
            .file("gui/garage/frame.png", png(30, 30, engine::Color4B(230, 230, 230, 255)))
            .file("gui/garage/curtain.png", png(8, 8, engine::Color4B(40, 60, 90, 255)))
            .file("gui/garage/cancel.png", png(8, 8, engine::Color4B(200, 40, 40, 255)))
            .file("board/bg.png", png(588, 114, engine::Color4B(40, 50, 70, 255)))
            .file("board/belt.png", png(588, 16, engine::Color4B(120, 120, 160, 255)))
            .file("json_resource/garage_settings.json", m_settings)
            .file("json_resource/garage_texts.json", kTextsTable)
            .file("json_resource/garage_filter_type_labels.json", kFilterLabelTable)
            .file("json_resource/garage_sort_type_labels.json", kSortLabelTable);
        // The layouts are the last files added, and all files are added before start(); the text
        // tables are read after it.
        for (const auto& [path, text] : m_layouts) {
            package().file(path, text);
        }
        start();
        jqv::LocalizeText::initialize({"./json_resource/garage_settings.json",
                                       "./json_resource/garage_texts.json",
                                       "./json_resource/garage_filter_type_labels.json",
                                       "./json_resource/garage_sort_type_labels.json"});
        jqv::item::category::CategoryTable::readJson(equipmenttest::kCategories);
        std::string error;
        jqv::ItemRarityInfoTable::parse(json11::Json::parse(equipmenttest::rarityFile(), error));
        jqv::JQVColor::initialize();
        // Frames are run until the resource cache holds the colour file, so that windows opened
        // later find it loaded.
        harness().runUntil([] { return jqv::ResourceManager::isCached("system/color/jqvcolor.json"); }, 500);
        jqv::gui::ActionFactory::initialize();
        // The path is configured before initialize, and the account is loaded after it. The
        // directory belongs to this test, so nothing stored passes from one test to another.
        jqv::LocalStorageUserAccessor::configure(m_storage.path() + "/data", "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        m_pWindowRoot = jqv::cc_make_shared(addRoot(3));
        // With the anchor in the corner, positions count from the bottom left. The root is 1280
        // high, 176 more than the list layouts' 1104.
        m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pWindowRoot->setContentSize(engine::Size(720.0f, 1280.0f));
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
        jqv::gui::WindowManager::registerKeypadEventListener();
        fillInventory(3);
    }

    // The tables with another selectable maximum of the garage's take-out, before `startWindows`.
    void useTakeOutMaximum(const std::string& value)
    {
        const std::string from = R"("garage_settings": {"takeout": {"selectable_max_count": 10}})";
        // The leading quote in the search text keeps it from matching inside
        // accomplished_item_garage_settings, whose limit stays 10. The value is pasted in as raw
        // JSON, so it need not be a number. The text is found only while it still says 10: after a
        // call with another value, a second call finds nothing and std::string::replace throws
        // out_of_range.
        m_settings.replace(m_settings.find(from), from.size(),
                           R"("garage_settings": {"takeout": {"selectable_max_count": )" + value + "}}");
    }

    // Replaces a layout before `startWindows`.
    void useLayout(const std::string& path, const std::string& text) { m_layouts[path] = text; }

    // The inventory box of capacity 10 holding `count` items.
    void fillInventory(std::size_t count)
    {
        // The manager and its box are set up on the first call only; later calls just hand the box
        // another list.
        if (!jqv::ItemBoxManager::isInitialized()) {
            jqv::ItemBoxManager::initialize();
            jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY});
            jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, kInventoryCapacity,
                                                        kInventoryCapacity);
        }
        std::vector<std::shared_ptr<jqv::ItemOne>> items;
        for (std::size_t at = 0; at < count; ++at) {
            // The uids run from 5000, so a count of 3 gives 5000, 5001 and 5002.
            items.push_back(equipmenttest::item(5000 + at, 101, 1));
        }
        inventory().receiveInfo(std::move(items));
    }

    // Valid only once fillInventory has set up the box, which startWindows sees to.
    static jqv::ItemBox& inventory()
    {
        return *jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY);
    }

    void login() { m_game.login(); }

    // The list covers the whole test, so a caller waiting for a new call has to compare with the
    // earlier size, as fillGarage does.
    std::vector<std::string> sent(std::uint32_t procedureId) const
    {
        return sentAsHex(m_game.peer(), procedureId);
    }

    static GmClProto::imaginary_item_with_result storedEntry(const StoredKind& kind)
    {
        GmClProto::imaginary_item_t item = imaginaryItem(kind.itemId, 0, kind.count);
        item.iRarelity = kind.rarity;
        item.iCategory = static_cast<int>(kind.category);
        // The name is made from the id, so item 12 is called Kind12 and can be recognised by its
        // text.
        item.strName = "Kind" + std::to_string(kind.itemId);
        return withResult(item);
    }

    // A sync of one block holding these kinds, answered up to the ready copy.
    void fillGarage(const std::vector<StoredKind>& kinds)
    {
        // Counting first lets a test fill the garage more than once: with one request already
        // recorded, the wait ends at the second.
        const std::size_t creates = sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT).size();
        jqv::garage::GarageManager::getInstance()->syncItemListWithServer();
        ASSERT_TRUE(harness().runUntil(
            [&] { return sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT).size() > creates; }));
        GmClProto::imaginary_items_with_result entries;
        for (const StoredKind& kind : kinds) {
            entries.add(storedEntry(kind));
        }
        // The three answers are sent in the order of the exchange, without waiting for the fetch
        // and delete requests. An empty list of kinds still sends a block, one with no entries.
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(kOk), 7u, 1u));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(kOk), entries));
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response, 0u, GmClProto::item_result(kOk)));
        // A failed ASSERT returns from this method only, so the test body goes on unless it checks
        // for the failure itself.
        ASSERT_TRUE(harness().runUntil([] { return jqv::garage::GarageManager::getInstance()->isReady(); }));
    }

    static void press(jqv::gui::Component* pButton)
    {
        // The event goes straight to the button's handlers with no touch position, so a press
        // works wherever the layout puts the button. The pointer must not be null.
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    std::string noticeText() const
    {
        // Without such a label the result is empty, so an empty text also stands for no notice at
        // all.
        auto* pLabel = m_pNotifyHost->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg");
        return pLabel ? pLabel->getText() : "";
    }

    testkit::LoggedInGame m_game{harness()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;

private:
    // emplace leaves an entry that is already there, which is what lets a layout from useLayout
    // win over the default of the same path.
    void setDefault(const std::string& path, const std::string& text) { m_layouts.emplace(path, text); }

    std::map<std::string, std::string> m_layouts;
    // Each test has its own copy, changed by useTakeOutMaximum and written to the package by
    // startWindows.
    std::string m_settings = kSettingsTable;
    testkit::TemporaryDirectory m_storage{"garage-list-storage"};
};

} // namespace garagetest
