/*
 * Writes and reads protocol values through a Pack cursor, with the layout chosen from the type at
 * compile time. The member helpers send nested protocol types through their own toObject and
 * createByObject and everything else to packWrite and packRead, which work down to the byte and
 * string functions. No type information is stored and each step moves the same cursor, so a reader
 * must ask for the same types in the same order as the writer.
 */
#pragma once

// The Pack form: values back to back at the cursor, without alignment.

#include "protocol/runtime/ProtocolExceptions.h"
#include "protocol/runtime/TypeSupport.h"

#include <cstddef>
#include <tuple>
#include <utility>

namespace GmClProto::runtime {

void packWriteBytes(tavol::Pack& pack, const void* bytes, std::size_t count);
void packReadBytes(tavol::Pack& pack, void* bytes, std::size_t count);
void packWriteString(tavol::Pack& pack, const tavol::string& text);
tavol::string packReadString(tavol::Pack& pack);

// Declared ahead because the member helpers below call these two before their definitions.
template <class T> void packWrite(tavol::Pack& pack, const T& value);
template <class T> T packRead(tavol::Pack& pack);

template <class Member> void packWriteMember(tavol::Pack& pack, const Member& member)
{
    if constexpr (isProtocolType<Member>) {
        member.toObject(pack);
    } else {
        packWrite(pack, member);
    }
}

template <class Member> Member packReadMember(tavol::Pack& pack)
{
    if constexpr (isProtocolType<Member>) {
        return Member::createByObject(pack);
    } else {
        return packRead<Member>(pack);
    }
}

// Lists of these carry a count; lists of anything else are written without
// one and read back empty.
template <class Element>
constexpr bool packCountsElements = std::is_same_v<Element, int> || std::is_same_v<Element, unsigned int> ||
                                    std::is_same_v<Element, unsigned char>;

template <class T> void packWrite(tavol::Pack& pack, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        const unsigned char byte = value ? 1 : 0;
        packWriteBytes(pack, &byte, 1);
    } else if constexpr (isWord<T> || isByte<T>) {
        // Copies the value's bytes as they lie in memory, so a word keeps the machine's own byte
        // order.
        packWriteBytes(pack, &value, sizeof(T));
    } else if constexpr (std::is_same_v<T, tavol::string>) {
        packWriteString(pack, value);
    } else if constexpr (isEnum<T>) {
        packWriteBytes(pack, &value.value, sizeof(value.value));
    } else if constexpr (isRecord<T>) {
        forEachField<T>([&](const auto& field) { packWriteMember(pack, value.*field.member); });
    } else if constexpr (isList<T>) {
        using Element = typename T::Element;
        // An int list holding 7 and 8 takes 12 bytes: the count 2, then two words. A list of
        // strings writes just its strings, one after another.
        if constexpr (packCountsElements<Element>) {
            const unsigned int count = static_cast<unsigned int>(value.get().size());
            packWriteBytes(pack, &count, sizeof(count));
        }
        for (const Element& element : value.get()) {
            packWriteMember(pack, element);
        }
    } else {
        static_assert(isStringType<T>);
        packWriteString(pack, value.get());
    }
}

template <class Record, std::size_t... Index>
Record packReadRecord(tavol::Pack& pack, std::index_sequence<Index...>)
{
    using Fields = decltype(Record::fields());
    // Braced initialisers run in order, so the fields are read in declaration order.
    std::tuple<FieldType<Fields, Index>...> values{packReadMember<FieldType<Fields, Index>>(pack)...};
    // The record needs a constructor that takes its fields in the order fields() lists them.
    return std::make_from_tuple<Record>(std::move(values));
}

template <class T> T packRead(tavol::Pack& pack)
{
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char byte = 0;
        packReadBytes(pack, &byte, 1);
        // Only 1 reads as true; 0 and 2 to 255 read as false.
        return byte == 1;
    } else if constexpr (isWord<T> || isByte<T>) {
        T value{};
        packReadBytes(pack, &value, sizeof(T));
        return value;
    } else if constexpr (std::is_same_v<T, tavol::string>) {
        return packReadString(pack);
    } else if constexpr (isEnum<T>) {
        int value = 0;
        packReadBytes(pack, &value, sizeof(value));
        // The number is not compared with the enum's names here; it goes to the constructor as
        // read.
        return T(value);
    } else if constexpr (isRecord<T>) {
        return packReadRecord<T>(pack, fieldIndices<T>());
    } else if constexpr (isList<T>) {
        using Element = typename T::Element;
        if constexpr (packCountsElements<Element>) {
            unsigned int count = 0;
            packReadBytes(pack, &count, sizeof(count));
            // Each element is checked as it is read; the count reserves nothing.
            tavol::vector<Element> elements;
            for (unsigned int index = 0; index < count; ++index) {
                // A count larger than the data ends in the parse exception: with count 3 and only
                // 8 bytes of ints behind it, the third read throws.
                elements.push_back(packRead<Element>(pack));
            }
            return T(elements);
        } else {
            // Without a count nothing tells how many elements follow, so the cursor does not move.
            return T();
        }
    } else {
        static_assert(isStringType<T>);
        return T(packReadString(pack));
    }
}

} // namespace GmClProto::runtime
