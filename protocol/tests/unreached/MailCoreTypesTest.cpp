/*
 * Pins down the packed bytes, the JSON and the text of the core, ticket, mail and friend request
 * types. Most tests build a small value, convert it to one of these forms and compare the result
 * with a literal; others feed altered JSON or short byte sequences to the readers and expect a
 * particular exception. The literals fix member order, number conversion and list bounds, so a
 * change to any of these shows up here.
 */
#include "protocol/tests/unreached/UnreachedForms.h"
#include "protocol/unreached.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

// The skills are resized through the list's own vector, which skips the bound check, so a caller
// can also build a core with too many of them.
sixth_sense_core_t coreWithBonus(float bonus, unsigned int skillCount = 0)
{
    sixth_sense_core_t core;
    core.level = 3;
    core.id = 9;
    core.skills.get().resize(skillCount);
    core.uniform_status_bonus = bonus;
    return core;
}

void expectEndsWith(const tavol::string& text, const tavol::string& end)
{
    // A text shorter than the expected end must leave the function here, or the subtraction below
    // would wrap around.
    ASSERT_GE(text.size(), end.size()) << text;
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST(SixthSenseCoreTypesTest, CorePacksLevelIdStatusSkillsAndBonus)
{
    const Bytes bytes = packed(coreWithBonus(0.5f, 2));
    // The sizes are 112 bytes with two skills and 96 without. The difference is just the two
    // 8-byte skills, so this packed list carries no count word in front of its elements.
    EXPECT_EQ(bytes.size(), 8u + 21 * 4 + 2 * 8 + 4);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), words({3, 9}));
    EXPECT_EQ(packed(coreWithBonus(0.5f)).size(), 8u + 21 * 4 + 4);
}

TEST(SixthSenseCoreTypesTest, BonusTextHasSixDigitsAndJsonTheExactFloat)
{
    // The text rounds to six significant digits, which turns 1234567 into 1.23457e+06. JSON keeps
    // the float widened to double, so the expected number is 0.1f converted and not the double
    // 0.1.
    expectEndsWith(coreWithBonus(0.1f).toString(), "\"uniform_status_bonus\" : 0.1}");
    expectEndsWith(coreWithBonus(1234567.0f).toString(), "\"uniform_status_bonus\" : 1.23457e+06}");
    EXPECT_EQ(coreWithBonus(0.1f).toObject().get("uniform_status_bonus").getNumber<double>(),
              static_cast<double>(0.1f));
}

TEST(SixthSenseCoreTypesTest, CoreJsonRefusesAStringBonusAndNineSkills)
{
    // Eight skills are the most the JSON reader takes; the nine at the end of this test are one
    // too many.
    EXPECT_NO_THROW(sixth_sense_core_t::createByObject(coreWithBonus(1.0f, 8).toObject()));

    tavol::JSON::Value textBonus = coreWithBonus(1.0f).toObject();
    textBonus.getObject()["uniform_status_bonus"] = tavol::JSON::Value("1.0");
    EXPECT_THROW(sixth_sense_core_t::createByObject(textBonus), tavol::CantCreateByObjectException);

    EXPECT_THROW(sixth_sense_core_t::createByObject(coreWithBonus(1.0f, 9).toObject()),
                 tavol::CantCreateByObjectException);
}

TEST(RestrictionTicketTypesTest, DurationHalvesClampToUnsigned)
{
    // Each half lies one step outside the unsigned range and must stop at the nearest limit.
    // Wrapping would give the opposite results, 4294967295 for -1 and 0 for 4294967296.
    const duration_t duration = duration_t::createByObject(parsed("{\"upper\":-1,\"lower\":4294967296}"));
    EXPECT_EQ(duration.upper, 0u);
    EXPECT_EQ(duration.lower, 4294967295u);
    EXPECT_EQ(duration.toString(), "{ \"upper\" : 0, \"lower\" : 4294967295}");
}

TEST(RestrictionTicketTypesTest, TicketJsonHoldsItsIdentifiersAsUpperAndLower)
{
    const available_restriction_ticket ticket(restriction_id_t(-1, 2), 5, duration_t(3, 4));
    EXPECT_NO_THROW(ticket.isValid());
    const tavol::JSON::Value object = ticket.toObject();
    EXPECT_EQ(keysOf(object), (tavol::vector<tavol::string>{"category", "id", "length"}));
    // JSON sorts its keys, so lower precedes upper here, while the packed words below put upper
    // first.
    EXPECT_EQ(serialized(object.get("id")), "{\"lower\":2.000000000000000,\"upper\":-1.000000000000000}");
    EXPECT_EQ(serialized(object.get("length")), "{\"lower\":4.000000000000000,\"upper\":3.000000000000000}");
    // The order is id, category, length, and the upper half of -1 packs as 0xFFFFFFFF.
    EXPECT_EQ(packed(ticket), words({0xFFFFFFFFu, 2, 5, 3, 4}));
}

TEST(MailTypesTest, OverlongRecipientsFailTheMailAndItsList)
{
    t_GmMail mail;
    // 128 recipients are still accepted, even when the mail is checked as an element of a list.
    mail.CUIDs.toCUIDs.get().resize(128);
    EXPECT_NO_THROW(t_GmMailArray(tavol::vector<t_GmMail>{mail}));
    // Adding does not check the bound; the 129th recipient is noticed by isValid, both on the mail
    // and on a list that holds it. The list constructor that takes a vector checks at once.
    mail.CUIDs.toCUIDs.add(t_GmCUID());
    EXPECT_THROW(mail.isValid(), tavol::ValidationErrorException);
    t_GmMailArray mails;
    mails.add(mail);
    EXPECT_THROW(mails.isValid(), tavol::ValidationErrorException);
    EXPECT_THROW(t_GmMailArray(tavol::vector<t_GmMail>{mail}), tavol::ValidationErrorException);
}

TEST(MailTypesTest, DefaultMailPacksToZeroBytes)
{
    EXPECT_EQ(packed(t_GmMail()), Bytes(24, 0));
}

TEST(MailTypesTest, BlobPacksItsCount)
{
    // The first word is the count, followed by that many elements. An empty blob is therefore four
    // zero bytes, and a count of 3 with two elements present runs out of bytes.
    const Bytes bytes = words({2, 1, 2});
    EXPECT_EQ(packed(blob_t(tavol::vector<unsigned int>{1, 2})), bytes);
    EXPECT_EQ(unpacked<blob_t>(bytes).get(), (tavol::vector<unsigned int>{1, 2}));
    EXPECT_EQ(packed(blob_t()), Bytes(4, 0));
    EXPECT_TRUE(unpacked<blob_t>(Bytes(4, 0)).get().empty());
    EXPECT_THROW(unpacked<blob_t>(words({3, 1, 2})), tavol::IProtocolParseFailedException);
}

TEST(MailTypesTest, CountBeyondTheBytesFailsWithoutReserving)
{
    // The count promises 4000 bytes of elements, but 12 follow it. The cursor ends at 16, so the
    // count and the three elements present were consumed before the read failed.
    PackArea area(16, words({1000, 1, 2, 3}));
    EXPECT_THROW(blob_t::createByObject(area.pack), tavol::IProtocolParseFailedException);
    EXPECT_EQ(area.used(), 16u);
}

TEST(MailTypesTest, BlobJsonAndText)
{
    // A fraction is cut off, so 2.7 reads as 2, but a number written as a string is refused.
    EXPECT_EQ(blob_t::createByObject(parsed("[1,2.7]")).get(), (tavol::vector<unsigned int>{1, 2}));
    EXPECT_THROW(blob_t::createByObject(parsed("[1,\"2\"]")), tavol::CantCreateByObjectException);
    // The text puts a comma after each element, the last one included.
    EXPECT_EQ(blob_t(tavol::vector<unsigned int>{1, 2}).toString(), "[1,2,]");
}

TEST(MailTypesTest, OpenFlagIsAByte)
{
    tavol::JSON::Value object = t_GmMail().toObject();
    // 300 is 256 + 44, and the byte keeps the low part, 44.
    object.getObject()["isOpen"] = tavol::JSON::Value(300);
    const t_GmMail wide = t_GmMail::createByObject(object);
    EXPECT_EQ(static_cast<unsigned char>(wide.isOpen), 44);
    EXPECT_EQ(wide.toObject().get("isOpen").getNumber<int>(), 44);

    t_GmMail letter;
    // The text form writes the flag as a character, so 65 appears as A.
    letter.isOpen = 65;
    expectEndsWith(letter.toString(), "A}");
}

TEST(MailTypesTest, NegativeCreateTimeStaysNegative)
{
    t_GmMail mail;
    mail.createTime = -1;
    EXPECT_EQ(mail.toObject().get("createTime").getNumber<int>(), -1);
    EXPECT_NE(mail.toString().find("\"createTime\" : -1,"), tavol::string::npos);
}

TEST(FriendRequestTypesTest, ElevenMailsAreRefusedByJson)
{
    tavol::JSON::Value friends = t_FriendMailArray(tavol::vector<t_FriendMail>(10)).toObject();
    tavol::JSON::Value requests = t_RequestMailArray(tavol::vector<t_RequestMail>(10)).toObject();
    EXPECT_NO_THROW(t_FriendMailArray::createByObject(friends));
    EXPECT_NO_THROW(t_RequestMailArray::createByObject(requests));
    // The eleventh element goes straight into the JSON array, so the refusal comes from the reader
    // and not from building an overlong list.
    friends.getArray().push_back(t_FriendMail().toObject());
    requests.getArray().push_back(t_RequestMail().toObject());
    EXPECT_THROW(t_FriendMailArray::createByObject(friends), tavol::CantCreateByObjectException);
    EXPECT_THROW(t_RequestMailArray::createByObject(requests), tavol::CantCreateByObjectException);
}

TEST(FriendRequestTypesTest, DefaultsPackToZeroBytes)
{
    EXPECT_EQ(packed(t_RequestMail()), Bytes(44, 0));
    EXPECT_EQ(packed(t_FriendMail()), Bytes(32, 0));
    EXPECT_EQ(packed(t_RequestMailCheckInfo()), Bytes(21, 0));
    // Nine bytes are the two id words and the terminating zero of an empty name.
    EXPECT_EQ(packed(t_FriendMailCheckInfo()), Bytes(9, 0));
}

TEST(FriendRequestTypesTest, CheckInfoPacksIdThenName)
{
    // The name has no length in front; a zero byte ends it.
    EXPECT_EQ(packed(t_FriendMailCheckInfo(t_CUID(1, 2), "ab")), concat({words({1, 2}), {'a', 'b', 0}}));
}

TEST(FriendRequestTypesTest, ReceiveTimeReadsAsASignedInt)
{
    struct Case {
        const char* number;
        int expected;
    };
    // Fractions are dropped, and numbers above the int range stop at 2147483647 instead of
    // wrapping to a negative time.
    const Case cases[] = {{"-5", -5},
                          {"12.9", 12},
                          {"2147483647", 2147483647},
                          {"2147483648", 2147483647},
                          {"1e12", 2147483647}};
    for (const Case& c : cases) {
        tavol::JSON::Value friendMail = t_FriendMail().toObject();
        tavol::JSON::Value requestMail = t_RequestMail().toObject();
        friendMail.getObject()["ulReceiveTime"] = parsed(c.number);
        requestMail.getObject()["ulReceiveTime"] = parsed(c.number);
        EXPECT_EQ(t_FriendMail::createByObject(friendMail).ulReceiveTime, c.expected) << c.number;
        EXPECT_EQ(t_RequestMail::createByObject(requestMail).ulReceiveTime, c.expected) << c.number;
    }
}

TEST(FriendRequestTypesTest, OpenFlagIsAByte)
{
    tavol::JSON::Value friendMail = t_FriendMail().toObject();
    tavol::JSON::Value requestMail = t_RequestMail().toObject();
    // As with the mail flag, 300 keeps its low byte, 44.
    friendMail.getObject()["iIsOpen"] = tavol::JSON::Value(300);
    requestMail.getObject()["iIsOpen"] = tavol::JSON::Value(300);
    EXPECT_EQ(static_cast<unsigned char>(t_FriendMail::createByObject(friendMail).iIsOpen), 44);
    EXPECT_EQ(static_cast<unsigned char>(t_RequestMail::createByObject(requestMail).iIsOpen), 44);

    t_FriendMail friendLetter;
    friendLetter.iIsOpen = 65;
    t_RequestMail requestLetter;
    requestLetter.iIsOpen = 65;
    expectEndsWith(friendLetter.toString(), "A}");
    expectEndsWith(requestLetter.toString(), "A}");
}

} // namespace
} // namespace GmClProto::testing
