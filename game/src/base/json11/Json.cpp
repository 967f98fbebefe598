/*
 * Represents a JSON value as a shared pointer to constant content, where a null pointer stands for
 * JSON null. Parsing first rewrites unpaired high surrogate escapes, then lets a RapidJSON reader
 * feed a `JsonBuilder`, whose result is returned. Accessors do not fail on a wrong type but give
 * zero, false or a shared empty object, so lookups can be chained. Writing walks the tree
 * recursively and appends to one string.
 */
#include "base/json11/Json.h"

#include "base/json11/JsonBuilder.h"
#include "base/json11/JsonValue.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace json11 {

namespace {

// The accessors return references, so their fallback must outlive the call; a function-local
// static does, and is built on first use.
const std::string& emptyString()
{
    static const std::string empty;
    return empty;
}

const Json::array& emptyArray()
{
    static const Json::array empty;
    return empty;
}

const Json::object& emptyObject()
{
    static const Json::object empty;
    return empty;
}

const Json& staticNull()
{
    static const Json null;
    return null;
}

// Gives null both for a JSON null without content and for content of another type, so callers need
// one check for both.
template <class T> const T* contentAs(const std::shared_ptr<const JsonValue>& pValue)
{
    return pValue ? std::get_if<T>(&pValue->content()) : nullptr;
}

// JSON has no infinity or NaN, so these are written as null. Seventeen significant digits are
// enough to read the same double back; 0.1 becomes 0.10000000000000001.
void dumpNumber(double value, std::string& out)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest result has 24 characters: sign, 17 digits, point and an exponent such as e-308.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

// Writes the quoted form. Bytes from 0x80 up are otherwise copied without checking that they form
// valid UTF-8.
void dumpString(const std::string& value, std::string& out)
{
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Unsigned, because a signed char would make bytes from 0x80 up negative: they would pass
        // for control characters and never equal 0xe2.
        const auto ch = static_cast<unsigned char>(value[i]);
        switch (ch) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (ch <= 0x1f) {
                out += "\\u00";
                out += kHex[ch >> 4];
                out += kHex[ch & 0xf];
            } else if (ch == 0xe2 && i + 2 < value.size() &&
                       static_cast<unsigned char>(value[i + 1]) == 0x80 &&
                       (static_cast<unsigned char>(value[i + 2]) == 0xa8 ||
                        static_cast<unsigned char>(value[i + 2]) == 0xa9)) {
                // U+2028 and U+2029 end lines in JavaScript.
                out += static_cast<unsigned char>(value[i + 2]) == 0xa8 ? "\\u2028" : "\\u2029";
                // Skips the two continuation bytes, already covered by the escape.
                i += 2;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    out += '"';
}

// Accepts both letter cases; -1 marks a character that is not a hex digit.
int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

// The code unit of a "\uXXXX" escape at `at`, or -1.
long escapedUnit(const std::string& text, std::size_t at)
{
    // The length test comes first, so `at` may lie past the end, as it can when the caller looks
    // for a second escape.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') {
        return -1;
    }
    long unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0) {
            return -1;
        }
        // For the digits 00e9 the unit grows 0, 0, 14, 14 * 16 + 9 = 233.
        unit = unit * 16 + digit;
    }
    return unit;
}

// A high surrogate escape without its low half is kept as the surrogate's own three-byte form
// instead of failing the parse, as json11 does; the reader takes such bytes as they are.
std::string encodeLoneHighSurrogates(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        const long unit = escapedUnit(text, i);
        const long next = escapedUnit(text, i + 6);
        // The next escape must be a low surrogate to complete the pair. A lone D83D becomes the
        // bytes ED A0 BD.
        const bool loneHigh = unit >= 0xD800 && unit <= 0xDBFF && !(next >= 0xDC00 && next <= 0xDFFF);
        if (loneHigh) {
            result += static_cast<char>(0xE0 | (unit >> 12));
            result += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (unit & 0x3F));
            // Together with the loop's own step this passes the six characters of the escape.
            i += 5;
            continue;
        }
        // Any other escape, including a complete pair, passes whole.
        const std::size_t length = unit >= 0xD800 && unit <= 0xDBFF ? 12 : unit >= 0 ? 6 : 2;
        result.append(text, i, length);
        i += length - 1;
    }
    return result;
}

// The flags are a template parameter because the reader needs them at compile time. On failure the
// result is JSON null and `err` holds the reason; since null is also a valid document, callers
// tell the two apart by `err`.
template <unsigned kFlags> Json parseWith(const char* data, std::size_t size, std::string& err)
{
    rapidjson::MemoryStream stream(data, size);
    rapidjson::Reader reader;
    JsonBuilder builder;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
    if (result.IsError()) {
        // The builder's depth limit gets its own message in place of the reader's general one.
        err = builder.depthExceeded() ? std::string("exceeded maximum nesting depth")
                                      : std::string(rapidjson::GetParseError_En(result.Code()));
        err += " at offset " + std::to_string(result.Offset());
        return Json();
    }
    // The reader takes a NUL byte for the end of the input; anything after it is trailing garbage.
    if (stream.Tell() != size) {
        err = "unexpected trailing character at offset " + std::to_string(stream.Tell());
        return Json();
    }
    // Clears a message left from an earlier parse, so an empty `err` means success.
    err.clear();
    return builder.takeResult();
}

// The reader's own number conversion misreads zeros written with an exponent (0e-66), so numbers
// come as text and the builder converts them.
constexpr unsigned kStandardFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

} // namespace

// Null needs no allocation: the pointer simply stays empty.
Json::Json() noexcept = default;
Json::Json(std::nullptr_t) noexcept
{
}
Json::Json(double value) : m_pValue(std::make_shared<const JsonValue>(value))
{
}
// Stored as a double, so an integer 3 and a double 3.0 have the same type and compare equal.
Json::Json(int value) : m_pValue(std::make_shared<const JsonValue>(static_cast<double>(value)))
{
}
Json::Json(bool value) : m_pValue(std::make_shared<const JsonValue>(value))
{
}
Json::Json(const std::string& value) : m_pValue(std::make_shared<const JsonValue>(value))
{
}
Json::Json(std::string&& value) : m_pValue(std::make_shared<const JsonValue>(std::move(value)))
{
}
// Without this overload a string literal would convert to bool, which C++ prefers to a conversion
// to std::string. The pointer must not be null.
Json::Json(const char* value) : m_pValue(std::make_shared<const JsonValue>(std::string(value)))
{
}
Json::Json(const array& values) : m_pValue(std::make_shared<const JsonValue>(values))
{
}
Json::Json(array&& values) : m_pValue(std::make_shared<const JsonValue>(std::move(values)))
{
}
Json::Json(const object& values) : m_pValue(std::make_shared<const JsonValue>(values))
{
}
Json::Json(object&& values) : m_pValue(std::make_shared<const JsonValue>(std::move(values)))
{
}
Json::Json(std::shared_ptr<const JsonValue> pValue) noexcept : m_pValue(std::move(pValue))
{
}

Json::Type Json::type() const
{
    return m_pValue ? m_pValue->type() : NUL;
}

// Zero for a value that is not a number, including a string of digits.
double Json::number_value() const
{
    const double* pNumber = contentAs<double>(m_pValue);
    return pNumber ? *pNumber : 0.0;
}

int Json::int_value() const
{
    // Saturates instead of converting out of range, which C++ leaves undefined.
    const double number = number_value();
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(number)) {
        return 0;
    }
    if (number <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (number >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    // The cast drops the fraction: 3.9 gives 3 and -3.9 gives -3.
    return static_cast<int>(number);
}

bool Json::bool_value() const
{
    const bool* pFlag = contentAs<bool>(m_pValue);
    return pFlag ? *pFlag : false;
}

// The reference points into the shared content, so it must not be used after the last value
// sharing that content is gone.
const std::string& Json::string_value() const
{
    const std::string* pText = contentAs<std::string>(m_pValue);
    return pText ? *pText : emptyString();
}

const Json::array& Json::array_items() const
{
    const array* pItems = contentAs<array>(m_pValue);
    return pItems ? *pItems : emptyArray();
}

const Json::object& Json::object_items() const
{
    const object* pItems = contentAs<object>(m_pValue);
    return pItems ? *pItems : emptyObject();
}

// An index past the end, or a value that is not an array, gives the shared null.
const Json& Json::operator[](std::size_t index) const
{
    const array& items = array_items();
    return index < items.size() ? items[index] : staticNull();
}

// A missing key is not inserted and gives the shared null, so a lookup through several absent
// levels ends in null.
const Json& Json::operator[](const std::string& key) const
{
    const object& items = object_items();
    const auto found = items.find(key);
    return found != items.end() ? found->second : staticNull();
}

// Appends to `out` without clearing it, which lets nested values write into the same string. An
// object holding the array 1, 2 under the key a is written as {"a": [1, 2]}.
void Json::dump(std::string& out) const
{
    switch (type()) {
    case NUL:
        out += "null";
        break;
    case NUMBER:
        dumpNumber(number_value(), out);
        break;
    case BOOL:
        out += bool_value() ? "true" : "false";
        break;
    case STRING:
        dumpString(string_value(), out);
        break;
    case ARRAY: {
        out += '[';
        bool first = true;
        for (const Json& element : array_items()) {
            if (!first) {
                out += ", ";
            }
            // Recursion goes one call deeper for each level of nesting.
            element.dump(out);
            first = false;
        }
        out += ']';
        break;
    }
    case OBJECT: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : object_items()) {
            if (!first) {
                out += ", ";
            }
            dumpString(key, out);
            out += ": ";
            member.dump(out);
            first = false;
        }
        out += '}';
        break;
    }
    }
}

std::string Json::dump() const
{
    std::string out;
    dump(out);
    return out;
}

Json Json::parse(const std::string& in, std::string& err, JsonParse strategy)
{
    std::string rewritten;
    const std::string* pSource = &in;
    if (in.find("\\u") != std::string::npos) {
        rewritten = encodeLoneHighSurrogates(in);
        pSource = &rewritten;
    }
    if (strategy == COMMENTS) {
        return parseWith<kStandardFlags | rapidjson::kParseCommentsFlag>(pSource->data(), pSource->size(),
                                                                         err);
    }
    return parseWith<kStandardFlags>(pSource->data(), pSource->size(), err);
}

Json Json::parse(const char* in, std::string& err, JsonParse strategy)
{
    // Checked here because building a std::string from a null pointer is undefined.
    if (in == nullptr) {
        err = "null input";
        return Json();
    }
    return parse(std::string(in), err, strategy);
}

// Values sharing content are equal without a deep comparison, even when that content is NaN.
bool Json::operator==(const Json& other) const
{
    if (m_pValue == other.m_pValue) {
        return true;
    }
    if (type() != other.type()) {
        return false;
    }
    // Past this point both values have content, so the pointers can be dereferenced.
    if (type() == NUL) {
        return true;
    }
    return m_pValue->content() == other.m_pValue->content();
}

// Orders by type first, in the order of the `Type` enumerators, and by content within one type.
// Two nulls are equal, so neither is less.
bool Json::operator<(const Json& other) const
{
    if (m_pValue == other.m_pValue) {
        return false;
    }
    if (type() != other.type()) {
        return type() < other.type();
    }
    if (type() == NUL) {
        return false;
    }
    return m_pValue->content() < other.m_pValue->content();
}

} // namespace json11
