#include "standin/java/JObject.h"

#include <algorithm>

namespace standin {

JObject& JObject::set(const std::string& name, JValue value)
{
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    if (found != m_fields.end()) {
        found->second = std::move(value);
    } else {
        m_fields.emplace_back(name, std::move(value));
    }
    return *this;
}

const JValue& JObject::field(const std::string& name) const
{
    static const JValue s_absent;
    const auto found = std::find_if(m_fields.begin(), m_fields.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    return found == m_fields.end() ? s_absent : found->second;
}

bool JObject::has(const std::string& name) const
{
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [&name](const auto& entry) { return entry.first == name; });
}

bool JObject::operator==(const JObject& other) const
{
    return m_classPath == other.m_classPath && m_fields == other.m_fields;
}

} // namespace standin
