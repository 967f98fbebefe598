#pragma once

#include "network/port/SixthSensePort.h"

namespace jqv::sixth_sense {

// The session's sixth-sense notices into the model; a notice whose list is over the protocol's
// maximum is refused with an Error line.
class SixthSenseNotices : public SixthSensePort {
public:
    void S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(const GmClProto::sixth_sense_levels_t& levels) override;
    void S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(const GmClProto::sixth_sense_group_list& groups) override;
    void
    S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(const GmClProto::sixth_sense_hand_bonus_table& table) override;
    void S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(unsigned id, const GmClProto::sixth_sense_bank& bank) override;
};

} // namespace jqv::sixth_sense
