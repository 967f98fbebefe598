/*
 * Fills one list row from either of two JSON libraries, with the same keys and the same derived
 * login state. The json11 overload always overwrites every field, using 0 or empty for what is
 * missing. The core overload is more selective: an empty row, an empty appearance or an empty
 * quest array leaves the earlier values in place. Both cap the number of quests they read.
 */
#include "community_model/CommunityListInfoOne.h"

#include "base/json11/Json.h"
#include "base/utility/CoreJsonUtility.h"
#include "community_model/CommunityLimits.h"
#include "community_model/CommunityNumbers.h"

namespace jqv {

namespace {

// The core reader's "nothing": null, false, the number 0 or the empty text.
bool isEmptyValue(const tavol::JSON::Value& value)
{
    switch (value.getType()) {
    case tavol::JSON::Value::NullType:
        return true;
    case tavol::JSON::Value::BooleanType:
        return !value.getBoolean();
    case tavol::JSON::Value::NumberType:
        return value.getNumber<double>() == 0.0;
    case tavol::JSON::Value::StringType:
        return value.getString().empty();
    // Arrays and objects count as something, even with no members.
    default:
        return false;
    }
}

// The type is asked first, so a value that is not a number reads as 0 and is never converted.
std::uint32_t coreNumber(const tavol::JSON::Value& value)
{
    return value.getType() == tavol::JSON::Value::NumberType ? value.getNumber<std::uint32_t>() : 0U;
}

std::string coreText(const tavol::JSON::Value& object, const char* key)
{
    return json::getString(object.get(key), std::string());
}

} // namespace

void CommunityListInfoOne::updateInfo(const json11::Json& json)
{
    m_cuid = community::toU64(json["cuid"].string_value());
    m_name = json["name"].string_value();
    m_profile = json["profile"].string_value();
    m_jobLv = json["joblevel"].int_value();
    m_loginTime = static_cast<std::uint32_t>(json["logintime"].int_value());
    m_logoutTime = static_cast<std::uint32_t>(json["logouttime"].int_value());
    // A login later than the logout means online: login 200 and logout 100 give true. Equal times
    // give false, and so do two missing ones, which both read as 0.
    m_isLogin = m_logoutTime < m_loginTime;
    m_jobID = json["jobid"].int_value();
    m_overallPower = json["overallpower"].int_value();
    m_shapeInfo.setShapeInfo(json["appearinfo"]);
    m_isFavorite = json["favorite_friend"].int_value() != 0;
    m_questList.clear();
    // For a missing key or another type array_items() gives an empty array, so the list just
    // cleared stays empty.
    const json11::Json::array& quests = json["quest"].array_items();
    const std::size_t count = community::capped(quests.size(), community::kMaxQuestEntries, "quest");
    for (std::size_t i = 0; i < count; ++i) {
        m_questList.push_back(
            QuestInfo{community::toU64(quests[i]["issueduid"].string_value()), quests[i]["id"].int_value()});
    }
}

void CommunityListInfoOne::updateInfo(const tavol::JSON::Value& json)
{
    // An empty row changes nothing, so a reused object keeps all it held before.
    if (isEmptyValue(json)) {
        return;
    }
    m_cuid = community::toU64(coreText(json, "cuid"));
    m_name = coreText(json, "name");
    m_profile = coreText(json, "profile");
    m_jobLv = static_cast<int>(coreNumber(json.get("joblevel")));
    m_loginTime = coreNumber(json.get("logintime"));
    m_logoutTime = coreNumber(json.get("logouttime"));
    m_isLogin = m_logoutTime < m_loginTime;
    m_jobID = static_cast<int>(coreNumber(json.get("jobid")));
    m_overallPower = static_cast<int>(coreNumber(json.get("overallpower")));
    const tavol::JSON::Value& appearance = json.get("appearinfo");
    // An empty appearance is not passed on, which keeps the shape read earlier.
    if (!isEmptyValue(appearance)) {
        m_shapeInfo.setShapeInfo(appearance);
    }
    const tavol::JSON::Value& favorite = json.get("favorite_friend");
    // The number type is required before the value is read, so a text or a boolean here means no
    // favourite.
    m_isFavorite =
        favorite.getType() == tavol::JSON::Value::NumberType && favorite.getNumber<double>() != 0.0;
    // getArray() throws on a missing or mistyped "quest". By then the fields above are already
    // new, while m_questList still holds its old entries.
    const tavol::JSON::Value::Array& quests = json.get("quest").getArray();
    // The return comes before the clear, so an empty array keeps the previous quests; the json11
    // overload clears them in this case.
    if (quests.empty()) {
        return;
    }
    m_questList.clear();
    const std::size_t count = community::capped(quests.size(), community::kMaxQuestEntries, "quest");
    for (std::size_t i = 0; i < count; ++i) {
        const tavol::JSON::Value& quest = quests[i];
        m_questList.push_back(QuestInfo{community::toU64(coreText(quest, "issueduid")),
                                        static_cast<int>(coreNumber(quest.get("id")))});
    }
}

} // namespace jqv
