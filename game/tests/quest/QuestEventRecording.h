#pragma once

#include "quest/QuestManager.h"

#include <vector>

// Records every quest event type as it is dispatched, for the tests that check the event order.
namespace questtest {

inline void recordQuestEvents(const void* pOwner, std::vector<int>& events)
{
    for (int type = 0; type < jqv::kQuestEventCount; ++type) {
        jqv::QuestManager::event[static_cast<jqv::QuestEventType>(type)].addEventListener(
            pOwner, [&events, type](engine::Ref* /*object*/) { events.push_back(type); });
    }
}

inline void stopRecordingQuestEvents(const void* pOwner)
{
    for (int type = 0; type < jqv::kQuestEventCount; ++type) {
        jqv::QuestManager::event[static_cast<jqv::QuestEventType>(type)].removeEventListener(pOwner);
    }
}

} // namespace questtest
