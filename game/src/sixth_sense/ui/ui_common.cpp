/*
 * Keeps the settings shared by the sixth-sense screens and turns ids and formats into resource
 * paths and labels. loadSettings reads the localised JSON tables into one static object, and the
 * getters hand out references into it, so it has to run before they return anything but zeros and
 * empty values. Path building goes through formatPath, which checks the format against its
 * arguments, and then checkedPath, which checks the outcome; both answer a refusal with an empty
 * string. Format and path problems are logged once per load, so a bad entry does not fill the log
 * on every redraw.
 */
#include "sixth_sense/ui/ui_common.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "resource/ListPath.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <cfloat>
#include <set>

namespace jqv::sixth_sense::ui_common {
namespace {

// The initial values are what the getters return until loadSettings has run. The tables carry no
// presence flags, so a missing entry looks the same as one holding 0 or an empty string.
struct Settings {
    std::int32_t targetRarity = 0;
    Level maxLevel = 0;
    engine::Color3B disabledColor;
    engine::Color3B statusNormalColor;
    engine::Color3B statusHighlightColor;
    engine::Color3B statusEmptyColor;
    std::string statusEmptyText;
    BackgroundSetting background;
    GroupBannerSetting groupBanner;
    AbilityIconSetting abilityIcon;
    ItemIconSetting itemIcon;
    std::vector<LevelIconSetting> levelIcons;
    std::map<Element, ElementSetting> elements;
    std::unordered_map<std::string, std::string> abilityStatuses;
    float abilityNormalTimeScale = 0.0F;
    float abilityCompleteTimeScale = 0.0F;
    std::string skillNameFormat;
    std::string skillUnreleasedText;
    std::vector<DropListSetting> filterLabels;
    std::vector<DropListSetting> sortLabels;
    std::string defaultFilterName;
    std::string defaultSortName;
    std::string defaultSortModeName;
};

Settings s_settings;
// The formats and paths already reported since the tables were read, so each is logged once.
std::set<std::string> s_reported;
// A separate flag, since the missing level icon list has no format or path that could serve as a
// key in s_reported.
bool s_levelIconsReported = false;

// Tests and records in one step: true the first time a text is seen, false afterwards. Call it
// only when the message is really about to be logged, as the call itself uses up the one report.
bool firstReport(const std::string& text)
{
    return s_reported.insert(text).second;
}

std::int32_t readInt(const json11::Json& json)
{
    // json11 gives 0 for a missing key or a value that is not a number, and drops the fraction of
    // one that is, so 2.9 reads as 2.
    return json.int_value();
}

// A negative value reads as 0 rather than wrapping to a huge one.
std::uint32_t readUnsigned(const json11::Json& json)
{
    return static_cast<std::uint32_t>(std::max(json.int_value(), 0));
}

// Numbers beyond the float range are clamped rather than converted out of range.
float readFloat(const json11::Json& json)
{
    // The bounds are compared as doubles, before narrowing: 1e39 becomes FLT_MAX, about 3.4e38,
    // instead of being cast while out of range.
    return static_cast<float>(
        std::clamp(json.number_value(), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// Channels are expected in 0 to 255. The cast keeps only the low eight bits, so 256 would read as
// 0 and 300 as 44.
engine::Color3B readColor(const json11::Json& json)
{
    return {static_cast<std::uint8_t>(readInt(json["r"])), static_cast<std::uint8_t>(readInt(json["g"])),
            static_cast<std::uint8_t>(readInt(json["b"]))};
}

gui::Rect readAnchor(const json11::Json& json)
{
    // The values are positional: gui::Rect takes top, bottom, left, right here, not x, y, width,
    // height.
    return {readFloat(json["top"]), readFloat(json["bottom"]), readFloat(json["left"]),
            readFloat(json["right"])};
}

engine::Size readSize(const json11::Json& json)
{
    return {readFloat(json["width"]), readFloat(json["height"])};
}

std::vector<ImpossibleIcon> readImpossibleIcons(const json11::Json& json)
{
    std::vector<ImpossibleIcon> icons;
    // A missing key or a value that is not an array yields no items, so the result is simply
    // empty.
    for (const json11::Json& entry : json.array_items()) {
        icons.push_back({readInt(entry["id"]), entry["path"].string_value()});
    }
    return icons;
}

// Fills a fresh object, so nothing from an earlier load survives once it is assigned. The coin
// icon stores a format that getCoinIconPath completes, while the selected icon stores a finished
// path.
ItemIconSetting readItemIcon(const json11::Json& json)
{
    ItemIconSetting setting;
    setting.rarityImpossibleIcons = readImpossibleIcons(json["rarity_impossible_icon"]);
    setting.elementImpossibleIcons = readImpossibleIcons(json["element_impossible_icon"]);
    setting.backgroundPath = json["background_path"].string_value();
    setting.backgroundMaterialFormat = json["background_material_format"].string_value();
    setting.baseIconPath = json["base_icon_path"].string_value();
    setting.size = readSize(json["size"]);
    setting.coinIcon = {json["coin_icon"]["format"].string_value(), readAnchor(json["coin_icon"]["anchor"])};
    setting.selectedIcon = {json["selected_icon"]["path"].string_value(),
                            readAnchor(json["selected_icon"]["anchor"])};
    setting.levelIcon = {readAnchor(json["level_icon"]["anchor"])};
    return setting;
}

std::vector<DropListSetting> readDropList(const json11::Json& json)
{
    std::vector<DropListSetting> list;
    // Table order is kept. Missing strings become empty ones, and an entry is added even if all
    // four are empty.
    for (const json11::Json& entry : json.array_items()) {
        list.push_back({entry["name"].string_value(), entry["line"].string_value(),
                        entry["path"].string_value(), entry["selected"].string_value()});
    }
    return list;
}

// Overwrites everything except the filter and sort fields, which loadSettings fills from their own
// tables. Plain fields are assigned; the containers are cleared first because their entries are
// added one by one.
void readSettingsObject(const json11::Json& json)
{
    s_settings.targetRarity = readInt(json["target_rarity"]);
    s_settings.maxLevel = readUnsigned(json["max_level"]);
    s_settings.disabledColor = readColor(json["disabled_color"]);
    s_settings.statusNormalColor = readColor(json["status_normal_color"]);
    s_settings.statusHighlightColor = readColor(json["status_highlight_color"]);
    s_settings.statusEmptyColor = readColor(json["status_empty_color"]);
    s_settings.statusEmptyText = json["status_empty_text"].string_value();
    s_settings.background = {json["background_setting"]["path"].string_value()};
    const json11::Json& banner = json["group_banner_setting"];
    s_settings.groupBanner = {readFloat(banner["scale"]), readSize(banner["size"]),
                              banner["format"].string_value()};
    const json11::Json& abilityIcon = json["ability_icon_setting"];
    s_settings.abilityIcon = {abilityIcon["format"].string_value(), readSize(abilityIcon["max_size"])};
    s_settings.itemIcon = readItemIcon(json["item_icon_setting"]);
    s_settings.levelIcons.clear();
    // Kept in table order without sorting, and findLevelIconSetting depends on that order, so the
    // table must list the levels in ascending order.
    for (const json11::Json& entry : json["level_icon_settings"].array_items()) {
        s_settings.levelIcons.push_back(
            {readUnsigned(entry["level"]), entry["path"].string_value(), readInt(entry["padding"])});
    }
    s_settings.elements.clear();
    for (const json11::Json& entry : json["element_settings"].array_items()) {
        // emplace does not replace an existing key, so for a repeated id the first entry wins. The
        // same holds for repeated names in the ability statuses below.
        s_settings.elements.emplace(readInt(entry["id"]), ElementSetting{entry["path"].string_value()});
    }
    s_settings.abilityStatuses.clear();
    for (const json11::Json& entry : json["ability_status_settings"].array_items()) {
        s_settings.abilityStatuses.emplace(entry["name"].string_value(), entry["format"].string_value());
    }
    const json11::Json& animation = json["animation_settings"];
    s_settings.abilityNormalTimeScale = readFloat(animation["ability_normal_time_scale"]);
    s_settings.abilityCompleteTimeScale = readFloat(animation["ability_complete_time_scale"]);
    s_settings.skillNameFormat = json["skill_name_format"].string_value();
    s_settings.skillUnreleasedText = json["skill_unreleased_text"].string_value();
}

} // namespace

// May be called again to reload. The report memory is cleared first, so problems in the newly read
// tables are logged even if the old ones had the same.
void loadSettings()
{
    s_reported.clear();
    s_levelIconsReported = false;
    readSettingsObject(LocalizeText::get(kSettingsTable, std::vector<std::string>{kSettingsTable}));
    const json11::Json& filters = LocalizeText::get(kFilterLabelsTable);
    const json11::Json& sorts = LocalizeText::get(kSortLabelsTable);
    // Each list sits in its table under the table's own name, next to a "default" object that
    // names the initial choice.
    s_settings.filterLabels = readDropList(filters[kFilterLabelsTable]);
    s_settings.sortLabels = readDropList(sorts[kSortLabelsTable]);
    s_settings.defaultFilterName = filters["default"]["name"].string_value();
    s_settings.defaultSortName = sorts["default"]["name"].string_value();
    s_settings.defaultSortModeName = sorts["default"]["mode"].string_value();
}

std::int32_t getTargetRarity()
{
    return s_settings.targetRarity;
}

Level getMaxLevel()
{
    return s_settings.maxLevel;
}

// Refers into s_settings, like the other getters that return references: a caller that keeps it
// across loadSettings sees the new value.
const engine::Color3B& getDisabledColor()
{
    return s_settings.disabledColor;
}

const engine::Color3B& getStatusNormalColor()
{
    return s_settings.statusNormalColor;
}

const engine::Color3B& getStatusHighlightColor()
{
    return s_settings.statusHighlightColor;
}

const engine::Color3B& getStatusEmptyColor()
{
    return s_settings.statusEmptyColor;
}

const std::string& getStatusEmptyText()
{
    return s_settings.statusEmptyText;
}

const BackgroundSetting& getBackgroundSetting()
{
    return s_settings.background;
}

const GroupBannerSetting& getGroupBannerSetting()
{
    return s_settings.groupBanner;
}

const AbilityIconSetting& getAbilityIconSetting()
{
    return s_settings.abilityIcon;
}

const ItemIconSetting& getItemIconSetting()
{
    return s_settings.itemIcon;
}

// A reload destroys the elements, so pointers or iterators into this list must not be kept across
// loadSettings.
const std::vector<LevelIconSetting>& getLevelIconSettings()
{
    return s_settings.levelIcons;
}

const std::vector<DropListSetting>& getFilterLabelSettings()
{
    return s_settings.filterLabels;
}

const std::vector<DropListSetting>& getSortLabelSettings()
{
    return s_settings.sortLabels;
}

const std::string& getDefaultFilterName()
{
    return s_settings.defaultFilterName;
}

const std::string& getDefaultSortName()
{
    return s_settings.defaultSortName;
}

const std::string& getDefaultSortModeName()
{
    return s_settings.defaultSortModeName;
}

const std::unordered_map<std::string, std::string>& getAbilityStatusSetting()
{
    return s_settings.abilityStatuses;
}

const ElementSetting& getElementSetting(const Element& element)
{
    // Static because the function returns a reference, which must stay valid after an unknown
    // element. This error is logged on every such call, without the once-only filter.
    static const ElementSetting s_empty;
    const auto found = s_settings.elements.find(element);
    if (found == s_settings.elements.end()) {
        log::push(log::SixthSense, log::Error, "Not found element setting. %d", element);
        return s_empty;
    }
    return found->second;
}

float getAbilityEffectTimeScale(const Level& level)
{
    // The maximum itself counts as complete: with a maximum of 5, level 4 gets the normal scale
    // and levels 5 and 6 the complete one.
    return level >= s_settings.maxLevel ? s_settings.abilityCompleteTimeScale
                                        : s_settings.abilityNormalTimeScale;
}

const std::string& getSkillNameFormat()
{
    return s_settings.skillNameFormat;
}

const std::string& getSkillUnreleasedText()
{
    return s_settings.skillUnreleasedText;
}

std::string getCoinIconPath(unsigned id)
{
    // Splits the id into three groups of three decimal digits, highest first: 12345678 gives 12,
    // 345 and 678. The groups are plain numbers, so 1002003 gives 1, 2 and 3 and any zero padding
    // is up to the format. Digits above the ninth are dropped by the last modulo.
    return formatPath(s_settings.itemIcon.coinIcon.format,
                      {(id / 1000000U) % 1000U, (id / 1000U) % 1000U, id % 1000U},
                      "item_icon_setting.coin_icon");
}

std::string checkedPath(const std::string& path, const char* key)
{
    // An empty path means nothing is configured and passes through without a log entry.
    if (path.empty() || resource::IsSafeListPath(path)) {
        return path;
    }
    // The key is part of the recorded text, so the same path refused under two settings is
    // reported for each of them. It has no influence on the check itself.
    if (firstReport(std::string(key) + '\n' + path)) {
        log::push(log::SixthSense, log::Error, "Refused resource path. %s: %s", key, path.c_str());
    }
    return {};
}

std::string formatPath(const std::string& format, const std::vector<checked_format::Argument>& arguments,
                       const char* key)
{
    // An empty format is treated as a setting left out, so it gives an empty path without an
    // error.
    if (format.empty()) {
        return {};
    }
    const checked_format::Result filled = checked_format::formatSignature(format, arguments);
    if (!filled.accepted) {
        // Recorded by the format alone, so a format shared by two settings is logged once and not
        // per key.
        if (firstReport(format)) {
            log::push(log::SixthSense, log::Error, "Format does not fit its arguments. %s", format.c_str());
        }
        return {};
    }
    // The finished text is checked rather than the format, because the arguments also shape the
    // path.
    return checkedPath(filled.text, key);
}

std::string formatLabel(const std::string& format, const std::vector<checked_format::Argument>& arguments)
{
    const checked_format::Result filled = checked_format::formatSignature(format, arguments);
    // The order of the conditions matters: firstReport records its text, so it must be reached
    // only for a format that was refused.
    if (!filled.accepted && firstReport(format)) {
        log::push(log::SixthSense, log::Error, "Format does not fit its arguments. %s", format.c_str());
    }
    // Unlike formatPath, a refused format still returns the text in the result, and no path check
    // follows, so use this for display text only.
    return filled.text;
}

std::string getBackgroundMaterialPath(const MultiID& id)
{
    // The id goes in as one string argument, so the format in the table needs a single string
    // placeholder; a numeric one would not fit.
    return formatPath(s_settings.itemIcon.backgroundMaterialFormat, {id.toString()},
                      "item_icon_setting.background_material_format");
}

std::string getGroupBannerPath(const MultiID& icon)
{
    return formatPath(s_settings.groupBanner.format, {icon.toString()}, "group_banner_setting.format");
}

// Returns null only when no level icons are configured. The pointer refers into the settings and
// is valid until the next loadSettings.
const LevelIconSetting* findLevelIconSetting(const Level& level)
{
    if (s_settings.levelIcons.empty()) {
        if (!s_levelIconsReported) {
            s_levelIconsReported = true;
            log::push(log::SixthSense, log::Warning, "Not found level icon setting.");
        }
        return nullptr;
    }
    // Starting from the first entry gives levels below all thresholds an icon too. With entries
    // for 1, 10 and 20, level 15 ends on 10, level 30 on 20, and level 0 keeps the entry for 1.
    const LevelIconSetting* pFound = &s_settings.levelIcons.front();
    for (const LevelIconSetting& setting : s_settings.levelIcons) {
        // The last match in list order wins, not the highest threshold: if 20 came before 10,
        // level 25 would end on the entry for 10.
        if (setting.level <= level) {
            pFound = &setting;
        }
    }
    return pFound;
}

} // namespace jqv::sixth_sense::ui_common
