#include "standin/java/JValue.h"

#include "standin/java/JObject.h"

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

JValue JValue::bytes(std::string value)
{
    JValue made(Kind::Bytes);
    made.m_text = std::move(value);
    return made;
}

JValue JValue::longArray(std::vector<std::int64_t> values)
{
    JValue made(Kind::LongArray);
    made.m_longs = std::move(values);
    return made;
}

JValue JValue::list(std::vector<JValue> elements)
{
    JValue made(Kind::List);
    made.m_elements = std::move(elements);
    return made;
}

JValue JValue::stringMap(std::vector<std::pair<std::string, std::string>> entries)
{
    JValue made(Kind::StringMap);
    made.m_entries = std::move(entries);
    return made;
}

JValue JValue::object(std::shared_ptr<JObject> pObject)
{
    if (!pObject) {
        return null();
    }
    JValue made(Kind::Object);
    made.m_pObject = std::move(pObject);
    return made;
}

std::vector<std::string> JValue::asStringArray() const
{
    return m_kind == Kind::StringArray ? m_texts : std::vector<std::string>();
}

std::vector<std::int64_t> JValue::asLongArray() const
{
    return m_kind == Kind::LongArray ? m_longs : std::vector<std::int64_t>();
}

const std::vector<JValue>& JValue::asList() const
{
    static const std::vector<JValue> s_empty;
    return m_kind == Kind::List ? m_elements : s_empty;
}

std::vector<std::pair<std::string, std::string>> JValue::asStringMap() const
{
    return m_kind == Kind::StringMap ? m_entries : std::vector<std::pair<std::string, std::string>>();
}

bool JValue::operator==(const JValue& other) const
{
    const bool sameObject =
        m_pObject == other.m_pObject || (m_pObject && other.m_pObject && *m_pObject == *other.m_pObject);
    return m_kind == other.m_kind && m_integer == other.m_integer && m_floating == other.m_floating &&
           m_text == other.m_text && m_texts == other.m_texts && m_longs == other.m_longs &&
           m_elements == other.m_elements && m_entries == other.m_entries && sameObject;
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
        return "[Ljava/lang/String;:" + std::to_string(m_texts.size()) + " elements";
    case Kind::Bytes:
        return "[B:" + std::to_string(m_text.size()) + " bytes";
    case Kind::LongArray:
        return "[J:" + std::to_string(m_longs.size()) + " elements";
    case Kind::List:
        return "List:" + std::to_string(m_elements.size()) + " elements";
    case Kind::StringMap:
        return "Map:" + std::to_string(m_entries.size()) + " entries";
    case Kind::Object:
        return "L" + m_pObject->classPath() + ";";
    }
    return "?";
}

} // namespace standin
