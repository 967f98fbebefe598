#pragma once

#include "character/port/JobStatusPort.h"

#include <functional>

namespace jqv {

// The own status's job part: the job's base status from the job dictionary with the job ability
// status table's enhancement and the sixth sense's.
class CharacterJobStatus final : public JobStatusPort {
public:
    ~CharacterJobStatus() override;

    std::optional<GmClProto::t_GmBasicStatus>
    calcCharacterStatus(std::uint64_t cuid, int jobID,
                        const SixthSenseJobAbilityStatusEnhancement& sixthSense) override;
    // A divided transfer of the status table changes the status once, at its end.
    void watchJobTables(const std::function<void()>& onChange) override;
    void unwatchJobTables() override;

private:
    std::function<void()> m_onChange;
};

} // namespace jqv
