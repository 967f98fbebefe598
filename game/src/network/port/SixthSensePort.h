/*
 * Receiving interface for the sixth-sense data: levels, groups, the hand bonus table and the
 * equipped bank. Until an implementation overrides a handler, its data is dropped and just the
 * handler's name is logged.
 */
#pragma once

#include "network/port/FeaturePorts.h"

namespace GmClProto {
class sixth_sense_bank;
class sixth_sense_group_list;
class sixth_sense_hand_bonus_table;
class sixth_sense_levels_t;
} // namespace GmClProto

namespace jqv {

// The sixth-sense model's receiving functions.
class SixthSensePort {
public:
    static constexpr const char* kName = "SixthSensePort";

    virtual ~SixthSensePort() = default;

    // The data comes by const reference, so an override that needs it after the call should keep a
    // copy.
    virtual void S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(const GmClProto::sixth_sense_levels_t&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(const GmClProto::sixth_sense_group_list&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(const GmClProto::sixth_sense_hand_bonus_table&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(unsigned, const GmClProto::sixth_sense_bank&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
};

} // namespace jqv
