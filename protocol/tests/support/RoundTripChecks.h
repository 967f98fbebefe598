/*
 * Checks that random values survive encoding and decoding, in the binary form and in JSON. Each
 * sample is written, read back and compared with the value it started from by sameValue. The seed
 * fixes the sequence of samples, so a failing run can be repeated.
 */
#pragma once

#include "protocol/tests/support/RandomValues.h"
#include "protocol/tests/support/ValueEquality.h"

#include "corelib/json/JSON.h"
#include "protocol/runtime/BinaryForm.h"

#include <gtest/gtest.h>

#include <iterator>

namespace GmClProto::testing {

constexpr unsigned int kRoundTripSamples = 40;

// Random values decode to themselves, and the encoded size is the bytes written.
template <class T> void expectBinaryRoundTrips(unsigned int seed, unsigned int capacity = 1 << 16)
{
    RandomValues random(seed);
    for (unsigned int sample = 0; sample < kRoundTripSamples; ++sample) {
        const T value = random.make<T>();
        // A new buffer for each sample keeps the used size equal to this value's bytes alone.
        tavol::Buffer buffer(capacity);
        const unsigned int written = buffer.push(value);
        EXPECT_EQ(written, buffer.getUsedSize());
        EXPECT_EQ(written, runtime::encodedSize(value));
        T back;
        EXPECT_EQ(buffer.pop(back), written);
        // Reading consumes what it decodes, so nothing may remain.
        EXPECT_EQ(buffer.getUsedSize(), 0u);
        EXPECT_TRUE(sameValue(back, value)) << value.toString();
    }
}

// Random values read back from their JSON form, directly and through its text.
template <class T> void expectJsonRoundTrips(unsigned int seed)
{
    RandomValues random(seed);
    for (unsigned int sample = 0; sample < kRoundTripSamples; ++sample) {
        const T value = random.make<T>();
        EXPECT_TRUE(sameValue(T::createByObject(value.toObject()), value)) << value.toString();

        tavol::string text;
        value.toObject().serialize(std::back_inserter(text));
        tavol::JSON::Value parsed;
        tavol::string error;
        // A text that does not parse ends the whole check here, since there is no value to
        // compare.
        ASSERT_TRUE(tavol::JSON::parse(parsed, text, error)) << error;
        EXPECT_TRUE(sameValue(T::createByObject(parsed), value)) << text;
    }
}

} // namespace GmClProto::testing
