#pragma once

#include "protocol/tests/support/Bytes.h"

#include "corelib/json/JSON.h"
#include "protocol/runtime/Pack.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace GmClProto::testing {

inline tavol::JSON::Value parsed(const tavol::string& text)
{
    tavol::JSON::Value value;
    tavol::string error;
    EXPECT_TRUE(tavol::JSON::parse(value, text, error)) << text << ": " << error;
    return value;
}

template <class T>
Bytes encoded(const T& value)
{
    tavol::Buffer buffer(1 << 20);
    const unsigned int written = buffer.push(value);
    EXPECT_EQ(written, buffer.getUsedSize());
    return usedBytes(buffer);
}

template <class T>
T decoded(const Bytes& bytes)
{
    tavol::Buffer buffer(0);
    load(buffer, bytes);
    T value;
    buffer.pop(value);
    return value;
}

// Memory for a Pack and the cursor over it.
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

// A list of default elements is valid up to its maximum count and fails one
// past it, whether built from a vector or grown with add.
template <class List>
void maximumCountOf(int maximum)
{
    const tavol::vector<typename List::Element> atMaximum(static_cast<std::size_t>(maximum));
    EXPECT_NO_THROW(List{atMaximum}.isValid());
    tavol::vector<typename List::Element> overMaximum = atMaximum;
    overMaximum.emplace_back();
    EXPECT_THROW(List{overMaximum}, tavol::ValidationErrorException);
    List grown(atMaximum);
    EXPECT_NO_THROW(grown.add(typename List::Element()));
    EXPECT_THROW(grown.isValid(), tavol::ValidationErrorException);
}

// An enum names the values 0 to count - 1; the count itself and negative
// values have no name.
template <class Enum>
void valueCountOf(int count)
{
    EXPECT_NO_THROW(Enum(count - 1).isValid());
    for (int unnamed : {count, -1}) {
        EXPECT_THROW(Enum{unnamed}, tavol::ValidationErrorException) << unnamed;
        Enum stored;
        stored.value = unnamed;
        EXPECT_THROW(stored.isValid(), tavol::ValidationErrorException) << unnamed;
    }
}

// One row of a table of bounds: a type, its bound and the check of that bound.
struct BoundCase {
    const char* type;
    int bound;
    void (*check)(int bound);
};

inline void runBoundCases(std::initializer_list<BoundCase> cases)
{
    for (const BoundCase& boundCase : cases) {
        SCOPED_TRACE(boundCase.type);
        boundCase.check(boundCase.bound);
    }
}

} // namespace GmClProto::testing
