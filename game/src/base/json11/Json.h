/*
 * Defines a JSON value as a handle to shared constant storage, with constructors from C++ numbers,
 * texts and containers, readers for each kind, comparison, and conversion to and from text. The
 * contents sit in JsonValue, which is only declared here, so code using this header does not
 * depend on its layout. Most constructors are implicit, which lets nested containers of plain
 * values convert element by element.
 */
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace json11 {

enum JsonParse { STANDARD, COMMENTS };

class JsonValue;

// An immutable JSON value. Copies share their storage; parsing never throws,
// and every accessor answers a neutral value when asked of the wrong kind.
class Json final {
public:
    // The order must match the alternatives of JsonValue::Content, because JsonValue::type() casts
    // the variant's index to this enum: a double is alternative 1 and therefore NUMBER.
    enum Type { NUL, NUMBER, BOOL, STRING, ARRAY, OBJECT };

    using array = std::vector<Json>;
    using object = std::map<std::string, Json>;

    // Arrays and objects count together: JsonBuilder lets 200 be open at once and refuses the
    // 201st.
    static constexpr int kMaxDepth = 200;

    Json() noexcept;
    // Without this overload a literal nullptr would be ambiguous between the const char* and void*
    // constructors.
    Json(std::nullptr_t) noexcept;
    Json(double value);
    Json(int value);
    Json(bool value);
    Json(const std::string& value);
    Json(std::string&& value);
    // Without this overload a string literal would pick the bool constructor, since a pointer
    // converts to bool more readily than to std::string.
    Json(const char* value);
    Json(const array& values);
    Json(array&& values);
    Json(const object& values);
    Json(object&& values);
    // Any map from texts to convertible values becomes an object, any other range an array.
    template <class M,
              typename std::enable_if<
                  std::is_constructible<std::string, decltype(std::declval<M>().begin()->first)>::value &&
                      std::is_constructible<Json, decltype(std::declval<M>().begin()->second)>::value,
                  int>::type = 0>
    Json(const M& values) : Json(object(values.begin(), values.end()))
    {
    }
    // A std::vector<int> holding 1 and 2 becomes an array of two numbers. Maps do not match here,
    // because their elements are pairs, which do not convert to Json.
    template <class V,
              typename std::enable_if<
                  std::is_constructible<Json, decltype(*std::declval<V>().begin())>::value, int>::type = 0>
    Json(const V& values) : Json(array(values.begin(), values.end()))
    {
    }
    // Keeps a pointer from silently turning into a boolean.
    Json(void*) = delete;

    Type type() const;

    bool is_null() const { return type() == NUL; }
    bool is_number() const { return type() == NUMBER; }
    bool is_bool() const { return type() == BOOL; }
    bool is_string() const { return type() == STRING; }
    bool is_array() const { return type() == ARRAY; }
    bool is_object() const { return type() == OBJECT; }

    double number_value() const;
    int int_value() const;
    bool bool_value() const;
    const std::string& string_value() const;
    const array& array_items() const;
    const object& object_items() const;

    const Json& operator[](std::size_t index) const;
    const Json& operator[](const std::string& key) const;

    void dump(std::string& out) const;
    std::string dump() const;

    static Json parse(const std::string& in, std::string& err, JsonParse strategy = JsonParse::STANDARD);
    static Json parse(const char* in, std::string& err, JsonParse strategy = JsonParse::STANDARD);

    // The other four comparisons are derived from this one and operator<, so a change to either
    // reaches them too.
    bool operator==(const Json& other) const;
    bool operator<(const Json& other) const;
    bool operator!=(const Json& other) const { return !(*this == other); }
    bool operator<=(const Json& other) const { return !(other < *this); }
    bool operator>(const Json& other) const { return other < *this; }
    bool operator>=(const Json& other) const { return !(*this < other); }

private:
    explicit Json(std::shared_ptr<const JsonValue> pValue) noexcept;

    std::shared_ptr<const JsonValue> m_pValue;
};

} // namespace json11
