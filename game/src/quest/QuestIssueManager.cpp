/*
 * Keeps the quests issued to the character and their chapters, and derives from them difficulties,
 * chapter counts and the next reward to show. Parts of a list gather in m_buffer; the last one
 * merges them into m_issues, rebuilds m_chapters and dispatches the list event. Priorities,
 * difficulties and rewards come from the master records, clear counts from QuestHistoryManager.
 * Community flags take their own path: a web request whose answer resets them and sets them anew.
 */
#include "quest/QuestIssueManager.h"

#include "base/json11/Json.h"
#include "network/webapi/WebApi.h"
#include "quest/QuestDisplay.h"
#include "quest/QuestHistoryManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/port/QuestOwnerPort.h"

#include "protocol/battle_quest/t_AcceptableQuestArray.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace jqv {

namespace {

QuestRewardSrc makeEmpty()
{
    QuestRewardSrc empty;
    empty.ruleKind = -1;
    return empty;
}

// The pick-up functions return references, so their empty answer must be an object that outlives
// the call; it is built on first use and then stays.
const QuestRewardSrc& emptyPickUp()
{
    static const QuestRewardSrc s_empty = makeEmpty();
    return s_empty;
}

const QuestRewardSrc& emptyPickUpStamp()
{
    static const QuestRewardSrc s_empty = makeEmpty();
    return s_empty;
}

const QuestRewardSrc& emptyPickUpNormal()
{
    static const QuestRewardSrc s_empty = makeEmpty();
    return s_empty;
}

// A JSON number inside the int range, truncated; anything else counts as missing.
int jsonInt(const json11::Json& value)
{
    if (!value.is_number()) {
        return 0;
    }
    const double number = value.number_value();
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined. 3.9 becomes 3, while 3000000000 becomes 0.
    if (!std::isfinite(number) || number < static_cast<double>(INT_MIN) ||
        number > static_cast<double>(INT_MAX)) {
        return 0;
    }
    return static_cast<int>(number);
}

// The next multiple of step above clear, from step on; step is positive.
long long nextMultiple(int clear, int step)
{
    // With step 5, a clear count of 3 gives 5, 5 gives 10 and 12 gives 15. The wider type keeps
    // the product from overflowing near the top of the int range.
    if (clear < step) {
        return step;
    }
    return (static_cast<long long>(clear) / step + 1) * step;
}

// The fallback when no clear count lies ahead: the first special entry with kRuleNone, or null.
// The pointer leads into the given vector and is valid only while that is unchanged.
const QuestRewardSrc* firstSpecialDefault(const std::vector<QuestRewardSrc>& sources)
{
    for (const QuestRewardSrc& src : sources) {
        if (src.ruleKind == common::gmcl::quest::reward::kRuleNone && src.isSpecial) {
            return &src;
        }
    }
    return nullptr;
}

} // namespace

QuestIssueManager& QuestIssueManager::getInstance()
{
    static QuestIssueManager s_instance;
    return s_instance;
}

bool QuestIssueManager::terminate()
{
    removeIssue();
    removeIssueChapter();
    m_buffer.clear();
    return true;
}

void QuestIssueManager::addIssue(const GmClProto::t_AcceptableQuestArray& data)
{
    m_buffer.insert(m_buffer.end(), data.get().begin(), data.get().end());
}

// Bits 1, 2 and 4 empty the buffer, append the records and commit, in this order. Until a message
// with bit 4 arrives, m_issues and m_chapters stay as they were.
void QuestIssueManager::recv(int flags, const GmClProto::t_AcceptableQuestArray& data)
{
    if ((flags & 1) != 0) {
        m_buffer.clear();
    }
    if ((flags & 2) != 0) {
        addIssue(data);
    }
    if ((flags & 4) == 0) {
        return;
    }
    for (const GmClProto::t_AcceptableQuest& record : m_buffer) {
        merge(record);
    }
    m_buffer.clear();
    // The order matters: chapters take their periods from the sorted issues, the marks go onto the
    // finished chapters, and listeners are told last so that they find the new state.
    sortIssue(m_issues);
    makeIssueChapterList();
    setupIssueClearState();
    QuestManager::event[kQuestEventIssueList].dispatch(nullptr);
}

// Applies one record by its issue uid, not its quest id. A known issue is updated in place or,
// when expired, removed; an unknown uid is added only when its quest has a master record. Issues
// the records do not mention stay, so a received list changes the held one and does not replace
// it.
void QuestIssueManager::merge(const GmClProto::t_AcceptableQuest& record)
{
    const std::uint64_t uid = QuestIssueOne::toIssueUID(record.issued_uid);
    auto found = std::find_if(m_issues.begin(), m_issues.end(),
                              [uid](const auto& pIssue) { return pIssue->getIssueUID() == uid; });
    if (found == m_issues.end()) {
        if (QuestSrcManager::getInstance().hasQuestSrc({record.quest_id})) {
            m_issues.push_back(std::make_shared<QuestIssueOne>(record));
        }
    } else if (record.is_expired) {
        m_issues.erase(found);
    } else {
        (*found)->updateInfo(record);
    }
}

// Compares the id held by the issue itself, so it also finds an issue whose master record cannot
// be found; getIssueOne skips such an issue.
std::shared_ptr<QuestIssueOne> QuestIssueManager::getIssueByID(int questID) const
{
    for (const auto& pIssue : m_issues) {
        if (pIssue->getQuestID() == questID) {
            return pIssue;
        }
    }
    return nullptr;
}

std::shared_ptr<QuestIssueOne> QuestIssueManager::getIssueOne(int questID) const
{
    for (const auto& pIssue : m_issues) {
        const auto pSrc = pIssue->getSrcOne();
        if (pSrc && pSrc->getQuestID() == questID) {
            return pIssue;
        }
    }
    return nullptr;
}

std::shared_ptr<QuestIssueChapterOne> QuestIssueManager::getIssueChapterByID(int chapterID) const
{
    for (const auto& pChapter : m_chapters) {
        if (pChapter->getID() == chapterID) {
            return pChapter;
        }
    }
    return nullptr;
}

// For an all-clear chapter this is the highest difficulty of its issued quests, otherwise the
// lowest among those that are uncleared and show stars. With 1500, 2500 and 3000 and only the
// first cleared it is 2500; once the chapter is all clear it is 3000. 0 when no quest qualifies.
int QuestIssueManager::getDifficultyChapterForView(int chapterID) const
{
    const QuestHistoryManager& history = QuestHistoryManager::getInstance();
    const bool allClear = history.isAllClear(chapterID);
    int difficulty = 0;
    bool found = false;
    for (const auto& pIssue : m_issues) {
        const auto pSrc = pIssue->getSrcOne();
        if (!pSrc || pSrc->getChapterID() != chapterID) {
            continue;
        }
        const int value = pSrc->getDifficulty();
        if (allClear) {
            difficulty = std::max(difficulty, value);
        } else if (history.getHistoryClearCnt(pSrc->getQuestID()) < 1 && quest::isDifficultyView(value)) {
            // The first value is taken as it is, since a minimum with the initial 0 would stay 0.
            difficulty = found ? std::min(difficulty, value) : value;
            found = true;
        }
    }
    return difficulty;
}

int QuestIssueManager::getChapterNum(int kind, const std::vector<int>& boards) const
{
    int count = 0;
    for (const auto& pChapter : m_chapters) {
        const auto pSrc = pChapter->getSrcChapterOne();
        if (!pSrc || pSrc->getKind() != kind) {
            continue;
        }
        // An empty board list means no filter by board.
        if (boards.empty() ||
            std::find(boards.begin(), boards.end(), pSrc->getTargetBoard()) != boards.end()) {
            ++count;
        }
    }
    return count;
}

// Finds the smallest clear count above clearCount at which a special reward falls due, over all
// entries; 0 means none lies ahead. Entries that are not special or have another rule kind take no
// part.
int QuestIssueManager::nextPickUpRewardCount(int clearCount, const std::vector<QuestRewardSrc>& rewards)
{
    constexpr long long kNone = std::numeric_limits<long long>::max();
    long long best = kNone;
    for (const QuestRewardSrc& src : rewards) {
        if (!src.isSpecial) {
            continue;
        }
        const std::vector<int>& values = src.ruleValues;
        switch (src.ruleKind) {
        case common::gmcl::quest::reward::kRuleMultiple:
            // The values are a step and an upper limit. Step 5 with limit 20 gives 10 after 7
            // clears and nothing after 20, since 25 is past the limit. The test for a positive
            // step also keeps nextMultiple from dividing by zero.
            if (values.size() >= 2 && values[0] > 0 && values[0] < values[1]) {
                const long long next = nextMultiple(clearCount, values[0]);
                if (next <= values[1]) {
                    best = std::min(best, next);
                }
            }
            break;
        case common::gmcl::quest::reward::kRulePoint:
            // Each value is a clear count of its own, and all are looked at, so they need not be
            // sorted: with 3, 10 and 30, 10 clears lead to 30.
            for (int value : values) {
                if (value > clearCount) {
                    best = std::min<long long>(best, value);
                }
            }
            break;
        case common::gmcl::quest::reward::kRuleRange:
            // The first and last value bound the range. With 5 and 8, 2 clears give 5, 6 clears
            // give 7, and 8 clears give nothing.
            if (!values.empty() && values.back() > clearCount) {
                const long long candidate =
                    std::max<long long>(values.front(), static_cast<long long>(clearCount) + 1);
                best = std::min(best, candidate);
            }
            break;
        default:
            break;
        }
    }
    // A candidate is never above the largest value of its rule, so it fits into an int again.
    return best == kNone ? 0 : static_cast<int>(best);
}

// Chooses in three steps: the reward at the next special clear count, else the first special entry
// without a rule, else the empty one. The last also answers for a quest that is not issued, has no
// master record or has no stamp rewards.
const QuestRewardSrc& QuestIssueManager::nextPickUpRewardStamp(int questID) const
{
    const int clear = QuestHistoryManager::getInstance().getHistoryClearCnt(questID);
    const auto pIssue = getIssueByID(questID);
    const auto pSrc = pIssue ? pIssue->getSrcOne() : nullptr;
    if (!pSrc || !pSrc->isStampReward()) {
        return emptyPickUpStamp();
    }
    const int count = nextPickUpRewardCount(clear, pSrc->getStampRewards());
    if (count != 0) {
        return pSrc->getStampReward(count);
    }
    const QuestRewardSrc* pDefault = firstSpecialDefault(pSrc->getStampRewards());
    return pDefault ? *pDefault : emptyPickUpStamp();
}

// The same choice as for stamps, made over the quest's ordinary rewards.
const QuestRewardSrc& QuestIssueManager::nextPickUpRewardNormal(int questID) const
{
    const int clear = QuestHistoryManager::getInstance().getHistoryClearCnt(questID);
    const auto pIssue = getIssueByID(questID);
    const auto pSrc = pIssue ? pIssue->getSrcOne() : nullptr;
    if (!pSrc || !pSrc->isReward()) {
        return emptyPickUpNormal();
    }
    const int count = nextPickUpRewardCount(clear, pSrc->getRewards());
    if (count != 0) {
        return pSrc->getReward(count);
    }
    const QuestRewardSrc* pDefault = firstSpecialDefault(pSrc->getRewards());
    return pDefault ? *pDefault : emptyPickUpNormal();
}

// The stamp reward goes first. The test is on its reward list, so an entry that was found but
// holds no rewards also gives way to the ordinary one.
const QuestRewardSrc& QuestIssueManager::nextPickUpReward(int questID) const
{
    const QuestRewardSrc& stamp = nextPickUpRewardStamp(questID);
    if (!stamp.rewards.empty()) {
        return stamp;
    }
    const QuestRewardSrc& normal = nextPickUpRewardNormal(questID);
    if (!normal.rewards.empty()) {
        return normal;
    }
    return emptyPickUp();
}

// Without a login id nothing is sent and the answer is false. The callback captures nothing and
// fetches the singleton itself when the answer arrives.
bool QuestIssueManager::requestCommunityJoinState()
{
    const std::uint64_t cuid = FeaturePorts::get<QuestOwnerPort>().getLoginCUID();
    if (cuid == 0) {
        return false;
    }
    const std::string path = "accepted_quest_list/" + std::to_string(cuid) + "/";
    return webapi::Call(webapi::ApiType::Community, webapi::RequestType::GET, path, {},
                        [](int status, const std::string& body) {
                            QuestIssueManager::getInstance().responseCommunityJoinState(status, body);
                        });
}

void QuestIssueManager::responseCommunityJoinState(int status, const std::string& body)
{
    // The flags are reset before the status is looked at, so a failed request leaves none set
    // instead of old ones.
    initIssueCommunityJoinFlg();
    initIssueChapterCommunityJoinFlg();
    if (status >= 200 && status <= 299) {
        std::string error;
        const json11::Json answer = json11::Json::parse(body, error);
        // A failed parse yields a null value, which is not an array, so the error string needs no
        // test of its own.
        if (answer.is_array()) {
            for (const json11::Json& element : answer.array_items()) {
                // A missing or unusable member reads as 0: without a flag nothing is set, and a
                // quest id without an issue is ignored.
                applyCommunityFlag(jsonInt(element["questid"]),
                                   static_cast<unsigned>(jsonInt(element["flag"])));
            }
        }
    }
    QuestManager::event[kQuestEventCommunityJoinState].dispatch(nullptr);
}

// The flag goes to the issue and is added to its chapter: two quests of one chapter with flags 1
// and 4 mark that chapter as friend and party.
void QuestIssueManager::applyCommunityFlag(int questID, unsigned flag)
{
    const auto pIssue = getIssueByID(questID);
    if (!pIssue) {
        return;
    }
    pIssue->setCommunityFlg(flag);
    const auto pSrc = pIssue->getSrcOne();
    if (!pSrc) {
        return;
    }
    if (const auto pChapter = getIssueChapterByID(pSrc->getChapterID())) {
        pChapter->setCommunityFlg(flag);
    }
}

void QuestIssueManager::initIssueCommunityJoinFlg()
{
    for (const auto& pIssue : m_issues) {
        pIssue->initCommunityFlg();
    }
}

void QuestIssueManager::initIssueChapterCommunityJoinFlg()
{
    for (const auto& pChapter : m_chapters) {
        pChapter->initCommunityFlg();
    }
}

// The marks depend on both the issues and the clear history, so this runs after a complete
// reception of either.
void QuestIssueManager::setupIssueClearState()
{
    const QuestHistoryManager& history = QuestHistoryManager::getInstance();
    for (const auto& pChapter : m_chapters) {
        pChapter->setIsNew(history.isNew(pChapter->getID()));
        pChapter->setIsClear(history.isAllClear(pChapter->getID()));
    }
}

// Unmarks all chapters, marks those that still have an issue and removes the rest. Chapters that
// stay keep their objects and thereby their community flags; only missing ones are created.
void QuestIssueManager::makeIssueChapterList()
{
    for (const auto& pChapter : m_chapters) {
        pChapter->setStillListed(false);
    }
    for (const auto& pIssue : m_issues) {
        const auto pSrc = pIssue ? pIssue->getSrcOne() : nullptr;
        if (!pSrc) {
            continue;
        }
        auto pChapter = getIssueChapterByID(pSrc->getChapterID());
        if (!pChapter) {
            pChapter = std::make_shared<QuestIssueChapterOne>(pSrc->getChapterID());
            m_chapters.push_back(pChapter);
        }
        pChapter->setStillListed(true);
        // Each further issue overwrites the period, so the last in sorted order decides: the one
        // with the lowest priority and, among equals, the lowest uid.
        pChapter->setPeriodTime(pIssue->getPeriodStartTime(), pIssue->getPeriodEndTime());
    }
    m_chapters.erase(std::remove_if(m_chapters.begin(), m_chapters.end(),
                                    [](const auto& pChapter) { return !pChapter->isStillListed(); }),
                     m_chapters.end());
    sortIssueChapter(m_chapters);
}

void QuestIssueManager::sortIssue(IssueList& issues)
{
    // Issues with a master record first, as the server orders them; the others after, by uid, so
    // the order is total.
    std::sort(issues.begin(), issues.end(), [](const auto& pA, const auto& pB) {
        const auto pSrcA = pA->getSrcOne();
        const auto pSrcB = pB->getSrcOne();
        if (!pSrcA || !pSrcB) {
            if (pSrcA || pSrcB) {
                return pSrcA != nullptr;
            }
            return pA->getIssueUID() < pB->getIssueUID();
        }
        // Higher priority comes first, and between equal priorities the higher uid.
        if (pSrcA->getPriority() != pSrcB->getPriority()) {
            return pSrcA->getPriority() > pSrcB->getPriority();
        }
        return pA->getIssueUID() > pB->getIssueUID();
    });
}

void QuestIssueManager::sortIssueChapter(ChapterList& chapters)
{
    std::sort(chapters.begin(), chapters.end(), [](const auto& pA, const auto& pB) {
        const auto pSrcA = pA->getSrcChapterOne();
        const auto pSrcB = pB->getSrcChapterOne();
        // A chapter without a master record has no priority to compare, so this case is settled
        // first: such chapters go to the end, by rising id. The others follow falling priority,
        // then falling id, which gives std::sort the strict order it requires.
        if (!pSrcA || !pSrcB) {
            if (pSrcA || pSrcB) {
                return pSrcA != nullptr;
            }
            return pA->getID() < pB->getID();
        }
        if (pSrcA->getPriority() != pSrcB->getPriority()) {
            return pSrcA->getPriority() > pSrcB->getPriority();
        }
        return pA->getID() > pB->getID();
    });
}

} // namespace jqv
