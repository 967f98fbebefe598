/*
 * Both enums share one table of key strings, with the two type names first, so an option key is
 * looked up two places after its own value.
 */
#include "system/option/OptionType.h"

#include <array>

namespace jqv {

namespace {

constexpr unsigned kTypeCount = 2;

constexpr std::array<const char*, 11> kNames = {
    "OtherOptionSetting", "DrawingSettings", "DrawChNumber", "isDisplayChName", "isBgmMute",
    "isSeMute",           "BgmVolume",       "SeVolume",     "TextureLevel",    "PushNotificationEnabled",
    "BattleEffectQuality"};

} // namespace

const char* enumToString(OptionType type)
{
    return type < kTypeCount ? kNames[type] : "";
}

const char* enumToString(OptionKey key)
{
    // Key 0 reads entry 2, "DrawChNumber", and key 8 reads entry 10, the last; key 9 gives the
    // empty string.
    return key + kTypeCount < kNames.size() ? kNames[key + kTypeCount] : "";
}

} // namespace jqv
