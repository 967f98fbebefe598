/*
 * Looks up the monthly card's texts and fills the remaining days into two of them. Each format
 * comes from the localized table, so its shape is checked when it is filled; a refused one is
 * logged, and the formatter's text is returned all the same.
 */
#include "shop/monthly_card/MonthlyCardTexts.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "system/localize/LocalizeText.h"

#include <mutex>
#include <set>

namespace jqv {

namespace {

// One line per refused format text, however often it is used.
void logRefusedOnce(const char* key, const std::string& format)
{
    static std::mutex s_mutex; // Guards s_logged.
    static std::set<std::string> s_logged;
    const std::lock_guard<std::mutex> lock(s_mutex);
    // insert() reports true only for a new pair of key and format, so a changed text under the
    // same key is logged again.
    if (s_logged.insert(std::string(key) + "\n" + format).second) {
        log::push(log::Shop, log::Error, "[MonthlyCard] the text of %s is not a format of its value: %s", key,
                  format.c_str());
    }
}

} // namespace

std::string MonthlyCardTexts::text(const char* key)
{
    return LocalizeText::get(kTable, key).string_value();
}

std::string MonthlyCardTexts::loginRedeem(int remainingDays)
{
    constexpr const char* kKey = "monthly_card.login_redeem";
    const std::string format = text(kKey);
    // The number goes in as a string here, whereas remainingDays() passes an integer, so the two
    // table texts need different placeholders.
    const checked_format::Result filled = checked_format::formatText(format, std::to_string(remainingDays));
    if (!filled.accepted) {
        logRefusedOnce(kKey, format);
    }
    return filled.text;
}

std::string MonthlyCardTexts::remainingDays(int remainingDays)
{
    constexpr const char* kKey = "monthly_card.remaining_days_format";
    const std::string format = text(kKey);
    const checked_format::Result filled = checked_format::formatInteger(format, remainingDays);
    if (!filled.accepted) {
        logRefusedOnce(kKey, format);
    }
    return filled.text;
}

} // namespace jqv
