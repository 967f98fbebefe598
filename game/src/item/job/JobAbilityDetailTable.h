#pragma once

#include "item/job/ConnectState.h"
#include "item/job/JobAbilityDetailList.h"
#include "item/job/JobAbilityDetailOne.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

// The detailed abilities the job web API gave, one list per job in order of first arrival, and the
// one request waiting for its answer.
class JobAbilityDetailTable {
public:
    using Callback = std::function<void(ConnectState)>;

    virtual ~JobAbilityDetailTable() = default;

    static void initialize();
    static void terminate();
    static bool isInitialized();
    static JobAbilityDetailTable& getInstance();

    void clear();
    const JobAbilityDetailList* findJobList(int job) const;

    // Completes a pending request with Replaced first.
    void requestAbilityDetailInfo(int job, Callback onDone);
    void sendConnectResult(ConnectState state);
    // The answer of the pending request.
    static void callbackAbilityDetailInfo(int status, const std::string& body);

private:
    void answer(std::uint64_t serial, int status, const std::string& body);
    void store(std::vector<JobAbilityDetailOne> details);
    void complete(std::uint64_t serial, ConnectState state);

    static std::unique_ptr<JobAbilityDetailTable> s_pInstance;

    Callback m_onDone;
    std::uint64_t m_pendingSerial = 0;
    std::uint64_t m_lastSerial = 0;
    std::vector<JobAbilityDetailList> m_lists;
};

} // namespace jqv
