/*
 * Splits a JNI method signature into type texts and checks values against them. parse() walks the
 * text with typeLength(), which measures one type at a time, and gives up at the first part that
 * does not fit. mismatch() then applies accepts() to each argument and, when asked, to the result.
 * It answers with a readable reason, so an empty string means a fit.
 */
#include "standin/java/JniSignature.h"

#include "standin/java/JObject.h"

#include <cstring>

namespace standin {

namespace {

constexpr const char* kPrimitives = "ZBCSIJFD";

// The length of the type that starts at `at`, or 0 when none does.
std::size_t typeLength(const std::string& text, std::size_t at, bool allowVoid)
{
    // Leading brackets count towards the length: "[[I" gives 3, and "Ljava/lang/String;" gives 18.
    // "L;" gives 0 for its empty class name, and "[V" gives 0 because void has no arrays.
    std::size_t end = at;
    while (end < text.size() && text[end] == '[') {
        ++end;
    }
    if (end >= text.size()) {
        return 0;
    }
    const char tag = text[end];
    if (tag == 'L') {
        const std::size_t close = text.find(';', end);
        return close == std::string::npos || close == end + 1 ? 0 : close + 1 - at;
    }
    if (tag == 'V') {
        return allowVoid && end == at ? 1 : 0;
    }
    return std::strchr(kPrimitives, tag) != nullptr ? end + 1 - at : 0;
}

} // namespace

std::optional<JniSignature> JniSignature::parse(const std::string& text)
{
    if (text.empty() || text[0] != '(') {
        return std::nullopt;
    }
    JniSignature signature;
    std::size_t at = 1;
    // For "(I[J)V" the loop takes "I" at 1 and "[J" at 2, then stops at the bracket at 4. The
    // result starts at 5 and its length 1 ends exactly at the size 6.
    while (at < text.size() && text[at] != ')') {
        const std::size_t length = typeLength(text, at, false);
        if (length == 0) {
            return std::nullopt;
        }
        signature.m_parameters.push_back(text.substr(at, length));
        at += length;
    }
    // The text ended before the closing bracket.
    if (at >= text.size()) {
        return std::nullopt;
    }
    ++at;
    const std::size_t length = typeLength(text, at, true);
    // Exactly one result type must fill the rest, so "()VI" and "()" are both refused.
    if (length == 0 || at + length != text.size()) {
        return std::nullopt;
    }
    signature.m_result = text.substr(at);
    return signature;
}

bool JniSignature::accepts(const std::string& type, const JValue& value)
{
    using Kind = JValue::Kind;
    const Kind kind = value.kind();
    if (type == "V") {
        return kind == Kind::Void;
    }
    if (type == "Z") {
        return kind == Kind::Boolean;
    }
    if (type == "I" || type == "B" || type == "C" || type == "S") {
        return kind == Kind::Int;
    }
    if (type == "J") {
        return kind == Kind::Long;
    }
    if (type == "F" || type == "D") {
        return kind == Kind::Float;
    }
    if (type == "Ljava/lang/String;") {
        return kind == Kind::String || kind == Kind::Null;
    }
    // Tested after the primitives, so null is refused for "I" or "Z" but fits any reference type
    // below.
    if (kind == Kind::Null) {
        return true;
    }
    if (type == "[Ljava/lang/String;") {
        return kind == Kind::StringArray;
    }
    if (type == "[B") {
        return kind == Kind::Bytes;
    }
    if (type == "[J") {
        return kind == Kind::LongArray;
    }
    if (type == "Ljava/util/Map;") {
        return kind == Kind::StringMap;
    }
    if (type == "Ljava/util/Vector;" || type == "Ljava/util/List;") {
        return kind == Kind::List;
    }
    // The class must match exactly, as no inheritance is known here: an object of class path "a/B"
    // fits only "La/B;".
    return kind == Kind::Object && type == "L" + value.asObject()->classPath() + ";";
}

std::string JniSignature::mismatch(const std::vector<JValue>& arguments, const JValue* pResult) const
{
    if (arguments.size() != m_parameters.size()) {
        return "takes " + std::to_string(m_parameters.size()) + " arguments, given " +
               std::to_string(arguments.size());
    }
    // The equal sizes checked above make m_parameters[i] valid; the reported index counts from 0.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!accepts(m_parameters[i], arguments[i])) {
            return "argument " + std::to_string(i) + " is " + arguments[i].describe() + ", not " +
                   m_parameters[i];
        }
    }
    // A null pResult skips this check, for use before the method has been called.
    if (pResult && !accepts(m_result, *pResult)) {
        return "answers " + pResult->describe() + ", not " + m_result;
    }
    return std::string();
}

} // namespace standin
