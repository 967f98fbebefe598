/*
 * Runs a binary and a JSON round trip as one typed suite over the types of
 * type_lists::login_social_field, so the coverage follows that list and no type is named here.
 */
#include "protocol/login_social_field/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RoundTripChecks.h"

#include <gtest/gtest.h>

#include <tuple>

namespace GmClProto::testing {
namespace {

template <class T> class LoginSocialFieldRoundTripTest : public ::testing::Test {
};

using LoginSocialFieldTypes = FamilyTypes<type_lists::login_social_field>;
TYPED_TEST_SUITE(LoginSocialFieldRoundTripTest, LoginSocialFieldTypes);

TYPED_TEST(LoginSocialFieldRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    expectBinaryRoundTrips<TypeParam>(11);
}

TYPED_TEST(LoginSocialFieldRoundTripTest, JsonFormReadsBackTheSameValue)
{
    expectJsonRoundTrips<TypeParam>(12);
}

} // namespace
} // namespace GmClProto::testing
