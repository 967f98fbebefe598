#include "protocol/battle_quest/TypeList.h"
#include "protocol/tests/support/FamilyTypes.h"
#include "protocol/tests/support/RandomValues.h"
#include "protocol/tests/support/ValueEquality.h"

#include "corelib/json/JSON.h"

#include <gtest/gtest.h>

#include <iterator>

namespace GmClProto::testing {
namespace {

template <class T>
class BattleQuestJsonRoundTripTest : public ::testing::Test {};

using BattleQuestTypes = FamilyTypes<type_lists::battle_quest>;
TYPED_TEST_SUITE(BattleQuestJsonRoundTripTest, BattleQuestTypes);

constexpr unsigned int kSamples = 40;

TYPED_TEST(BattleQuestJsonRoundTripTest, JsonFormReadsBackTheSameValue)
{
    RandomValues random(22);
    for (unsigned int sample = 0; sample < kSamples; ++sample) {
        const TypeParam value = random.make<TypeParam>();
        EXPECT_TRUE(sameValue(TypeParam::createByObject(value.toObject()), value)) << value.toString();

        tavol::string text;
        value.toObject().serialize(std::back_inserter(text));
        tavol::JSON::Value parsed;
        tavol::string error;
        ASSERT_TRUE(tavol::JSON::parse(parsed, text, error)) << error;
        EXPECT_TRUE(sameValue(TypeParam::createByObject(parsed), value)) << text;
    }
}

} // namespace
} // namespace GmClProto::testing
