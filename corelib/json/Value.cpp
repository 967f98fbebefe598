#include "corelib/json/Value.h"

#include "corelib/json/NumberText.h"
#include "corelib/json/SerializeString.h"

#include <new>
#include <utility>

namespace tavol {
namespace {

// Const, so no caller can change what every later missing lookup returns.
const JSON::Value& sharedNull()
{
    static const JSON::Value null;
    return null;
}

} // namespace

JSON::Value::Value(const char* value) : m_type(StringType)
{
    new (&m_payload.string) tavol::string(value != nullptr ? value : "");
}

JSON::Value::Value(const tavol::string& value) : m_type(StringType)
{
    new (&m_payload.string) tavol::string(value);
}

JSON::Value::Value(const Array& value) : m_type(ArrayType)
{
    new (&m_payload.array) Array(value);
}

JSON::Value::Value(const Object& value) : m_type(ObjectType)
{
    new (&m_payload.object) Object(value);
}

JSON::Value::Value(Type type, bool) : m_type(type)
{
    switch (type) {
    case BooleanType:
        m_payload.boolean = false;
        break;
    case StringType:
        new (&m_payload.string) tavol::string();
        break;
    case ArrayType:
        new (&m_payload.array) Array();
        break;
    case ObjectType:
        new (&m_payload.object) Object();
        break;
    case NumberType:
        m_payload.number = 0.0;
        break;
    default:
        m_type = NullType;
        m_payload.number = 0.0;
        break;
    }
}

JSON::Value::Value(const Value& other) : m_type(NullType)
{
    copyPayloadFrom(other);
}

JSON::Value::Value(Value&& other) noexcept : m_type(NullType)
{
    movePayloadFrom(other);
}

JSON::Value& JSON::Value::operator=(const Value& other)
{
    if (this != &other) {
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JSON::Value& JSON::Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        // Taken first: other may live inside the payload released below.
        Value taken(std::move(other));
        releasePayload();
        movePayloadFrom(taken);
    }
    return *this;
}

JSON::Value::~Value()
{
    releasePayload();
}

const JSON::Value& JSON::Value::get(unsigned int index) const
{
    require(ArrayType);
    const Array& array = m_payload.array;
    return index < array.size() ? array[index] : sharedNull();
}

const JSON::Value& JSON::Value::get(const tavol::string& key) const
{
    require(ObjectType);
    const Object& object = m_payload.object;
    const auto member = object.find(key);
    return member != object.end() ? member->second : sharedNull();
}

bool JSON::Value::getBoolean() const
{
    require(BooleanType);
    return m_payload.boolean;
}

const tavol::string& JSON::Value::getString() const
{
    require(StringType);
    return m_payload.string;
}

tavol::string& JSON::Value::getString()
{
    require(StringType);
    return m_payload.string;
}

const JSON::Value::Array& JSON::Value::getArray() const
{
    require(ArrayType);
    return m_payload.array;
}

JSON::Value::Array& JSON::Value::getArray()
{
    require(ArrayType);
    return m_payload.array;
}

const JSON::Value::Object& JSON::Value::getObject() const
{
    require(ObjectType);
    return m_payload.object;
}

JSON::Value::Object& JSON::Value::getObject()
{
    require(ObjectType);
    return m_payload.object;
}

tavol::string JSON::Value::toString() const
{
    switch (m_type) {
    case BooleanType:
        return m_payload.boolean ? "true" : "false";
    case NumberType:
        return numberText::format(m_payload.number).c_str();
    case StringType:
        return m_payload.string;
    case ArrayType:
        return "Array";
    case ObjectType:
        return "Object";
    default:
        return "Null";
    }
}

void JSON::Value::serialize(OutputIterator out) const
{
    switch (m_type) {
    case NullType:
        copy("null", out);
        break;
    case StringType:
        serializeString(m_payload.string, out);
        break;
    case ArrayType: {
        *out++ = '[';
        bool first = true;
        for (const Value& element : m_payload.array) {
            if (!first) {
                *out++ = ',';
            }
            first = false;
            element.serialize(out);
        }
        *out++ = ']';
        break;
    }
    case ObjectType: {
        *out++ = '{';
        bool first = true;
        for (const auto& member : m_payload.object) {
            if (!first) {
                *out++ = ',';
            }
            first = false;
            serializeString(member.first, out);
            *out++ = ':';
            member.second.serialize(out);
        }
        *out++ = '}';
        break;
    }
    default:
        copy(toString(), out);
        break;
    }
}

bool JSON::Value::operator==(const Value& other) const
{
    if (m_type != other.m_type) {
        return false;
    }
    switch (m_type) {
    case BooleanType:
        return m_payload.boolean == other.m_payload.boolean;
    case NumberType:
        return m_payload.number == other.m_payload.number;
    case StringType:
        return m_payload.string == other.m_payload.string;
    case ArrayType:
        return m_payload.array == other.m_payload.array;
    case ObjectType:
        return m_payload.object == other.m_payload.object;
    default:
        return true;
    }
}

double JSON::Value::requireNumber() const
{
    require(NumberType);
    return m_payload.number;
}

void JSON::Value::require(Type type) const
{
    if (m_type != type) {
        throw JSONWrongTypeException();
    }
}

void JSON::Value::copyPayloadFrom(const Value& other)
{
    switch (other.m_type) {
    case StringType:
        new (&m_payload.string) tavol::string(other.m_payload.string);
        break;
    case ArrayType:
        new (&m_payload.array) Array(other.m_payload.array);
        break;
    case ObjectType:
        new (&m_payload.object) Object(other.m_payload.object);
        break;
    case BooleanType:
        m_payload.boolean = other.m_payload.boolean;
        break;
    default:
        m_payload.number = other.m_payload.number;
        break;
    }
    m_type = other.m_type;
}

void JSON::Value::movePayloadFrom(Value& other) noexcept
{
    switch (other.m_type) {
    case StringType:
        new (&m_payload.string) tavol::string(std::move(other.m_payload.string));
        break;
    case ArrayType:
        new (&m_payload.array) Array(std::move(other.m_payload.array));
        break;
    case ObjectType:
        new (&m_payload.object) Object(std::move(other.m_payload.object));
        break;
    case BooleanType:
        m_payload.boolean = other.m_payload.boolean;
        break;
    default:
        m_payload.number = other.m_payload.number;
        break;
    }
    m_type = other.m_type;
    other.releasePayload();
    other.m_payload.number = 0.0;
}

void JSON::Value::releasePayload() noexcept
{
    switch (m_type) {
    case StringType:
        m_payload.string.~basic_string();
        break;
    case ArrayType:
        m_payload.array.~Array();
        break;
    case ObjectType:
        m_payload.object.~Object();
        break;
    default:
        break;
    }
    m_type = NullType;
}

} // namespace tavol
