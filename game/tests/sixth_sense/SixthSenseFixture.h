/*
 * Builds a package of three JSON tables, starts the resource manager over it and hands the same
 * files to LocalizeText. Derived fixtures call startTables first and then initialize the model
 * themselves, because the code here only terminates it. A test may pass its own settings text,
 * while the two label tables stay fixed.
 */
#pragma once

#include "../resource/ResourceManagerFixture.h"
#include "sixth_sense/RequestCounter.h"
#include "sixth_sense/SixthSense.h"
#include "system/localize/LocalizeText.h"

#include <map>
#include <string>
#include <vector>

namespace sixthsensetest {

// The sixth-sense UI settings with the values the tests pin; the label tables give the defaults
// "anything", "level" and "less".
inline std::string settingsJson()
{
    // Some values are awkward on purpose of the data: red 300 and green -1 lie outside 0 to 255,
    // and id 4 appears twice with different paths.
    return R"({"sixth_sense_ui_settings": {"target_rarity": 3, "max_level": 10,
        "disabled_color": {"r": 300, "g": -1, "b": 16},
        "item_icon_setting": {"coin_icon": {"format": "coin/%03u_%03u_%03u.png"}, "size": {"width": 90, "height": 90}},
        "element_settings": [{"id": 4, "path": "fire.png"}, {"id": 4, "path": "fire2.png"}],
        "animation_settings": {"ability_normal_time_scale": 1.5, "ability_complete_time_scale": 3.0}}})";
}

inline std::string filterLabelsJson()
{
    return R"({"sixth_sense_filter_labels": [{"name": "anything", "line": "All", "path": "a.png", "selected": "A"},
        {"name": "equipable", "line": "Equipable", "path": "e.png", "selected": "E"}],
        "default": {"name": "anything"}})";
}

inline std::string sortLabelsJson()
{
    return R"({"sixth_sense_sort_labels": [{"name": "level", "line": "Level", "path": "l.png", "selected": "L"}],
        "default": {"name": "level", "mode": "less"}})";
}

// The resource manager over a package that holds the three sixth-sense tables.
class SixthSenseFixture : public resourcetest::ResourceManagerFixture {
protected:
    // The counter is reached through a free function and so outlives a test. The tests expect the
    // first request to carry id 1, which holds only after a reset.
    SixthSenseFixture() { jqv::sixth_sense::request_counter::reset(); }
    ~SixthSenseFixture() override
    {
        jqv::sixth_sense::terminate();
        jqv::LocalizeText::terminate();
    }

    void startTables(const std::string& settings = settingsJson())
    {
        const std::map<std::string, std::string> tables{{"sixth_sense_ui_settings", settings},
                                                        {"sixth_sense_filter_labels", filterLabelsJson()},
                                                        {"sixth_sense_sort_labels", sortLabelsJson()}};
        resourcetest::StorageContents package;
        std::vector<std::string> paths;
        for (const auto& [name, text] : tables) {
            package.file("json_resource/" + name + ".json", text);
            // The same file is named twice: without a prefix inside the package, and with "./" in
            // the path given to LocalizeText.
            paths.push_back("./json_resource/" + name + ".json");
        }
        // The package has to be in place before LocalizeText is given paths into it.
        startWith(package);
        jqv::LocalizeText::initialize(paths);
    }
};

} // namespace sixthsensetest
