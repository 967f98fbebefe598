/*
 * Holds the one installed model and forwards the free functions to it. initialize and terminate
 * set its lifetime, the accessors hand out its parts, and the server notices convert protocol data
 * and write it into those parts. The notices and the equipped-id functions check for a model
 * first; the other accessors dereference it directly, so they may run only between initialize and
 * terminate.
 */
#include "sixth_sense/SixthSense.h"

#include "sixth_sense/Region.h"

#include "base/logging/Log.h"

#include "protocol/item_fusion_garage/sixth_sense_group_list.h"
#include "protocol/item_fusion_garage/sixth_sense_hand_bonus_table.h"
#include "protocol/item_fusion_garage/sixth_sense_levels_t.h"

#include <boost/format.hpp>

namespace jqv::sixth_sense {
namespace {

std::unique_ptr<SixthSenseImpl> s_pModel;

// Joins the two halves into one 64-bit value: upper 1 and lower 5 give 4294967301. The cast comes
// before the shift because shifting a 32-bit value by 32 is undefined.
std::uint64_t toTime(const GmClProto::time_t& time)
{
    return (static_cast<std::uint64_t>(time.upper) << 32U) | time.lower;
}

} // namespace

void initialize()
{
    // The old model is destroyed first, so its destructor has cancelled its work before the new
    // one is built. Assignment alone would build the new one while the old one still stood.
    s_pModel.reset();
    s_pModel = std::make_unique<SixthSenseImpl>();
}

void terminate()
{
    s_pModel.reset();
}

bool isInitialized()
{
    return s_pModel != nullptr;
}

ItemContainer& getItemContainer()
{
    // The reference does not keep the container alive; after initialize or terminate it is good
    // only if someone else shares ownership.
    return *s_pModel->getItemContainer();
}

GroupList& getGroupList()
{
    return *s_pModel->getGroupList();
}

HandBonusTable& getHandBonusTable()
{
    return *s_pModel->getHandBonusTable();
}

SrcCache& getSrcCache()
{
    return *s_pModel->getSrcCache();
}

// Returns the model's own pointer by reference, so copy it to keep the part beyond the model's
// life.
const std::shared_ptr<ItemContainer>& getSharedItemContainer()
{
    return s_pModel->getItemContainer();
}

const std::shared_ptr<SrcCache>& getSharedSrcCache()
{
    return s_pModel->getSrcCache();
}

const std::shared_ptr<GroupList>& getSharedGroupList()
{
    return s_pModel->getGroupList();
}

const std::shared_ptr<HandBonusTable>& getSharedHandBonusTable()
{
    return s_pModel->getHandBonusTable();
}

ID getEquippedSixthSense(EquippedRegion region)
{
    return s_pModel ? s_pModel->getEquipped(region) : 0;
}

const FilterFunctions& getFilterFunctions()
{
    return s_pModel->getFilterFunctions();
}

const SortFunctions& getSortFunctions()
{
    return s_pModel->getSortFunctions();
}

void setEquippedSixthSense(EquippedRegion region, ID id)
{
    if (s_pModel) {
        s_pModel->setEquipped(region, id);
    }
}

void S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(const GmClProto::sixth_sense_levels_t& levels)
{
    if (!s_pModel) {
        return;
    }
    std::vector<ItemContainer::Entry> entries;
    entries.reserve(levels.get().size());
    for (const auto& level : levels.get()) {
        entries.emplace_back(level.id, level.level, toTime(level.created_time), toTime(level.last_update));
    }
    // The levels are collected first so that the container gets the whole notice in one call.
    s_pModel->getItemContainer()->touch(entries);
    log::push(log::SixthSense, log::Information,
              boost::format("Notify sixth sense level. %1% (counts)") % entries.size());
}

void S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(const GmClProto::sixth_sense_group_list& groups)
{
    if (!s_pModel) {
        return;
    }
    GroupList& list = *s_pModel->getGroupList();
    // A groups notice replaces the list as a whole, so an empty notice leaves no groups.
    list.clear();
    for (const auto& group : groups.get()) {
        list.add(Group(MultiID(group.sixth_sense_group_id), group.order, MultiID(group.icon_id),
                       MultiID(group.music_id)));
    }
    log::push(log::SixthSense, log::Information,
              boost::format("Notify sixth sense groups. %1% (groups)") % groups.get().size());
}

void S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(const GmClProto::sixth_sense_hand_bonus_table& table)
{
    if (!s_pModel) {
        return;
    }
    // Unlike the groups, the entries are added without clearing the table first.
    for (const auto& entry : table.get()) {
        s_pModel->getHandBonusTable()->add(HandBonus(entry.hand, entry.distributable_count));
    }
    log::push(log::SixthSense, log::Information,
              boost::format("Notify sixth sense hand bonus table. %1% (counts)") % table.get().size());
}

void S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(const ID& id, const GmClProto::sixth_sense_bank& bank)
{
    if (s_pModel) {
        s_pModel->setEquipped(region::bankToRegion(bank), id);
    }
}

} // namespace jqv::sixth_sense
