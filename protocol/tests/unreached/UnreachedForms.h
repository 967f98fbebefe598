#pragma once

#include "protocol/tests/support/Bytes.h"

#include "corelib/json/JSON.h"
#include "corelib/json/Value.h"
#include "protocol/runtime/Pack.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <iterator>

namespace GmClProto::testing {

// Memory for a Pack and the cursor over it; unwritten bytes are 0xEE.
struct PackArea {
    explicit PackArea(std::size_t size, const Bytes& content = {}) : bytes(size, 0xEE)
    {
        std::copy(content.begin(), content.end(), bytes.begin());
        pack.position = bytes.data();
        pack.end = bytes.data() + bytes.size();
    }

    std::size_t used() const { return static_cast<std::size_t>(pack.position - bytes.data()); }
    Bytes written() const { return Bytes(bytes.begin(), bytes.begin() + used()); }

    Bytes bytes;
    tavol::Pack pack;
};

template <class T> Bytes packed(const T& value)
{
    PackArea area(1 << 16);
    value.toObject(area.pack);
    return area.written();
}

// Reads a T from exactly these bytes.
template <class T> T unpacked(const Bytes& bytes)
{
    PackArea area(bytes.size(), bytes);
    return T::createByObject(area.pack);
}

inline Bytes words(std::initializer_list<unsigned int> values)
{
    Bytes all;
    for (const unsigned int value : values) {
        const Bytes one = word(value);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

inline tavol::JSON::Value parsed(const tavol::string& text)
{
    tavol::JSON::Value value;
    tavol::string error;
    EXPECT_TRUE(tavol::JSON::parse(value, text, error)) << text << ": " << error;
    return value;
}

inline tavol::string serialized(const tavol::JSON::Value& value)
{
    tavol::string text;
    value.serialize(std::back_inserter(text));
    return text;
}

// The member names of a JSON object, in the order it serialises them.
inline tavol::vector<tavol::string> keysOf(const tavol::JSON::Value& object)
{
    tavol::vector<tavol::string> keys;
    for (const auto& member : object.getObject()) {
        keys.push_back(member.first);
    }
    return keys;
}

// A list holds exactly its maximum; one element more fails through the
// constructor, through set (which keeps the new elements) and, after add,
// through isValid.
template <class List> void expectMaximum(unsigned int maximum)
{
    SCOPED_TRACE(maximum);
    EXPECT_EQ(List::kMaxCount, maximum);
    const tavol::vector<typename List::Element> atMaximum(maximum);
    EXPECT_NO_THROW(List{atMaximum}.isValid());
    tavol::vector<typename List::Element> overMaximum = atMaximum;
    overMaximum.emplace_back();
    EXPECT_THROW(List{overMaximum}, tavol::ValidationErrorException);
    List replaced;
    EXPECT_THROW(replaced.set(overMaximum), tavol::ValidationErrorException);
    EXPECT_EQ(replaced.get().size(), maximum + 1);
    List grown(atMaximum);
    EXPECT_NO_THROW(grown.add(typename List::Element()));
    EXPECT_THROW(grown.isValid(), tavol::ValidationErrorException);
}

// The enum's names in value order; the value past the last and -1 are
// refused and leave the held value alone.
template <class Enum> void expectNames(std::initializer_list<const char*> names)
{
    ASSERT_EQ(Enum::kCount, static_cast<int>(names.size()));
    int value = 0;
    for (const char* name : names) {
        EXPECT_STREQ(Enum::getNameByValue(value), name);
        EXPECT_EQ(Enum::getValueByName(name), value);
        EXPECT_EQ(Enum(value).toString(), name);
        ++value;
    }
    for (const int refused : {value, -1}) {
        Enum held(value - 1);
        EXPECT_THROW(held.setValue(refused), tavol::ValidationErrorException);
        EXPECT_EQ(held.value, value - 1);
        EXPECT_THROW(Enum::getNameByValue(refused), tavol::ValidationErrorException);
        held.value = refused;
        EXPECT_THROW(held.isValid(), tavol::ValidationErrorException);
    }
}

} // namespace GmClProto::testing
