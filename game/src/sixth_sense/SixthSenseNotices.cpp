/*
 * Stands between the session's port and the model's free functions. The three list notices are
 * checked against their type's maximum and then forwarded to the function of the same name; an
 * oversized list is dropped whole, so no part of it reaches the model.
 */
#include "sixth_sense/SixthSenseNotices.h"

#include "sixth_sense/SixthSense.h"

#include "base/logging/Log.h"

#include "protocol/item_fusion_garage/sixth_sense_bank.h"
#include "protocol/item_fusion_garage/sixth_sense_group_list.h"
#include "protocol/item_fusion_garage/sixth_sense_hand_bonus_table.h"
#include "protocol/item_fusion_garage/sixth_sense_levels_t.h"

namespace jqv::sixth_sense {
namespace {

// List must offer get() and a static kMaxCount. The maximum itself is allowed: a list of exactly
// kMaxCount entries passes and one more is refused.
template <class List> bool withinMaximum(const List& list, const char* pName)
{
    if (list.get().size() > List::kMaxCount) {
        log::push(log::SixthSense, log::Error, "Notify over its maximum. %s", pName);
        return false;
    }
    return true;
}

} // namespace

void SixthSenseNotices::S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(const GmClProto::sixth_sense_levels_t& levels)
{
    if (withinMaximum(levels, "sixth_sense_levels_t")) {
        // The namespace qualifier is needed: the bare name would find this member first and call
        // itself without end.
        sixth_sense::S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels);
    }
}

void SixthSenseNotices::S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(const GmClProto::sixth_sense_group_list& groups)
{
    if (withinMaximum(groups, "sixth_sense_group_list")) {
        sixth_sense::S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(groups);
    }
}

void SixthSenseNotices::S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(
    const GmClProto::sixth_sense_hand_bonus_table& table)
{
    if (withinMaximum(table, "sixth_sense_hand_bonus_table")) {
        sixth_sense::S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(table);
    }
}

void SixthSenseNotices::S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(unsigned id,
                                                           const GmClProto::sixth_sense_bank& bank)
{
    // A single id has no length to check, and an unknown bank is dealt with later by bankToRegion.
    sixth_sense::S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(id, bank);
}

} // namespace jqv::sixth_sense
