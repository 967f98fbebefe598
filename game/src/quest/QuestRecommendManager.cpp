/*
 * Chooses the scenario and hunter quest to recommend by crossing two sources: the server's
 * recommendation lists and the community's answer about recent starts. The lists have to arrive
 * first, because the request sends their quest ids and is refused when there are none to send. The
 * answer is filtered against the quest master data, which also supplies each entry's board, and
 * then one waiting callback is called. The getters walk the sorted lists and take the first quest
 * that was started lately on one of the given boards. All state is static and shared by every
 * caller.
 */
#include "quest/QuestRecommendManager.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "network/webapi/WebApi.h"
#include "quest/QuestSrcChapterOne.h"
#include "quest/QuestSrcManager.h"
#include "quest/QuestSrcOne.h"

#include "protocol/battle_quest/t_RecommendedQuestArray.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace jqv {

QuestRecommendManager::RecommendData QuestRecommendManager::s_recommendQuest;
std::vector<QuestRecentStartInfoOne> QuestRecommendManager::s_recentStartInfoList;
// One callback per request sent, oldest first: each answer takes the front one, so answers are
// matched to requests by order alone.
std::deque<QuestRecommendManager::Callback> QuestRecommendManager::s_callbackRecentStartInfo;

namespace {

// The largest 64-bit value, 18446744073709551615, has 20 digits. Leading zeros count towards the
// limit too.
constexpr std::size_t kMaxCuidDigits = 20;

// Quests with a master record come first, by difficulty and then id; the others follow by id, so
// the order stays a strict weak one whatever the master data holds.
void sortRecommended(std::vector<int>& questIDs)
{
    const QuestSrcManager& sources = QuestSrcManager::getInstance();
    // The key is (unknown, difficulty, id). With quest 30 of difficulty 2, quest 10 of difficulty
    // 5 and quest 5 without a record, the keys (0,2,30), (0,5,10) and (1,0,5) give the order 30,
    // 10, 5.
    std::vector<std::pair<std::tuple<int, int, int>, int>> keyed;
    keyed.reserve(questIDs.size());
    for (int questID : questIDs) {
        // The quiet test first: a missing record is expected here and not an error.
        const bool known = sources.hasQuestSrc({questID});
        // getSrcOne is dereferenced only for a known quest; the 0 for the others merely fills the
        // key, as the first element already puts them last.
        const int difficulty = known ? sources.getSrcOne(questID)->getDifficulty() : 0;
        keyed.emplace_back(std::make_tuple(known ? 0 : 1, difficulty, questID), questID);
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        questIDs[i] = keyed[i].second;
    }
}

std::vector<int> toIDs(const GmClProto::t_RecommendedQuestArray& quests)
{
    return std::vector<int>(quests.get().begin(), quests.get().end());
}

// A decimal CUID of 1 to 20 digits that fits 64 bits; nothing otherwise.
std::optional<std::uint64_t> parseCuid(const std::string& text)
{
    if (text.empty() || text.size() > kMaxCuidDigits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        const auto add = static_cast<std::uint64_t>(digit - '0');
        // Tests before multiplying, because unsigned overflow would wrap unnoticed. For
        // 18446744073709551615 the last step compares 1844674407370955161 with the same limit and
        // passes; with a final 6 the limit drops to 1844674407370955160 and the text is refused.
        if (value > (UINT64_MAX - add) / 10) {
            return std::nullopt;
        }
        value = value * 10 + add;
    }
    return value;
}

// A JSON number inside the int range, truncated; anything else counts as missing.
int jsonInt(const json11::Json& value)
{
    const double number = value.number_value();
    // The range has to be checked first, since converting a double that does not fit an int is
    // undefined behaviour. So 12.9 gives 12, while 3000000000 gives 0.
    if (!std::isfinite(number) || number < static_cast<double>(INT_MIN) ||
        number > static_cast<double>(INT_MAX)) {
        return 0;
    }
    return static_cast<int>(number);
}

// The entry of one element; false with the error text when a value has the wrong type.
bool readEntry(const json11::Json& element, QuestRecentStartInfoOne& entry, std::string& error)
{
    if (!element.is_object() || !element["questid"].is_number() || !element["cuids"].is_array()) {
        error = "an element is not an object with a number \"questid\" and an array \"cuids\"";
        return false;
    }
    entry.questID = jsonInt(element["questid"]);
    for (const json11::Json& cuid : element["cuids"].array_items()) {
        if (!cuid.is_string()) {
            error = "a CUID is not a string";
            return false;
        }
        // A string that is no valid CUID costs only itself, whereas a value of another type fails
        // the whole entry: ["7","x"] yields one CUID, ["7",8] an error.
        if (const std::optional<std::uint64_t> value = parseCuid(cuid.string_value())) {
            entry.cuids.push_back(*value);
        } else {
            log::push(log::Quest, log::Error, "[ Quest ] QuestRecommendManager skips the CUID \"%s\"",
                      cuid.string_value().c_str());
        }
    }
    return true;
}

} // namespace

void QuestRecommendManager::RecommendData::clear()
{
    m_scenarios.clear();
    m_hunters.clear();
}

void QuestRecommendManager::RecommendData::updateInfo(const std::vector<int>& scenarios,
                                                      const std::vector<int>& hunters1,
                                                      const std::vector<int>& hunters2)
{
    m_scenarios = scenarios;
    m_hunters[kHunterKind_First] = hunters1;
    m_hunters[kHunterKind_Second] = hunters2;
    // Sorted once here, so the getters can simply take the first match.
    sortRecommended(m_scenarios);
    sortRecommended(m_hunters[kHunterKind_First]);
    sortRecommended(m_hunters[kHunterKind_Second]);
}

const std::vector<int>& QuestRecommendManager::RecommendData::getHunters(HunterKind kind) const
{
    // A static list lets the method return a reference even when the kind has no entry, as before
    // the first update or after clear.
    static const std::vector<int> s_empty;
    const auto found = m_hunters.find(kind);
    return found == m_hunters.end() ? s_empty : found->second;
}

void QuestRecommendManager::terminate()
{
    s_callbackRecentStartInfo.clear();
    s_recentStartInfoList.clear();
    s_recommendQuest.clear();
}

void QuestRecommendManager::recvRecommendQuestList(const GmClProto::t_RecommendedQuestArray& scenario,
                                                   const GmClProto::t_RecommendedQuestArray& hunter1,
                                                   const GmClProto::t_RecommendedQuestArray& hunter2)
{
    s_recommendQuest.updateInfo(toIDs(scenario), toIDs(hunter1), toIDs(hunter2));
}

bool QuestRecommendManager::requestRecentStartList(Callback callback)
{
    const std::vector<int>& scenarios = s_recommendQuest.getScenarios();
    // Only the first hunter list is asked about; getHunter takes from the second without looking
    // at recent starts.
    const std::vector<int>& hunters = s_recommendQuest.getHunters(kHunterKind_First);
    if (scenarios.empty() && hunters.empty()) {
        return false;
    }
    std::string ids;
    for (const std::vector<int>* pList : {&scenarios, &hunters}) {
        for (int questID : *pList) {
            // The comma goes before every id but the first, so scenarios 12 and 30 with hunter
            // quest 7 give "12,30,7".
            ids += (ids.empty() ? "" : ",") + std::to_string(questID);
        }
    }
    const bool sent =
        webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, kRecentStartPath,
                     {webapi::Parameter{"questid", ids}},
                     [](int status, const std::string& body) { recvRecentStartList(status, body); });
    if (sent) {
        // Queued only for a request that went out; a callback without an answer to come would
        // shift all later pairings by one.
        s_callbackRecentStartInfo.push_back(std::move(callback));
    }
    return sent;
}

void QuestRecommendManager::recvRecentStartList(int status, const std::string& body)
{
    // Cleared before the status is checked, so a failed answer leaves no recent starts rather than
    // old ones.
    s_recentStartInfoList.clear();
    const bool ok = status >= 200 && status <= 299;
    if (ok) {
        readRecentStarts(body);
    }
    if (!s_callbackRecentStartInfo.empty()) {
        // Moved out and popped before the call, so the callback may itself start a new request
        // without disturbing the queue.
        const Callback callback = std::move(s_callbackRecentStartInfo.front());
        s_callbackRecentStartInfo.pop_front();
        if (callback) {
            // The flag reflects the HTTP status only: a 2xx answer whose body could not be read
            // still reports true, with an empty or shorter list.
            callback(ok);
        }
    }
}

void QuestRecommendManager::readRecentStarts(const std::string& body)
{
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    // Text that is not JSON, or JSON other than an array, ends here without a log entry and leaves
    // the list empty.
    if (!error.empty() || !answer.is_array()) {
        return;
    }
    const QuestSrcManager& sources = QuestSrcManager::getInstance();
    for (const json11::Json& element : answer.array_items()) {
        QuestRecentStartInfoOne entry;
        if (!readEntry(element, entry, error)) {
            log::push(log::Quest, log::Error,
                      "[ Quest ] failed to QuestRecommendManager::recvRecentStartList \njson:%s \nerror:%s",
                      body.c_str(), error.c_str());
            // Reading stops at the first malformed element, but the entries already added stay.
            return;
        }
        // Quests the client has no master record for are passed over; this test is also what
        // allows the dereference of getSrcOne below.
        if (!sources.hasQuestSrc({entry.questID})) {
            continue;
        }
        const auto pChapter = sources.getSrcChapterOne(sources.getSrcOne(entry.questID)->getChapterID());
        if (!pChapter) {
            continue;
        }
        // The answer carries no board, so it comes from the quest's chapter. isRecentlyStarted
        // compares it later.
        entry.targetBoard = pChapter->getTargetBoard();
        s_recentStartInfoList.push_back(std::move(entry));
    }
}

bool QuestRecommendManager::isRecentlyStarted(int questID, const std::vector<int>& boards)
{
    return std::any_of(s_recentStartInfoList.begin(), s_recentStartInfoList.end(),
                       [&](const QuestRecentStartInfoOne& entry) {
                           // An entry without CUIDs does not count, even if its quest and board
                           // match. An empty board list matches nothing.
                           return entry.questID == questID && !entry.cuids.empty() &&
                                  std::find(boards.begin(), boards.end(), entry.targetBoard) != boards.end();
                       });
}

int QuestRecommendManager::getScenario(const std::vector<int>& boards)
{
    for (int questID : s_recommendQuest.getScenarios()) {
        if (isRecentlyStarted(questID, boards)) {
            return questID;
        }
    }
    return 0;
}

int QuestRecommendManager::getHunter(const std::vector<int>& boards)
{
    for (int questID : s_recommendQuest.getHunters(kHunterKind_First)) {
        if (isRecentlyStarted(questID, boards)) {
            return questID;
        }
    }
    // Fallback when nothing in the first list was started lately: the first quest of the second
    // list, whatever its board.
    const std::vector<int>& second = s_recommendQuest.getHunters(kHunterKind_Second);
    return second.empty() ? 0 : second.front();
}

bool QuestRecommendManager::isEmpty(int chapterKind, const std::vector<int>& boards)
{
    switch (chapterKind) {
    case kChapterKind_Scenario:
        // Quest id 0 doubles as "none", so emptiness follows from the same choice the getters
        // make.
        return getScenario(boards) == 0;
    case kChapterKind_Hunter:
        return getHunter(boards) == 0;
    default:
        return true;
    }
}

} // namespace jqv
