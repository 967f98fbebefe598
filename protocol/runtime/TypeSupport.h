#pragma once

// What every generated protocol type declares itself with: its shape tag and
// the table of its fields.

#include "corelib/buffer/Buffer.h"
#include "corelib/json/Value.h"
#include "corelib/memory/Containers.h"
#include "protocol/runtime/Pack.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace GmClProto::runtime {

class BinaryReader;
class BinaryWriter;

struct RecordShape {};
struct PairShape : RecordShape {};
struct EnumShape {};
struct ListShape {};
struct StringShape {};

// One field of a record: its protocol name and where it lives.
template <class Owner, class Member> struct Field {
    using Type = Member;
    const char* name;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(const char* name, Member Owner::*member)
{
    return {name, member};
}

template <class T, class = void> struct ShapeOf {
    using type = void;
};

template <class T> struct ShapeOf<T, std::void_t<typename T::Shape>> {
    using type = typename T::Shape;
};

template <class T> constexpr bool isRecord = std::is_base_of_v<RecordShape, typename ShapeOf<T>::type>;
template <class T> constexpr bool isPair = std::is_same_v<PairShape, typename ShapeOf<T>::type>;
template <class T> constexpr bool isEnum = std::is_same_v<EnumShape, typename ShapeOf<T>::type>;
template <class T> constexpr bool isList = std::is_same_v<ListShape, typename ShapeOf<T>::type>;
template <class T> constexpr bool isStringType = std::is_same_v<StringShape, typename ShapeOf<T>::type>;
template <class T> constexpr bool isProtocolType = !std::is_void_v<typename ShapeOf<T>::type>;

template <class Fields, std::size_t Index>
using FieldType = typename std::tuple_element_t<Index, Fields>::Type;

template <class Record> constexpr auto fieldIndices()
{
    return std::make_index_sequence<std::tuple_size_v<decltype(Record::fields())>>();
}

// Calls visit(field) for every field of the record type, in declaration order.
template <class Record, class Visitor> constexpr void forEachField(Visitor&& visit)
{
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, Record::fields());
}

} // namespace GmClProto::runtime

namespace GmClProto::runtime {

// Scalars of four bytes and of one byte, as every form lays them out.
template <class T>
constexpr bool isWord = std::is_same_v<T, int> || std::is_same_v<T, unsigned int> || std::is_same_v<T, float>;
template <class T> constexpr bool isByte = std::is_same_v<T, char> || std::is_same_v<T, unsigned char>;

} // namespace GmClProto::runtime
