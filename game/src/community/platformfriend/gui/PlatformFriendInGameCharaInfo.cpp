/*
 * Copies one JSON element into the fields of a friend's character. The "extra" and "base" objects
 * are read independently, so either may be absent. Inside an object that is present, a missing
 * number reads as 0 and a missing text as empty, which overwrites the earlier value.
 */
#include "community/platformfriend/gui/PlatformFriendInGameCharaInfo.h"

#include "base/json11/Json.h"
#include "community_model/CommunityNumbers.h"
#include "item/job/JobInfo.h"
#include "item/job/JobInfoDictionary.h"

namespace jqv {

void PlatformFriendInGameCharaInfo::updateInfo(const json11::Json& element)
{
    if (element["extra"].is_object()) {
        updateExtra(element["extra"]);
    }
    if (element["base"].is_object()) {
        updateBase(element["base"]);
    }
}

void PlatformFriendInGameCharaInfo::updateExtra(const json11::Json& extra)
{
    m_isRegistered = extra["registered"].int_value() != 0;
    m_world = extra["world"].int_value();
}

void PlatformFriendInGameCharaInfo::updateBase(const json11::Json& base)
{
    m_cuid = community::toU64(base["cuid"].string_value());
    m_charName = base["name"].string_value();
    m_jobID = base["jobid"].int_value();
    // An id the dictionary does not know leaves the job name as it was, which is empty on a first
    // read.
    if (const JobInfo* pJob = JobInfoDictionary::find(m_jobID)) {
        m_jobName = pJob->getName();
    }
    m_jobLevel = base["joblevel"].int_value();
    // The power is compared unsigned, as the server's 32 bits are.
    m_overallPower = static_cast<std::uint32_t>(base["overallpower"].int_value());
    m_isFavorite = base["favorite"].int_value() != 0;
    if (base["appearinfo"].is_object()) {
        m_shapeInfo.setShapeInfo(base["appearinfo"]);
    }
}

} // namespace jqv
