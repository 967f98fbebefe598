/*
 * Reads strings, booleans and string lists out of the core library's JSON values, and turns text
 * into such a value. The readers test the kind before touching the content, so a mismatch quietly
 * yields the fallback; only parsing logs.
 */
#include "base/utility/CoreJsonUtility.h"

#include "base/logging/Log.h"
#include "base/utility/StringUtility.h"

#include "corelib/json/JSON.h"

namespace jqv::json {

std::string getString(const tavol::JSON::Value& value, const std::string& fallback)
{
    if (value.getType() != tavol::JSON::Value::StringType) {
        return fallback;
    }
    const tavol::string& text = value.getString();
    return std::string(text.begin(), text.end());
}

bool getBoolean(const tavol::JSON::Value& value, bool fallback)
{
    return value.getType() == tavol::JSON::Value::BooleanType ? value.getBoolean() : fallback;
}

std::vector<std::string> getStringArray(const tavol::JSON::Value& value, const std::string& fallback)
{
    std::vector<std::string> texts;
    if (value.getType() == tavol::JSON::Value::ArrayType) {
        for (const tavol::JSON::Value& element : value.getArray()) {
            // A wrong element still fills its slot, so indexes keep matching the source: ["a", 5]
            // with fallback "x" gives "a", "x".
            texts.push_back(getString(element, fallback));
        }
    }
    return texts;
}

bool parse(tavol::JSON::Value& out, std::string&& text)
{
    trimBomString(text);
    tavol::string error;
    if (!tavol::JSON::parse(out, tavol::string(text.begin(), text.end()), error)) {
        out = tavol::JSON::Value();
        log::push(log::Utility, log::Error, "[JsonUtility][ParseError] %s", error.c_str());
        return false;
    }
    return true;
}

bool parse(tavol::JSON::Value& out, const std::string& text)
{
    // The temporary copy selects the rvalue overload, which edits its text in place; passing
    // `text` itself would call this function again forever.
    return parse(out, std::string(text));
}

} // namespace jqv::json
