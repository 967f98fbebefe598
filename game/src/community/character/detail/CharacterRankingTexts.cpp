/*
 * Looks up texts of the ranking table and fills downloaded formats with integers through the
 * checked formatter. Both fill functions pass their result through one helper, so a format that
 * does not fit its values is logged and comes back unfilled.
 */
#include "community/character/detail/CharacterRankingTexts.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "system/localize/LocalizeText.h"

#include <cstdio>

namespace jqv::ranking_texts {

namespace {

// A refused format is shown as it is written.
std::string accepted(const checked_format::Result& result, const std::string& format, const char* what)
{
    if (!result.accepted) {
        log::push(log::Community, log::Error,
                  "[Ranking] the text %s has conversions that do not fit: not filled", what);
        return format;
    }
    return result.text;
}

} // namespace

std::string get(const std::string& key)
{
    return LocalizeText::get(CharacterRankingSortTable::kTextTable, key).string_value();
}

std::string formatInteger(const std::string& format, int value, const char* what)
{
    return accepted(checked_format::formatInteger(format, value), format, what);
}

std::string formatIntegers(const std::string& format, const std::vector<int>& values, const char* what)
{
    return accepted(checked_format::formatIntegers(format, values), format, what);
}

std::string delayArgument(float delay)
{
    // "%f" writes six decimals, so 0.25 becomes "0.250000". The buffer has ample room for delays
    // of ordinary size, and snprintf cuts a longer text instead of writing past the end.
    char text[32];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(delay));
    return text;
}

} // namespace jqv::ranking_texts
