/*
 * Renders protocol values as readable text. textOf lays out the outer enum, string, record or
 * list, and textAppendMember writes each value inside it, calling toString on nested protocol
 * types so that each type prints itself. Quotes inside a string are not escaped, so the result is
 * for reading, not for parsing.
 */
#pragma once

// The text form of toString, for log lines.

#include "protocol/runtime/TypeSupport.h"

#include <ostream>

namespace GmClProto::runtime {

// A string stream that formats numbers in the classic locale, whatever the
// process locale is.
tavol::stringstream makeTextStream();

template <class Member> void textAppendMember(std::ostream& out, const Member& member)
{
    if constexpr (isProtocolType<Member>) {
        const tavol::string text = member.toString();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    } else if constexpr (std::is_same_v<Member, bool>) {
        out.put(member ? '1' : '0');
    } else if constexpr (isByte<Member>) {
        // The byte goes out as a raw character, not as a number: 65 prints as A.
        out.put(static_cast<char>(member));
    } else if constexpr (std::is_same_v<Member, float>) {
        out << static_cast<double>(member);
    } else if constexpr (std::is_same_v<Member, tavol::string>) {
        out.write(member.data(), static_cast<std::streamsize>(member.size()));
    } else {
        out << member;
    }
}

template <class T> tavol::string textOf(const T& value)
{
    if constexpr (isEnum<T>) {
        return tavol::string(T::getNameByValue(value.value));
    } else if constexpr (isStringType<T>) {
        tavol::string text;
        // The two extra characters are the quotes.
        text.reserve(value.get().size() + 2);
        text += '"';
        text += value.get();
        text += '"';
        return text;
    } else {
        tavol::stringstream out = makeTextStream();
        if constexpr (isRecord<T>) {
            out << "{ ";
            // Empty before the first field, so commas stand only between fields: { "a" : 1, "b" :
            // 2}.
            const char* separator = "";
            forEachField<T>([&](const auto& field) {
                out << separator << '"' << field.name << "\" : ";
                textAppendMember(out, value.*field.member);
                separator = ", ";
            });
            out << '}';
        } else {
            static_assert(isList<T>);
            out << '[';
            for (const auto& element : value.get()) {
                textAppendMember(out, element);
                // A comma follows the last element too: 1 and 2 print as [1,2,], and an empty list
                // as [].
                out << ',';
            }
            out << ']';
        }
        return out.str();
    }
}

} // namespace GmClProto::runtime
