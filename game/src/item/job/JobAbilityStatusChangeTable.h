#pragma once

#include "base/event/EventDispatcher.h"
#include "item/job/JobAbilityStatusChange.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace jqv {

// The logged-in character's job ability status entries, one per job and one for the character.
class JobAbilityStatusChangeTable {
public:
    static constexpr int kCharacterJob = INT_MAX;
    // More jobs than the job table can hold; an entry for a further job is dropped.
    static constexpr std::size_t kMaxJobAbilityEntries = 256;

    enum EventType : int {
        kEvent_BeginDevideReceive = 0,
        kEvent_EndDevideReceive = 1,
        kEvent_JobStored = 2,
        kEvent_CharacterStored = 3,
    };
    struct EventArgs {
        int job = 0;
        std::shared_ptr<JobAbilityStatusChange> pChange;
        bool receiving = false;
    };
    using EventCallback = std::function<void(const std::shared_ptr<EventArgs>&)>;
    using Dispatcher = EventDispatcher<EventType, EventCallback>;

    static Dispatcher s_eventDispatcher;

    explicit JobAbilityStatusChangeTable(std::uint64_t owner) : m_owner(owner) {}
    virtual ~JobAbilityStatusChangeTable() = default;

    static JobAbilityStatusChangeTable& initialize(const std::uint64_t& owner);
    static JobAbilityStatusChangeTable& getInstance();
    static void terminate();

    std::uint64_t getOwner() const { return m_owner; }
    bool isReceiving() const { return m_receiving; }
    std::shared_ptr<JobAbilityStatusChange> getJobAbilityStatusChange(int job) const;
    const std::shared_ptr<JobAbilityStatusChange>& getCharacterAbilityStatusChange() const
    {
        return m_pCharacter;
    }

    void clear();
    void beginDevideReceive();
    void endDevideReceive();
    void addJobAbilityStatusInfo(int job, JobAbilityStatusChange&& change);
    void setCharacterAbilityStatusInfo(JobAbilityStatusChange&& change);

private:
    static std::unique_ptr<JobAbilityStatusChangeTable> s_pInstance;

    std::uint64_t m_owner;
    std::unordered_map<int, std::shared_ptr<JobAbilityStatusChange>> m_jobs;
    std::shared_ptr<JobAbilityStatusChange> m_pCharacter;
    bool m_receiving = false;
};

} // namespace jqv
