/*
 * Translates status kinds in both directions the game needs: into a field of the server's status
 * block and into a name. One table serves both, so a kind missing from it gives no bonus and has
 * no name. Server ids are turned into kinds by a range check alone, without the table.
 */
#include "sixth_sense/AbilityStatus.h"

#include "base/logging/Log.h"

#include <unordered_map>

namespace jqv::sixth_sense {
namespace {

using common::gmcl::BasicStatus;

struct KindEntry {
    const char* name;
    // A pointer to member: it names which field of BasicStatus the kind fills, and is applied to
    // an actual object in toStatusEnhancement().
    std::int32_t BasicStatus::*pField;
};

const std::unordered_map<AbilityStatusType, KindEntry, AbilityStatusTypeHasher>& kindTable()
{
    // Built on the first call and kept from then on. A new kind needs a row here, and
    // kAbilityStatusTypeCount has to cover its number for fromJobAbilityId() to accept it.
    static const std::unordered_map<AbilityStatusType, KindEntry, AbilityStatusTypeHasher> s_table{
        {AbilityStatusType::HitRate, {"hit_rate", &BasicStatus::hitRate}},
        {AbilityStatusType::CriticalRate, {"critical_rate", &BasicStatus::criticalRate}},
        {AbilityStatusType::AvoidRate, {"avoid_rate", &BasicStatus::avoidRate}},
        {AbilityStatusType::HitPoint, {"hit_point", &BasicStatus::hitPoint}},
        {AbilityStatusType::Attack, {"attack", &BasicStatus::attack}},
        {AbilityStatusType::Defense, {"defense", &BasicStatus::defense}},
        {AbilityStatusType::MagicAttack, {"magic_attack", &BasicStatus::magicAttack}},
        {AbilityStatusType::MagicDefense, {"magic_defense", &BasicStatus::magicDefense}},
        {AbilityStatusType::FireAttack, {"fire_attack", &BasicStatus::fireAttack}},
        {AbilityStatusType::WaterAttack, {"water_attack", &BasicStatus::waterAttack}},
        {AbilityStatusType::WindAttack, {"wind_attack", &BasicStatus::windAttack}},
        {AbilityStatusType::EarthAttack, {"earth_attack", &BasicStatus::earthAttack}},
        {AbilityStatusType::LightAttack, {"light_attack", &BasicStatus::lightAttack}},
        {AbilityStatusType::DarkAttack, {"dark_attack", &BasicStatus::darkAttack}},
        {AbilityStatusType::FireResistance, {"fire_resistance", &BasicStatus::fireResistance}},
        {AbilityStatusType::WaterResistance, {"water_resistance", &BasicStatus::waterResistance}},
        {AbilityStatusType::WindResistance, {"wind_resistance", &BasicStatus::windResistance}},
        {AbilityStatusType::EarthResistance, {"earth_resistance", &BasicStatus::earthResistance}},
        {AbilityStatusType::LightResistance, {"light_resistance", &BasicStatus::lightResistance}},
        {AbilityStatusType::DarkResistance, {"dark_resistance", &BasicStatus::darkResistance}},
    };
    return s_table;
}

} // namespace

common::gmcl::SixthSenseJobAbilityStatusEnhancement
AbilityStatus::toStatusEnhancement(const std::vector<AbilityStatus>& statuses)
{
    common::gmcl::SixthSenseJobAbilityStatusEnhancement enhancement;
    for (const AbilityStatus& status : statuses) {
        const auto found = kindTable().find(status.m_type);
        // A kind without a row is passed over silently here, while toString() logs it.
        if (found != kindTable().end()) {
            // Assigned, not added: Attack 10 followed by Attack 25 leaves attack at 25. Callers
            // that want a sum must add up equal kinds beforehand.
            enhancement.additionalStatus.*(found->second.pField) = status.m_value;
        }
    }
    return enhancement;
}

bool AbilityStatus::fromJobAbilityId(int id, AbilityStatusType& out)
{
    // The count itself is already outside: with 20 kinds, 19 is accepted while 20 and -1 are
    // refused. On refusal the out parameter keeps its old value.
    if (id < 0 || id >= kAbilityStatusTypeCount) {
        return false;
    }
    // The cast relies on the enum's values being the server's ids, so reordering the enum would
    // change what an id means.
    out = static_cast<AbilityStatusType>(id);
    return true;
}

std::string AbilityStatus::toString() const
{
    const auto found = kindTable().find(m_type);
    if (found == kindTable().end()) {
        log::push(log::SixthSense, log::Error, "Unknown ability status type. %d", static_cast<int>(m_type));
        return {};
    }
    return found->second.name;
}

} // namespace jqv::sixth_sense
