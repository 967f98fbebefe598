/*
 * Converts a group's recruiting state, atmosphere and description between the protocol structure,
 * the web API's JSON and the client's own object. In both outside forms the recruiting state is
 * want_level and the atmosphere is color, so that pairing has to stay the same in the two reading
 * constructors and in toProtocol.
 */
#include "chat/GroupAttribute.h"

#include "base/json11/Json.h"
#include "base/utility/JsonUtility.h"

#include "protocol/login_social_field/group_attribute_t.h"

#include <utility>

namespace jqv::chat {

GroupAttribute::GroupAttribute(unsigned recruitingState, unsigned atmosphere, std::string description)
    : m_recruitingState(recruitingState), m_atmosphere(atmosphere), m_description(std::move(description))
{
}

GroupAttribute::GroupAttribute(const GmClProto::group_attribute_t& attribute)
    : m_recruitingState(attribute.want_level), m_atmosphere(attribute.color),
      m_description(attribute.description.c_str())
{
}

// A missing or non-string description becomes an empty text.
GroupAttribute::GroupAttribute(const json11::Json& json)
    : m_recruitingState(json::getJsonU32ValueOrDefault(json["want_level"], 0)),
      m_atmosphere(json::getJsonU32ValueOrDefault(json["color"], 0)),
      m_description(json["description"].is_string() ? json["description"].string_value() : std::string())
{
}

bool GroupAttribute::operator==(const GroupAttribute& other) const
{
    return m_atmosphere == other.m_atmosphere && m_recruitingState == other.m_recruitingState &&
           m_description == other.m_description;
}

GmClProto::group_attribute_t GroupAttribute::toProtocol() const
{
    // Passed as a C string, so the description goes out up to its first NUL byte.
    return GmClProto::group_attribute_t(m_recruitingState, m_atmosphere,
                                        tavol::string(m_description.c_str()));
}

} // namespace jqv::chat
