#pragma once

#include "sixth_sense/SixthSenseTypes.h"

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

} // namespace jqv::sixth_sense::ui_common
