#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace standin {

class JObject;

// One value crossing between native code and Java: nothing (a void result), a null reference, or a
// primitive or string of the JNI kinds the bridges pass. Strings are UTF-8 on the native side.
class JValue {
public:
    enum class Kind {
        Void,
        Null,
        Boolean,
        Int,
        Long,
        Float,
        String,
        StringArray,
        Bytes,
        LongArray,
        List,
        StringMap,
        Object
    };

    JValue() = default;
    static JValue null() { return JValue(Kind::Null); }
    static JValue boolean(bool value);
    static JValue integer(std::int32_t value);
    static JValue longInteger(std::int64_t value);
    static JValue floating(float value);
    static JValue string(std::string value);
    // The reference kinds the bridges pass: a "[Ljava/lang/String;" (the store's pending
    // purchases), a "[B" of these bytes, a "[J", a java/util/Vector or List of elements (null
    // elements kept as null), a java/util/Map made from the entries in their order, and an object.
    // An object is shared: a callee that fills a passed object fills the caller's, as Java does.
    static JValue stringArray(std::vector<std::string> values);
    static JValue bytes(std::string value);
    static JValue longArray(std::vector<std::int64_t> values);
    static JValue list(std::vector<JValue> elements);
    static JValue stringMap(std::vector<std::pair<std::string, std::string>> entries);
    static JValue object(std::shared_ptr<JObject> pObject);

    Kind kind() const { return m_kind; }
    // Each reader gives the neutral value (false, 0, "") for a value of another kind.
    bool asBoolean() const { return m_kind == Kind::Boolean && m_integer != 0; }
    std::int32_t asInt() const { return m_kind == Kind::Int ? static_cast<std::int32_t>(m_integer) : 0; }
    std::int64_t asLong() const { return m_kind == Kind::Long ? m_integer : 0; }
    float asFloat() const { return m_kind == Kind::Float ? m_floating : 0.0f; }
    std::string asString() const { return m_kind == Kind::String ? m_text : std::string(); }
    std::vector<std::string> asStringArray() const;
    std::string asBytes() const { return m_kind == Kind::Bytes ? m_text : std::string(); }
    std::vector<std::int64_t> asLongArray() const;
    const std::vector<JValue>& asList() const;
    std::vector<std::pair<std::string, std::string>> asStringMap() const;
    // Null for a value of another kind.
    std::shared_ptr<JObject> asObject() const { return m_kind == Kind::Object ? m_pObject : nullptr; }

    // "Z:true", "I:5", "String:\"x\"", "null" or "V", for messages.
    std::string describe() const;

    bool operator==(const JValue& other) const;
    bool operator!=(const JValue& other) const { return !(*this == other); }

private:
    explicit JValue(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::Void;
    std::int64_t m_integer = 0;
    float m_floating = 0.0f;
    std::string m_text;
    std::vector<std::string> m_texts;
    std::vector<std::int64_t> m_longs;
    std::vector<JValue> m_elements;
    std::vector<std::pair<std::string, std::string>> m_entries;
    std::shared_ptr<JObject> m_pObject;
};

} // namespace standin
