/*
 * Keeps the background patch mode in common local storage under one key and converts modes to and
 * from their text names. Loading falls back to on when no usable mode is stored, while an unknown
 * name converts to none.
 */
#include "entrance/download_option/BackgroundPatchMode.h"

#include "entrance/download_option/SerializableBackgroundPatchMode.h"
#include "system/storage/LocalStorageUserAccessor.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include <map>

namespace jqv::download_option {

namespace {

constexpr const char* kModeKey = "mode";

// Both directions of the named modes, built once.
struct BackgroundPatchModeConversionMapInitializer {
    BackgroundPatchModeConversionMapInitializer()
    {
        names = {{kBackgroundPatchModeOff, "off"}, {kBackgroundPatchModeOn, "on"}};
        // The reverse map is derived from the first one, so a new mode needs adding to the list
        // above only.
        for (const auto& [mode, name] : names) {
            modes.emplace(name, mode);
        }
    }
    std::map<BackgroundPatchMode, std::string> names;
    std::map<std::string, BackgroundPatchMode> modes;
};

const BackgroundPatchModeConversionMapInitializer& conversions()
{
    // Built at the first call, so the tables are ready even for code that runs during static
    // initialisation.
    static const BackgroundPatchModeConversionMapInitializer s_conversions;
    return s_conversions;
}

} // namespace

std::string nameOf(BackgroundPatchMode mode)
{
    const auto found = conversions().names.find(mode);
    return found == conversions().names.end() ? std::string() : found->second;
}

BackgroundPatchMode modeNamed(const std::string& name)
{
    const auto found = conversions().modes.find(name);
    return found == conversions().modes.end() ? kBackgroundPatchModeNone : found->second;
}

BackgroundPatchMode loadBackgroundPatchMode()
{
    LocalStorageUserAccessor::loadCommon();
    SerializableBackgroundPatchMode stored;
    // The common data has to be loaded before this read. A stored none counts as no choice and
    // gives on, just as a missing entry does.
    if (!LocalStorageUserAccessor::get(kCommonBackgroundPatchDownload, {kModeKey}, stored) ||
        stored.getMode() == kBackgroundPatchModeNone) {
        return kBackgroundPatchModeOn;
    }
    return stored.getMode();
}

void saveBackgroundPatchMode(BackgroundPatchMode mode)
{
    LocalStorageUserAccessor::set(kCommonBackgroundPatchDownload, {kModeKey},
                                  SerializableBackgroundPatchMode(mode));
    LocalStorageUserAccessor::save();
}

} // namespace jqv::download_option
