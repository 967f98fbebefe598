/*
 * Decides whether a notice is running and turns its data into text for display and for links.
 * Times are Unix seconds, and in the period a 0 means unset. The wording and the time pattern come
 * from the information texts. getURL gathers its values anew at each call from the ports, the
 * quest history and the shared random generator, so two calls can give different URLs.
 */
#include "hud/information/InformationEventInfoOne.h"

#include "base/utility/Replacer.h"
#include "hud/information/EventRandom.h"
#include "hud/port/HunterIdPort.h"
#include "network/port/OwnPort.h"
#include "quest/QuestHistoryManager.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace jqv {

namespace {

constexpr const char* kTextTable = "information_texts";
constexpr int kMaxClearCount = 999;

std::string periodText(const char* key)
{
    return LocalizeText::get(kTextTable, std::vector<std::string>{"period", key}).string_value();
}

template <class... Args> std::string format(const char* pFormat, Args... args)
{
    // Output is cut at 63 characters, which is enough here because the callers in this file format
    // only numbers.
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), pFormat, args...);
    return buffer.data();
}

} // namespace

bool InformationEventInfoOne::isValid(std::int64_t now) const
{
    // The start belongs to the period and the finish does not: for 100 to 200, 100 and 199 are
    // valid and 200 is not.
    return (startTime == 0 || now >= startTime) && (finishTime == 0 || now < finishTime);
}

std::string InformationEventInfoOne::toStringPeriod() const
{
    if (startTime == 0 && finishTime == 0) {
        return std::string();
    }
    // Stands in for whichever end is open; a notice with neither end set has already returned an
    // empty text.
    const std::string unset = periodText("no_setting_text");
    return (startTime != 0 ? timeToString(startTime) : unset) + periodText("between_period_text") +
           (finishTime != 0 ? timeToString(finishTime) : unset);
}

std::string InformationEventInfoOne::ButtonInfo::getURL() const
{
    if (url.empty()) {
        return std::string();
    }
    const HunterIdPort& hunter = FeaturePorts::get<HunterIdPort>();
    const int playerCode = hunter.getPlayerCode();
    std::vector<replacer::Pattern> patterns;
    patterns.push_back({"${hunter_id}", format("%09d", playerCode)});
    // The player code in hex is followed by two random hex digits: code 255 with a draw of 10
    // gives "ff0a". The draw advances the same generator the menu banner lottery uses.
    patterns.push_back({"${hunter_id_hex_random}", format("%x%02x", static_cast<unsigned>(playerCode),
                                                          static_cast<unsigned>(EventRandom::uniform(256)))});
    // The quest placeholders get a pattern only when the button has a quest.
    if (questId.isValid()) {
        const int clears =
            QuestHistoryManager::getInstance().getHistoryClearCnt(static_cast<int>(questId.getValue()));
        patterns.push_back({"${quest_id}", format("%u", questId.getValue())});
        // Capped so the count always has three digits: 7 becomes "007" and 1200 becomes "999".
        patterns.push_back({"${quest_clear_count}", format("%03d", std::min(clears, kMaxClearCount))});
    }
    patterns.push_back(
        {"${vantor_coupon_check_digit}", format("%d", hunter.getCheckDigitOfVantorCouponSerial())});
    patterns.push_back({"${cuid}", format("%llu", static_cast<unsigned long long>(
                                                      FeaturePorts::get<OwnPort>().getLoginCUID()))});
    return replacer::Replace(url, patterns);
}

std::string InformationEventInfoOne::ButtonInfo::getButtonImageFile() const
{
    if (!buttonImage.empty()) {
        return buttonImage;
    }
    switch (transitionType) {
    case kTransition_Gacha:
        return "gui/information/info02_button01.png";
    case kTransition_Quest:
        return "gui/information/info02_button02.png";
    case kTransition_Notify:
        return "gui/information/info02_button03.png";
    case kTransition_Browser:
        return "gui/information/info02_button04.png";
    default:
        // Reached for a button without a transition; buttonImage is empty at this point, so the
        // caller gets an empty name.
        return buttonImage;
    }
}

std::string timeToString(std::int64_t time)
{
    const std::string pattern = periodText("period_format");
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    // No pattern or a time that cannot be converted gives an empty text.
    if (pattern.empty() || !localtime_r(&seconds, &local)) {
        return std::string();
    }
    std::array<char, 128> buffer{};
    // strftime returns 0 when the result does not fit, leaving the buffer contents undefined;
    // building the string from the length then gives an empty one.
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &local);
    return std::string(buffer.data(), length);
}

} // namespace jqv
