#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

// Reads the job web API's array answers straight from their text, keeping of each element only the
// fields the job tables use. It accepts, refuses and reads values as the json11 tree does (the same
// reader settings, number reading and depth limit; a repeated key keeps its last value); a body it
// refuses goes through json11 once more, so that the failure is logged in json11's words.
class JobAbilityAnswerReader {
public:
    // One field of an element as the answer wrote it; null when absent.
    struct Value {
        enum class Kind { Null, Bool, Number, String, Other };
        Kind kind = Kind::Null;
        bool boolean = false;
        double number = 0.0;
        std::string text;
    };

    // The fields of one element; all null for an element that is not an object.
    struct Element {
        Value abilityID;
        Value job;
        Value typeName;
        Value name;
        Value level;
        Value explain;
        Value inBattle;
        Value typeIconID;
    };

    // The body as an array, or false after logging the failure with `prefix` (at most the first
    // bytes of the body).
    bool read(const std::string& body, const char* prefix);
    // How many elements the array holds; only the first kMaxJobAbilityElements are kept.
    std::size_t count() const { return m_count; }

    // As the JSON helpers read a value: a number saturated into the type, else the fallback, with a
    // type error logged for a value that is neither a number nor null.
    static std::int32_t s32OrDefault(const Value& value, std::int32_t fallback);
    static std::uint32_t u32OrDefault(const Value& value, std::uint32_t fallback);
    // The value of that kind; std::invalid_argument for any other kind.
    static std::int32_t requireS32(const Value& value);
    static std::uint32_t requireU32(const Value& value);
    // Takes the text out of the value.
    static std::string requireString(Value& value);
    static bool requireBool(const Value& value);

    // Moved out by the tables as they store them.
    std::vector<Element>& elements() { return m_elements; }

private:
    class TextHandler;

    bool readText(const std::string& body);
    bool readThroughTree(const std::string& body, const char* prefix);
    void addElement();
    Value* fieldOfLastElement(const char* key, std::size_t length);

    std::size_t m_count = 0;
    std::vector<Element> m_elements;
};

} // namespace jqv
