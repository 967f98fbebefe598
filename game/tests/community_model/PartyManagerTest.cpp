/*
 * Checks how party state follows the synchronisation packets of a scripted peer, how apply and
 * invite answers find their callbacks, and how web JSON is read into party records. A test logs
 * in, sends packets through sync or answer, and runs frames until the synchronisation event fires,
 * which is the signal both helpers wait for. Requests are paired with their answers by a running
 * number, which tests read from the manager before they ask. Outcomes are recorded as strings in
 * the order of the callbacks.
 */
#include "community_model/PartyManager.h"

#include "../community/CommunityFixture.h"

#include "base/json11/Json.h"
#include "community_model/partyweb/PartyInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using communitytest::CommunityFixture;
using communitytest::halves;
using communitytest::kOwnCUID;
using jqv::PartyManager;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// The halves of the three ids differ from one another, so swapped halves show up in the packet
// checks. The high half of kTarget has all bits set, which would expose a half that is altered by
// its sign.
constexpr std::uint64_t kParty = 0x0000000a0000000bull;
constexpr std::uint64_t kMember = 0x0000000c0000000dull;
constexpr std::uint64_t kTarget = 0xffffffff00000001ull;

class PartyManagerTest : public CommunityFixture {
protected:
    PartyManagerTest()
    {
        startCommunity();
        // Each event adds one entry that says whether its argument was null. The number of entries
        // is what sync waits on.
        PartyManager::event.addEventListener(
            this, [this](engine::Ref* pArgument) { m_syncs.push_back(pArgument == nullptr); });
    }

    // The event is static and outlives the fixture, and the listener holds a pointer to the
    // fixture, so it has to be removed here.
    ~PartyManagerTest() override { PartyManager::event.removeEventListener(this); }

    // Writes the packet in wire order: party, leader, current and upper number, then the member
    // count and the members, each id in two halves. The current number is independent of the list,
    // so a test can send 6 of 6 with only two members listed.
    void sync(std::uint64_t leader, unsigned current, unsigned upper,
              const std::vector<std::uint64_t>& members)
    {
        const auto party = halves(kParty);
        const auto leaderHalves = halves(leader);
        GameProcedureWriter writer(communitytest::kPartySync);
        writer.i32(party.first)
            .i32(party.second)
            .i32(leaderHalves.first)
            .i32(leaderHalves.second)
            .u32(current)
            .u32(upper);
        writer.u32(static_cast<std::uint32_t>(members.size()));
        for (const std::uint64_t member : members) {
            writer.i32(halves(member).first).i32(halves(member).second);
        }
        const std::size_t before = m_syncs.size();
        send(writer);
        ASSERT_TRUE(runUntil([&] { return m_syncs.size() > before; }));
    }

    // As a side effect the marker replaces the party: afterwards the player leads it alone, with 4
    // of 6. A test that needs other party data must send it again.
    void answer(std::uint32_t procedure, unsigned request, int result)
    {
        const std::size_t before = m_answers.size();
        send(GameProcedureWriter(procedure).u32(request).i32(result));
        // A marker behind it: a synchronisation, whose event shows the answer was handled before it.
        sync(kOwnCUID, 4, 6, {kOwnCUID});
        // An upper bound and not an equality, because a repeated answer or an unknown number has
        // to add nothing.
        EXPECT_LE(m_answers.size(), before + 1);
    }

    std::function<void(bool)> recorder(const std::string& name)
    {
        return [this, name](bool ok) { m_answers.push_back(name + (ok ? ":ok" : ":ng")); };
    }

    std::vector<bool> m_syncs;
    std::vector<std::string> m_answers;
};

TEST_F(PartyManagerTest, BeforeAnySynchronisationThereIsNoParty)
{
    const PartyManager& manager = *PartyManager::getInstance();
    EXPECT_EQ(manager.getOwnParty(), nullptr);
    EXPECT_EQ(manager.getOwnPartyMemberCount(), 0);
    EXPECT_FALSE(manager.isPartyOwnLeader());
    EXPECT_FALSE(manager.isPartyMaxMember());
}

TEST_F(PartyManagerTest, ASynchronisationReplacesTheOwnPartyInPlaceAndAnnouncesIt)
{
    logIn();
    // The member count comes from the list, here 2, while the full party check goes by the sent
    // numbers, here 6 of 6.
    sync(kOwnCUID, 6, 6, {kOwnCUID, kMember});
    const PartyManager& manager = *PartyManager::getInstance();
    const auto pParty = manager.getOwnParty();
    ASSERT_NE(pParty, nullptr);
    EXPECT_EQ(pParty->getPartyUID(), kParty);
    EXPECT_EQ(manager.getOwnPartyMemberCount(), 2);
    EXPECT_TRUE(manager.isPartyOwnLeader());
    EXPECT_TRUE(manager.isPartyMaxMember());
    EXPECT_TRUE(pParty->isContainedMember(kMember));
    sync(kMember, 4, 6, {});
    // The same object is updated, so code that holds the party pointer sees the new leader and the
    // emptied member list.
    EXPECT_EQ(manager.getOwnParty(), pParty);
    EXPECT_EQ(manager.getOwnPartyMemberCount(), 0);
    EXPECT_FALSE(manager.isPartyOwnLeader());
    EXPECT_FALSE(manager.isPartyMaxMember());
    EXPECT_FALSE(pParty->isContainedMember(kMember));
    EXPECT_THAT(m_syncs, ElementsAre(true, true));
}

TEST_F(PartyManagerTest, ApplyAndInviteShareOneCounterAndSendTheirIdsInHalves)
{
    logIn();
    sync(kOwnCUID, 4, 6, {kOwnCUID});
    PartyManager& manager = *PartyManager::getInstance();
    // The counter holds the number that the next request will take, so the apply gets first and
    // the invite first + 1.
    const unsigned first = manager.getRequestCounter();
    manager.requestApplyToParty(kTarget, kParty, recorder("apply"));
    manager.requestInviteToParty(kMember, recorder("invite"));
    EXPECT_EQ(manager.getRequestCounter(), first + 2);
    ASSERT_TRUE(waitFor(communitytest::kApplyToParty, 1));
    ASSERT_TRUE(waitFor(communitytest::kInviteToParty, 1));
    auto apply = received(communitytest::kApplyToParty).front();
    EXPECT_EQ(apply.u32(), first);
    EXPECT_EQ(apply.i32(), 0x0a);
    EXPECT_EQ(apply.i32(), 0x0b);
    EXPECT_EQ(apply.u32(), 0xffffffffu);
    EXPECT_EQ(apply.u32(), 1u);
    EXPECT_TRUE(apply.atEnd());
    auto invite = received(communitytest::kInviteToParty).front();
    EXPECT_EQ(invite.u32(), first + 1);
    // The invite call is given no party. These halves come from the synchronised own party,
    // whereas the apply sent the party it was passed.
    EXPECT_EQ(invite.i32(), 0x0a);
    EXPECT_EQ(invite.i32(), 0x0b);
    EXPECT_EQ(invite.u32(), 0x0cu);
    EXPECT_EQ(invite.u32(), 0x0du);
    EXPECT_TRUE(invite.atEnd());

    // Answered in the opposite order, twice, and once for a number nobody asked.
    answer(communitytest::kApplyToPartyResponse, first + 1, 0);
    answer(communitytest::kInviteToPartyResponse, first, 3);
    answer(communitytest::kInviteToPartyResponse, first, 0);
    answer(communitytest::kApplyToPartyResponse, first + 7, 0);
    // The number alone decides which callback runs. The invite, first + 1, is answered through the
    // apply procedure and succeeds; the apply, first, comes back through the invite procedure with
    // result 3 and fails. The repeat and first + 7 leave no entry.
    EXPECT_THAT(m_answers, ElementsAre("invite:ok", "apply:ng"));
    EXPECT_EQ(manager.getPendingCount(), 0u);
}

struct ResultCase {
    int result;
    bool ok;
};

TEST_F(PartyManagerTest, OnlyAnOkResultIsASuccess)
{
    logIn();
    PartyManager& manager = *PartyManager::getInstance();
    const ResultCase cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}};
    for (const ResultCase& c : cases) {
        m_answers.clear();
        // Read anew in each round, because every request sent moves the counter on.
        const unsigned request = manager.getRequestCounter();
        manager.requestApplyToParty(kTarget, kParty, recorder("apply"));
        answer(communitytest::kApplyToPartyResponse, request, c.result);
        EXPECT_THAT(m_answers, ElementsAre(c.ok ? "apply:ok" : "apply:ng")) << c.result;
    }
}

TEST_F(PartyManagerTest, WithoutAConnectionOrAPartyTheAnswerIsFalseAtOnceAndNoNumberIsUsed)
{
    PartyManager& manager = *PartyManager::getInstance();
    const unsigned first = manager.getRequestCounter();
    manager.requestApplyToParty(kTarget, kParty, recorder("apply"));
    manager.requestInviteToParty(kTarget, recorder("invite"));
    // No frame has run, so both callbacks were called inside the requests.
    EXPECT_THAT(m_answers, ElementsAre("apply:ng", "invite:ng"));
    logIn();
    // Now there is a connection but no synchronised party, and an invite has no other source for
    // the party id.
    manager.requestInviteToParty(kTarget, recorder("no party"));
    EXPECT_THAT(m_answers, ElementsAre("apply:ng", "invite:ng", "no party:ng"));
    EXPECT_EQ(manager.getRequestCounter(), first);
    EXPECT_EQ(manager.getPendingCount(), 0u);
}

// Reports a parse error as a test failure, so a slip in the JSON text is not mistaken for
// behaviour of the record reader.
json11::Json parsed(const std::string& text)
{
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    EXPECT_TRUE(error.empty()) << error;
    return json;
}

TEST_F(PartyManagerTest, TheWebRecordsReadTheMembersAndTakeTheLeaderFromTheSynchronisedParty)
{
    logIn();
    sync(kMember, 4, 6, {kMember, kOwnCUID});
    jqv::partyweb::PartyInfo info;
    // The header names 999 as leader, but the synchronised party's leader, kMember, is the one
    // expected. The owner's cuid "x1" is not a number and reads as 0.
    info.updateInfo(parsed(R"({"ownerinfo":{"partyuid":"42","cuid":"x1","name":"Lead"},
        "list":{"header":{"leader":"999"},"body":[
            {"unique":{"channelnumber":3},"base":{"cuid":"7","name":"A","favorite_friend":0}},
            {"unique":{"channelnumber":5},"base":{"cuid":"8","name":"B"}}]}})"));
    EXPECT_EQ(info.getOwner().getPartyUID(), 42u);
    EXPECT_EQ(info.getOwner().getCUID(), 0u);
    EXPECT_EQ(info.getOwner().getName(), "Lead");
    EXPECT_EQ(info.getList().getHeader().getLeaderCUID(), kMember);
    ASSERT_EQ(info.getList().getBody().size(), 2u);
    EXPECT_EQ(info.getList().getBody()[1]->getChannelNumber(), 5);
    info.setFavorite(7, true);
    ASSERT_NE(info.getBodyOne(7), nullptr);
    EXPECT_TRUE(info.getBodyOne(7)->getCommunityInfo().getIsFavorite());
    EXPECT_EQ(info.getBodyOne(9), nullptr);
    // Only the member list is emptied; the owner record stays.
    info.clear();
    EXPECT_TRUE(info.getList().getBody().empty());
    EXPECT_EQ(info.getOwner().getName(), "Lead");
}

TEST_F(PartyManagerTest, TheWebRecordsRefuseAMistypedNameOrChannel)
{
    jqv::partyweb::PartyInfo info;
    // A name or channel of the wrong type throws, where a malformed cuid in the test above merely
    // became 0.
    EXPECT_THROW(info.updateInfo(parsed(R"({"ownerinfo":{"name":3}})")), std::invalid_argument);
    EXPECT_THROW(info.updateInfo(parsed(
                     R"({"ownerinfo":{"name":"N"},"list":{"body":[{"unique":{"channelnumber":"3"}}]}})")),
                 std::invalid_argument);
    // A body that is no array counts as an empty list and does not throw. With no party
    // synchronised, the leader is 0.
    info.updateInfo(parsed(R"({"ownerinfo":{"name":"N"},"list":{"body":{}}})"));
    EXPECT_TRUE(info.getList().getBody().empty());
    EXPECT_EQ(info.getList().getHeader().getLeaderCUID(), 0u);
}

} // namespace
