/*
 * Converts protocol values to JSON and back, choosing the form at compile time from the kind of
 * type. Records become objects keyed by field name, lists become arrays, enums become an object
 * holding a name, and string types become plain strings. jsonWrite and jsonRead handle one
 * protocol type; the member helpers convert plain fields themselves and hand nested protocol types
 * to their own toObject and createByObject.
 */
#pragma once

// The JSON form over tavol::JSON::Value.

#include "protocol/runtime/JsonNumbers.h"
#include "protocol/runtime/ProtocolExceptions.h"
#include "protocol/runtime/TypeSupport.h"

#include <tuple>
#include <utility>

namespace GmClProto::runtime {

template <class Member> tavol::JSON::Value jsonWriteMember(const Member& member)
{
    if constexpr (isProtocolType<Member>) {
        return member.toObject();
    } else if constexpr (std::is_same_v<Member, char>) {
        // Going through unsigned char keeps the number within 0 to 255: a signed char of -56 is
        // written as 200, not as 4294967240.
        return tavol::JSON::Value(static_cast<unsigned int>(static_cast<unsigned char>(member)));
    } else {
        return tavol::JSON::Value(member);
    }
}

template <class T> tavol::JSON::Value jsonWrite(const T& value)
{
    if constexpr (isRecord<T>) {
        tavol::JSON::Value::Object members;
        forEachField<T>(
            [&](const auto& field) { members[field.name] = jsonWriteMember(value.*field.member); });
        return tavol::JSON::Value(members);
    } else if constexpr (isEnum<T>) {
        tavol::JSON::Value::Object members;
        // The enum travels by name, not by number; reading looks the name up again with
        // getValueByName.
        members["value"] = tavol::JSON::Value(T::getNameByValue(value.value));
        return tavol::JSON::Value(members);
    } else if constexpr (isList<T>) {
        tavol::JSON::Value::Array elements;
        elements.reserve(value.get().size());
        for (const auto& element : value.get()) {
            elements.push_back(jsonWriteMember(element));
        }
        return tavol::JSON::Value(elements);
    } else {
        static_assert(isStringType<T>);
        return tavol::JSON::Value(value.get());
    }
}

template <class Member> Member jsonReadMember(const tavol::JSON::Value& value)
{
    if constexpr (isProtocolType<Member>) {
        return Member::createByObject(value);
    } else if constexpr (std::is_same_v<Member, int>) {
        return jsonToInt(value);
    } else if constexpr (std::is_same_v<Member, unsigned int>) {
        return jsonToUnsigned(value);
    } else if constexpr (std::is_same_v<Member, float>) {
        return jsonToFloat(value);
    } else if constexpr (isByte<Member>) {
        return static_cast<Member>(jsonToByte(value));
    } else if constexpr (std::is_same_v<Member, bool>) {
        return value.getBoolean();
    } else {
        // A member type without a branch above stops the build here.
        static_assert(std::is_same_v<Member, tavol::string>);
        return value.getString();
    }
}

template <class Record, std::size_t... Index>
Record jsonReadRecord(const tavol::JSON::Value& value, std::index_sequence<Index...>)
{
    using Fields = decltype(Record::fields());
    constexpr Fields fields = Record::fields();
    // Braced initialisers run in order, so the members are read in declaration order.
    std::tuple<FieldType<Fields, Index>...> values{
        jsonReadMember<FieldType<Fields, Index>>(value.get(tavol::string(std::get<Index>(fields).name)))...};
    // The values become constructor arguments, so the record's constructor must take its fields in
    // the order in which fields() lists them.
    return std::make_from_tuple<Record>(std::move(values));
}

// Lets each failure out as it was thrown; jsonRead is the entry that turns them into one exception
// type.
template <class T> T jsonReadUnguarded(const tavol::JSON::Value& value)
{
    if constexpr (isRecord<T>) {
        return jsonReadRecord<T>(value, fieldIndices<T>());
    } else if constexpr (isEnum<T>) {
        return T(T::getValueByName(value.get(tavol::string("value")).getString()));
    } else if constexpr (isList<T>) {
        tavol::vector<typename T::Element> elements;
        for (const tavol::JSON::Value& element : value.getArray()) {
            // One element that cannot be read abandons the whole list, because the exception
            // leaves before T is built.
            elements.push_back(jsonReadMember<typename T::Element>(element));
        }
        return T(elements);
    } else {
        static_assert(isStringType<T>);
        return T(value.getString());
    }
}

// Whatever fails inside, at any depth, leaves as CantCreateByObjectException.
template <class T> T jsonRead(const tavol::JSON::Value& value)
{
    // The result is returned only once it is complete, so a caller gets no partly filled value.
    // The catch takes in every exception, a failed allocation included, and the original cause is
    // lost.
    try {
        return jsonReadUnguarded<T>(value);
    } catch (...) {
        throw tavol::CantCreateByObjectException();
    }
}

} // namespace GmClProto::runtime
