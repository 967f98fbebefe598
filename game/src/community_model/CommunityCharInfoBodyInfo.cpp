/*
 * Fills a character's fields from the "detail" object, using two kinds of readers. Names, ids and
 * ranks go through strict ones that throw on a missing key, while the status values and the party
 * size fall back to 0. The status is read first, so it is already replaced when a later key
 * throws. It can also be set by itself, from JSON or from a ready BasicStatus.
 */
#include "community_model/CommunityCharInfoBodyInfo.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"
#include "community_model/CommunityNumbers.h"

namespace jqv {

namespace {

std::string text(const json11::Json& object, const char* key)
{
    return json::tryGetJson11Value<std::string>(object[key]);
}

int integer(const json11::Json& object, const char* key)
{
    return json::tryGetJson11Value<std::int32_t>(object[key]);
}

int statusValue(const json11::Json& status, const char* key)
{
    return json::getJsonS32ValueOrDefault(status[key], 0);
}

} // namespace

void CommunityCharInfoBodyInfo::Party::updateInfo(const json11::Json& party)
{
    m_skill = text(party, "skill");
    // Ids arrive as decimal text. An empty text is accepted and gives id 0, while a missing key
    // throws before the field is changed.
    m_leaderCUID = community::toU64(text(party, "leader_cuid"));
    m_uid = community::toU64(text(party, "uid"));
    m_size = json::getJsonS32ValueOrDefault(party["size"], 0);
}

void CommunityCharInfoBodyInfo::updateInfo(const json11::Json& detail)
{
    updateStatus(detail["status"]);
    m_party.updateInfo(detail["party"]);
    m_name = text(detail, "name");
    m_cuid = community::toU64(text(detail, "cuid"));
    m_level = json::tryGetJson11Value<std::uint32_t>(detail["level"]);
    m_jobID = integer(detail, "job");
    m_hunterRank = integer(detail, "hunterrank");
    m_rank = integer(detail, "rank");
    m_profile = text(detail, "profile");
    // The hunter id is set in two steps, so a throw on "playercode" leaves the new system number
    // beside the old player code.
    m_hunterID.setSystemNumber(integer(detail, "system_number"));
    m_hunterID.setPlayerCode(integer(detail, "playercode"));
    // Takes the whole detail object, as the appearance keys are not looked up in an object of
    // their own here.
    m_shapeInfo.setShapeInfo(detail);
}

void CommunityCharInfoBodyInfo::updateStatus(const json11::Json& status)
{
    // The overall power is taken as the server sent it, not computed from the values below. A null
    // status object sets it and all the values to 0.
    m_overallPower = statusValue(status, "overall");
    m_status.hitPoint = statusValue(status, "hp");
    m_status.attack = statusValue(status, "atk");
    m_status.defense = statusValue(status, "def");
    m_status.hitRate = statusValue(status, "hit");
    m_status.avoidRate = statusValue(status, "avoid");
    m_status.criticalRate = statusValue(status, "critical");
    m_status.magicAttack = statusValue(status, "magic_atk");
    m_status.magicDefense = statusValue(status, "magic_def");
    m_status.fireAttack = statusValue(status, "fire_atk");
    m_status.waterAttack = statusValue(status, "water_atk");
    m_status.windAttack = statusValue(status, "wind_atk");
    m_status.earthAttack = statusValue(status, "earth_atk");
    m_status.lightAttack = statusValue(status, "light_atk");
    m_status.darkAttack = statusValue(status, "dark_atk");
}

void CommunityCharInfoBodyInfo::updateStatus(const common::gmcl::BasicStatus& status)
{
    m_status = status;
    // No "overall" number comes with this form, so it is computed to keep m_overallPower in step
    // with m_status.
    m_overallPower = status.calcOverallPower();
}

} // namespace jqv
