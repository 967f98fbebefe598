#pragma once

#include "quest/QuestRecentStartInfoOne.h"

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace GmClProto {
class t_RecommendedQuestArray;
} // namespace GmClProto

namespace jqv {

// The quests the server recommends and the ones the community reports as started lately; the
// chapter window asks it which scenario and which hunter quest to point the player at.
class QuestRecommendManager {
public:
    enum HunterKind : int {
        kHunterKind_First = 0,
        kHunterKind_Second = 1,
    };

    // The chapter kinds the window asks about.
    enum ChapterKind : int {
        kChapterKind_Scenario = 0,
        kChapterKind_Hunter = 1,
    };

    class RecommendData {
    public:
        void clear();
        // Replaces the three lists, each sorted in the recommendation order.
        void updateInfo(const std::vector<int>& scenarios, const std::vector<int>& hunters1,
                        const std::vector<int>& hunters2);
        bool isScenario() const { return !m_scenarios.empty(); }
        const std::vector<int>& getScenarios() const { return m_scenarios; }
        // The list of that kind, or an empty one.
        const std::vector<int>& getHunters(HunterKind kind) const;
        bool isHunter(HunterKind kind) const { return !getHunters(kind).empty(); }

    private:
        std::vector<int> m_scenarios;
        std::unordered_map<int, std::vector<int>> m_hunters;
    };

    using Callback = std::function<void(bool)>;

    static constexpr const char* kRecentStartPath = "quest/recent_start";

    static void initialize() {}
    // Drops the callbacks in flight uncalled and forgets both lists.
    static void terminate();

    static void recvRecommendQuestList(const GmClProto::t_RecommendedQuestArray& scenario,
                                       const GmClProto::t_RecommendedQuestArray& hunter1,
                                       const GmClProto::t_RecommendedQuestArray& hunter2);
    // true when the request went out and the callback waits for its answer, false when there is
    // nothing to ask about or the request could not be sent (the callback is dropped).
    static bool requestRecentStartList(Callback callback);
    static void recvRecentStartList(int status, const std::string& body);

    // The scenario quest to recommend on the boards, 0 for none.
    static int getScenario(const std::vector<int>& boards);
    // The hunter quest to recommend on the boards, 0 for none.
    static int getHunter(const std::vector<int>& boards);
    static bool isEmpty(int chapterKind, const std::vector<int>& boards);

    static const RecommendData& getRecommendQuest() { return s_recommendQuest; }
    static const std::vector<QuestRecentStartInfoOne>& getRecentStartInfoList()
    {
        return s_recentStartInfoList;
    }
    static std::size_t getPendingCallbackCount() { return s_callbackRecentStartInfo.size(); }

private:
    static bool isRecentlyStarted(int questID, const std::vector<int>& boards);
    static void readRecentStarts(const std::string& body);

    static RecommendData s_recommendQuest;
    static std::vector<QuestRecentStartInfoOne> s_recentStartInfoList;
    static std::deque<Callback> s_callbackRecentStartInfo;
};

} // namespace jqv
