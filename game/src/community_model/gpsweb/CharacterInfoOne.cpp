/*
 * Parses one nearby character from the "base" object of a list element. Each field is overwritten
 * on each read, so a missing number becomes 0 and no older value lingers.
 */
#include "community_model/gpsweb/CharacterInfoOne.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"
#include "community_model/CommunityNumbers.h"

namespace jqv::gpsweb {

CharacterInfoOne::CharacterInfoOne(const json11::Json& element)
{
    updateInfo(element);
}

void CharacterInfoOne::updateInfo(const json11::Json& element)
{
    const json11::Json& base = element["base"];
    m_cuid = community::toU64(base["cuid"].string_value());
    m_name = base["name"].string_value();
    m_jobLevel = base["joblevel"].int_value();
    m_overallPower = base["overallpower"].int_value();
    // The default keeps an absent job distinct from job 0.
    m_jobID = json::getJsonS32ValueOrDefault(base["jobid"], -1);
    m_shapeInfo.setShapeInfo(base["appearinfo"]);
}

} // namespace jqv::gpsweb
