/*
 * Builds the text that says when a character was last online and the scale that fits a quest label
 * into its parent. The first picks a text by the time since logout, and for hours and days fills a
 * count into a localized format that is first narrowed to an int conversion. The second compares
 * the label's width with what its siblings leave free.
 */
#include "community_model/CommunityUtility.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "base/utility/CheckedFormat.h"
#include "gui/Component.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <cstring>

namespace jqv::community_utility {

namespace {

constexpr const char* kTable = "community_texts";
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kThreeDays = 259200;

std::string text(const char* key)
{
    return LocalizeText::get(kTable, key).string_value();
}

// The texts are written for an unsigned 64-bit argument ("%llu"); the count is small, so the
// conversion is filled as an int without its length.
std::string withoutLengths(const std::string& format)
{
    // Copies the format but drops up to two 'l' after a '%' and its flags, width and precision:
    // "%02llu" becomes "%02u". An 'l' in ordinary words is kept, since only the part behind a '%'
    // is examined.
    std::string narrowed;
    std::size_t at = 0;
    while (at < format.size()) {
        narrowed += format[at];
        if (format[at++] != '%') {
            continue;
        }
        // An escaped "%%" is copied as a pair, so that its second '%' is not taken for the start
        // of a conversion.
        if (at < format.size() && format[at] == '%') {
            narrowed += format[at++];
            continue;
        }
        // The test for '\0' is needed because strchr also finds the terminator of its search
        // string and would accept a zero byte as a flag.
        while (at < format.size() && format[at] != '\0' &&
               std::strchr("-+ #0123456789.", format[at]) != nullptr) {
            narrowed += format[at++];
        }
        for (int lengths = 0; lengths < 2 && at < format.size() && format[at] == 'l'; ++lengths) {
            ++at;
        }
    }
    return narrowed;
}

std::string countText(const char* key, std::int64_t count)
{
    const checked_format::Result result =
        checked_format::formatInteger(withoutLengths(text(key)), static_cast<int>(count));
    if (!result.accepted) {
        log::push(log::Community, log::Error,
                  "[ community_utility ] the text %s is not a format of one number", key);
    }
    return result.text;
}

} // namespace

std::string CreateLoginStateString(std::uint64_t lastLoginTime, std::uint64_t lastLogoutTime)
{
    // Equal times count as logged out. With both at 0 the time since logout runs from 1970, which
    // ends in the three-day text.
    if (lastLogoutTime < lastLoginTime) {
        return text("login_state.login_now");
    }
    // Signed, so that a logout stamped slightly ahead of the synchronised clock reads as just now.
    const std::int64_t now = GameTimer::getImmediateUnixTime();
    const std::int64_t elapsed =
        lastLogoutTime > static_cast<std::uint64_t>(INT64_MAX)
            ? 0
            : std::max<std::int64_t>(now - static_cast<std::int64_t>(lastLogoutTime), 0);
    // Each limit belongs to the next range and the divisions round down: 3599 seconds is still
    // under an hour, 7300 gives 2 hours, 180000 gives 2 days and 259200 gives the three-day text.
    if (elapsed < kHour) {
        return text("login_state.logput_onehour");
    }
    if (elapsed < kDay) {
        return countText("login_state.logput_hour", elapsed / kHour);
    }
    if (elapsed < kThreeDays) {
        return countText("login_state.logput_day", elapsed / kDay);
    }
    return text("login_state.logput_three_dat");
}

float getQuestNameViewScale(const gui::Component* pLabel)
{
    const gui::Component* pParent = pLabel ? pLabel->getParentComponent() : nullptr;
    if (!pParent) {
        return 1.0f;
    }
    const float width = pLabel->getContentSize().width;
    // Leaving on a zero width also keeps the division below from dividing by zero.
    if (width <= 0.0f) {
        return 1.0f;
    }
    // Starts from the parent's full width and takes off every other child's, without asking
    // whether that child is visible. A parent of 300 with a sibling of 100 leaves 200, so a label
    // of 250 is scaled by 0.8.
    float available = pParent->getContentSize().width;
    if (const gui::Component::ComponentList* pChildren = pParent->getChildComponents()) {
        for (const auto& pChild : *pChildren) {
            if (pChild.get() != pLabel) {
                available -= pChild->getContentSize().width;
            }
        }
    }
    if (available >= width) {
        return 1.0f;
    }
    // Siblings wider than the parent make the remainder negative; the clamp turns that into a
    // scale of 0.
    return std::clamp(available / width, 0.0f, 1.0f);
}

} // namespace jqv::community_utility
