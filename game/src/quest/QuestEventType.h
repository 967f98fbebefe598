/*
 * Numbers the slots by which quest code dispatches its events, as in
 * QuestManager::event[kQuestEventIssueList]. The Start values 1 to 9 and the End values 10 to 18
 * name the same phases in the same order, so an End is its Start plus 9.
 */
#pragma once

namespace jqv {

// The slots of the quest event dispatcher.
enum QuestEventType : int {
    kQuestEventNone = 0,
    kQuestEventInitStart = 1,
    kQuestEventBeginEventStart = 2,
    kQuestEventProgressStart = 3,
    kQuestEventEndEventStart = 4,
    kQuestEventIntermissionStart = 5,
    kQuestEventResultStart = 6,
    kQuestEventStampRewardStart = 7,
    kQuestEventResultTrophyStart = 8,
    kQuestEventReturnStart = 9,
    kQuestEventInitEnd = 10,
    kQuestEventBeginEventEnd = 11,
    kQuestEventProgressEnd = 12,
    kQuestEventEndEventEnd = 13,
    kQuestEventIntermissionEnd = 14,
    kQuestEventResultEnd = 15,
    kQuestEventStampRewardEnd = 16,
    kQuestEventResultTrophyEnd = 17,
    kQuestEventReturnEnd = 18,
    kQuestEventProgressUpdate = 19,
    kQuestEventNoActiveQuest = 20,
    kQuestEventFieldInfo = 21,
    kQuestEventRetire = 22,
    kQuestEventAccept = 23,
    kQuestEventAcceptConditionCheck = 24,
    kQuestEventTrophyCollect = 25,
    kQuestEventTrophyInfo = 26,
    kQuestEventCommunityQuestAccept = 27,
    kQuestEventCommunityQuestWarp = 28,
    kQuestEventEnchantAdd = 29,
    kQuestEventIntermissionTimeOut = 30,
    kQuestEventEndWipePlay = 31,
    kQuestEventEndWipeLoop = 32,
    kQuestEventSrcCommitted = 33,
    // Dispatched with a null argument after a complete issue list was merged, sorted and grouped
    // into chapters.
    kQuestEventIssueList = 34,
    // Dispatched after a community answer was handled, a failed one included.
    kQuestEventCommunityJoinState = 35,
    kQuestEventStartVoyage = 36,
    // One past the last slot, so it has to grow with each event added before it.
    kQuestEventCount = 37,
};

} // namespace jqv
