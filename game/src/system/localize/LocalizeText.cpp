/*
 * Loads JSON tables into a map keyed by file name and answers lookups in it. A dotted key is split
 * into a path, the path is followed from the table's root value, and a miss at any step ends in
 * the shared null value. Layout scripts go through the same lookups: each placeholder is cut out,
 * parsed into table and key, and replaced by the value's text. Failures are logged and reported
 * through the result, and work goes on with the next table or placeholder. Tables have to be
 * loaded with initialize before lookups can succeed.
 */
#include "system/localize/LocalizeText.h"

#include "base/logging/Log.h"
#include "resource/FileSystem.h"
#include "resource/ResourceManager.h"
#include "resource/resources/Json11Resource.h"
#include "system/localize/LocalizeTextImpl.h"

#include "engine/log/Log.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

namespace jqv {

namespace {

const char* const kTableNames[] = {"account_link_text",
                                   "login_auth_text",
                                   "option_text",
                                   "app_review",
                                   "death_limit_param",
                                   "activityWoindow_text",
                                   "auth_strings",
                                   "battle_texts",
                                   "blacklist_texts",
                                   "characterInfoTitles",
                                   "charactermake_texts",
                                   "character_encounter_setting",
                                   "chat_option",
                                   "chat_text",
                                   "common_texts",
                                   "community_texts",
                                   "deviceChange_tutorial_texts",
                                   "ep_text",
                                   "equip_tutorial_texts",
                                   "equipment_filter_type_labels",
                                   "equipment_sort_type_infos",
                                   "equipment_texts",
                                   "equipment_ui_settings",
                                   "information_texts",
                                   "event_setting",
                                   "fusion_texts",
                                   "fusion_tutorial_texts",
                                   "gacha_texts",
                                   "garage_filter_type_labels",
                                   "garage_settings",
                                   "garage_sort_type_labels",
                                   "garage_texts",
                                   "gift_text",
                                   "handover_strings",
                                   "handover_texts",
                                   "inventory_text",
                                   "loading_settings",
                                   "luaLayoutText",
                                   "menu_top_settings",
                                   "mercenary_texts",
                                   "other_text",
                                   "patch_strings",
                                   "popUp_tutorial_texts",
                                   "quest_texts",
                                   "ranking_texts",
                                   "rev_text",
                                   "serial_text",
                                   "settings",
                                   "shop_text",
                                   "sixth_sense_filter_labels",
                                   "sixth_sense_sort_labels",
                                   "sixth_sense_ui_settings",
                                   "system_strings",
                                   "telop_settings",
                                   "world_select_strings",
                                   "weather_settings"};

// Built once during static initialization; "quest_texts" becomes
// "./json_resource/quest_texts.json".
const std::vector<std::string> s_tablePaths = [] {
    std::vector<std::string> paths;
    for (const char* name : kTableNames) {
        paths.push_back(std::string("./json_resource/") + name + ".json");
    }
    return paths;
}();

// Formats with a single %s simply leave the second argument unused.
void logError(const char* format, const std::string& first, const std::string& second = std::string())
{
    log::push(log::Resource, log::Error, format, first.c_str(), second.c_str());
}

// Only writes a line and returns, so each caller has to leave or recover by itself.
void assertFailed(const char* what)
{
    engine::log("Assert failed: %s", what);
}

std::string joined(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys) {
        text += text.empty() ? key : "." + key;
    }
    return text;
}

// "a..b." gives "a" and "b". An empty text or one made of dots alone gives no keys, and get then
// answers the whole table.
std::vector<std::string> splitDotted(const std::string& dottedKey)
{
    std::vector<std::string> keys;
    std::string key;
    for (char ch : dottedKey) {
        if (ch != '.') {
            key += ch;
        } else if (!key.empty()) {
            keys.push_back(std::move(key));
            // A moved-from string has an unspecified value, so it is cleared before the next part
            // is collected.
            key.clear();
        }
    }
    if (!key.empty()) {
        keys.push_back(std::move(key));
    }
    return keys;
}

// The classic locale's white space, whatever the process locale says.
bool isSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// Matches "table :: key" with optional blanks around the parts; the table has no blank or ':',
// the key no blank.
bool matchTableAndKey(const std::string& content, std::string& table, std::string& key)
{
    // " quest_texts :: title.ok " gives the table "quest_texts" and the key "title.ok". The
    // outputs may already be written when the match fails, so they count only after true.
    std::size_t i = 0;
    const std::size_t n = content.size();
    const auto skipSpaces = [&] {
        while (i < n && isSpace(content[i])) {
            ++i;
        }
    };
    skipSpaces();
    const std::size_t tableStart = i;
    while (i < n && !isSpace(content[i]) && content[i] != ':') {
        ++i;
    }
    if (i == tableStart) {
        return false;
    }
    table = content.substr(tableStart, i - tableStart);
    skipSpaces();
    // The index is at most the length here, so compare sees an empty rest at the end of the text
    // and does not throw. A single ':' fails as well.
    if (content.compare(i, 2, "::") != 0) {
        return false;
    }
    i += 2;
    skipSpaces();
    const std::size_t keyStart = i;
    while (i < n && !isSpace(content[i])) {
        ++i;
    }
    if (i == keyStart) {
        return false;
    }
    key = content.substr(keyStart, i - keyStart);
    skipSpaces();
    // Anything left after the key is an error, as in "a::b c".
    return i == n;
}

std::string numberText(double number)
{
    // Whole numbers are written out in full: 1000000 gives "1000000", where the default stream
    // format would give "1e+06". The classic locale keeps group separators out.
    if (std::isfinite(number) && std::trunc(number) == number) {
        std::ostringstream whole;
        whole.imbue(std::locale::classic());
        whole.precision(0);
        whole << std::fixed << number;
        return whole.str();
    }
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // The stream's default of six significant digits applies: 2.5 stays "2.5" and 0.1234567
    // becomes "0.123457".
    text << number;
    return text.str();
}

} // namespace

// A default-made Json is null. It is static so that failed lookups can return a reference to it
// even when no Impl exists.
const json11::Json LocalizeText::Impl::s_empty;
std::unique_ptr<LocalizeText::Impl> LocalizeText::s_pImpl;

const std::vector<std::string>& LocalizeText::getTablePaths()
{
    return s_tablePaths;
}

void LocalizeText::initialize()
{
    initialize(getTablePaths());
}

void LocalizeText::initialize(const std::vector<std::string>& tablePaths)
{
    if (!s_pImpl) {
        s_pImpl = std::make_unique<Impl>();
    }
    // Clearing ends the life of all values handed out by reference before.
    s_pImpl->tables.clear();
    for (const std::string& path : tablePaths) {
        loadTable(path);
    }
}

void LocalizeText::loadTable(const std::string& path)
{
    // The folder and extension are dropped, so two files of the same name in different folders
    // collide; the first one loaded is kept.
    const std::string name = FileSystem::RemoveFileExtention(FileSystem::FileName(path));
    if (s_pImpl->tables.count(name) != 0) {
        logError("[error] Duplex Key. Key:%s  ErrorFile:%s", name, path);
        assertFailed("Duplex Key");
        return;
    }
    const auto pResource = ResourceManager::loadBlockWait<Json11Resource>(path);
    // The resource is still read below through pResource, which therefore has to keep it alive
    // past the unload.
    ResourceManager::unload(path);
    if (!pResource) {
        logError("[error] Failed to get file. ErrorFile:%s", path);
        assertFailed("Failed to get file");
        return;
    }
    // A file whose whole content is the JSON word null is turned away here too.
    if (pResource->getJson().is_null()) {
        logError("[error] JSON Parse Error. ErrorFile:%s", path);
        assertFailed("JSON Parse Error");
        return;
    }
    s_pImpl->tables.emplace(name, pResource->getJson());
}

void LocalizeText::terminate()
{
    s_pImpl.reset();
}

const json11::Json& LocalizeText::get(const std::string& table)
{
    // A lookup before initialize or after terminate takes the same path as an unknown table.
    if (s_pImpl) {
        const auto found = s_pImpl->tables.find(table);
        if (found != s_pImpl->tables.end()) {
            return found->second;
        }
    }
    logError("[error] not found key. Key:%s", table);
    assertFailed("not found key");
    return Impl::s_empty;
}

const json11::Json& LocalizeText::get(const std::string& table, const std::vector<std::string>& keys)
{
    const json11::Json* pValue = &get(table);
    // The call above has already logged the missing table, so nothing more is logged.
    if (pValue->is_null()) {
        return Impl::s_empty;
    }
    for (const std::string& key : keys) {
        // In json11 a string key on a value that is not an object gives null, so a path that runs
        // on past a string or number ends as "not found". A member stored as null counts as
        // missing too.
        pValue = &(*pValue)[key];
        if (pValue->is_null()) {
            logError("[error] not found key. File:%s Key:%s", table, joined(keys));
            return Impl::s_empty;
        }
    }
    return *pValue;
}

const json11::Json& LocalizeText::get(const std::string& table, const std::string& dottedKey)
{
    return get(table, splitDotted(dottedKey));
}

// `content` is the part between the braces; `occurrence` is the whole placeholder and serves only
// the log.
std::string LocalizeText::resolvePlaceholder(const std::string& occurrence, const std::string& content)
{
    std::string table;
    std::string key;
    if (!matchTableAndKey(content, table, key)) {
        logError("[error] Format Error. MatchString:%s", occurrence);
        assertFailed("Format Error");
        return std::string();
    }
    const json11::Json& value = get(table, key);
    std::string text;
    if (value.is_string()) {
        text = value.string_value();
    } else if (value.is_number()) {
        text = numberText(value.number_value());
    } else {
        // Booleans, arrays and objects end here, and so does the null of a failed lookup, which is
        // then logged a second time.
        logError("[error] Json Type Error. MatchString:%s", occurrence);
        assertFailed("Json Type Error");
        return std::string();
    }
    // The caller takes an empty text as a failure, so a string stored empty counts as one as well.
    if (text.empty()) {
        logError("[error] Empty Value. MatchString:%s", occurrence);
        assertFailed("Empty Value");
    }
    return text;
}

namespace {

std::string luaStringLiteral(const std::string& text)
{
    std::string literal = "\"";
    for (const char c : text) {
        // Plain char may be signed, and bytes from 0x80 up would then compare as negative and be
        // escaped. As unsigned they pass unchanged, which keeps UTF-8 text whole.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Decimal escapes of three digits, so that a digit after them stays a digit.
            char escaped[5];
            // A line feed becomes \010. The buffer holds the backslash, three digits and the
            // terminator.
            std::snprintf(escaped, sizeof escaped, "\\%03u", static_cast<unsigned>(byte));
            literal += escaped;
        } else {
            literal += c;
        }
    }
    literal += '"';
    return literal;
}

} // namespace

LocalizeText::ReplaceResult LocalizeText::replaceLayoutFileToLocalizeText(const std::string& text,
                                                                          PlaceholderForm form)
{
    ReplaceResult result;
    // Index of the first input character not yet handled. In "a${t::k}b" the placeholder spans 1
    // to 7, so this moves to 8 and "b" is copied at the end. As the search goes on in the input, a
    // "${" inside a replacement is not expanded.
    std::size_t copied = 0;
    for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", copied)) {
        const std::size_t end = text.find('}', start + 2);
        // An opening without a closing brace is copied as it stands and does not clear
        // `succeeded`.
        if (end == std::string::npos) {
            break;
        }
        result.text.append(text, copied, start - copied);
        const std::string occurrence = text.substr(start, end + 1 - start);
        const std::string replacement =
            resolvePlaceholder(occurrence, text.substr(start + 2, end - start - 2));
        if (replacement.empty()) {
            // One failure marks the whole result, but the remaining placeholders are still filled.
            // In the raw form the failed one leaves nothing behind.
            result.succeeded = false;
            // An empty string keeps the layout's syntax where the text would have gone.
            if (form == PlaceholderForm::kLuaString) {
                result.text += "\"\"";
            }
        } else {
            result.text += form == PlaceholderForm::kLuaString ? luaStringLiteral(replacement) : replacement;
            ++result.replacedCount;
        }
        copied = end + 1;
    }
    result.text.append(text, copied, std::string::npos);
    return result;
}

} // namespace jqv
