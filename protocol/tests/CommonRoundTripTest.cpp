/*
 * Runs the shared protocol types through their binary, JSON and pack forms, first with generated
 * values that must come back equal, then with damaged or unrelated input. Each typed test is
 * instantiated for every entry of CommonTypes, so a type added there has to support all three
 * forms. The damage tests accept a successful read as well as the listed exceptions; another
 * exception escapes the try block and fails the test. Random engines have fixed seeds, which makes
 * a failing input reproducible.
 */
#include "protocol/common.h"
#include "support/Bytes.h"
#include "support/RandomValues.h"
#include "support/RoundTripChecks.h"
#include "support/ValueEquality.h"

#include "corelib/json/JSON.h"
#include "protocol/runtime/BinaryForm.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace GmClProto::testing {
namespace {

// Holds no state; it exists so that the typed tests below can be instantiated per type.
template <class T> class CommonRoundTripTest : public ::testing::Test {
};

using CommonTypes =
    ::testing::Types<t_CUID, ObjectUID, t_ScriptUID, t_CUIDList, GmClProto::time_t, t_ModelVolume,
                     t_GmBasicStatus, t_GmBasicStatusRatio, t_PassiveStatusEnhancement, potential_power_t,
                     potential_power_table_t, element_type, skill_material_target_restriction_t,
                     skill_material_target_restrictions_t, e_VarnisaClientType, e_GmClAvatarItemKind,
                     fusion_target_category_restrictions_t, item_specific_antibuff_t,
                     item_specific_antibuff_list_t, sixth_sense_coin_t, sixth_sense_coins_t, arrCharShape,
                     t_PrefixSkillOne, t_arrPrefixSkill, t_CoreSkillDetail, t_arrCoreSkillDetail,
                     t_AttachCoreDetail, t_arrAttachCoreDetail, t_GmCoreInfo, name_prefix_category_t,
                     name_prefix_t, t_ItemUID, t_ItemModel, t_arrItemModel, item_result, t_ItemInfoOne>;
TYPED_TEST_SUITE(CommonRoundTripTest, CommonTypes);

TYPED_TEST(CommonRoundTripTest, BinaryFormDecodesToTheSameValueAndItsSize)
{
    expectBinaryRoundTrips<TypeParam>(1);
}

TYPED_TEST(CommonRoundTripTest, JsonFormReadsBackTheSameValue)
{
    expectJsonRoundTrips<TypeParam>(2);
}

// Truncations and byte flips of valid encodings, and plain noise.
std::vector<Bytes> damagedInputs(const Bytes& valid, std::mt19937& engine)
{
    std::vector<Bytes> inputs;
    // The step keeps the number of truncations at 16 or fewer whatever the size. For 1050 bytes it
    // is 1 + 65 = 66, giving lengths 0, 66 and so on up to 990; the full length is not produced.
    for (std::size_t length = 0; length < valid.size(); length += 1 + valid.size() / 16) {
        inputs.emplace_back(valid.begin(), valid.begin() + length);
    }
    for (int flip = 0; flip < 16 && !valid.empty(); ++flip) {
        Bytes changed = valid;
        // The mask lies between 1 and 255 and is therefore not zero, so the chosen byte really
        // changes. The loop condition keeps an empty encoding away from the modulo by zero.
        changed[engine() % changed.size()] ^= static_cast<unsigned char>(1 + engine() % 255);
        inputs.push_back(changed);
    }
    Bytes noise(64);
    for (unsigned char& byte : noise) {
        byte = static_cast<unsigned char>(engine());
    }
    inputs.push_back(noise);
    // Any four-byte count read from this input is 0xFFFFFFFF, far more than the 16 bytes can hold.
    inputs.push_back(Bytes(16, 0xFF));
    return inputs;
}

TYPED_TEST(CommonRoundTripTest, DamagedBinaryInputFailsOnlyAsTheBufferOrValidation)
{
    RandomValues random(4);
    std::mt19937 engine(5);
    for (unsigned int sample = 0; sample < 8; ++sample) {
        tavol::Buffer valid(1 << 16);
        valid.push(random.make<TypeParam>());
        for (const Bytes& input : damagedInputs(usedBytes(valid), engine)) {
            tavol::Buffer buffer(0);
            load(buffer, input);
            TypeParam value;
            try {
                const unsigned int consumed = buffer.pop(value);
                // Damaged bytes can still form a valid value. In that case the bytes taken and the
                // bytes left must add up to the input, which catches a pop that misreports its
                // size.
                EXPECT_EQ(consumed + buffer.getUsedSize(), input.size());
            } catch (const tavol::BufferUsedSizeTooShortException&) {
            } catch (const tavol::ValidationErrorException&) {
            }
            // Runs after a throw too: a failed pop may remove bytes but must not leave more than
            // were loaded.
            EXPECT_LE(buffer.getUsedSize(), input.size());
        }
    }
}

TYPED_TEST(CommonRoundTripTest, DamagedPackInputStaysInsideItsArea)
{
    std::mt19937 engine(6);
    for (unsigned int sample = 0; sample < 32; ++sample) {
        // Lengths run from 0 to 47, so an empty area is among the possible inputs.
        Bytes area(engine() % 48);
        for (unsigned char& byte : area) {
            // About a quarter of the bytes are forced to zero, which plain random bytes would be
            // only once in 256.
            byte = static_cast<unsigned char>(engine() % 4 == 0 ? 0 : engine());
        }
        tavol::Pack pack{area.data(), nullptr, area.data() + area.size()};
        try {
            TypeParam::createByObject(pack);
        } catch (const tavol::IProtocolParseFailedException&) {
        } catch (const tavol::ValidationErrorException&) {
        }
        // Checked whether the read returned or threw, since in both cases the position has to stay
        // between the start and one past the last byte.
        EXPECT_GE(pack.position, area.data());
        EXPECT_LE(pack.position, area.data() + area.size());
    }
}

TYPED_TEST(CommonRoundTripTest, ForeignJsonFailsOnlyAsCantCreateByObject)
{
    // The texts cover each JSON kind, a number beyond the range of a double, and members whose
    // names fit some types while their values do not, such as an array for high.
    const char* texts[] = {"null",
                           "true",
                           "1",
                           "-1e999",
                           "\"text\"",
                           "[]",
                           "[1,[2],{}]",
                           "{}",
                           "{\"value\":\"OK\",\"high\":[],\"low\":{}}",
                           "[{\"value\":7},null]"};
    for (const char* text : texts) {
        tavol::JSON::Value value;
        tavol::string error;
        // A text that does not parse ends the test here, because the conversion below would then
        // say nothing about the type.
        ASSERT_TRUE(tavol::JSON::parse(value, text, error)) << text;
        try {
            // A text may suit one type and not another, so returning normally is accepted and the
            // result is dropped.
            TypeParam::createByObject(value);
        } catch (const tavol::CantCreateByObjectException&) {
        }
    }
}

TEST(ItemInfoOneRoundTripTest, ActualSizeIsTheEncodedSize)
{
    RandomValues random(3);
    for (unsigned int sample = 0; sample < kRoundTripSamples; ++sample) {
        const t_ItemInfoOne item = random.make<t_ItemInfoOne>();
        tavol::Buffer buffer(1 << 16);
        // The size computed in advance must equal what push reports, also when strings and lists
        // have random lengths.
        EXPECT_EQ(buffer.push(item), item.getActualSize());
    }
}

} // namespace
} // namespace GmClProto::testing
