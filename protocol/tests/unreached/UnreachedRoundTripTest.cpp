/*
 * Sends random values of each type in the family through its JSON form and, where the format
 * allows it, its packed form, and expects equal values back. Compile-time helpers turn the
 * family's tuple into the type lists that the typed suites run over, and filter out types whose
 * packed form cannot be read back. The JSON suite covers the whole family and also checks
 * validation; the pack suite covers the filtered part.
 */
#include "protocol/tests/support/RandomValues.h"
#include "protocol/tests/support/ValueEquality.h"
#include "protocol/tests/unreached/UnreachedForms.h"
#include "protocol/unreached/TypeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace GmClProto::testing {
namespace {

using namespace GmClProto::runtime;

// Left undefined for anything but a tuple, so passing another type stops the build.
template <class Tuple> struct TypesOf;

template <class... Types> struct TypesOf<std::tuple<Types...>> {
    using type = ::testing::Types<Types...>;
};

// A list of protocol types is packed without a count and reads back empty,
// so only values without such a list read back from a Pack what they wrote.
template <class T> constexpr bool packReadsBack()
{
    if constexpr (isRecord<T>) {
        return std::apply(
            [](const auto&... fields) {
                // A record qualifies only if all its fields do, checked recursively, so one list
                // of records deep inside rules out the whole outer type.
                return (packReadsBack<typename std::decay_t<decltype(fields)>::Type>() && ...);
            },
            T::fields());
    } else if constexpr (isList<T>) {
        using Element = typename T::Element;
        return std::is_same_v<Element, int> || std::is_same_v<Element, unsigned int> ||
               std::is_same_v<Element, unsigned char>;
    } else {
        return true;
    }
}

// A packed string ends at its first NUL, so values meant to read back hold none.
template <class T> void dropNuls(T& value)
{
    if constexpr (std::is_same_v<T, tavol::string>) {
        value.erase(std::remove(value.begin(), value.end(), '\0'), value.end());
    } else if constexpr (isRecord<T>) {
        // Fields and list elements are visited in place, so strings nested at any depth are
        // stripped in the caller's own value.
        forEachField<T>([&](const auto& field) { dropNuls(value.*field.member); });
    } else if constexpr (isList<T>) {
        for (auto& element : value.get()) {
            dropNuls(element);
        }
    }
}

template <class Tuple> struct PackReadableOf;

// Each type becomes a one-element or an empty tuple, and joining them keeps the order. If B is not
// readable, A, B, C turns into A, C. The call sits inside decltype, so it is never run.
template <class... Types> struct PackReadableOf<std::tuple<Types...>> {
    using type = decltype(std::tuple_cat(
        std::conditional_t<packReadsBack<Types>(), std::tuple<Types>, std::tuple<>>()...));
};

template <class T> class UnreachedRoundTripTest : public ::testing::Test {
};

using FamilyTypes = TypesOf<type_lists::unreached>::type;
TYPED_TEST_SUITE(UnreachedRoundTripTest, FamilyTypes);

template <class T> class UnreachedPackRoundTripTest : public ::testing::Test {
};

using PackReadableTypes = TypesOf<PackReadableOf<type_lists::unreached>::type>::type;
TYPED_TEST_SUITE(UnreachedPackRoundTripTest, PackReadableTypes);

constexpr unsigned int kSamples = 40;

TEST(UnreachedTypeListTest, HoldsEveryTypeOfTheFamily)
{
    EXPECT_EQ(std::tuple_size_v<type_lists::unreached>, 66u);
    // A type that fails packReadsBack just drops out of the pack suite, which no other test would
    // notice. The fixed counts catch that: 66 types in all, 44 of them also tested packed.
    EXPECT_EQ(std::tuple_size_v<PackReadableOf<type_lists::unreached>::type>, 44u);
}

TYPED_TEST(UnreachedRoundTripTest, JsonFormReadsBackTheSameValue)
{
    // A fixed seed gives the same samples on each run, so a failure can be reproduced.
    RandomValues random(61);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        const TypeParam value = random.make<TypeParam>();
        EXPECT_TRUE(sameValue(TypeParam::createByObject(value.toObject()), value)) << value.toString();

        // The second trip goes through serialised text, so it also covers the writer and the
        // parser, which the in-memory trip above bypasses.
        const tavol::string text = serialized(value.toObject());
        EXPECT_TRUE(sameValue(TypeParam::createByObject(parsed(text)), value)) << text;
    }
}

TYPED_TEST(UnreachedPackRoundTripTest, PackFormReadsBackWhatItWrote)
{
    RandomValues random(62);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        TypeParam value = random.make<TypeParam>();
        dropNuls(value);
        const Bytes bytes = packed(value);
        PackArea area(bytes.size(), bytes);
        EXPECT_TRUE(sameValue(TypeParam::createByObject(area.pack), value)) << value.toString();
        // Equal values alone would not show bytes left unread at the end, so the reader must also
        // have consumed exactly what was written.
        EXPECT_EQ(area.used(), bytes.size());
    }
}

TYPED_TEST(UnreachedRoundTripTest, ValidValuesPassValidation)
{
    RandomValues random(63);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        const TypeParam value = random.make<TypeParam>();
        EXPECT_NO_THROW(value.isValid()) << value.toString();
    }
}

} // namespace
} // namespace GmClProto::testing
