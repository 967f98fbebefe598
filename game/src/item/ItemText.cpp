/*
 * Looks up localized strings and screens resource paths; a missing text and a refused path both
 * come back as an empty string.
 */
#include "item/ItemText.h"

#include "base/logging/Log.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <set>

namespace jqv::item {

std::string getLocalizedText(const std::string& table, const std::string& dottedKey)
{
    const json11::Json& value = LocalizeText::get(table, dottedKey);
    return value.is_string() ? value.string_value() : std::string();
}

bool isRelativeResourcePath(const std::string& path)
{
    if (path.empty() || path.front() == '/') {
        return false;
    }
    const bool clean = std::none_of(path.begin(), path.end(), [](char character) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        const auto code = static_cast<unsigned char>(character);
        return code < 0x20 || code == 0x7f || character == '\\';
    });
    if (!clean) {
        return false;
    }
    std::size_t start = 0;
    // The <= lets a trailing slash be caught: for "a/" start becomes 2, equal to the size, and the
    // empty last segment is refused.
    while (start <= path.size()) {
        // Past the last slash find returns npos, which min turns into the path's length.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string acceptResourcePath(const std::string& path)
{
    if (isRelativeResourcePath(path)) {
        return path;
    }
    // Main thread only; the set keeps the Warning to one line per refused text.
    static std::set<std::string> s_refused;
    if (s_refused.insert(path).second) {
        log::push(log::Item, log::Warning, "[item] refused resource path: %s", path.c_str());
    }
    return {};
}

} // namespace jqv::item
