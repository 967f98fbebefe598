#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

// One value crossing between native code and Java: nothing (a void result), a null reference, or a
// primitive or string of the JNI kinds the bridges pass. Strings are UTF-8 on the native side.
class JValue {
public:
    enum class Kind { Void, Null, Boolean, Int, Long, Float, String, StringArray };

    JValue() = default;
    static JValue null() { return JValue(Kind::Null); }
    static JValue boolean(bool value);
    static JValue integer(std::int32_t value);
    static JValue longInteger(std::int64_t value);
    static JValue floating(float value);
    static JValue string(std::string value);
    // A Java String[]: the store's pending purchases.
    static JValue stringArray(std::vector<std::string> values);

    Kind kind() const { return m_kind; }
    // Each reader gives the neutral value (false, 0, "") for a value of another kind.
    bool asBoolean() const { return m_kind == Kind::Boolean && m_integer != 0; }
    std::int32_t asInt() const { return m_kind == Kind::Int ? static_cast<std::int32_t>(m_integer) : 0; }
    std::int64_t asLong() const { return m_kind == Kind::Long ? m_integer : 0; }
    float asFloat() const { return m_kind == Kind::Float ? m_floating : 0.0f; }
    std::string asString() const { return m_kind == Kind::String ? m_text : std::string(); }
    std::vector<std::string> asStringArray() const
    {
        return m_kind == Kind::StringArray ? m_texts : std::vector<std::string>();
    }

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
};

} // namespace standin
