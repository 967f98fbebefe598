#include "item/job/JobAbilityAnswerReader.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/utility/NumberConversion.h"
#include "item/job/JobAbilityAnswer.h"

#include "corelib/json/NumberText.h"

#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace jqv {

namespace {

// Numbers as their text, as the json11 tree reads them. The reader recurses, which the handler
// bounds: it refuses to open a value deeper than the tree's depth limit.
constexpr unsigned kReaderFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;

JobAbilityAnswerReader::Value valueOf(const json11::Json& json)
{
    using Kind = JobAbilityAnswerReader::Value::Kind;
    JobAbilityAnswerReader::Value value;
    switch (json.type()) {
    case json11::Json::NUL:
        break;
    case json11::Json::BOOL:
        value.kind = Kind::Bool;
        value.boolean = json.bool_value();
        break;
    case json11::Json::NUMBER:
        value.kind = Kind::Number;
        value.number = json.number_value();
        break;
    case json11::Json::STRING:
        value.kind = Kind::String;
        value.text = json.string_value();
        break;
    default:
        value.kind = Kind::Other;
        break;
    }
    return value;
}

// As the JSON helpers log a value that is neither a number nor null where a number is read.
void logNumberTypeError(const JobAbilityAnswerReader::Value& value)
{
    if (value.kind != JobAbilityAnswerReader::Value::Kind::Null) {
        log::push(log::Utility, log::Error, "[JsonUtility][TypeError] %s", "Not Number Type");
    }
}

} // namespace

// The reader's events for the answer: the root array's elements at depth 1, their fields at depth 2;
// deeper values are read (and their numbers checked) but not kept.
class JobAbilityAnswerReader::TextHandler {
public:
    explicit TextHandler(JobAbilityAnswerReader& reader) : m_reader(reader) {}

    bool Null() { return scalar(Value{}); }
    bool Bool(bool flag)
    {
        Value value;
        value.kind = Value::Kind::Bool;
        value.boolean = flag;
        return scalar(value);
    }
    // With numbers read as text only RawNumber comes; these keep the handler complete.
    bool Int(int number) { return numberValue(number); }
    bool Uint(unsigned number) { return numberValue(number); }
    bool Int64(std::int64_t number) { return numberValue(static_cast<double>(number)); }
    bool Uint64(std::uint64_t number) { return numberValue(static_cast<double>(number)); }
    bool Double(double number) { return numberValue(number); }
    bool RawNumber(const char* text, unsigned length, bool /*copy*/)
    {
        double number = 0.0;
        return tavol::numberText::parse(text, length, number) && numberValue(number);
    }
    bool String(const char* text, unsigned length, bool /*copy*/)
    {
        if (!m_pField) {
            return scalar(Value{});
        }
        m_pField->kind = Value::Kind::String;
        m_pField->text.assign(text, length);
        m_pField = nullptr;
        return true;
    }
    bool Key(const char* text, unsigned length, bool /*copy*/)
    {
        // Only an element that is an object has keys at depth 2.
        m_pField = m_depth == 2 ? m_reader.fieldOfLastElement(text, length) : nullptr;
        return true;
    }
    bool StartObject() { return open(true); }
    bool EndObject(unsigned /*memberCount*/) { return close(); }
    bool StartArray() { return open(false); }
    bool EndArray(unsigned /*elementCount*/) { return close(); }

private:
    bool numberValue(double number)
    {
        Value value;
        value.kind = Value::Kind::Number;
        value.number = number;
        return scalar(value);
    }

    bool scalar(const Value& value)
    {
        if (m_depth == 0) {
            // Not an array: json11 reads it and says so.
            return false;
        }
        if (m_depth == 1) {
            m_reader.addElement();
        }
        if (m_pField) {
            *m_pField = value;
            m_pField = nullptr;
        }
        return true;
    }

    bool open(bool isObject)
    {
        if (m_depth >= json11::Json::kMaxDepth || (m_depth == 0 && isObject)) {
            return false;
        }
        if (m_depth == 1) {
            m_reader.addElement();
        }
        if (m_pField) {
            *m_pField = Value{};
            m_pField->kind = Value::Kind::Other;
            m_pField = nullptr;
        }
        ++m_depth;
        return true;
    }

    bool close()
    {
        --m_depth;
        return true;
    }

    JobAbilityAnswerReader& m_reader;
    int m_depth = 0;
    Value* m_pField = nullptr;
};

bool JobAbilityAnswerReader::read(const std::string& body, const char* prefix)
{
    m_count = 0;
    m_elements.clear();
    return readText(body) || readThroughTree(body, prefix);
}

bool JobAbilityAnswerReader::readText(const std::string& body)
{
    // Read in place from a copy: texts and numbers come as pieces of it rather than each copied
    // onto the reader's own stack.
    std::string text = body;
    rapidjson::InsituStringStream stream(text.data());
    rapidjson::Reader reader;
    TextHandler handler(*this);
    const rapidjson::ParseResult result = reader.Parse<kReaderFlags>(stream, handler);
    // The reader takes a NUL byte for the end of the input, which json11 refuses as trailing.
    return !result.IsError() && stream.Tell() == body.size();
}

bool JobAbilityAnswerReader::readThroughTree(const std::string& body, const char* prefix)
{
    m_count = 0;
    m_elements.clear();
    json11::Json json;
    if (!job_ability_answer::parseArray(body, prefix, json)) {
        return false;
    }
    for (const json11::Json& item : json.array_items()) {
        addElement();
        if (m_elements.size() < m_count) {
            continue;
        }
        Element& element = m_elements.back();
        element.abilityID = valueOf(item["abilityid"]);
        element.job = valueOf(item["job"]);
        element.typeName = valueOf(item["typename"]);
        element.name = valueOf(item["name"]);
        element.level = valueOf(item["level"]);
        element.explain = valueOf(item["explain"]);
        element.inBattle = valueOf(item["inbattle"]);
        element.typeIconID = valueOf(item["typeiconid"]);
    }
    return true;
}

void JobAbilityAnswerReader::addElement()
{
    ++m_count;
    if (m_elements.size() < job_ability_answer::kMaxJobAbilityElements) {
        m_elements.emplace_back();
    }
}

JobAbilityAnswerReader::Value* JobAbilityAnswerReader::fieldOfLastElement(const char* key, std::size_t length)
{
    if (m_elements.size() < m_count) {
        return nullptr;
    }
    struct Field {
        std::string_view name;
        Value Element::*pValue;
    };
    static constexpr Field kFields[] = {
        {"abilityid", &Element::abilityID}, {"job", &Element::job},
        {"typename", &Element::typeName},   {"name", &Element::name},
        {"level", &Element::level},         {"explain", &Element::explain},
        {"inbattle", &Element::inBattle},   {"typeiconid", &Element::typeIconID}};
    const std::string_view wanted(key, length);
    for (const Field& field : kFields) {
        if (field.name == wanted) {
            return &(m_elements.back().*field.pValue);
        }
    }
    return nullptr;
}

std::int32_t JobAbilityAnswerReader::s32OrDefault(const Value& value, std::int32_t fallback)
{
    if (value.kind == Value::Kind::Number) {
        return saturatingCast<std::int32_t>(value.number, fallback);
    }
    logNumberTypeError(value);
    return fallback;
}

std::uint32_t JobAbilityAnswerReader::u32OrDefault(const Value& value, std::uint32_t fallback)
{
    if (value.kind == Value::Kind::Number) {
        return saturatingCast<std::uint32_t>(value.number, fallback);
    }
    logNumberTypeError(value);
    return fallback;
}

std::int32_t JobAbilityAnswerReader::requireS32(const Value& value)
{
    if (value.kind != Value::Kind::Number) {
        throw std::invalid_argument("Not number Type");
    }
    return saturatingCast<std::int32_t>(value.number, std::int32_t());
}

std::uint32_t JobAbilityAnswerReader::requireU32(const Value& value)
{
    if (value.kind != Value::Kind::Number) {
        throw std::invalid_argument("Not number Type");
    }
    return saturatingCast<std::uint32_t>(value.number, std::uint32_t());
}

std::string JobAbilityAnswerReader::requireString(Value& value)
{
    if (value.kind != Value::Kind::String) {
        throw std::invalid_argument("Not string Type");
    }
    return std::move(value.text);
}

bool JobAbilityAnswerReader::requireBool(const Value& value)
{
    if (value.kind != Value::Kind::Bool) {
        throw std::invalid_argument("Not bool Type");
    }
    return value.boolean;
}

} // namespace jqv
