/*
 * Checks the byte, text, JSON and pack forms of the chat, party, black list, server window and
 * emote types. Sixty-four-bit values are pairs of words with the upper half first, and
 * pairFromUInt64 and toUInt64 convert between a pair and one integer. Lists are validated through
 * isValid(), level by level, since add() accepts an entry beyond the bound. The binary form of
 * nested lists keeps a count for each level, while the pack form writes only the controls
 * themselves.
 */
#include "protocol/login_social_field.h"
#include "protocol/tests/support/FormChecks.h"

#include "protocol/runtime/PairValue.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

TEST(SocialTypesTest, ResultEnumsShareNamesUnderOtherValues)
{
    EXPECT_STREQ(e_GmClChatSendError::getNameByValue(1), "E_GMCL_CHAT_SEND_ERROR_NG_WORD");
    EXPECT_STREQ(e_GmClChatSendResult::getNameByValue(1), "E_GMCL_CHAT_SEND_SUCCESS");
    EXPECT_EQ(e_GmClChatSendError::getValueByName("E_GMCL_CHAT_SEND_ERROR"), 0);
    EXPECT_EQ(e_GmClChatSendResult::getValueByName("E_GMCL_CHAT_SEND_ERROR"), 2);

    // FORBIDDEN and NOT_FOUND swap the values 2 and 3 between these enums, so a number taken from
    // one would read as the wrong result in the other.
    EXPECT_EQ(chat_result::getValueByName("FORBIDDEN"), 2);
    EXPECT_EQ(chat_result::getValueByName("NOT_FOUND"), 3);
    EXPECT_EQ(dialog_result::getValueByName("NOT_FOUND"), 2);
    EXPECT_EQ(dialog_result::getValueByName("FORBIDDEN"), 3);
    for (const char* name : {"NOT_IMPLEMENTED", "SERVICE_UNAVAILABLE"}) {
        EXPECT_NO_THROW(chat_result::getValueByName(name)) << name;
        EXPECT_THROW(dialog_result::getValueByName(name), tavol::ValidationErrorException) << name;
    }
}

TEST(ChatAddressTest, AddressIsTwentyEightBytesAndAChannelSixty)
{
    const destination_t world(200, channel_t(0, 946652400), topic_t(), auxiliary_t());
    // One category word and three pairs make 4 + 3 * 8 = 28 bytes. The 16 zero bytes are the empty
    // topic and auxiliary.
    EXPECT_EQ(encoded(world), concat({word(200), word(0), word(946652400), Bytes(16, 0)}));
    // One word and two destinations: 4 + 2 * 28 = 60.
    EXPECT_EQ(encoded(t_ChatChannel()).size(), 60u);
    EXPECT_EQ(encoded(t_ChatChannel(8, world, destination_t())).size(), 60u);
    EXPECT_EQ(world.toObject(),
              parsed("{\"auxiliary\":{\"upper\":0,\"lower\":0},\"category\":200,"
                     "\"channel\":{\"upper\":0,\"lower\":946652400},\"topic\":{\"upper\":0,\"lower\":0}}"));
}

TEST(ChatAddressTest, SixtyFourBitPartsPutTheUpperHalfFirst)
{
    const channel_t channel = pairFromUInt64<channel_t>(0x0000000100000002u);
    EXPECT_EQ(channel.upper, 1u);
    EXPECT_EQ(channel.lower, 2u);
    // Each half is least significant byte first, but the upper half leads. A plain little-endian
    // 64-bit integer would start with the 2, so the pair cannot be copied as one.
    EXPECT_EQ(encoded(channel), (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(toUInt64(pairFromUInt64<cuid_t>(0xFFFFFFFF00000001u)), 0xFFFFFFFF00000001u);
    EXPECT_EQ(cuid_t(5, 9).toString(), "{ \"upper\" : 5, \"lower\" : 9}");
    EXPECT_EQ(t_GmChatChUID(-1, 0).toString(), "{ \"high\" : -1, \"low\" : 0}");
}

TEST(ChatAddressTest, StampAndGroupRecords)
{
    EXPECT_EQ(encoded(stamp_t(3, 4, true)), concat({word(3), word(4), {1}}));
    EXPECT_EQ(group_attribute_t(1, 2, "hi").toString(),
              "{ \"want_level\" : 1, \"color\" : 2, \"description\" : hi}");
}

TEST(PartyTypesTest, BothPartyIdsCarryTheSameWords)
{
    EXPECT_EQ(encoded(t_GmPartyUID(7, -8)), encoded(party_id_t(7, -8)));
    EXPECT_EQ(encoded(t_GmPartyUID(7, -8)), concat({word(7), word(0xFFFFFFF8u)}));
}

TEST(PartyTypesTest, SyncInfoChecksItsMemberList)
{
    t_GmPartySyncInfo party(t_GmPartyUID(1, 2), t_CUID(3, 4), 4, 8,
                            t_arrGmPartyMemberInfo(tavol::vector<t_GmPartyMemberInfo>(8)));
    EXPECT_NO_THROW(party.isValid());
    // Two pairs, two integers and the list's count take 28 bytes, and eight members of 8 bytes add
    // 64, giving 92.
    EXPECT_EQ(encoded(party).size(), 8 + 8 + 4 + 4 + 4 + 8 * 8u);
    party.arrPartyMemberInfo.add(t_GmPartyMemberInfo(t_CUID(5, 6)));
    EXPECT_THROW(party.isValid(), tavol::ValidationErrorException);
}

TEST(PartyTypesTest, BlackListEntryForms)
{
    const t_Black black(t_CUID(1, 2), "foe");
    EXPECT_EQ(encoded(black), concat({word(1), word(2), word(3), {'f', 'o', 'e'}}));
    EXPECT_EQ(black.toObject(), parsed("{\"cuid\":{\"high\":1,\"low\":2},\"strName\":\"foe\"}"));
}

TEST(ServerWindowTest, PagesOfControlsValidateEachPage)
{
    const arrWindowCtrl fullPage(tavol::vector<t_WindowCtrl>(128));
    EXPECT_NO_THROW(t_Ctrls(tavol::vector<arrWindowCtrl>(128, fullPage)).isValid());

    arrWindowCtrl overfullPage = fullPage;
    overfullPage.add(t_WindowCtrl());
    t_Ctrls pages;
    // The outer list has a single page, well within its bound, so only a check that enters the
    // page can find its 129th control.
    pages.add(overfullPage);
    EXPECT_THROW(pages.isValid(), tavol::ValidationErrorException);
}

TEST(ServerWindowTest, JsonFormIsAnArrayOfArrays)
{
    const t_Ctrls pages({arrWindowCtrl({t_WindowCtrl(500, "yes", "")}), arrWindowCtrl()});
    EXPECT_EQ(pages.toObject(), parsed("[[{\"iCtrlID\":500,\"strText\":\"yes\",\"strToolTip\":\"\"}],[]]"));
    // The words are two pages, one control, its id 500, the counted text, an empty tooltip and the
    // zero count of the second page.
    EXPECT_EQ(encoded(pages),
              concat({word(2), word(1), word(500), word(3), {'y', 'e', 's'}, word(0), word(0)}));
}

TEST(ServerWindowTest, PackFormWritesEveryControlInARowAndReadsBackEmpty)
{
    const t_Ctrls pages(
        {arrWindowCtrl({t_WindowCtrl(1, "a", "")}), arrWindowCtrl({t_WindowCtrl(2, "", "b")})});
    PackArea area(64);
    pages.toObject(area.pack);
    // Strings end in a zero byte and no counts are written, so the boundary between the two pages
    // is lost.
    EXPECT_EQ(area.written(), concat({word(1), {'a', 0, 0}, word(2), {0, 'b', 0}}));

    PackArea back(64, area.written());
    // With no count to go by, the reader takes nothing from the pack and returns no pages. The
    // controls cannot be recovered this way.
    EXPECT_TRUE(t_Ctrls::createByObject(back.pack).get().empty());
    EXPECT_EQ(back.used(), 0u);
}

TEST(EmoteTypesTest, UpdateFieldsAreUnaligned)
{
    // The one-byte bool moves the empty string's count to offset 5 and the last integer to offset
    // 9.
    EXPECT_EQ(encoded(t_EmotionUpdateInfo(7, true, "", 0x04030201)),
              concat({word(7), {1}, word(0), {1, 2, 3, 4}}));
    EXPECT_EQ(encoded(t_EmotionInfo(1, 2, 3)), concat({word(1), word(2), word(3)}));
}

} // namespace
} // namespace GmClProto::testing
