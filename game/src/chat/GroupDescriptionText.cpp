/*
 * Reads the length limit for group descriptions from the localisation table and cuts entered text
 * to a given limit. The two functions do not call each other: the caller passes the limit on.
 * Length is counted in UTF-8 characters, not bytes.
 */
#include "chat/GroupDescriptionText.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/utility/Unicode.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jqv::chat {

int groupDescriptionMaxLength()
{
    const json11::Json& value =
        LocalizeText::get("chat_option", "chatOption.group_attribute_setting.description_max_length");
    if (!value.is_number() || !std::isfinite(value.number_value())) {
        return kDefaultGroupDescriptionLength;
    }
    // Clamped before the cast, since converting a double outside the range of int is undefined: -3
    // gives 0 and 50.9 gives 50.
    const double limit =
        std::clamp(value.number_value(), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(limit);
}

std::string cutGroupDescription(const std::string& text, int limit)
{
    std::string result;
    result.reserve(text.size());
    // Removed before counting, so these characters use up none of the limit. None of them can
    // occur inside a multi-byte UTF-8 sequence.
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return c != '\n' && c != '\r' && c != '\t'; });
    std::size_t position = 0;
    long long characters = 0;
    // Where the text ends after `limit` whole characters.
    std::size_t cutAt = 0;
    while (position < result.size()) {
        // With limit 2 and "abc", cutAt becomes 2 as the third character starts; the count then
        // ends at 3 and the erase leaves "ab".
        if (characters == limit) {
            cutAt = position;
        }
        const auto lead = static_cast<unsigned char>(result[position]);
        const std::size_t length = unicode::characterLength(lead);
        if (length == 0) {
            log::push(log::Utility, log::Error, "[%x] invalid character code.", lead);
            log::push(log::System, log::Critical, "Assert failed: %s", "invalid character code.");
            break;
        }
        ++characters;
        if (position + length > result.size()) {
            break;
        }
        position += length;
    }
    if (characters > limit) {
        result.erase(cutAt);
    }
    return result;
}

} // namespace jqv::chat
