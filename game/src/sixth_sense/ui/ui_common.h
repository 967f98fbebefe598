#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "base/utility/CheckedFormat.h"
#include "base/utility/MultiID.h"
#include "gui/Rect.h"

#include "engine/math/Color3B.h"
#include "engine/math/Size.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// The sixth-sense screens' look, read once from the text tables and handed out by plain getters.
// Main thread only.
namespace jqv::sixth_sense::ui_common {

struct BackgroundSetting {
    std::string path;
};

struct GroupBannerSetting {
    float scale = 0.0F;
    engine::Size size;
    // One string placeholder for the group id's text.
    std::string format;
};

struct AbilityIconSetting {
    std::string format;
    engine::Size maxSize;
};

struct ImpossibleIcon {
    std::int32_t id = 0;
    std::string path;
};

struct ItemIconSetting {
    struct CoinIcon {
        // Three unsigned placeholders.
        std::string format;
        gui::Rect anchor;
    };
    struct SelectedIcon {
        std::string path;
        gui::Rect anchor;
    };
    struct LevelIcon {
        gui::Rect anchor;
    };

    std::string backgroundPath;
    // One string placeholder for a `MultiID` text.
    std::string backgroundMaterialFormat;
    std::string baseIconPath;
    engine::Size size;
    CoinIcon coinIcon;
    SelectedIcon selectedIcon;
    LevelIcon levelIcon;
    std::vector<ImpossibleIcon> rarityImpossibleIcons;
    std::vector<ImpossibleIcon> elementImpossibleIcons;
};

struct LevelIconSetting {
    Level level = 0;
    // The number font of the badge's digits.
    std::string path;
    std::int32_t padding = 0;
};

struct ElementSetting {
    std::string path;
};

// One entry of the filter or sort drop-down list.
struct DropListSetting {
    std::string name;
    std::string line;
    std::string path;
    std::string selected;
};

inline constexpr const char* kSettingsTable = "sixth_sense_ui_settings";
inline constexpr const char* kFilterLabelsTable = "sixth_sense_filter_labels";
inline constexpr const char* kSortLabelsTable = "sixth_sense_sort_labels";

// Reads the three tables afresh; lists and maps keep nothing of an earlier reading.
void loadSettings();

std::int32_t getTargetRarity();
Level getMaxLevel();
const engine::Color3B& getDisabledColor();
const engine::Color3B& getStatusNormalColor();
const engine::Color3B& getStatusHighlightColor();
const engine::Color3B& getStatusEmptyColor();
const std::string& getStatusEmptyText();
const BackgroundSetting& getBackgroundSetting();
const GroupBannerSetting& getGroupBannerSetting();
const AbilityIconSetting& getAbilityIconSetting();
const ItemIconSetting& getItemIconSetting();
const std::vector<LevelIconSetting>& getLevelIconSettings();
const std::vector<DropListSetting>& getFilterLabelSettings();
const std::vector<DropListSetting>& getSortLabelSettings();
const std::string& getDefaultFilterName();
const std::string& getDefaultSortName();
const std::string& getDefaultSortModeName();
const std::unordered_map<std::string, std::string>& getAbilityStatusSetting();
// An element without an entry logs and answers a shared empty setting.
const ElementSetting& getElementSetting(const Element& element);
float getAbilityEffectTimeScale(const Level& level);
const std::string& getSkillNameFormat();
const std::string& getSkillUnreleasedText();
// The coin picture of a sixth sense's icon id; empty when the format is empty or does not fit.
std::string getCoinIconPath(unsigned id);

// The path when it is a relative resource path; otherwise empty (no picture), with one Error line
// naming the table key the path came from.
std::string checkedPath(const std::string& path, const char* key);
// The picture of a downloaded path format filled with the signature's arguments and checked as a
// path; empty when the format is empty, does not fit (logged once per format) or gives no safe path.
std::string formatPath(const std::string& format, const std::vector<checked_format::Argument>& arguments,
                       const char* key);
// A label text from a downloaded format; the raw format when it does not fit (logged once per format).
std::string formatLabel(const std::string& format, const std::vector<checked_format::Argument>& arguments);
// The background material picture of an item icon for the id's text.
std::string getBackgroundMaterialPath(const MultiID& id);
// The banner picture of a group icon id.
std::string getGroupBannerPath(const MultiID& icon);
// The badge entry of a level: the last entry in file order whose level is at or below it, else the
// first; null without entries ("Not found level icon setting." once per reading of the tables).
const LevelIconSetting* findLevelIconSetting(const Level& level);

} // namespace jqv::sixth_sense::ui_common
