#pragma once

// What the generated JSON generator and parser of the procedures call: one
// generic body for writing a procedure and one for reading its arguments.

#include "protocol/runtime/JsonEnvelope.h"
#include "protocol/runtime/JsonForm.h"
#include "protocol/runtime/ReceivedJsonEnvelope.h"
#include "protocol/runtime/Validation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace GmClProto::runtime {

// One argument of a sent procedure under its key.
template <class T> struct JsonArgument {
    const char* key;
    const T& value;
};

template <class T> JsonArgument<T> jsonArgument(const char* key, const T& value)
{
    return {key, value};
}

// Validates every protocol-type argument in order before anything is built,
// then writes the envelope into the buffer.
template <class... T>
tavol::Buffer& generateJsonProcedure(tavol::Buffer& buffer, const char* procedure,
                                     const JsonArgument<T>&... arguments)
{
    (validateMember(arguments.value), ...);
    tavol::JSON::Value object(tavol::JSON::Value::ObjectType, false);
    (object.getObject().emplace(arguments.key, jsonWriteMember(arguments.value)), ...);
    return pushEnvelopeText(buffer, envelopeText(procedure, std::move(object)));
}

// A plain argument is type-checked and converted; a protocol type is built by
// its createByObject. A key missing from an object reads as null; arguments
// that are not an object raise JSONWrongTypeException.
template <class T> T readJsonArgument(const tavol::JSON::Value& arguments, const char* key)
{
    return jsonReadMember<T>(arguments.get(tavol::string(key)));
}

template <class Receiver, class... Parameters, std::size_t... Index>
void dispatchJsonArguments(Receiver* receiver, void (Receiver::*operation)(Parameters...),
                           const tavol::JSON::Value& arguments,
                           const std::array<const char*, sizeof...(Parameters)>& keys,
                           std::index_sequence<Index...>)
{
    // Braced initialisers run in order, so the arguments are read in parameter order.
    std::tuple<std::decay_t<Parameters>...> values{
        readJsonArgument<std::decay_t<Parameters>>(arguments, keys[Index])...};
    (receiver->*operation)(std::move(std::get<Index>(values))...);
}

// Reads the operation's arguments by their keys and calls it once; nothing is
// called when an argument fails. A procedure without arguments never looks
// at them.
template <class Receiver, class... Parameters>
void dispatchJsonProcedure(Receiver* receiver, void (Receiver::*operation)(Parameters...),
                           const tavol::JSON::Value& arguments,
                           const std::array<const char*, sizeof...(Parameters)>& keys)
{
    dispatchJsonArguments(receiver, operation, arguments, keys, std::index_sequence_for<Parameters...>());
}

// A received procedure's name and the function that reads and calls it.
template <class Receiver> struct JsonProcedureEntry {
    const char* name;
    void (*dispatch)(Receiver* receiver, const tavol::JSON::Value& arguments);
};

// The entry of exactly that name in a table sorted by name bytes; raises
// UnknownProcedureCallException when there is none.
template <class Receiver, std::size_t Count>
const JsonProcedureEntry<Receiver>&
findJsonProcedure(const std::array<JsonProcedureEntry<Receiver>, Count>& table, const tavol::string& name)
{
    const std::string_view wanted(name.data(), name.size());
    const auto found =
        std::lower_bound(table.begin(), table.end(), wanted, [](const auto& entry, std::string_view key) {
            return std::string_view(entry.name) < key;
        });
    if (found == table.end() || std::string_view(found->name) != wanted) {
        throw tavol::UnknownProcedureCallException();
    }
    return *found;
}

} // namespace GmClProto::runtime
