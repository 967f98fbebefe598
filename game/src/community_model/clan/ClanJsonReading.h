/*
 * Small readers that copy values out of the core library's JSON into typed fields, shared by the
 * clan records. Each checks the value's type before reading it, so one bad key does not disturb
 * the other fields.
 */
#pragma once

#include "community_model/CommunityNumbers.h"

#include "corelib/json/Value.h"

#include <cstdint>
#include <string>

namespace jqv::clan_json {

// Null, false, the number 0 and the empty string carry nothing to read.
inline bool isEmpty(const tavol::JSON::Value& value)
{
    switch (value.getType()) {
    case tavol::JSON::Value::NullType:
        return true;
    case tavol::JSON::Value::BooleanType:
        return !value.getBoolean();
    case tavol::JSON::Value::NumberType:
        return value.getNumber<double>() == 0.0;
    case tavol::JSON::Value::StringType:
        return value.getString().empty();
    default:
        // Arrays and objects count as content even without elements, so {} and [] are not empty
        // here.
        return false;
    }
}

// Mistyped or missing keys leave the field as it was.
template <class T> void readNumber(const tavol::JSON::Value& object, const char* key, T& field)
{
    const tavol::JSON::Value& value = object.get(key);
    if (value.getType() == tavol::JSON::Value::NumberType) {
        field = value.getNumber<T>();
    }
}

inline void readText(const tavol::JSON::Value& object, const char* key, std::string& field)
{
    const tavol::JSON::Value& value = object.get(key);
    if (value.getType() == tavol::JSON::Value::StringType) {
        // Built from pointer and length, so a zero character inside the text does not cut it
        // short. An empty string is still a string and overwrites the field.
        field = std::string(value.getString().c_str(), value.getString().size());
    }
}

inline void readId(const tavol::JSON::Value& object, const char* key, std::uint64_t& field)
{
    const tavol::JSON::Value& value = object.get(key);
    // Ids are accepted as strings only; one sent as a JSON number leaves the field alone.
    if (value.getType() == tavol::JSON::Value::StringType) {
        field = community::toU64(std::string(value.getString().c_str(), value.getString().size()));
    }
}

} // namespace jqv::clan_json
