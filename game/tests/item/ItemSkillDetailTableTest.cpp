/*
 * Checks the table that asks the server for skill details on demand and passes the answers to
 * listeners. Each test registers callbacks through `request`, moves time and traffic on with the
 * harness, and plays the server by calling `Session::receiveSkillDetailResponse` directly. What
 * went out is counted from what the scripted peer has read, and what came back from the lines the
 * callbacks add to `m_heard`. The table is one shared instance, so the fixture creates and ends it
 * around each test.
 */
#include "item/ItemSkillDetailTable.h"

#include "ImaginaryFixture.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

// The explanation holds a backslash and an n as two characters, which the table turns into a real
// line break. The small figures differ from each other so that a swapped field shows.
GmClProto::t_SkillDetail detailRecord(int skill)
{
    GmClProto::t_SkillDetail record;
    record.iSkillID = skill;
    record.strName = "Flame";
    record.strExplain = "Burns\\nfoes";
    record.iRecastTime = 2500;
    record.iEffectShowKind = 3;
    record.iActionType = 1;
    record.iActionAttribute = 2;
    record.iElement = 4;
    return record;
}

class ItemSkillDetailTableTest : public itemtest::ImaginaryFixture {
protected:
    ItemSkillDetailTableTest() { ItemSkillDetailTable::initialize(); }
    ~ItemSkillDetailTableTest() override { ItemSkillDetailTable::terminate(); }

    // The skill ids of the detail requests the peer has read, in order.
    std::vector<int> detailRequests() const
    {
        std::vector<int> found;
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_SKILL_DETAIL_REQ)) {
            testkit::GameProcedureReader reader(bytes);
            EXPECT_EQ(reader.i32(), 0);
            found.push_back(reader.i32());
        }
        return found;
    }

    bool detailRequested(std::size_t count)
    {
        return m_harness.runUntil([&] { return detailRequests().size() >= count; }, 600);
    }

    ItemSkillDetailTable::Callback recorder(const std::string& name)
    {
        // The callback captures `this` and writes to members. That holds because the fixture's
        // destructor ends the table in its body, before the members are destroyed.
        return [this, name](const ItemSkillDetailTable::Result& result) {
            m_heard.push_back(name + (result.success ? ":ok" : ":failed"));
            m_last = result;
        };
    }

    ItemSkillDetailTable& table() { return ItemSkillDetailTable::instance(); }

    // The owners serve only as two distinct addresses: `request` and `cancel` take the pointer,
    // and the values are not read.
    int m_ownerA = 0;
    int m_ownerB = 0;
    std::vector<std::string> m_heard;
    ItemSkillDetailTable::Result m_last;
};

TEST_F(ItemSkillDetailTableTest, TwoRequestsBeforeTheAnswerSendOneAndAreAnsweredInOrder)
{
    login();
    table().request(MultiID(7001U), &m_ownerA, recorder("a"));
    table().request(MultiID(7001U), &m_ownerB, recorder("b"));
    ASSERT_TRUE(detailRequested(1));
    // The extra steps give a second request time to reach the peer, which the comparison would
    // then show as two ids.
    m_harness.step(5);
    EXPECT_EQ(detailRequests(), std::vector<int>{7001});
    EXPECT_TRUE(m_heard.empty());

    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 7001, true, detailRecord(7001));
    EXPECT_EQ(m_heard, (std::vector<std::string>{"a:ok", "b:ok"}));
    ASSERT_TRUE(m_last.detail);
    EXPECT_EQ(m_last.detail->skillID.getValue(), 7001U);
    EXPECT_EQ(m_last.detail->name, "Flame");
    EXPECT_EQ(m_last.detail->explain, "Burns\nfoes");
    EXPECT_EQ(m_last.detail->recastTime, 2500);
    EXPECT_EQ(m_last.detail->effectShowKind, 3);
    EXPECT_EQ(m_last.detail->actionType, 1);
    EXPECT_EQ(m_last.detail->actionAttribute, 2);
    EXPECT_EQ(m_last.detail->element, 4);

    // Served from the table, before `request` returns and without traffic.
    m_heard.clear();
    table().request(MultiID(7001U), &m_ownerA, recorder("c"));
    EXPECT_EQ(m_heard, std::vector<std::string>{"c:ok"});
    m_harness.step(5);
    EXPECT_EQ(detailRequests().size(), 1U);
}

TEST_F(ItemSkillDetailTableTest, SkillZeroANullOwnerAndAnUnknownAnswerDoNothing)
{
    login();
    table().request(MultiID(0U), &m_ownerA, recorder("a"));
    table().request(MultiID(5U), nullptr, recorder("b"));
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 9, true, detailRecord(9));
    m_harness.step(10);
    EXPECT_TRUE(detailRequests().empty());
    EXPECT_TRUE(m_heard.empty());
    EXPECT_EQ(table().find(MultiID(0U)), nullptr);
    EXPECT_EQ(table().find(MultiID(9U)), nullptr);
}

TEST_F(ItemSkillDetailTableTest, AFailedAnswerIsKeptForTheProcess)
{
    login();
    table().request(MultiID(12U), &m_ownerA, recorder("a"));
    ASSERT_TRUE(detailRequested(1));
    // A refusal counts as an answer and stays in the table, so the second owner hears of it inside
    // `request` and no new request goes out.
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 12, false, GmClProto::t_SkillDetail());
    EXPECT_EQ(m_heard, std::vector<std::string>{"a:failed"});
    EXPECT_FALSE(m_last.detail);
    table().request(MultiID(12U), &m_ownerB, recorder("b"));
    EXPECT_EQ(m_heard, (std::vector<std::string>{"a:failed", "b:failed"}));
    m_harness.step(5);
    EXPECT_EQ(detailRequests().size(), 1U);
}

TEST_F(ItemSkillDetailTableTest, WithoutAConnectionNothingIsSentAndTheNextRequestTriesAgain)
{
    // Without a connection the entry and its listener are kept but not marked as in flight. The
    // request after login therefore sends, and one answer serves both owners in order.
    table().request(MultiID(30U), &m_ownerA, recorder("a"));
    ASSERT_NE(table().find(MultiID(30U)), nullptr);
    EXPECT_FALSE(table().find(MultiID(30U))->requestInFlight);
    login();
    table().request(MultiID(30U), &m_ownerB, recorder("b"));
    ASSERT_TRUE(detailRequested(1));
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 30, true, detailRecord(30));
    EXPECT_EQ(m_heard, (std::vector<std::string>{"a:ok", "b:ok"}));
}

TEST_F(ItemSkillDetailTableTest, SilenceFor15SecondsFailsTheListenersAndALaterRequestSendsAgain)
{
    login();
    table().request(MultiID(44U), &m_ownerA, recorder("a"));
    ASSERT_TRUE(detailRequested(1));
    // 14.5 s stays under the limit of 15 s and the next 1.0 s passes it, at 15.5 s.
    m_harness.runFor(14.5);
    EXPECT_TRUE(m_heard.empty());
    m_harness.runFor(1.0);
    EXPECT_EQ(m_heard, std::vector<std::string>{"a:failed"});
    EXPECT_TRUE(m_log.contains("no answer to the detail of skill 44 in 15 s"));
    // Unlike a refusal, silence leaves the entry unanswered, so the next request is sent again
    // instead of being served the failure.
    EXPECT_FALSE(table().find(MultiID(44U))->answered);

    table().request(MultiID(44U), &m_ownerB, recorder("b"));
    ASSERT_TRUE(detailRequested(2));
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 44, true, detailRecord(44));
    EXPECT_EQ(m_heard, (std::vector<std::string>{"a:failed", "b:ok"}));
}

TEST_F(ItemSkillDetailTableTest, ACancelledOwnerHearsNothing)
{
    login();
    table().request(MultiID(50U), &m_ownerA, recorder("a"));
    table().request(MultiID(50U), &m_ownerB, recorder("b"));
    // Only the listeners of this owner go; the other owner still gets the answer to the shared
    // request.
    table().cancel(&m_ownerA);
    ItemSkillDetailTable::Session::receiveSkillDetailResponse(0, 50, true, detailRecord(50));
    EXPECT_EQ(m_heard, std::vector<std::string>{"b:ok"});
}

} // namespace
} // namespace jqv
