/*
 * Plays the game server's side of the sixth-sense procedures from a small fixed table of senses.
 * Each incoming unit is sorted by its procedure id: a character login sets off four notices, a
 * query or a change gets its response, and other ids pass without an answer. The helpers build the
 * replies from table rows, so a row added there shows in the levels, the statuses and the sources
 * alike. The only state that changes is the equipped id, which an accepted change writes and a
 * later login on the same object reads.
 */
#include "localworld/SixthSenseWorld.h"

#include "base/utility/MultiID.h"

#include "protocol/common.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/EquipmentWorld.h"
#include "localworld/Procedure.h"
#include "localworld/ProcedureArguments.h"
#include "testing/peer/GameProcedureReader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Both were made long ago and last changed a little later.
const GmClProto::time_t kCreated(0, 10);
const GmClProto::time_t kLastUpdate(0, 20);

// One row feeds several messages: the level goes only into the level notice, the attack only into
// the item's status, and the id ties them together.
struct Sense {
    std::uint32_t id;
    const char* name;
    std::uint32_t level;
    std::int32_t itemAttack;
};

// Ids must differ, since the lookup stops at the first match, and none may be 0, which stands for
// no sense equipped.
const Sense kSenses[] = {{SixthSenseWorld::kEmberSense, "Ember Sense", 3, 12},
                         {SixthSenseWorld::kTideSense, "Tide Sense", 1, 5}};

// Gives a pointer into the constant table, which stays valid for the whole run, or null for an id
// without a row. The callers turn null into NOT_FOUND or leave the id out.
const Sense* senseOf(std::uint32_t id)
{
    for (const Sense& sense : kSenses) {
        if (sense.id == id) {
            return &sense;
        }
    }
    return nullptr;
}

// Builds the three lists first, then sends them and the equipped sense as four separate
// procedures. The levels name kGroup, the same id the group list announces.
void sendNotices(testkit::ScriptedPeer& peer, std::uint32_t equipped)
{
    GmClProto::sixth_sense_group_list groups;
    // The group plays no music of its own.
    groups.add(
        GmClProto::sixth_sense_group_t(SixthSenseWorld::kGroup, 1, jqv::MultiID(1, 2, 3).getValue(), 0));
    GmClProto::sixth_sense_hand_bonus_table hands;
    // Hands 0 to 5 each get a row, even those without a bonus: 0 and 1 carry 0, and 2 to 5 carry
    // 1.
    for (std::uint32_t hand = 0; hand <= 5; ++hand) {
        hands.add(GmClProto::sixth_sense_hand_bonus_t(hand, 1, hand >= 2 ? 1 : 0));
    }
    GmClProto::sixth_sense_levels_t levels;
    for (const Sense& sense : kSenses) {
        levels.add(GmClProto::sixth_sense_level_t(sense.id, SixthSenseWorld::kGroup, sense.level, kLastUpdate,
                                                  kCreated));
    }
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS, groups));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE, hands));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_SIXTH_SENSE_LEVEL, levels));
    // The flag before the id is derived from it: 0 is sent as false with 0, and 12 as true with
    // 12.
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE,
                                     GmClProto::item_result(GmClProto::item_result::OK), equipped != 0,
                                     equipped,
                                     GmClProto::sixth_sense_bank(GmClProto::sixth_sense_bank::DEFAULT)));
}

// One item of the sixth sense, the one its level gives.
GmClProto::sixth_sense_status_list statusOf(const Sense& sense)
{
    GmClProto::sixth_sense_status_t item;
    item.sixth_sense_id = sense.id;
    // The item's id follows from the sense's, so 11 gives 110 here and in the source's associated
    // items; both must go through itemOf to agree.
    item.id = static_cast<std::int32_t>(SixthSenseWorld::itemOf(sense.id));
    item.strName = (std::string(sense.name) + " Charm").c_str();
    item.status.attack = sense.itemAttack;
    item.iRarelity = 3;
    // Each sixth sense's item is a blade, drawn with the swords.
    item.iCategory = EquipmentWorld::kSwordCategory;
    item.iIconID = static_cast<std::int32_t>(item.id);
    GmClProto::sixth_sense_status_list list;
    list.add(item);
    return list;
}

// The source of a sixth sense: its item and one ability from level 1.
GmClProto::sixth_sense_t sourceOf(const Sense& sense)
{
    GmClProto::sixth_sense_t record;
    record.id = sense.id;
    record.name = sense.name;
    record.group_id = SixthSenseWorld::kGroup;
    // Its item comes with a sword of rarity 2 or 3, of no element.
    for (const std::uint32_t rarity : {2U, 3U}) {
        GmClProto::sixth_sense_associated_item_t item;
        item.id = SixthSenseWorld::itemOf(sense.id);
        item.rality = rarity;
        item.element.value = GmClProto::element_type::NEUTRAL;
        // Both records name the same item and differ in rarity; only the one of rarity 2 is marked
        // as the default.
        item.is_default_item = rarity == 2;
        item.background_id = 9;
        record.items.add(item);
    }
    GmClProto::sixth_sense_ability_t ability;
    ability.name = "Keen Strike";
    ability.level = 1;
    ability.id.value = 1;
    ability.value_ = 5.0F;
    ability.icon = 7;
    record.abilities.add(ability);
    record.unveiled_since = GmClProto::time_t(0, 1);
    record.max_available_skill_count = 1;
    record.icon_id = jqv::MultiID(0, 0, 7).getValue();
    return record;
}

} // namespace

// Hands the world a fresh object together with its ownership, so its equipped sense starts at
// none.
void SixthSenseWorld::serve(testkit::LocalLoginWorld& world)
{
    world.addGameAnswers(std::make_unique<SixthSenseWorld>());
}

void SixthSenseWorld::answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit)
{
    const std::uint32_t id = testkit::GameProcedureReader(unit.payload).procedureId();
    if (id == Ids::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ) {
        sendNotices(peer, m_equipped);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS) {
        const auto [requestId, senseId, level] =
            argumentsOf<std::uint32_t, std::uint32_t, std::uint32_t>(unit);
        const Sense* pSense = senseOf(senseId);
        peer.sendGameProcedure(procedure(
            Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response, requestId,
            GmClProto::item_result(pSense ? GmClProto::item_result::OK : GmClProto::item_result::NOT_FOUND),
            pSense ? statusOf(*pSense) : GmClProto::sixth_sense_status_list()));
    } else if (id == Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES) {
        const auto [requestId, ids] = argumentsOf<std::uint32_t, GmClProto::sixth_sense_ids_t>(unit);
        GmClProto::sixth_senses_t sources;
        // Ids without a row are left out and the result stays OK: a batch of 11, 99 and 12 is
        // answered with the sources of 11 and 12.
        for (const std::uint32_t senseId : ids.get()) {
            if (const Sense* pSense = senseOf(senseId)) {
                sources.add(sourceOf(*pSense));
            }
        }
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response,
                                         requestId, GmClProto::item_result(GmClProto::item_result::OK),
                                         sources));
    } else if (id == Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES) {
        const auto [requestId, active, senseId, bank] =
            argumentsOf<std::uint32_t, bool, std::uint32_t, GmClProto::sixth_sense_bank>(unit);
        // 0 has no row but must pass as known, or taking the sense off by id 0 would be refused.
        const bool known = senseId == 0 || senseOf(senseId) != nullptr;
        if (known && bank.value == GmClProto::sixth_sense_bank::DEFAULT) {
            // An inactive change clears the sense whatever id it names: active with 12 stores 12,
            // inactive with 12 stores 0.
            m_equipped = active ? senseId : 0;
        }
        peer.sendGameProcedure(procedure(
            Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response, requestId,
            GmClProto::item_result(known ? GmClProto::item_result::OK : GmClProto::item_result::NOT_FOUND)));
        // The response goes out first, and a refused change gets nothing more. The notice repeats
        // the request's own values rather than the stored id, because a change for another bank is
        // accepted without being stored.
        if (known) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE,
                                             GmClProto::item_result(GmClProto::item_result::OK), active,
                                             senseId, bank));
        }
    }
}

} // namespace vardel::localworld
