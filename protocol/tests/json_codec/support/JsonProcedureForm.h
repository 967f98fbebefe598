#pragma once

// What a test needs of one procedure's JSON form: its arguments, a std::tuple
// of their types in a std::any as the procedure factories make them, written
// under their keys and read back as the parser reads them. The generated
// forms include the argument types' headers before this one.

#include "protocol/runtime/JsonProcedureCodec.h"

#include <any>
#include <tuple>
#include <utility>
#include <vector>

namespace GmClProto::testing {

struct JsonProcedureForm {
    const char* name;
    std::vector<const char*> keys;
    // The object of the arguments by key; nothing is validated, so a peer's
    // side may write what the client would refuse.
    tavol::JSON::Value (*writeArguments)(const std::vector<const char*>& keys, const std::any& arguments);
    std::any (*readArguments)(const std::vector<const char*>& keys, const tavol::JSON::Value& arguments);
    // The client's JSON generator; null for a procedure the client receives.
    void (*generate)(tavol::Buffer& buffer, const std::any& arguments);
};

template <class Values> struct JsonArgumentForms;

template <class... Arguments> struct JsonArgumentForms<std::tuple<Arguments...>> {
    using Values = std::tuple<Arguments...>;

    static tavol::JSON::Value write(const std::vector<const char*>& keys, const std::any& arguments)
    {
        tavol::JSON::Value object(tavol::JSON::Value::ObjectType, false);
        writeEach(object.getObject(), keys, std::any_cast<const Values&>(arguments),
                  std::index_sequence_for<Arguments...>());
        return object;
    }

    static std::any read(const std::vector<const char*>& keys, const tavol::JSON::Value& arguments)
    {
        return readEach(keys, arguments, std::index_sequence_for<Arguments...>());
    }

private:
    template <std::size_t... Index>
    static void writeEach(tavol::JSON::Value::Object& object, const std::vector<const char*>& keys,
                          const Values& values, std::index_sequence<Index...>)
    {
        (object.emplace(keys[Index], runtime::jsonWriteMember(std::get<Index>(values))), ...);
    }

    template <std::size_t... Index>
    static std::any readEach(const std::vector<const char*>& keys, const tavol::JSON::Value& arguments,
                             std::index_sequence<Index...>)
    {
        // Braces read the arguments in parameter order, as the parser does.
        return std::any(Values{runtime::readJsonArgument<Arguments>(arguments, keys[Index])...});
    }
};

template <class Values>
JsonProcedureForm jsonFormFor(const char* name, std::vector<const char*> keys,
                              void (*generate)(tavol::Buffer&, const std::any&))
{
    using Forms = JsonArgumentForms<Values>;
    return JsonProcedureForm{name, std::move(keys), &Forms::write, &Forms::read, generate};
}

// The envelope of the arguments, as one string in a buffer of its own size.
inline void pushJsonProcedure(tavol::Buffer& buffer, const JsonProcedureForm& form, const std::any& arguments)
{
    runtime::pushEnvelopeText(buffer,
                              runtime::envelopeText(form.name, form.writeArguments(form.keys, arguments)));
}

} // namespace GmClProto::testing
