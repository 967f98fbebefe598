#pragma once

#include "quest/QuestIssueChapterOne.h"
#include "quest/QuestIssueOne.h"
#include "quest/QuestRewardSrc.h"

#include "protocol/battle_quest/t_AcceptableQuest.h"

#include <memory>
#include <string>
#include <vector>

namespace GmClProto {
class t_AcceptableQuestArray;
}

namespace jqv {

// The quests the character may accept, grouped into chapters, with what the community accepted.
class QuestIssueManager {
public:
    using IssueList = std::vector<std::shared_ptr<QuestIssueOne>>;
    using ChapterList = std::vector<std::shared_ptr<QuestIssueChapterOne>>;

    static QuestIssueManager& getInstance();
    virtual ~QuestIssueManager() = default;

    bool initialize() { return true; }
    // Also empties the receive buffer, so a list cut by a disconnection is not merged later.
    bool terminate();
    void removeIssue() { m_issues.clear(); }
    void removeIssueChapter() { m_chapters.clear(); }

    void recv(int flags, const GmClProto::t_AcceptableQuestArray& data);
    void addIssue(const GmClProto::t_AcceptableQuestArray& data);

    const IssueList& getIssue() const { return m_issues; }
    const ChapterList& getIssueChapter() const { return m_chapters; }
    std::shared_ptr<QuestIssueOne> getIssueByID(int questID) const;
    std::shared_ptr<QuestIssueOne> getIssueOne(int questID) const;
    std::shared_ptr<QuestIssueChapterOne> getIssueChapterByID(int chapterID) const;
    int getDifficultyChapterForView(int chapterID) const;
    int getChapterNum(int kind, const std::vector<int>& boards) const;

    const QuestRewardSrc& nextPickUpReward(int questID) const;
    const QuestRewardSrc& nextPickUpRewardStamp(int questID) const;
    const QuestRewardSrc& nextPickUpRewardNormal(int questID) const;
    // The smallest clear count above clearCount at which a special source pays; 0 when none.
    static int nextPickUpRewardCount(int clearCount, const std::vector<QuestRewardSrc>& rewards);

    // True when the request went out (a logged-in character and a web service).
    bool requestCommunityJoinState();
    void responseCommunityJoinState(int status, const std::string& body);
    void initIssueCommunityJoinFlg();
    void initIssueChapterCommunityJoinFlg();
    void setupIssueClearState();

    void makeIssueChapterList();
    static void sortIssue(IssueList& issues);
    static void sortIssueChapter(ChapterList& chapters);

private:
    QuestIssueManager() = default;

    void merge(const GmClProto::t_AcceptableQuest& record);
    void applyCommunityFlag(int questID, unsigned flag);

    ChapterList m_chapters;
    std::vector<GmClProto::t_AcceptableQuest> m_buffer;
    IssueList m_issues;
};

} // namespace jqv
