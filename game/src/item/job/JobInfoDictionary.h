#pragma once

#include "base/event/EventDispatcher.h"
#include "item/job/JobInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace GmClProto {
class t_arrJobChangeInfo;
}

namespace jqv {

// The logged-in character's jobs, in the order of the last job table the game server sent.
class JobInfoDictionary {
public:
    enum EventType : int {
        // The table was replaced; dispatched with a null argument.
        kEvent_Updated = 0,
    };
    using EventCallback = std::function<void(const void*)>;
    using Dispatcher = EventDispatcher<EventType, EventCallback>;

    static Dispatcher s_eventDispatcher;

    static void initialize();
    static void terminate();
    static JobInfoDictionary& _instance();

    static void receiveTable(const GmClProto::t_arrJobChangeInfo& table);
    // The first record of the job, valid until the next table; null when the job is missing.
    static const JobInfo* find(const int& jobId);
    // The jobs the character can change to, in record order.
    static std::vector<int> selectCanJobChange();

    const std::vector<JobInfo>& getRecords() const { return m_records; }

private:
    static std::unique_ptr<JobInfoDictionary> s_pInstance;

    std::vector<JobInfo> m_records;
};

} // namespace jqv
