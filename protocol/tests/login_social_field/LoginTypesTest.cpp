/*
 * Checks the byte, text, JSON and pack forms of the login, session token, client option,
 * restriction and notice types, and where each path validates. An overlong client option is
 * refused by its constructor, by set() and by the JSON and pack readers, while binary decoding
 * lets overlong strings and lists through and leaves them to isValid(). Enum values are stricter,
 * being refused during decoding too. Pack forms need two PackArea objects: one is written by
 * toObject, and a second, filled with those bytes, is read by createByObject.
 */
#include "protocol/login_social_field.h"
#include "protocol/tests/support/FormChecks.h"

#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

TEST(LoginTypesTest, NamesKeepTheirProtocolSpelling)
{
    const e_GmClCharLoginReplyCode forward(2);
    // The unusual spellings here and in VAIOLATION are what the text, JSON and name lookups use,
    // so correcting one would change the form that is exchanged.
    EXPECT_EQ(forward.toString(), "E_GMCL_CHAR_LOGIN_FOWARD");
    EXPECT_EQ(forward.toObject(), parsed("{\"value\":\"E_GMCL_CHAR_LOGIN_FOWARD\"}"));
    EXPECT_STREQ(e_WarningKind::getNameByValue(1), "VAIOLATION");
    EXPECT_STREQ(e_GmClCharCreateResult::getNameByValue(0), "E_GMCL_CHAR_CREATE_RESULT_SUCCESS");
    EXPECT_EQ(e_GmClAccountLoginResultCode::getValueByName("E_GMCL_ACCLOGIN_SUSPENDED"), 7);
}

TEST(LoginTypesTest, RecordsCheckTheirEnumFields)
{
    AccountLoginResult result(e_GmClAccountLoginResultCode(1), "welcome");
    EXPECT_NO_THROW(result.isValid());
    // The enum's value is a plain member that accepts 8. The record's isValid() has to reach into
    // the field to notice it.
    result.code.value = 8;
    EXPECT_THROW(result.isValid(), tavol::ValidationErrorException);

    t_WarningInfo warning;
    warning.kind.value = 3;
    EXPECT_THROW(warning.isValid(), tavol::ValidationErrorException);
}

TEST(LoginTypesTest, CharacterEntryIsTwentyFourBytes)
{
    EXPECT_EQ(encoded(CharacterListDataOne()).size(), 24u);
    EXPECT_EQ(encoded(CharacterListDataOne(1, t_CUID(2, 3), 4, 5, 6)),
              concat({word(1), word(2), word(3), word(4), word(5), word(6)}));
    // The name is not padded: after 4 + 8 + 4 + 2 bytes the last word starts at offset 18.
    EXPECT_EQ(encoded(t_AccountCharInfo(1, t_CUID(2, 3), "ab", 4)),
              concat({word(1), word(2), word(3), word(2), {'a', 'b'}, word(4)}));
}

TEST(LoginTypesTest, DecodingChecksEnumsButNotListBounds)
{
    // A count of five and five zeroed entries of 24 bytes, 124 bytes in all. The decoder takes
    // them as they come, and only isValid() objects to the number.
    Bytes fiveEntries = word(5);
    for (int entry = 0; entry < 5; ++entry) {
        fiveEntries = concat({fiveEntries, Bytes(24, 0)});
    }
    const CharacterList list = decoded<CharacterList>(fiveEntries);
    EXPECT_EQ(list.get().size(), 5u);
    EXPECT_THROW(list.isValid(), tavol::ValidationErrorException);

    tavol::Buffer buffer(0);
    // The first word is the code, 8, and the second an empty message. Unlike the list above, this
    // is refused by pop() itself, before the caller can use the record.
    load(buffer, concat({word(8), word(0)}));
    AccountLoginResult result;
    EXPECT_THROW(buffer.pop(result), tavol::ValidationErrorException);
}

TEST(SecureSessionTokenTest, PackFormCarriesACount)
{
    PackArea empty(16);
    t_arrSecureSessionToken().toObject(empty.pack);
    // An empty token still writes its count, so the reader below consumes four bytes to learn that
    // nothing follows.
    EXPECT_EQ(empty.written(), word(0));
    PackArea emptyBack(16, empty.written());
    EXPECT_TRUE(t_arrSecureSessionToken::createByObject(emptyBack.pack).get().empty());
    EXPECT_EQ(emptyBack.used(), 4u);

    PackArea token(16);
    // The zero at the end must survive, which works because the count ends the data and not a
    // terminator.
    t_arrSecureSessionToken({0x01, 0xFF, 0x00}).toObject(token.pack);
    EXPECT_EQ(token.written(), concat({word(3), {0x01, 0xFF, 0x00}}));
    PackArea tokenBack(16, token.written());
    EXPECT_EQ(t_arrSecureSessionToken::createByObject(tokenBack.pack).get(),
              (tavol::vector<unsigned char>{0x01, 0xFF, 0x00}));
}

TEST(SecureSessionTokenTest, JsonFormIsAnArrayOfByteNumbers)
{
    EXPECT_EQ(t_arrSecureSessionToken({0x41, 0xFF}).toObject(), parsed("[65,255]"));
    // Numbers are narrowed to a byte without a range check, so 300 becomes 300 - 256 = 44. A wrong
    // kind of element, by contrast, refuses the whole array.
    EXPECT_EQ(t_arrSecureSessionToken::createByObject(parsed("[300]")).get(),
              (tavol::vector<unsigned char>{44}));
    EXPECT_THROW(t_arrSecureSessionToken::createByObject(parsed("[1,\"2\"]")),
                 tavol::CantCreateByObjectException);
    EXPECT_THROW(t_arrSecureSessionToken::createByObject(parsed("{}")), tavol::CantCreateByObjectException);
}

TEST(SecureSessionTokenTest, TextFormWritesTheBytesThemselves)
{
    // Bytes print as characters, not numbers, and each is followed by a comma, including the last.
    EXPECT_EQ(t_arrSecureSessionToken({'a', 'b'}).toString(), "[a,b,]");
    EXPECT_EQ(encoded(t_arrSecureSessionToken({'a', 'b'})), concat({word(2), {'a', 'b'}}));
}

TEST(ClientOptionTest, HoldsAtMostEightKilobytes)
{
    const tavol::string full(8192, 'x');
    const tavol::string over(8193, 'x');
    EXPECT_NO_THROW(t_ClientOptionOne(full).isValid());
    EXPECT_THROW(t_ClientOptionOne{over}, tavol::ValidationErrorException);
    EXPECT_THROW(t_ClientOptionOne{over.c_str()}, tavol::ValidationErrorException);

    t_ClientOptionOne option("short");
    EXPECT_THROW(option.set(over), tavol::ValidationErrorException);
    // set() stores the string before checking it. After the throw the option holds the overlong
    // text, not "short", so a caller that catches the exception cannot count on the old value.
    EXPECT_EQ(option.get(), over);
}

TEST(ClientOptionTest, JsonFormIsABareString)
{
    EXPECT_EQ(t_ClientOptionOne("abc").toObject(), tavol::JSON::Value("abc"));
    EXPECT_EQ(t_ClientOptionOne::createByObject(tavol::JSON::Value(tavol::string(8192, 'x'))).get().size(),
              8192u);
    EXPECT_THROW(t_ClientOptionOne::createByObject(parsed("{\"value\":\"abc\"}")),
                 tavol::CantCreateByObjectException);
    // Through JSON the same length error surfaces as CantCreateByObjectException, not as the
    // ValidationErrorException of the constructor, so callers must catch by path.
    EXPECT_THROW(t_ClientOptionOne::createByObject(tavol::JSON::Value(tavol::string(8193, 'x'))),
                 tavol::CantCreateByObjectException);
    EXPECT_EQ(t_ClientOptionOne("abc").toString(), "\"abc\"");
}

TEST(ClientOptionTest, PackReadingChecksTheLengthAndBinaryDecodingDoesNot)
{
    // A pack string has no count and ends at a zero byte, hence 8193 characters and one zero. The
    // binary form below starts with a count word instead.
    const Bytes overLong = concat({Bytes(8193, 'x'), {0}});
    PackArea area(overLong.size(), overLong);
    EXPECT_THROW(t_ClientOptionOne::createByObject(area.pack), tavol::ValidationErrorException);

    const t_ClientOptionOne received = decoded<t_ClientOptionOne>(concat({word(8193), Bytes(8193, 'x')}));
    EXPECT_EQ(received.get().size(), 8193u);
    EXPECT_THROW(received.isValid(), tavol::ValidationErrorException);
}

TEST(SessionPairsTest, HalvesAndLabels)
{
    const t_EventFlagsElement flags(0x80000000u, 1u);
    EXPECT_EQ(encoded(flags), concat({word(0x80000000u), word(1)}));
    // The first half is the upper one: 0x80000000 shifted left by 32 bits, plus 1, gives
    // 0x8000000000000001.
    EXPECT_EQ(toUInt64(flags), 0x8000000000000001u);

    const restriction_id_t restriction(-1, 2);
    EXPECT_EQ(restriction.toString(), "{ \"upper\" : -1, \"lower\" : 2}");
    EXPECT_EQ(restriction.toObject(), parsed("{\"upper\":-1,\"lower\":2}"));

    EXPECT_EQ(encoded(active_restriction_ticket(restriction, 3, GmClProto::time_t(4, 5))),
              concat({word(0xFFFFFFFFu), word(2), word(3), word(4), word(5)}));
    EXPECT_EQ(encoded(t_VardelGaugeInfo()).size(), 20u);

    EXPECT_EQ(t_Millisecond(1, 2).toString(), "{ \"high\" : 1, \"low\" : 2}");
    // Both types are the same two words on the wire, so the bytes alone cannot tell them apart.
    EXPECT_EQ(encoded(t_ReauthCode(1, -2)), encoded(t_AccountUID(1, -2)));
}

TEST(NoticeTypesTest, PushOptionIsFiveBytes)
{
    EXPECT_EQ(encoded(t_PushNotificationOption(e_PushNotificationOption(1), true)), (Bytes{1, 0, 0, 0, 1}));
}

TEST(NoticeTypesTest, ChatCommandIsARecordOfOneField)
{
    const t_ChatCommand command("/who");
    EXPECT_EQ(command.toObject(), parsed("{\"strCommand\":\"/who\"}"));
    // Text inside a record prints without quotes, whereas t_ClientOptionOne on its own prints with
    // them.
    EXPECT_EQ(command.toString(), "{ \"strCommand\" : /who}");
    EXPECT_EQ(encoded(command), concat({word(4), {'/', 'w', 'h', 'o'}}));
}

TEST(NoticeTypesTest, EffectListJsonIsAnArrayOfNamedValues)
{
    const t_arrLevelModifyExtendEffectID effects(
        {e_LevelModifyExtendEffectID(1), e_LevelModifyExtendEffectID(2)});
    // Each enum keeps its own object with a value key inside the array, while the text form lists
    // bare names.
    EXPECT_EQ(effects.toObject(),
              parsed("[{\"value\":\"GET_SPECIFIC_ABILITY\"},{\"value\":\"GET_CHARACTER_ABILITY\"}]"));
    EXPECT_EQ(effects.toString(), "[GET_SPECIFIC_ABILITY,GET_CHARACTER_ABILITY,]");
}

} // namespace
} // namespace GmClProto::testing
