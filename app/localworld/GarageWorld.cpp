/*
 * Answers the client's garage procedures from memory, moving items between the bag kept by the
 * shared EquipmentWorld and a store that maps each kind to its description and item uids. A client
 * reads the contents through a snapshot: create it, fetch its blocks by index, then delete it.
 * Deposits and take-outs change the store directly and leave a held snapshot as it was, so the
 * client learns of them from the notices sent after the answer.
 */
#include "localworld/GarageWorld.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/Procedure.h"
#include "localworld/ProcedureArguments.h"
#include "testing/peer/GameProcedureReader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using Result = GmClProto::item_result;

// The kind's description as the garage lists it, from the item as the bag held it.
GmClProto::imaginary_item_t kindOf(const GmClProto::t_ItemInfoOne& item)
{
    // The stack count is not copied, because it belongs to the garage's holding rather than to the
    // kind; counted() sets it when the kind is sent.
    GmClProto::imaginary_item_t kind;
    kind.id = item.id;
    kind.ulMaxStack = item.ulMaxStack;
    kind.strName = item.strName;
    kind.iIconID = item.iIconID;
    kind.ulEquipRegion = item.ulEquipRegion;
    kind.iCategory = item.iCategory;
    kind.ulJob = item.ulJob;
    kind.ulLevel = item.ulLevel;
    kind.iPrefix = item.iPrefix;
    kind.element = item.element;
    kind.level_cap = item.level_cap;
    kind.level_cap_step = item.level_cap_step;
    kind.iRarelity = item.iRarelity;
    kind.base_status = item.base_status;
    kind.skills = item.skills;
    kind.native_skills = item.native_skills;
    kind.aux_equipments_effect_ratio = item.aux_equipments_effect_ratio;
    return kind;
}

// Works on a copy of the description, so the stored one never carries a count that could go stale.
GmClProto::imaginary_item_with_result counted(const GmClProto::imaginary_item_t& item, std::size_t count)
{
    GmClProto::imaginary_item_with_result entry(Result(Result::OK), item);
    entry.item.ulStack = static_cast<unsigned>(count);
    return entry;
}

} // namespace

GarageWorld::GarageWorld(std::shared_ptr<EquipmentWorld> pEquipment) : m_pEquipment(std::move(pEquipment))
{
}

// Hands the world an answerer that shares the equipment, so garage moves and the rest of the
// equipment handling see the same bag.
void GarageWorld::serve(testkit::LocalLoginWorld& world, std::shared_ptr<EquipmentWorld> pEquipment)
{
    world.addGameAnswers(std::make_unique<GarageWorld>(std::move(pEquipment)));
}

// Dispatches on the procedure id alone; each handler then decodes its own arguments from the unit.
// Ids without a branch get no reply from here.
void GarageWorld::answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const std::uint32_t id = testkit::GameProcedureReader(unit.payload).procedureId();
    if (id == Ids::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ) {
        // The capacities go out in answer to the character login, before the client has asked for
        // anything of the garage. They are the same two limits that depositOne() enforces.
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, kUniqueItemCapacity,
                                         kSameItemCapacity, kUniqueItemCapacity, kSameItemCapacity));
    } else if (id == Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT) {
        createSnapshot(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT) {
        fetchSnapshot(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT) {
        deleteSnapshot(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE) {
        deposit(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE) {
        takeOut(peer, unit);
    }
}

// The contents as they are now, cut into blocks; a new snapshot replaces one still held.
void GarageWorld::createSnapshot(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const auto [requestId] = argumentsOf<std::uint32_t>(unit);
    m_snapshot.clear();
    for (const auto& [kind, stored] : m_stored) {
        // A new block is opened only when there is an entry to put in it, so an empty garage gives
        // zero blocks and no block is ever empty. With a block size of B, 2B + 1 kinds give three
        // blocks, the last holding one entry.
        if (m_snapshot.empty() || m_snapshot.back().get().size() == kBlockSize) {
            m_snapshot.emplace_back();
        }
        m_snapshot.back().add(counted(stored.item, stored.uids.size()));
    }
    // A new ID for each snapshot makes fetches and deletes that still name the replaced one fail
    // with NOT_FOUND.
    ++m_snapshotID;
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, requestId,
                                     Result(Result::OK), m_snapshotID,
                                     static_cast<std::uint32_t>(m_snapshot.size())));
}

void GarageWorld::fetchSnapshot(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) const
{
    const auto [requestId, sessionId, block] = argumentsOf<std::uint32_t, std::uint32_t, std::uint32_t>(unit);
    // Both conditions are needed: the ID stays unchanged after a delete, and then it is the block
    // bound that refuses the fetch, since no blocks are left. Block indexes start at 0.
    const bool held = sessionId == m_snapshotID && block < m_snapshot.size();
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, requestId,
                                     Result(held ? Result::OK : Result::NOT_FOUND),
                                     held ? m_snapshot.at(block) : GmClProto::imaginary_items_with_result()));
}

void GarageWorld::deleteSnapshot(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const auto [requestId, sessionId] = argumentsOf<std::uint32_t, std::uint32_t>(unit);
    const bool held = sessionId == m_snapshotID;
    if (held) {
        m_snapshot.clear();
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response, requestId,
                                     Result(held ? Result::OK : Result::NOT_FOUND)));
}

// Each item leaves the bag and joins its kind; the answer comes before the garage's notices.
void GarageWorld::deposit(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const auto [requestId, target] = argumentsOf<std::uint32_t, GmClProto::item_uids>(unit);
    GmClProto::item_results results;
    GmClProto::item_uids deposited;
    std::vector<Change> changes;
    for (const GmClProto::t_ItemUID& uid : target.get()) {
        // Only the low half of the uid identifies an item here. Each requested uid gets a result
        // in request order, while the deposited list holds just those that succeeded.
        const int result = depositOne(peer, static_cast<std::uint32_t>(uid.low), changes);
        results.add(Result(result));
        if (result == Result::OK) {
            deposited.add(uid);
        }
    }
    peer.sendGameProcedure(
        procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, requestId, results, deposited));
    for (const Change& change : changes) {
        sendModified(peer, change);
    }
}

int GarageWorld::depositOne(testkit::ScriptedPeer& peer, std::uint32_t uid, std::vector<Change>& changes)
{
    const auto pHeld = m_pEquipment->bagItem(uid);
    if (!pHeld) {
        return Result::NOT_FOUND;
    }
    // Items with the same id but a different level cap step are separate kinds, with separate
    // entries and counts.
    const Kind kind(static_cast<std::uint32_t>(pHeld->id), pHeld->level_cap_step);
    const auto stored = m_stored.find(kind);
    // Which limit applies depends on the kind: a new one needs room among the kinds, a known one
    // needs room among its own items. A garage full of kinds therefore still accepts more of a
    // kind it already holds.
    const bool full = stored == m_stored.end() ? m_stored.size() >= kUniqueItemCapacity
                                               : stored->second.uids.size() >= kSameItemCapacity;
    if (full) {
        return Result::NO_SPACE_LEFT;
    }
    // The item leaves the bag only after every check has passed, so a refused deposit changes
    // nothing.
    m_pEquipment->takeFromBag(peer, uid);
    const bool added = stored == m_stored.end();
    if (added) {
        m_stored[kind].item = kindOf(*pHeld);
    }
    m_stored[kind].uids.push_back(uid);
    // One change per kind is enough, as the notice reads the final count later. Three items of a
    // new kind record a single change with added set by the first, which leads to one detailed
    // notice with a count of 3.
    if (std::none_of(changes.begin(), changes.end(),
                     [&kind](const Change& change) { return change.kind == kind; })) {
        changes.push_back(Change{kind, added});
    }
    return Result::OK;
}

// Each entry's items go back into the bag, the first deposited first; an entry asking for more than
// the garage holds takes nothing.
void GarageWorld::takeOut(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const auto [requestId, target] = argumentsOf<std::uint32_t, GmClProto::item_id_and_counts>(unit);
    GmClProto::item_results results;
    GmClProto::item_uids takenOut;
    std::vector<Change> changes;
    for (const GmClProto::item_id_and_count& entry : target.get()) {
        const int result = takeOutOne(peer, entry, takenOut);
        results.add(Result(result));
        if (result == Result::OK) {
            // Taking out never introduces a kind, so the client already has its description and
            // the short notice will do.
            changes.push_back(Change{Kind(entry.item_id, entry.level_cap_step), false});
        }
    }
    peer.sendGameProcedure(
        procedure(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE_Response, requestId, results, takenOut));
    for (const Change& change : changes) {
        sendModified(peer, change);
    }
}

int GarageWorld::takeOutOne(testkit::ScriptedPeer& peer, const GmClProto::item_id_and_count& entry,
                            GmClProto::item_uids& takenOut)
{
    const auto stored = m_stored.find(Kind(entry.item_id, entry.level_cap_step));
    // A count of zero is refused like an unknown kind. Entries are handled in turn against what is
    // left: with 5 held, two entries of 3 for the same kind give OK and then NOT_FOUND, leaving 2.
    if (stored == m_stored.end() || entry.count == 0 || entry.count > stored->second.uids.size()) {
        return Result::NOT_FOUND;
    }
    std::vector<std::uint32_t>& uids = stored->second.uids;
    for (std::uint32_t taken = 0; taken < entry.count; ++taken) {
        if (m_pEquipment->putInBag(peer, uids.front())) {
            takenOut.add(GmClProto::t_ItemUID(0, static_cast<std::int32_t>(uids.front())));
        }
        // Deposits append at the back, so removing from the front keeps the order of deposit. The
        // front uid has to be used before this line, which moves the next one into its place.
        uids.erase(uids.begin());
    }
    // An emptied kind must go, or it would still count against the limit on kinds and a later
    // deposit of it would not be announced with its description. The uids reference is invalid
    // after the erase.
    if (uids.empty()) {
        m_stored.erase(stored);
    }
    return Result::OK;
}

// Reads the count from the store at the time of sending, so it must run after all moves of the
// request are done. Two changes for one kind then both report the same final count.
void GarageWorld::sendModified(testkit::ScriptedPeer& peer, const Change& change) const
{
    const auto stored = m_stored.find(change.kind);
    // A kind that was emptied is no longer in the store and is reported with a count of 0.
    const std::size_t count = stored == m_stored.end() ? 0 : stored->second.uids.size();
    // Only deposit() sets added, and it has just stored the kind, so the entry read here exists.
    if (change.added) {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL,
                                         change.kind.first, change.kind.second, static_cast<unsigned>(count),
                                         counted(stored->second.item, count)));
    } else {
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, change.kind.first,
                                         change.kind.second, static_cast<unsigned>(count)));
    }
}

} // namespace vardel::localworld
