/*
 * Loads the event notices from the settings table, picks one for the menu banner by weighted
 * lottery and tracks which version the player has seen. readSetting drives the load:
 * readEventInfo, readEvent and readButtons fill m_events and append what they find wrong to one
 * error list, which is logged at the end and does not stop the load. lotMenuEvent stores an index
 * into m_events that getMenuBannerEvent resolves, so the lottery belongs after the load. The seen
 * version lives in UserDefaults, and saving a different one notifies the listeners.
 */
#include "hud/information/InformationEventInfo.h"

#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "hud/information/EventRandom.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "system/localize/LocalizeText.h"

#include "base/json11/Json.h"
#include "engine/settings/UserDefaults.h"

#include <cstdio>
#include <ctime>
#include <map>

namespace jqv {

namespace {

const std::string kRule(63, '=');
const std::string kEventRule(63, '-');
const std::string kButtonRule(63, '>');
constexpr const char* kUrlPagePlaceholder = "${url_page}";

// These words are the whole vocabulary of a button's transition setting; the validity check and
// the conversion both read this map, so a new word needs only one entry here.
const std::map<std::string, int>& transitionWords()
{
    static const std::map<std::string, int> s_words = {
        {"none", InformationEventInfoOne::kTransition_None},
        {"gacha", InformationEventInfoOne::kTransition_Gacha},
        {"quest", InformationEventInfoOne::kTransition_Quest},
        {"notify", InformationEventInfoOne::kTransition_Notify},
        {"browser", InformationEventInfoOne::kTransition_Browser}};
    return s_words;
}

// Formats in two passes: the first snprintf only measures, the second writes into a string of that
// size. The extra byte in the second call is the terminator, which lands on the string's own. A
// failed measurement gives an empty string. Arguments go through C varargs, so strings have to be
// passed as c_str().
template <class... Args> std::string format(const char* pFormat, Args... args)
{
    const int length = std::snprintf(nullptr, 0, pFormat, args...);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, pFormat, args...);
    return text;
}

std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not replaced again and the loop ends. The placeholder must not be empty.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

// A local "year-month-day hours:minutes:seconds"; false when the text is not one.
bool parseLocalTime(const std::string& text, std::int64_t& time)
{
    std::tm local{};
    char rest = '\0';
    // The final %c is a trap for trailing text: a clean time fills exactly six fields, while
    // "2024-03-05 10:00:00x" fills seven and is refused, as is a text that breaks off early.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &rest) != 6) {
        return false;
    }
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2. The -1 lets
    // mktime work out whether daylight saving time applies on that date.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    const std::time_t converted = std::mktime(&local);
    if (converted == static_cast<std::time_t>(-1)) {
        return false;
    }
    time = static_cast<std::int64_t>(converted);
    return true;
}

// Returns 0, which InformationEventInfoOne::isValid takes as no bound, both for a missing time and
// for a malformed one; only the malformed one adds an error.
std::int64_t readTime(int index, const json11::Json& setting, const char* key,
                      std::vector<std::string>& errors)
{
    const std::string text = setting[key].string_value();
    std::int64_t time = 0;
    if (!text.empty() && !parseLocalTime(text, time)) {
        errors.push_back(format("[error] bad time format of setting_%d : ", index) + key);
        return 0;
    }
    return time;
}

bool imageExists(const std::string& file)
{
    return ResourceManager::isExist<TextureResource>(file);
}

} // namespace

InformationEventInfo* InformationEventInfo::getInstance()
{
    // The static reference keeps the object alive, so callers may hold the returned pointer
    // without counting it.
    static const engine::RefPtr<InformationEventInfo> s_pInstance(
        engine::finishCreate(new InformationEventInfo(), true));
    return s_pInstance.get();
}

void InformationEventInfo::initialize()
{
    terminate();
    readSetting();
}

void InformationEventInfo::terminate()
{
    m_events.clear();
    m_version = 0;
}

// Problems are gathered first and logged as one block between two rules; a load without errors
// logs nothing here.
void InformationEventInfo::readSetting()
{
    std::vector<std::string> errors;
    readEventInfo(errors);
    if (errors.empty()) {
        return;
    }
    log::push(log::InformationChannel, log::Debug, "%s", kRule.c_str());
    for (const std::string& error : errors) {
        // The text goes in as an argument of "%s", because it can hold setting values whose
        // percent signs would otherwise be read as format directives.
        log::push(log::InformationChannel, log::Error, "%s", error.c_str());
    }
    log::push(log::InformationChannel, log::Debug, "%s", kRule.c_str());
}

void InformationEventInfo::readEventInfo(std::vector<std::string>& errors)
{
    const json11::Json& settings = LocalizeText::get(kSettingTable, std::vector<std::string>{kSettingTable});
    m_version = settings["version"].int_value();
    // Has to be read before the events, since readButtons builds button URLs from it.
    m_defaultURL = settings["url_default"].string_value();
    // The count comes from a downloaded table: it never reaches past what the table holds.
    const int declared = settings["num"].int_value();
    const int members = settings.is_object() ? static_cast<int>(settings.object_items().size()) : 0;
    // A declared num of 1000000 in a table with 6 members gives 6, and a negative num gives 0, so
    // neither the reserve nor the loop can run away.
    const int count = std::max(0, std::min(declared, members));
    m_events.clear();
    m_events.reserve(static_cast<std::size_t>(count));
    // Wider than the int rates, so that adding up many large ones does not overflow.
    long long total = 0;
    for (int index = 0; index < count; ++index) {
        m_events.push_back(readEvent(index, settings[format("setting_%d", index)], errors));
        total += m_events.back().menuBannerRate;
    }
    // Reported only; the events stay loaded, and lotMenuEvent has a fallback for when no valid
    // event carries a weight.
    if (count > 0 && total < 1) {
        errors.push_back(format("[error] total menu banner rate is invalid : %lld", total));
    }
}

// Always returns an event, even when it adds errors, so the position in m_events equals the number
// in the setting's key. A missing key reads as a null Json, whose fields come out as 0 or empty.
InformationEventInfoOne InformationEventInfo::readEvent(int index, const json11::Json& setting,
                                                        std::vector<std::string>& errors) const
{
    InformationEventInfoOne event;
    event.menuBannerRate = setting["menu_banner_rate"].int_value();
    if (event.menuBannerRate < 0) {
        errors.push_back(
            format("[error] menu banner rate is invalid of setting_%d : %d", index, event.menuBannerRate));
    }
    event.bannerImage = setting["banner_image"].string_value();
    event.detailImage = setting["detail_image"].string_value();
    for (const std::string* pImage : {&event.bannerImage, &event.detailImage}) {
        if (!imageExists(*pImage)) {
            errors.push_back(format("[error] not exist image of setting_%d : %s", index, pImage->c_str()));
        }
    }
    event.startTime = readTime(index, setting, "start_time", errors);
    event.finishTime = readTime(index, setting, "finish_time", errors);
    // The order is checked only when both ends are set, as a 0 stands for an open end and not for
    // an early time.
    if (event.startTime > 0 && event.finishTime > 0 && event.finishTime < event.startTime) {
        errors.push_back(format("[error] bad time setting of setting_%d : start_time : %s, finish_time : %s",
                                index, setting["start_time"].string_value().c_str(),
                                setting["finish_time"].string_value().c_str()));
    }
    if (!setting["buttons"].is_null()) {
        readButtons(index, setting["buttons"], event, errors);
    }
    return event;
}

void InformationEventInfo::readButtons(int index, const json11::Json& buttons, InformationEventInfoOne& event,
                                       std::vector<std::string>& errors) const
{
    // Buttons are an object with the keys button_0, button_1 and so on; anything but an object
    // yields no buttons.
    const int count = buttons.is_object() ? static_cast<int>(buttons.object_items().size()) : 0;
    for (int button = 0; button < count; ++button) {
        const json11::Json& entry = buttons[format("button_%d", button)];
        InformationEventInfoOne::ButtonInfo info;
        info.transition = entry["transition"].string_value();
        // A button with an unknown or missing word is reported and dropped, so unlike the events,
        // the kept buttons can have other positions than their keys.
        if (!isValidTransitionPageTypeString(info.transition)) {
            errors.push_back(
                format("[error] transition is invalid of setting_%d : %s", index, info.transition.c_str()));
            continue;
        }
        info.transitionType = convertTransitionTypeFromString(info.transition);
        info.buttonImage = entry["button_image"].string_value();
        // An empty image is no error, because getButtonImageFile then falls back on the transition
        // type; a button of type none is not checked at all.
        if (info.transitionType != InformationEventInfoOne::kTransition_None && !info.buttonImage.empty() &&
            !imageExists(info.buttonImage)) {
            errors.push_back(
                format("[error] not exist image of setting_%d : %s", index, info.buttonImage.c_str()));
        }
        info.url = entry["url"].string_value();
        info.urlPage = entry["url_page"].string_value();
        // A button's own url wins. Otherwise its page name goes into the default URL:
        // "base/${url_page}.html" with the page "news" gives "base/news.html". If either part is
        // missing the url stays empty.
        if (info.url.empty() && !info.urlPage.empty() && !m_defaultURL.empty()) {
            info.url = replaceAll(m_defaultURL, kUrlPagePlaceholder, info.urlPage);
        }
        const std::string questId = entry["quest_id"].string_value();
        // Without a quest the default MultiID is kept; getURL and outputEvent test isValid before
        // they use the id.
        info.questId = questId.empty() ? MultiID() : MultiID(questId);
        event.buttons.push_back(info);
    }
}

// Draws an event with a chance proportional to its rate. Valid events with the rates 10, 0 and 30
// give a total of 40: a draw of 0 to 9 picks the first, 10 to 39 the third, and the second is
// never drawn.
void InformationEventInfo::lotMenuEvent()
{
    // The time is taken once for the whole lottery; with a second reading an event could expire
    // between the summing and the picking, and the draw could fall outside every range.
    const std::int64_t now = GameTimer::getImmediateUnixTime();
    if (m_events.empty()) {
        m_menuBannerIndex = -1;
        return;
    }
    std::uint64_t total = 0;
    for (const InformationEventInfoOne& event : m_events) {
        // The same condition as in the picking loop below; the two have to change together, or the
        // total no longer matches the ranges.
        if (event.isValid(now) && event.menuBannerRate > 0) {
            total += static_cast<std::uint64_t>(event.menuBannerRate);
        }
    }
    m_menuBannerIndex = -1;
    // With no weight to draw from, the first valid event in table order is shown; if none is valid
    // the index stays at -1.
    if (total == 0) {
        for (std::size_t index = 0; index < m_events.size(); ++index) {
            if (m_events[index].isValid(now)) {
                m_menuBannerIndex = static_cast<int>(index);
                return;
            }
        }
        return;
    }
    const std::uint64_t drawn = EventRandom::uniform(total);
    std::uint64_t running = 0;
    for (std::size_t index = 0; index < m_events.size(); ++index) {
        const InformationEventInfoOne& event = m_events[index];
        if (!event.isValid(now) || event.menuBannerRate <= 0) {
            continue;
        }
        const auto rate = static_cast<std::uint64_t>(event.menuBannerRate);
        // The ranges lie end to end from 0 to total and drawn is below total, so exactly one event
        // matches.
        if (running <= drawn && drawn < running + rate) {
            m_menuBannerIndex = static_cast<int>(index);
            return;
        }
        running += rate;
    }
}

// The index survives a reload that replaces m_events, so it is checked against the present size.
// The pointer goes into the vector and is invalid after the next load or terminate.
const InformationEventInfoOne* InformationEventInfo::getMenuBannerEvent() const
{
    if (m_menuBannerIndex < 0 || static_cast<std::size_t>(m_menuBannerIndex) >= m_events.size()) {
        return nullptr;
    }
    return &m_events[static_cast<std::size_t>(m_menuBannerIndex)];
}

int InformationEventInfo::getSavedInformationEventVersion() const
{
    return engine::UserDefaults::getInstance()->getIntegerForKey(kSeenVersionKey, 0);
}

bool InformationEventInfo::isSawInformation() const
{
    const int saved = getSavedInformationEventVersion();
    log::push(log::InformationChannel, log::Information, "InformationEventInfo savedVersion : %d", saved);
    // A player without a saved version counts as having seen version 0, so notices count as unseen
    // only from version 1 upwards.
    return saved >= m_version;
}

void InformationEventInfo::saveSawInformation()
{
    // Read before the write below, which would otherwise hide whether the version changed.
    const int saved = getSavedInformationEventVersion();
    log::push(log::InformationChannel, log::Information, "InformationEventInfo save version : %d", m_version);
    engine::UserDefaults::getInstance()->setIntegerForKey(kSeenVersionKey, m_version);
    if (saved != m_version) {
        // Sent after the new version is stored, so a listener that asks isSawInformation already
        // gets the new answer.
        m_updateVersionEvent.dispatch(nullptr);
    }
}

bool InformationEventInfo::isValidTransitionPageTypeString(const std::string& text)
{
    return transitionWords().count(text) > 0;
}

int InformationEventInfo::convertTransitionTypeFromString(const std::string& text)
{
    const auto found = transitionWords().find(text);
    // An unknown word gives the same result as "none"; callers that need to tell them apart ask
    // isValidTransitionPageTypeString first, as readButtons does.
    return found != transitionWords().end() ? found->second : InformationEventInfoOne::kTransition_None;
}

void InformationEventInfo::outputSetting() const
{
    const auto line = [](const std::string& text) {
        log::push(log::InformationChannel, log::Debug, "%s", text.c_str());
    };
    line(kRule);
    line(format("eventVersion  : %d", m_version));
    line(format("default_url   : %s", m_defaultURL.c_str()));
    line(kRule);
    if (m_events.empty()) {
        line(kEventRule);
        line("setting is empty");
        line(kEventRule);
        return;
    }
    // One time for the whole dump, so the enabled lines of all events refer to the same moment.
    const std::int64_t now = GameTimer::getImmediateUnixTime();
    for (std::size_t index = 0; index < m_events.size(); ++index) {
        outputEvent(index, m_events[index], now);
    }
}

void InformationEventInfo::outputEvent(std::size_t index, const InformationEventInfoOne& event,
                                       std::int64_t now) const
{
    const auto line = [](const std::string& text) {
        log::push(log::InformationChannel, log::Debug, "%s", text.c_str());
    };
    line(kEventRule);
    line(format("index            : %d", static_cast<int>(index)));
    line(format("menu_banner_rate : %d", event.menuBannerRate));
    line(format("banner           : %s", event.bannerImage.c_str()));
    line(format("detail           : %s", event.detailImage.c_str()));
    line(format("start_time       : %s", timeToString(event.startTime).c_str()));
    line(format("finish_time      : %s", timeToString(event.finishTime).c_str()));
    line(format("enabled          : %s", event.isValid(now) ? "true" : "false"));
    for (const InformationEventInfoOne::ButtonInfo& button : event.buttons) {
        line(kButtonRule);
        line(format("button           : %s", button.buttonImage.c_str()));
        line(format("transition       : %s", button.transition.c_str()));
        line(format("url              : %s", button.url.c_str()));
        line(format("url_page         : %s", button.urlPage.c_str()));
        // The string made by toString lives until the end of this full statement, so its c_str()
        // is still valid while format runs.
        line(format("quest_id         : %s",
                    button.questId.isValid() ? button.questId.toString().c_str() : ""));
        line(kButtonRule);
    }
    line(kEventRule);
}

} // namespace jqv
