/*
 * Checks the client's JSON generator by comparing its output with exact texts, down to key order,
 * number digits and escapes. A test calls a generate function on a buffer, then strips and
 * verifies the length prefix before looking at the text. Two kinds of refusal are kept apart:
 * arguments beyond their bounds fail before the buffer is changed, while a buffer that already
 * holds data fails after its capacity has been set. The buffer must therefore be empty before a
 * procedure is generated.
 */
#include "protocol/battle_quest/t_AreaUID.h"
#include "protocol/battle_quest/t_MapPos.h"
#include "protocol/common/e_VarnisaClientType.h"
#include "protocol/common/name_prefix_t.h"
#include "protocol/common/t_CUID.h"
#include "protocol/item_fusion_garage/sixth_sense_bank.h"
#include "protocol/item_fusion_garage/t_arrItemMoveParam.h"
#include "protocol/json/ClientGmClProtoProcedureJSONGenerator.h"
#include "protocol/login_social_field/e_WarningKind.h"
#include "protocol/login_social_field/t_ClientOptionOne.h"
#include "protocol/login_social_field/t_EventFlags.h"
#include "protocol/login_social_field/t_WarpUID.h"
#include "protocol/login_social_field/t_arrGridCoord.h"
#include "protocol/tests/support/Bytes.h"

#include "corelib/exception/Exceptions.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace GmClProto::testing {
namespace {

using Generator = ClientGmClProtoProcedureJSONGenerator;

// The one string the generator left, after checking that its length prefix
// and the storage match it exactly.
tavol::string envelopeIn(const tavol::Buffer& buffer)
{
    const Bytes bytes = usedBytes(buffer);
    EXPECT_GE(bytes.size(), 4u);
    // The expectation above does not stop the function, so this return keeps the iterators below
    // from running past a short result.
    if (bytes.size() < 4) {
        return {};
    }
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), word(static_cast<unsigned int>(bytes.size() - 4)));
    // Capacity equal to the used size shows that the generator sized the storage to the text and
    // left no slack.
    EXPECT_EQ(buffer.getCapacity(), bytes.size());
    return tavol::string(bytes.begin() + 4, bytes.end());
}

// Starts from 1024 bytes, a size unrelated to the text, so the capacity check in envelopeIn proves
// that a resize took place.
tavol::string generated(const std::function<void(tavol::Buffer&)>& generate)
{
    tavol::Buffer buffer(1024);
    generate(buffer);
    return envelopeIn(buffer);
}

// Makes the points (0,1), (1,1), (2,1) and so on, which lets the bound tests ask for a path of a
// given length.
t_arrGridCoord pathOf(unsigned int count)
{
    t_arrGridCoord path;
    for (unsigned int index = 0; index < count; ++index) {
        path.add(t_GridCoord(static_cast<int>(index), 1));
    }
    return path;
}

TEST(JsonGeneratorTest, LogoutIsTheEnvelopeWithEmptyArguments)
{
    tavol::Buffer buffer(0);
    Generator::generate_C_GMCL_CHAR_LOGOUT_REQ(buffer);
    const tavol::string text = "{\"args\":{},\"procedure\":\"C_GMCL_CHAR_LOGOUT_REQ\"}";
    // The length is asserted on its own because the prefix below is typed by hand: 48 is 0x30, and
    // 48 + 4 gives the capacity of 52.
    ASSERT_EQ(text.size(), 48u);
    EXPECT_EQ(usedBytes(buffer), concat({Bytes{0x30, 0, 0, 0}, Bytes(text.begin(), text.end())}));
    EXPECT_EQ(buffer.getCapacity(), 52u);
}

TEST(JsonGeneratorTest, CharacterCreationIsWrittenByteForByte)
{
    tavol::Buffer buffer(4096);
    // The arguments follow parameter order, slot, name, sex, skin colour, hair colour, eye colour,
    // hair, eye, while the text sorts them by key. Different numbers make a value under the wrong
    // key visible.
    Generator::generate_C_GMCL_CHAR_CREATE_REQ(buffer, 1, "abc", 0, 2, 3, 4, 5, 6);
    const tavol::string text = "{\"args\":{\"iEye\":6.000000000000000,\"iEyeColor\":4.000000000000000,"
                               "\"iHair\":5.000000000000000,\"iHairColor\":3.000000000000000,"
                               "\"iSex\":0.000000000000000,\"iSkinColor\":2.000000000000000,"
                               "\"iSlotNo\":1.000000000000000,\"strName\":\"abc\"},"
                               "\"procedure\":\"C_GMCL_CHAR_CREATE_REQ\"}";
    ASSERT_EQ(text.size(), 259u);
    // 259 is 0x0103, stored low byte first as 03 01 00 00. This length needs a second byte, so it
    // also checks the byte order of the prefix.
    EXPECT_EQ(usedBytes(buffer), concat({Bytes{0x03, 0x01, 0, 0}, Bytes(text.begin(), text.end())}));
    EXPECT_EQ(buffer.getCapacity(), 263u);
}

TEST(JsonGeneratorTest, ExactTextsOfRecordsEnumsAndFlags)
{
    // Keys keep the spelling belonging to their procedure: request_id in one, requestId in
    // another, flagNumber here and flagnumber there. Enum arguments become an object holding the
    // name, so VAIOLATION is the literal text on the wire. Digits are counted over the whole
    // number: 12345 gets 11 decimals and 4294967295 gets 6, making 16 in both.
    const struct {
        std::function<void(tavol::Buffer&)> generate;
        const char* text;
    } cases[] = {
        {[](tavol::Buffer& b) {
             Generator::generate_C_GMCL_CHANGE_OBJECT_STATE_REQ(b, t_CUID(0, 12345), 3, true);
         },
         "{\"args\":{\"cuid\":{\"high\":0.000000000000000,\"low\":12345.00000000000},"
         "\"flagNumber\":3.000000000000000,\"flagState\":true},\"procedure\":\"C_GMCL_CHANGE_OBJECT_STATE_"
         "REQ\"}"},
        {[](tavol::Buffer& b) {
             Generator::generate_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES(b, 7, true, 1001, sixth_sense_bank(1));
         },
         "{\"args\":{\"active\":true,\"bank\":{\"value\":\"PVP\"},\"id\":1001.000000000000,"
         "\"request_id\":7.000000000000000},\"procedure\":\"C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES\"}"},
        {[](tavol::Buffer& b) {
             Generator::generate_C_GMCL_PAYMENT_USE_HEAL_ENERGY_POINT_REQ(b, 100, 5, 10);
         },
         "{\"args\":{\"maxEnergyPoint\":10.00000000000000,\"nowEnergyPoint\":5.000000000000000,"
         "\"price\":100.0000000000000},\"procedure\":\"C_GMCL_PAYMENT_USE_HEAL_ENERGY_POINT_REQ\"}"},
        {[](tavol::Buffer& b) { Generator::generate_C_GMCL_CONFIRM_WARNING(b, 7, e_WarningKind(1), true); },
         "{\"args\":{\"confirmed\":true,\"kind\":{\"value\":\"VAIOLATION\"},\"requestId\":7.000000000000000},"
         "\"procedure\":\"C_GMCL_CONFIRM_WARNING\"}"},
        {[](tavol::Buffer& b) { Generator::generate_C_GMCL_CHANGE_EVENT_FLAG(b, 9, false); },
         "{\"args\":{\"flagnumber\":9.000000000000000,\"state\":false},\"procedure\":\"C_GMCL_CHANGE_EVENT_"
         "FLAG\"}"},
        {[](tavol::Buffer& b) {
             Generator::generate_C_GMCL_ACCOUNT_LOGIN_REQ(b, "a/b", "", -1, 4294967295u);
         },
         "{\"args\":{\"accountToken\":\"a\\/b\",\"clientVersionCode\":4294967295.000000,"
         "\"platformType\":-1.000000000000000,\"sessionToken\":\"\"},\"procedure\":\"C_GMCL_ACCOUNT_LOGIN_"
         "REQ\"}"},
        {[](tavol::Buffer& b) { Generator::generate_C_GMCL_WORLD_MAP_REQ(b); },
         "{\"args\":{},\"procedure\":\"C_GMCL_WORLD_MAP_REQ\"}"},
        {[](tavol::Buffer& b) { Generator::generate_C_GMCL_RELOAD_FIELD_REQ(b); },
         "{\"args\":{},\"procedure\":\"C_GMCL_RELOAD_FIELD_REQ\"}"},
        {[](tavol::Buffer& b) { Generator::generate_C_GMCL_EXPAND_BANK_PLAN_REQ(b); },
         "{\"args\":{},\"procedure\":\"C_GMCL_EXPAND_BANK_PLAN_REQ\"}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generated(c.generate), c.text);
    }
}

// The nearest float to 0.1 is slightly larger than 0.1. Widened to double and written with 16
// significant digits, it reads 0.1000000014901161, so the text shows the float's real value and
// not a rounded 0.1.
TEST(JsonGeneratorTest, MoveArgumentsSortByKeyAndTheFloatIsWidenedExactly)
{
    const tavol::string text = generated([](tavol::Buffer& b) {
        Generator::generate_C_GMCL_CHAR_MOVE_REQ(b, 0.1f, t_AreaUID(0, 2), t_MapPos(1.5f, 2),
                                                 t_MapPos(-3, 0.25f), pathOf(1));
    });
    EXPECT_EQ(text, "{\"args\":{\"areaUID\":{\"high\":0.000000000000000,\"low\":2.000000000000000},"
                    "\"arrPath\":[{\"x\":0.000000000000000,\"y\":1.000000000000000}],"
                    "\"end\":{\"x\":-3.000000000000000,\"y\":0.2500000000000000},"
                    "\"start\":{\"x\":1.500000000000000,\"y\":2.000000000000000},"
                    "\"velocity\":0.1000000014901161},\"procedure\":\"C_GMCL_CHAR_MOVE_REQ\"}");
    EXPECT_EQ(text.find(' '), tavol::string::npos);
}

TEST(JsonGeneratorTest, StringsKeepTheirBytesBehindTheEscapes)
{
    const tavol::string text = generated([](tavol::Buffer& b) {
        Generator::generate_C_GMCL_CHAR_NAME_CHECK_REQ(b, "\"\\/\b\f\n\r\t\x1b\x7f\xe3\x81\x82");
    });
    EXPECT_EQ(text, "{\"args\":{\"input\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u001b\\u007f\xe3\x81\x82\"},"
                    "\"procedure\":\"C_GMCL_CHAR_NAME_CHECK_REQ\"}");
}

// A refused argument leaves the buffer as it was: its capacity and its bytes.
void expectRefusedAndUntouched(const std::function<void(tavol::Buffer&)>& generate)
{
    tavol::Buffer buffer(16);
    // A marker in otherwise unused storage reveals a write even when the used size stays 0, which
    // the size check alone would miss.
    buffer.getStorage()[3] = 0x5a;
    const Bytes storage(buffer.getStorage().begin(), buffer.getStorage().end());
    EXPECT_THROW(generate(buffer), tavol::ValidationErrorException);
    EXPECT_EQ(Bytes(buffer.getStorage().begin(), buffer.getStorage().end()), storage);
    EXPECT_EQ(buffer.getUsedSize(), 0u);
}

// Validation has to run before the capacity is changed, or a refused call would leave the caller
// with a resized buffer. The cases cover lists, enum values, an enum nested in a record, and a
// string one byte too long.
TEST(JsonGeneratorTest, ArgumentsBeyondTheirBoundsAreRefusedBeforeTheBufferIsTouched)
{
    t_EventFlags flags;
    for (int index = 0; index < 17; ++index) {
        flags.add(t_EventFlagsElement(1, 2));
    }
    t_arrItemMoveParam moves;
    for (int index = 0; index < 65; ++index) {
        moves.add(t_ItemMoveParam());
    }
    e_VarnisaClientType unknownClient;
    // Set through the field, because the test needs a number that the enum does not accept.
    unknownClient.value = 4;
    name_prefix_t badPrefix;
    badPrefix.category.value = 4;
    t_ClientOptionOne longOption;
    longOption.get().assign(8193, 'x');

    expectRefusedAndUntouched([&](tavol::Buffer& b) {
        Generator::generate_C_GMCL_CHAR_MOVE_REQ(b, 1, t_AreaUID(), t_MapPos(), t_MapPos(), pathOf(129));
    });
    expectRefusedAndUntouched(
        [&](tavol::Buffer& b) { Generator::generate_C_GMCL_UPDATE_EVENT_FLAGS(b, flags); });
    expectRefusedAndUntouched(
        [&](tavol::Buffer& b) { Generator::generate_C_GMCL_ITEM_MOVE_REQ(b, 1, moves); });
    expectRefusedAndUntouched([&](tavol::Buffer& b) {
        Generator::generate_C_GMCL_TW_ZONEIN_REQ(b, t_WarpUID(), "", unknownClient, "");
    });
    expectRefusedAndUntouched(
        [&](tavol::Buffer& b) { Generator::generate_C_GMCL_SET_NAME_PREFIX(b, 1, badPrefix); });
    expectRefusedAndUntouched(
        [&](tavol::Buffer& b) { Generator::generate_C_GMCL_CLIENT_OPTION_SAVE_REQ(b, 1, longOption); });
}

// The counterpart of the refusals above: 128 path points, 16 flags and 8192 option bytes still
// pass, so each of these limits is inclusive.
TEST(JsonGeneratorTest, ArgumentsAtTheirBoundsAreWritten)
{
    t_EventFlags flags;
    for (int index = 0; index < 16; ++index) {
        flags.add(t_EventFlagsElement(1, 2));
    }
    t_ClientOptionOne longestOption;
    longestOption.get().assign(8192, 'x');

    tavol::Buffer buffer(0);
    Generator::generate_C_GMCL_CHAR_MOVE_REQ(buffer, 1, t_AreaUID(), t_MapPos(), t_MapPos(), pathOf(128));
    EXPECT_NE(envelopeIn(buffer).find("\"procedure\":\"C_GMCL_CHAR_MOVE_REQ\""), tavol::string::npos);
    // The same buffer is used again, and it must be emptied first, since the generator fails on a
    // buffer holding data.
    buffer.setUsedSize(0);
    Generator::generate_C_GMCL_UPDATE_EVENT_FLAGS(buffer, flags);
    EXPECT_NE(envelopeIn(buffer).find("C_GMCL_UPDATE_EVENT_FLAGS"), tavol::string::npos);
    buffer.setUsedSize(0);
    Generator::generate_C_GMCL_CLIENT_OPTION_SAVE_REQ(buffer, 1, longestOption);
    // Finding the full run of 8192 characters shows that the option was not cut on its way into
    // the text.
    EXPECT_NE(envelopeIn(buffer).find(tavol::string(8192, 'x')), tavol::string::npos);
}

TEST(JsonGeneratorTest, ABufferThatWasNotEmptyGetsNothing)
{
    tavol::Buffer buffer(256);
    buffer.push(1u);
    // The buffer is resized to the envelope's 52 bytes before the push. With 4 bytes in use, 48
    // remain, 4 too few, so the push throws and the earlier word stays in place.
    EXPECT_THROW(Generator::generate_C_GMCL_CHAR_LOGOUT_REQ(buffer),
                 tavol::BufferRemainSizeTooShortException);
    EXPECT_EQ(buffer.getCapacity(), 52u);
    EXPECT_EQ(usedBytes(buffer), word(1u));
}

} // namespace
} // namespace GmClProto::testing
