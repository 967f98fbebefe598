#pragma once

// The binary form of the game-server connection: fields back to back, numbers
// little-endian, strings and lists behind a 32-bit length or count.

#include "protocol/runtime/BinaryReader.h"
#include "protocol/runtime/BinaryWriter.h"
#include "protocol/runtime/TypeSupport.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace GmClProto::runtime {

// Fewest bytes a value of the type takes; bounds what a received count may ask for.
template <class T> constexpr std::size_t minWireSize()
{
    // Words and the kinds that start with a count both take 4; the branches stay apart by kind.
    // NOLINTBEGIN(bugprone-branch-clone)
    if constexpr (std::is_same_v<T, bool> || isByte<T>) {
        return 1;
    } else if constexpr (isWord<T>) {
        return 4;
    } else if constexpr (isRecord<T>) {
        return std::apply(
            [](auto... fields) {
                return (std::size_t{0} + ... + minWireSize<typename decltype(fields)::Type>());
            },
            T::fields());
    } else {
        return 4;
    }
    // NOLINTEND(bugprone-branch-clone)
}

// Records and lists: the generated out-of-line overloads of encodedSize,
// encodeValue and decodeValue call these for their own fields, so enclosing
// types call those overloads rather than instantiating every nested form.
template <class T> std::uint64_t sizeOfFields(const T& value);
template <class T> void encodeFields(BinaryWriter& writer, const T& value);
template <class T> void decodeFields(BinaryReader& reader, T& value);

template <class T> std::uint64_t encodedSize(const T& value)
{
    if constexpr (std::is_same_v<T, bool> || isByte<T> || isWord<T>) {
        return sizeof(T);
    } else if constexpr (std::is_same_v<T, tavol::string>) {
        return 4 + static_cast<std::uint64_t>(value.size());
    } else if constexpr (isEnum<T>) {
        return 4;
    } else if constexpr (isStringType<T>) {
        return encodedSize(value.get());
    } else {
        return sizeOfFields(value);
    }
}

template <class T> std::uint64_t sizeOfFields(const T& value)
{
    if constexpr (isRecord<T>) {
        std::uint64_t size = 0;
        forEachField<T>([&](const auto& field) { size += encodedSize(value.*field.member); });
        return size;
    } else {
        static_assert(isList<T>);
        using Element = typename T::Element;
        if constexpr (!isProtocolType<Element>) {
            return 4 + static_cast<std::uint64_t>(value.get().size()) * sizeof(Element);
        } else {
            std::uint64_t size = 4;
            for (const Element& element : value.get()) {
                size += encodedSize(element);
            }
            return size;
        }
    }
}

template <class T> unsigned int actualSize(const T& value)
{
    const std::uint64_t size = encodedSize(value);
    return size > std::numeric_limits<unsigned int>::max() ? std::numeric_limits<unsigned int>::max()
                                                           : static_cast<unsigned int>(size);
}

void encodeString(BinaryWriter& writer, const tavol::string& text);
void decodeString(BinaryReader& reader, tavol::string& text);
unsigned int decodeCount(BinaryReader& reader);

template <class T> void encodeValue(BinaryWriter& writer, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        const unsigned char byte = value ? 1 : 0;
        writer.write(&byte, 1);
    } else if constexpr (isByte<T> || isWord<T>) {
        writer.write(&value, sizeof(T));
    } else if constexpr (std::is_same_v<T, tavol::string>) {
        encodeString(writer, value);
    } else if constexpr (isEnum<T>) {
        writer.write(&value.value, sizeof(value.value));
    } else if constexpr (isStringType<T>) {
        encodeString(writer, value.get());
    } else {
        encodeFields(writer, value);
    }
}

template <class T> void encodeFields(BinaryWriter& writer, const T& value)
{
    if constexpr (isRecord<T>) {
        forEachField<T>([&](const auto& field) { encodeValue(writer, value.*field.member); });
    } else {
        static_assert(isList<T>);
        const auto count = static_cast<unsigned int>(value.get().size());
        writer.write(&count, sizeof(count));
        for (const auto& element : value.get()) {
            encodeValue(writer, element);
        }
    }
}

template <class T> void decodeValue(BinaryReader& reader, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        unsigned char byte = 0;
        reader.read(&byte, 1);
        value = byte != 0;
    } else if constexpr (isByte<T> || isWord<T>) {
        reader.read(&value, sizeof(T));
    } else if constexpr (std::is_same_v<T, tavol::string>) {
        decodeString(reader, value);
    } else if constexpr (isEnum<T>) {
        int number = 0;
        reader.read(&number, sizeof(number));
        value.setValue(number);
    } else if constexpr (isStringType<T>) {
        decodeString(reader, value.get());
    } else {
        decodeFields(reader, value);
    }
}

template <class T> void decodeFields(BinaryReader& reader, T& value)
{
    if constexpr (isRecord<T>) {
        forEachField<T>([&](const auto& field) { decodeValue(reader, value.*field.member); });
    } else {
        static_assert(isList<T>);
        using Element = typename T::Element;
        constexpr std::size_t elementSize = minWireSize<Element>();
        static_assert(elementSize > 0, "a count is bounded only by elements that take bytes");
        const unsigned int count = decodeCount(reader);
        auto& elements = value.get();
        if (count <= reader.getRemaining() / elementSize) {
            elements.resize(count);
            for (Element& element : elements) {
                decodeValue(reader, element);
            }
        } else {
            // The bytes cannot hold that many: grow one element at a time until
            // they run out, so the count reserves nothing.
            elements.clear();
            for (unsigned int index = 0; index < count; ++index) {
                elements.emplace_back();
                decodeValue(reader, elements.back());
            }
        }
    }
}

template <class T> unsigned int binaryEncode(tavol::Buffer& buffer, const T& value)
{
    BinaryWriter writer(buffer);
    encodeValue(writer, value);
    return writer.getWritten();
}

// A failure leaves the value partly filled and the consumed bytes removed.
template <class T> unsigned int binaryDecode(tavol::Buffer& buffer, T& value)
{
    BinaryReader reader(buffer);
    try {
        decodeValue(reader, value);
    } catch (...) {
        reader.commit();
        throw;
    }
    return reader.commit();
}

} // namespace GmClProto::runtime
