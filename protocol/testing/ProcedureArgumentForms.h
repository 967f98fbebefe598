/*
 * Gives every procedure the same type-erased functions for tests: make random arguments, encode,
 * decode, compare, and run its generator. The arguments travel as a tuple inside a std::any, and
 * factoryFor gathers the function pointers in a ProcedureFactory, so callers need not know the
 * types. An std::any must hold exactly the tuple type of the procedure it is given to; otherwise
 * std::any_cast throws std::bad_any_cast.
 */
#pragma once

// The generic side of the procedure factories. Include the argument types'
// headers before this one.

#include "protocol/runtime/ProcedureDecoding.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "protocol/testing/ProcedureFactory.h"
#include "protocol/tests/support/RandomValues.h"
#include "protocol/tests/support/ValueEquality.h"

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace GmClProto::testing {

// Left undefined so that a Values other than a std::tuple fails to compile; the specialisation
// unpacks the argument types.
template <class Values, unsigned int ProcedureId> struct ArgumentForms;

template <class... Arguments, unsigned int ProcedureId>
struct ArgumentForms<std::tuple<Arguments...>, ProcedureId> {
    using Values = std::tuple<Arguments...>;

    static std::any make(RandomValues& values)
    {
        // Braces draw the arguments in order, so a seed always gives the same values.
        return std::any(Values{values.make<Arguments>()...});
    }

    static void encode(tavol::Buffer& buffer, const std::any& arguments)
    {
        const Values& values = std::any_cast<const Values&>(arguments);
        std::apply(
            [&](const auto&... value) {
                // The 4 is the id's size, and with no arguments the fold adds 0. The content is
                // grown to its full size before the writer starts.
                const std::uint64_t need = 4 + (std::uint64_t{0} + ... + runtime::encodedSize(value));
                buffer.resize(static_cast<unsigned int>(buffer.getUsedSize() + need));
                runtime::BinaryWriter writer(buffer);
                const unsigned int procedureId = ProcedureId;
                writer.write(&procedureId, sizeof(procedureId));
                (runtime::encodeValue(writer, value), ...);
            },
            values);
    }

    static std::any decode(tavol::Buffer& buffer)
    {
        // Every argument type needs a default constructor. Only arguments are read here, so the id
        // that encode puts in front must be taken off beforehand.
        Values values;
        runtime::decodeArguments(buffer, values);
        return std::any(std::move(values));
    }

    static bool same(const std::any& left, const std::any& right)
    {
        return sameValues(std::any_cast<const Values&>(left), std::any_cast<const Values&>(right),
                          std::index_sequence_for<Arguments...>());
    }

    template <std::size_t... Index>
    static bool sameValues(const Values& left, const Values& right, std::index_sequence<Index...>)
    {
        // Starting from true makes two empty argument lists equal, and the comparison stops at the
        // first difference.
        return (true && ... && sameValue(std::get<Index>(left), std::get<Index>(right)));
    }
};

template <class... Parameters>
void generateWith(tavol::Buffer& (*generate)(tavol::Buffer&, Parameters...), tavol::Buffer& buffer,
                  const std::any& arguments)
{
    using Values = std::tuple<std::decay_t<Parameters>...>;
    // The parameter types are decayed to match the stored tuple: const int& and int both look for
    // std::tuple<int>.
    std::apply([&](const auto&... value) { generate(buffer, value...); },
               std::any_cast<const Values&>(arguments));
}

// Taking the generator as a template argument gives each one a plain function of the signature
// factoryFor expects, with no state to carry.
template <auto Generate> void generateFrom(tavol::Buffer& buffer, const std::any& arguments)
{
    generateWith(Generate, buffer, arguments);
}

template <class Values, unsigned int ProcedureId>
ProcedureFactory factoryFor(const char* name, void (*generate)(tavol::Buffer&, const std::any&))
{
    using Forms = ArgumentForms<Values, ProcedureId>;
    return ProcedureFactory{name,           ProcedureId,  &Forms::make, &Forms::encode,
                            &Forms::decode, &Forms::same, generate};
}

} // namespace GmClProto::testing
