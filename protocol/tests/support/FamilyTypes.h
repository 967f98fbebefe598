#pragma once

#include <gtest/gtest.h>

#include <tuple>

namespace GmClProto::testing {

template <class Tuple> struct FamilyTypesOf;

template <class... Types> struct FamilyTypesOf<std::tuple<Types...>> {
    using type = ::testing::Types<Types...>;
};

// The GoogleTest type list of a generated family type list.
template <class Tuple> using FamilyTypes = typename FamilyTypesOf<Tuple>::type;

} // namespace GmClProto::testing
