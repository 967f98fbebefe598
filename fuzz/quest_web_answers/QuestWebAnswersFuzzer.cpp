// Arbitrary bytes as the community web API's answers of the quest model: the accepted-quest list
// that flags the issued quests and their chapters as joined by friends, clan or party, and the
// recent starts of the recommended quests. The first byte picks the two statuses, the rest is the
// body of both. Each request ends in exactly one answer, the join state's event fires once, and the
// recent starts hold only known quests with the board of their chapter.
#include "../../game/tests/hud/LocalBaseUrls.h"
#include "../../game/tests/quest/QuestTestMessages.h"

#include "base/time/GameTimer.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestRecommendManager.h"
#include "quest/QuestSrcManager.h"
#include "quest/port/QuestOwnerPort.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/AnsweredWeb.h"
#include "fuzz/support/QuietHarness.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::QuestIssueManager;
using jqv::QuestRecommendManager;
using jqv::QuestSrcManager;

constexpr int kNow = 1700000000;
// Quests 1001 and 1002 in chapter 10 on board 3, 2001 in chapter 20 on board 5; 3001 is issued
// without a master record.
constexpr int kChapters[][2] = {{10, 3}, {20, 5}};
constexpr int kQuests[][2] = {{1001, 10}, {1002, 10}, {2001, 20}};
constexpr int kIssued[] = {1001, 1002, 2001, 3001};

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

class LoggedInOwner : public jqv::QuestOwnerPort {
public:
    std::uint64_t getLoginCUID() const override { return 101; }
    std::uint32_t getMoney() const override { return 100000; }
};

// What every input shares: the frames, the clock, the own character and the web's address.
struct Process {
    fuzzsupport::QuietHarness harness;

    Process()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
        jqv::FeaturePorts::install<jqv::QuestOwnerPort>(std::make_unique<LoggedInOwner>());
        jqv::FeaturePorts::install<jqv::webapi::BaseUrlSource>(
            std::make_unique<LocalBaseUrls>("http://web.test/"));
    }
};

Process& process()
{
    static Process* const s_pProcess = new Process();
    return *s_pProcess;
}

GmClProto::t_AcceptableQuestArray issues()
{
    GmClProto::t_AcceptableQuestArray array;
    int low = 1;
    for (const int questID : kIssued) {
        GmClProto::t_AcceptableQuest record;
        record.issued_uid = GmClProto::t_QuestIssueUID(0, low++);
        record.quest_id = questID;
        record.expite_time = kNow + 3600;
        record.is_acceptable = true;
        array.add(record);
    }
    return array;
}

GmClProto::t_RecommendedQuestArray recommended(const std::vector<int>& questIDs)
{
    GmClProto::t_RecommendedQuestArray array;
    for (const int questID : questIDs) {
        array.add(questID);
    }
    return array;
}

// The quest model of one input: the master records, the issued quests and the recommendations
// made before it, and all of it gone after it with the requests it left.
struct QuestModel {
    int joinEvents = 0;

    QuestModel()
    {
        GmClProto::t_QuestCategorySrcDataArray chapters;
        for (const auto& [id, board] : kChapters) {
            auto chapter = questtest::chapter(id, 0);
            chapter.target_board = board;
            chapters.add(chapter);
        }
        QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        GmClProto::t_QuestSrcDataArray quests;
        for (const auto& [id, chapter] : kQuests) {
            quests.add(questtest::quest(id, chapter));
        }
        QuestSrcManager::getInstance().recvSrc(7, quests);
        QuestIssueManager::getInstance().recv(1 | 2 | 4, issues());
        QuestRecommendManager::recvRecommendQuestList(recommended({1001, 3001}), recommended({2001}),
                                                      recommended({1002}));
        jqv::QuestManager::event[jqv::kQuestEventCommunityJoinState].addEventListener(
            this, [this](engine::Ref*) { ++joinEvents; });
    }
    ~QuestModel()
    {
        jqv::QuestManager::event[jqv::kQuestEventCommunityJoinState].removeEventListener(this);
        QuestRecommendManager::terminate();
        QuestIssueManager::getInstance().terminate();
        QuestSrcManager::getInstance().terminate();
        fuzzsupport::answerEveryRequest(404, std::string());
        engine::AutoreleasePool::getInstance().clear();
    }
    QuestModel(const QuestModel&) = delete;
    QuestModel& operator=(const QuestModel&) = delete;
};

int boardOf(int questID)
{
    for (const auto& [id, chapter] : kQuests) {
        if (id == questID) {
            for (const auto& [chapterID, board] : kChapters) {
                if (chapterID == chapter) {
                    return board;
                }
            }
        }
    }
    return -1;
}

// An issue's flags show on its chapter.
void checkChapters()
{
    const QuestIssueManager& manager = QuestIssueManager::getInstance();
    for (const auto& pIssue : manager.getIssue()) {
        const auto pSrc = pIssue->getSrcOne();
        const auto pChapter = pSrc ? manager.getIssueChapterByID(pSrc->getChapterID()) : nullptr;
        require(pChapter != nullptr);
        require(!pIssue->isFriend() || pChapter->isFriend());
        require(!pIssue->isClan() || pChapter->isClan());
        require(!pIssue->isParty() || pChapter->isParty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Process& shared = process();
    const QuestModel model;
    const std::string body(reinterpret_cast<const char*>(pData) + 1, size - 1);
    int recentAnswers = 0;
    bool recentOk = false;

    fuzzsupport::answerEveryRequest(fuzzsupport::answerStatus(pData[0] & 0x0F), body);
    require(QuestIssueManager::getInstance().requestCommunityJoinState());
    shared.harness.step(4);
    require(model.joinEvents == 1);
    checkChapters();

    const long recentStatus = fuzzsupport::answerStatus(pData[0] >> 4);
    fuzzsupport::answerEveryRequest(recentStatus, body);
    require(QuestRecommendManager::requestRecentStartList([&](bool ok) {
        ++recentAnswers;
        recentOk = ok;
    }));
    shared.harness.step(4);
    require(recentAnswers == 1 && recentOk == (recentStatus >= 200 && recentStatus <= 299));
    require(QuestRecommendManager::getPendingCallbackCount() == 0);
    for (const jqv::QuestRecentStartInfoOne& entry : QuestRecommendManager::getRecentStartInfoList()) {
        require(entry.targetBoard == boardOf(entry.questID));
    }
    return 0;
}
