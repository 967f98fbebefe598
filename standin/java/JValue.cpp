#include "standin/java/JValue.h"

namespace standin {

JValue JValue::boolean(bool value)
{
    JValue made(Kind::Boolean);
    made.m_integer = value ? 1 : 0;
    return made;
}

JValue JValue::integer(std::int32_t value)
{
    JValue made(Kind::Int);
    made.m_integer = value;
    return made;
}

JValue JValue::longInteger(std::int64_t value)
{
    JValue made(Kind::Long);
    made.m_integer = value;
    return made;
}

JValue JValue::floating(float value)
{
    JValue made(Kind::Float);
    made.m_floating = value;
    return made;
}

JValue JValue::string(std::string value)
{
    JValue made(Kind::String);
    made.m_text = std::move(value);
    return made;
}

JValue JValue::stringArray(std::vector<std::string> values)
{
    JValue made(Kind::StringArray);
    made.m_texts = std::move(values);
    return made;
}

bool JValue::operator==(const JValue& other) const
{
    return m_kind == other.m_kind && m_integer == other.m_integer && m_floating == other.m_floating &&
           m_text == other.m_text && m_texts == other.m_texts;
}

std::string JValue::describe() const
{
    switch (kind()) {
    case Kind::Void:
        return "V";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return asBoolean() ? "Z:true" : "Z:false";
    case Kind::Int:
        return "I:" + std::to_string(asInt());
    case Kind::Long:
        return "J:" + std::to_string(asLong());
    case Kind::Float:
        return "F:" + std::to_string(asFloat());
    case Kind::String:
        return "String:\"" + asString() + "\"";
    case Kind::StringArray:
        return "String[" + std::to_string(m_texts.size()) + "]";
    }
    return "?";
}

} // namespace standin
