/*
 * Gives item tests a package with text, rarity and prefix match files and loads tables from it.
 * The JSON constants and the two file builders supply the contents, and `ItemTablesFixture` puts
 * the files in the storage, starts the resource manager and then loads the tables that read them.
 * The tables are shared by the process, so the destructor ends them; a derived fixture that loads
 * further tables has to end those itself.
 */
#pragma once

#include "../resource/ResourceManagerFixture.h"

#include "flash/table/MatchTbl.h"
#include "game/testing/flash/TableFixtures.h"
#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"
#include "system/localize/LocalizeText.h"

#include <string>

namespace itemtest {

// Categories of each class the item rules and filters look at.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 10102, "attributes": ["weapon", "equipable"], "caption": "Axe"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"},
    {"id": 901, "attributes": ["fusion_material_grow"], "caption": "Grow"},
    {"id": 902, "attributes": ["fusion_material_skill_grow"], "caption": "Skill grow"},
    {"id": 903, "attributes": ["fusion_material_extend"], "caption": "Extend"}
])";

constexpr const char* kEquipmentTexts = R"({
    "equipment_texts": {
        "option": {"skill_status_parameters_up": "Status +%.1f%%", "skill_auxiliary_up": "Aux %d"},
        "core": {"unknown_text": "Unknown core", "empty_text": "No core"},
        "empty_text": "-"
    },
    "itembox_texts": {"inventory": "Bag", "weapon": "Weapons", "shape": "Looks"},
    "item_texts": {
        "item_error": "Error %d",
        "info_errors": {"not_found": "Not found", "serrver": "Server trouble", "unknown": "Unknown %d"}
    }
})";

// The cost ranges follow on from each other without a gap, from 0 to 29. The path of the third
// range climbs out with `..` and that of `cost_over` starts with a slash, so tests have paths to
// be refused as well as ones to be accepted.
constexpr const char* kUiSettings = R"({
    "equipment_ui_settings": {
        "element_icon_format": "gui/element/%s.png",
        "equip_cost_icon_settings": [
            {"cost_min": 0, "cost_max": 9, "path": "cost/low%02d.png"},
            {"cost_min": 10, "cost_max": 19, "path": "cost/high%d.png"},
            {"cost_min": 20, "cost_max": 29, "path": "../cost%d.png"}
        ],
        "equip_total_cost_icon_settings": {"cost_normal": "cost/normal.png", "cost_over": "/cost/over.png"}
    }
})";

// Rarities 0 to 5 with the sort priority 10 less the id; 4 and 5 release their level cap.
inline std::string rarityFile()
{
    // Building the text in a loop ties each figure to the id. Id 3 gets priority 7 and releases
    // options but not the level cap; id 4 gets priority 6 and releases both.
    std::string text = R"({"version_1": [)";
    for (int id = 0; id <= 5; ++id) {
        text += std::string(id == 0 ? "" : ",") + R"({"id": )" + std::to_string(id) + R"(, "name": "R)" +
                std::to_string(id) + R"(", "sort_priority": )" + std::to_string(10 - id) +
                R"(, "level_cap_release": )" + (id >= 4 ? "true" : "false") + R"(, "option_release": )" +
                (id >= 3 ? "true" : "false") + R"(, "sixth_sense_rarity": )" + std::to_string(id) +
                R"(, "icon": {"frame_image": "frame/)" + std::to_string(id) +
                R"(.png"}, "record": {"background_image": "board/bg)" + std::to_string(id) +
                R"(.png", "parts_image": "board/parts)" + std::to_string(id) + R"(.png"}})";
    }
    return text + "]}";
}

// The prefix match table: the suffixes "fire" and "wind" make "Storm".
inline std::string prefixMatchFile()
{
    prefix_matchtbl::data::Table table = testkit::prefixTable("-", {" of ", " and "});
    testkit::addPrefixMatch(table, "fire", "wind", 4, "Storm");
    return resourcetest::textOf(testkit::serializeMessage(table));
}

// A package with the item text tables, the rarity file and the prefix match table, the tables loaded
// and the categories read.
class ItemTablesFixture : public resourcetest::ResourceManagerFixture {
protected:
    // A derived fixture can pass its own rarity file; the other files stay the same.
    explicit ItemTablesFixture(const std::string& rarities = rarityFile())
    {
        // The item texts refuse paths with a Warning.
        m_log.captureEverySeverity();
        // This has to come before the loads below, which look up the files by the paths given
        // here.
        startWith(resourcetest::StorageContents()
                      .file("json_resource/equipment_texts.json", kEquipmentTexts)
                      .file("json_resource/equipment_ui_settings.json", kUiSettings)
                      .file(jqv::ItemRarityInfoTable::kPath, rarities)
                      .file("system/prefixmatchtable.bin", prefixMatchFile()));
        prefix_matchtbl::MatchTbl::initialize("./");
        jqv::LocalizeText::initialize(
            {"./json_resource/equipment_texts.json", "./json_resource/equipment_ui_settings.json"});
        // The categories are read straight from the constant and have no file in the package.
        jqv::item::category::CategoryTable::readJson(kCategories);
    }

    // This body runs before the base destructor, so the tables go while the resource manager
    // fixture is still in place.
    ~ItemTablesFixture() override
    {
        prefix_matchtbl::MatchTbl::terminate();
        jqv::ItemRarityInfoTable::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::LocalizeText::terminate();
    }
};

} // namespace itemtest
