#pragma once

#include "corelib/exception/Exceptions.h"
#include "corelib/json/JSON.h"
#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>

namespace tavol {

// A JSON value: a type tag and its payload. String, array and object payloads
// are held in place, owned and copied deeply; a short string, like most keys'
// values, needs no memory of its own.
class JSON::Value : public MemObject {
public:
    enum Type : int {
        NullType = 0,
        BooleanType = 1,
        NumberType = 2,
        StringType = 3,
        ArrayType = 4,
        ObjectType = 5,
    };

    using Array = tavol::vector<Value>;
    using Object = tavol::map<tavol::string, Value>;
    using OutputIterator = std::back_insert_iterator<tavol::string>;

    Value() noexcept : m_type(NullType) { m_payload.number = 0.0; }
    Value(bool value) noexcept : m_type(BooleanType) { m_payload.boolean = value; }
    // A char counts as unsigned.
    Value(char value) noexcept : Value(static_cast<double>(static_cast<unsigned char>(value))) {}
    Value(unsigned char value) noexcept : Value(static_cast<double>(value)) {}
    Value(short value) noexcept : Value(static_cast<double>(value)) {}
    Value(unsigned short value) noexcept : Value(static_cast<double>(value)) {}
    Value(int value) noexcept : Value(static_cast<double>(value)) {}
    Value(unsigned int value) noexcept : Value(static_cast<double>(value)) {}
    Value(float value) noexcept : Value(static_cast<double>(value)) {}
    Value(double value) noexcept : m_type(NumberType) { m_payload.number = value; }
    Value(const char* value);
    Value(const tavol::string& value);
    Value(const Array& value);
    Value(const Object& value);
    // The empty value of a type: false, 0.0, "", [] or {}. The flag is unused.
    Value(Type type, bool unused);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    virtual ~Value();

    Type getType() const { return m_type; }

    // The element at index, or a shared null past the end.
    const Value& get(unsigned int index) const;
    // The member under key, or a shared null when there is none.
    const Value& get(const tavol::string& key) const;

    bool getBoolean() const;
    const tavol::string& getString() const;
    tavol::string& getString();
    const Array& getArray() const;
    Array& getArray();
    const Object& getObject() const;
    Object& getObject();

    // The number, truncated toward zero for integer targets. Values beyond
    // the target's range saturate; a NaN or an infinity has no integer form
    // and raises JSONWrongTypeException.
    template <class T> T getNumber() const;

    // "Null", "true"/"false", "%#.16g", the string itself, "Array", "Object".
    tavol::string toString() const;

    // Appends the JSON text, without any whitespace.
    void serialize(OutputIterator out) const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    // The member of the tag's type is the live one; the value constructs and
    // destroys it.
    union Payload {
        Payload() noexcept : number(0.0) {}
        ~Payload() {}

        bool boolean;
        double number;
        tavol::string string;
        Array array;
        Object object;
    };

    template <class T> static T truncateToInteger(double number);

    double requireNumber() const;
    void require(Type type) const;
    void copyPayloadFrom(const Value& other);
    // Takes over other's payload and leaves other null.
    void movePayloadFrom(Value& other) noexcept;
    void releasePayload() noexcept;

    Type m_type;
    Payload m_payload;
};

template <class T> T JSON::Value::getNumber() const
{
    static_assert(std::is_arithmetic<T>::value && !std::is_same<T, bool>::value,
                  "a number reads as a number");
    const double number = requireNumber();
    if constexpr (std::is_floating_point<T>::value) {
        if (std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            return std::signbit(number) ? -std::numeric_limits<T>::infinity()
                                        : std::numeric_limits<T>::infinity();
        }
        return static_cast<T>(number);
    } else {
        return truncateToInteger<T>(number);
    }
}

template <class T> T JSON::Value::truncateToInteger(double number)
{
    if (!std::isfinite(number)) {
        throw JSONWrongTypeException();
    }
    const double truncated = std::trunc(number);
    if (truncated <= static_cast<double>(std::numeric_limits<T>::lowest())) {
        return std::numeric_limits<T>::lowest();
    }
    // max() + 1 is a power of two and so exact as a double, unlike max().
    // NOLINTNEXTLINE(bugprone-integer-division): halving in T keeps max() / 2 exact.
    const double limit = (static_cast<double>(std::numeric_limits<T>::max() / 2) + 1.0) * 2.0;
    if (truncated >= limit) {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(truncated);
}

} // namespace tavol
