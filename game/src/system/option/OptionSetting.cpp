/*
 * Keeps the player's options in the user defaults as two JSON texts, one for the system options
 * and one for drawing. save writes both, while loadSystem and loadDrawing each read one and can
 * fail independently. The constructor fills in defaults, so an object is usable before or without
 * a load. Writer and reader take their member names from the same enumToString keys, so an option
 * has to be added on both sides.
 */
#include "system/option/OptionSetting.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"
#include "base/utility/JsonUtility.h"
#include "system/option/OptionType.h"

#include "engine/settings/UserDefaults.h"

#include <stdexcept>

namespace jqv {

namespace {

constexpr const char* kLoadError = "[OptionSetting][loadSystem] \njson:%s \nerror:%s";

// Nothing is escaped or quoted but the key, so `value` must already be valid JSON and `key` must
// not contain quotes.
void appendMember(std::string& json, const std::string& key, const std::string& value)
{
    json += "\"" + key + "\" : " + value;
}

} // namespace

OptionSetting::OptionSetting()
{
    resetDefaultValueSystem();
    resetDefaultValueDrawing();
}

void OptionSetting::resetDefaultValueSystem()
{
    m_displayNumberOfCharacters = 50;
    m_displayedCharacterName = true;
    m_bgmSetting = AudioSetting();
    m_seSetting = AudioSetting();
    m_textureLevel = TextureSetting::kTextureMaxLevel;
    m_pushNotificationEnabled = true;
}

void OptionSetting::resetDefaultValueDrawing()
{
    m_graphicsSetting.battleEffectQuality = kDefaultBattleEffectQuality;
}

// The member is appended to `json` in place, and the returned string is a copy of the whole text
// so far. Braces and commas are left to the caller.
std::string OptionSetting::serializeToJSONObject(std::string& json, const std::string& key, int value)
{
    appendMember(json, key, std::to_string(value));
    return json;
}

// A value of 0.5 is written as 0.500000.
std::string OptionSetting::serializeToJSONObject(std::string& json, const std::string& key, float value)
{
    // Six decimals in the classic locale, so that the text stays JSON under any process locale.
    appendMember(json, key, formatting::FormatFixed(value, 6));
    return json;
}

// The overload follows the member's type, so a flag is stored as true or false and not as 1 or 0,
// which the reader asks for as a bool.
std::string OptionSetting::serializeToJSONObject(std::string& json, const std::string& key, bool value)
{
    appendMember(json, key, value ? "true" : "false");
    return json;
}

std::string OptionSetting::systemText() const
{
    // The commas are placed by hand: one between two members and none after the last, as JSON
    // demands. A new member needs its own comma before it.
    std::string json = "{";
    serializeToJSONObject(json, enumToString(kOptionKeyDrawChNumber), m_displayNumberOfCharacters);
    json += ",";
    serializeToJSONObject(json, enumToString(kOptionKeyIsDisplayChName), m_displayedCharacterName);
    json += ",";
    serializeToJSONObject(json, enumToString(kOptionKeyIsBgmMute), m_bgmSetting.mute);
    json += ",";
    serializeToJSONObject(json, enumToString(kOptionKeyBgmVolume), m_bgmSetting.volume);
    json += ",";
    serializeToJSONObject(json, enumToString(kOptionKeyIsSeMute), m_seSetting.mute);
    json += ",";
    serializeToJSONObject(json, enumToString(kOptionKeySeVolume), m_seSetting.volume);
    json += ",";
    serializeToJSONObject(json, enumToString(kOptionKeyTextureLevel), m_textureLevel);
    json += ",";
    serializeToJSONObject(json, enumToString(kOptionKeyPushNotificationEnabled), m_pushNotificationEnabled);
    json += "}";
    return json;
}

std::string OptionSetting::drawingText() const
{
    std::string json = "{";
    serializeToJSONObject(json, enumToString(kOptionKeyBattleEffectQuality),
                          m_graphicsSetting.battleEffectQuality);
    json += "}";
    return json;
}

// False when there is no store. Both texts are set before the single flush, so that it covers the
// two together.
bool OptionSetting::save() const
{
    engine::UserDefaults* pStore = engine::UserDefaults::getInstance();
    if (pStore == nullptr) {
        return false;
    }
    pStore->setStringForKey(enumToString(kOptionTypeSystem), systemText());
    pStore->setStringForKey(enumToString(kOptionTypeDrawing), drawingText());
    pStore->flush();
    return true;
}

bool OptionSetting::isSystemStored()
{
    const engine::UserDefaults* pStore = engine::UserDefaults::getInstance();
    // An empty text counts as not stored, and so does a missing store.
    return pStore != nullptr && !pStore->getStringForKey(enumToString(kOptionTypeSystem)).empty();
}

void OptionSetting::storeDefaultsOnFirstStart()
{
    if (!isSystemStored()) {
        // A temporary object with default values is saved, so the drawing text is written along
        // with the system text although only the latter was checked.
        OptionSetting().save();
    }
}

// May leave with std::invalid_argument, which loadSystem catches and turns into a failed load.
void OptionSetting::readSystemMembers(const json11::Json& json)
{
    m_displayNumberOfCharacters = json::tryGetJson11Value<int>(json[enumToString(kOptionKeyDrawChNumber)]);
    m_displayedCharacterName = json::tryGetJson11Value<bool>(json[enumToString(kOptionKeyIsDisplayChName)]);
    m_bgmSetting.mute = json::tryGetJson11Value<bool>(json[enumToString(kOptionKeyIsBgmMute)]);
    m_bgmSetting.volume = json::tryGetJson11Value<float>(json[enumToString(kOptionKeyBgmVolume)]);
    m_seSetting.mute = json::tryGetJson11Value<bool>(json[enumToString(kOptionKeyIsSeMute)]);
    m_seSetting.volume = json::tryGetJson11Value<float>(json[enumToString(kOptionKeySeVolume)]);
    // This member and the push flag name a fallback; the six above have none.
    m_textureLevel = json::getJsonF32ValueOrDefault(json[enumToString(kOptionKeyTextureLevel)],
                                                    TextureSetting::kTextureMaxLevel);
    m_pushNotificationEnabled =
        json::getJsonBooleanValueOrDefault(json[enumToString(kOptionKeyPushNotificationEnabled)], true);
}

bool OptionSetting::loadSystem()
{
    engine::UserDefaults* pStore = engine::UserDefaults::getInstance();
    if (pStore == nullptr) {
        return false;
    }
    const std::string text = pStore->getStringForKey(enumToString(kOptionTypeSystem));
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    // json11 reports a syntax error through `error` and does not throw, so this test has to come
    // before any member is read. On an empty text the options keep their present values.
    if (text.empty() || !error.empty()) {
        log::push(log::System, log::Error, kLoadError, text.c_str(), error.c_str());
        return false;
    }
    try {
        readSystemMembers(json);
    } catch (const std::invalid_argument& reason) {
        log::push(log::System, log::Error, kLoadError, text.c_str(), reason.what());
        return false;
    }
    return true;
}

bool OptionSetting::loadDrawing()
{
    engine::UserDefaults* pStore = engine::UserDefaults::getInstance();
    if (pStore == nullptr) {
        return false;
    }
    const std::string text = pStore->getStringForKey(enumToString(kOptionTypeDrawing));
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    // Unlike in loadSystem, a missing or unreadable text is not logged here; only a rejected value
    // is.
    if (text.empty() || !error.empty()) {
        return false;
    }
    try {
        // The value is read before the assignment takes place, so a rejected one leaves the
        // present quality unchanged.
        m_graphicsSetting.battleEffectQuality =
            json::tryGetJson11Value<int>(json[enumToString(kOptionKeyBattleEffectQuality)]);
    } catch (const std::invalid_argument& reason) {
        log::push(log::System, log::Error, kLoadError, text.c_str(), reason.what());
        return false;
    }
    return true;
}

} // namespace jqv
