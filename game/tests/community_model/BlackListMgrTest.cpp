/*
 * Drives the client's black list through a fake server connection and checks the list, the notices
 * and the requests that result. The fixture logs in, sends server procedures built with a writer,
 * and runs frames until the manager's state or a response event shows that the procedure has
 * arrived. Ids travel as two 32-bit halves, high half first, and the tests compare the list in
 * order. Requests go the other way: the tests call the manager and read back what the server
 * received.
 */
#include "community_model/BlackListMgr.h"

#include "../community/CommunityFixture.h"

#include "network/ReceiveEventType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using communitytest::CommunityFixture;
using communitytest::halves;
using jqv::BlackInfo;
using jqv::BlackListMgr;
using jqv::NetworkManager;
using jqv::ReceiveEventType;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// The halves of the ids differ, so swapping them would show: kFirst is sent as 1 and 2. kSecond
// has a high half of 0xfffffffe, which goes out as the signed value -2 and checks that no sign is
// lost or extended on the way.
constexpr std::uint64_t kFirst = 0x0000000100000002ull;
constexpr std::uint64_t kSecond = 0xfffffffe00000003ull;
constexpr std::uint64_t kThird = 0x0000000000000004ull;

// Writes one entry as high half, low half and name, and returns the same writer so that calls can
// be chained behind a leading result code.
GameProcedureWriter& black(GameProcedureWriter& writer, std::uint64_t id, const std::string& name)
{
    const auto [high, low] = halves(id);
    return writer.i32(high).i32(low).text(name);
}

class BlackListMgrTest : public CommunityFixture {
protected:
    // The community has to be started and logged in before a test sends anything. The listeners
    // are registered with the fixture as their key, which is what the destructor uses to take them
    // out again.
    BlackListMgrTest()
    {
        startCommunity();
        logIn();
        for (const ReceiveEventType type : {ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response,
                                            ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response}) {
            NetworkManager::event[type].addEventListener(this, [this](jqv::NetworkObject*) {
                // The manager has the answer first, so the list is already changed here.
                m_seen.push_back(ids());
            });
        }
    }

    // The event table is static and outlives the fixture, while the listeners capture this.
    // Leaving them registered would let a later answer write into a destroyed m_seen.
    ~BlackListMgrTest() override
    {
        NetworkManager::event[ReceiveEventType::C_GMCL_BLACKLIST_APPEND_REQ_Response].removeEventListener(
            this);
        NetworkManager::event[ReceiveEventType::C_GMCL_BLACKLIST_DELETE_REQ_Response].removeEventListener(
            this);
    }

    // Sends a complete list and waits until the manager shows it. The wait looks at the length and
    // the last id only, so a new list has to differ from the current one in one of the two for the
    // wait to mean anything. An empty list is recognised by its length alone.
    void have(const std::vector<std::pair<std::uint64_t, std::string>>& entries)
    {
        GameProcedureWriter writer(communitytest::kBlackListHave);
        writer.u32(static_cast<std::uint32_t>(entries.size()));
        for (const auto& [id, name] : entries) {
            black(writer, id, name);
        }
        send(writer);
        ASSERT_TRUE(runUntil([&] {
            return ids().size() == entries.size() && (entries.empty() || isListed(entries.back().first));
        }));
    }

    void appendAnswer(int code, std::uint64_t id, const std::string& name)
    {
        GameProcedureWriter writer(communitytest::kBlackListAppendResponse);
        black(writer.i32(code), id, name);
        answerAndWait(writer);
    }

    // A delete answer carries the result code and the id but no name, unlike an append answer.
    void deleteAnswer(int code, std::uint64_t id)
    {
        const auto [high, low] = halves(id);
        answerAndWait(
            GameProcedureWriter(communitytest::kBlackListDeleteResponse).i32(code).i32(high).i32(low));
    }

    void answerAndWait(const GameProcedureWriter& writer)
    {
        // The count is taken before sending, so the wait ends on the event of this very answer and
        // not on an earlier one.
        const std::size_t before = m_seen.size();
        send(writer);
        ASSERT_TRUE(runUntil([&] { return m_seen.size() > before; }));
    }

    static bool isListed(std::uint64_t id) { return BlackListMgr::getInstance()->isExist(id); }

    // Returns the ids in list order with duplicates kept, since the tests depend on both.
    static std::vector<std::uint64_t> ids()
    {
        std::vector<std::uint64_t> found;
        for (const BlackInfo& info : BlackListMgr::getInstance()->getBlakInfoList()) {
            found.push_back(info.m_cuid);
        }
        return found;
    }

    // Holds one snapshot of the ids for each append or delete answer, taken while the event is
    // being dispatched. The complete list sent by have() adds no snapshot.
    std::vector<std::vector<std::uint64_t>> m_seen;
};

TEST_F(BlackListMgrTest, TheServersListReplacesTheCopyInItsOrder)
{
    have({{kSecond, "Second"}, {kFirst, "First"}});
    EXPECT_THAT(ids(), ElementsAre(kSecond, kFirst));
    EXPECT_EQ(BlackListMgr::getInstance()->find(kFirst).m_name, "First");
    // An unknown id gives an empty entry with id 0, so callers can tell a miss by the id.
    EXPECT_EQ(BlackListMgr::getInstance()->find(kThird).m_cuid, 0u);
    EXPECT_EQ(BlackListMgr::getInstance()->find(kThird).m_name, "");
    have({{kThird, "Third"}});
    EXPECT_THAT(ids(), ElementsAre(kThird));
    EXPECT_FALSE(isListed(kFirst));
}

// Pairs a result code with the text of the notice it raises. An empty text stands for a notice
// that is shown without words, because ElementsAre still demands exactly one.
struct CodeCase {
    int code;
    const char* notice;
};

TEST_F(BlackListMgrTest, AFailedAddShowsTheNoticeOfItsCodeAndChangesNothing)
{
    have({{kFirst, "First"}});
    const CodeCase cases[] = {{0, "Add: unknown"},
                              {2, "Add: a GM"},
                              {3, "Add: already"},
                              {4, "Add: at most 100"},
                              {5, "Add: other"},
                              {6, ""},
                              {-1, ""}};
    for (const CodeCase& c : cases) {
        // Notices pile up over the loop, so they are cleared to leave only the one raised by the
        // current code.
        clearNotices();
        appendAnswer(c.code, kSecond, "Second");
        EXPECT_THAT(notices(), ElementsAre(c.notice)) << c.code;
        EXPECT_THAT(ids(), ElementsAre(kFirst)) << c.code;
    }
}

TEST_F(BlackListMgrTest, ASuccessfulAddAppendsEvenAnIdAlreadyListed)
{
    have({{kFirst, "First"}});
    appendAnswer(1, kSecond, "Second");
    appendAnswer(1, kFirst, "First again");
    EXPECT_THAT(ids(), ElementsAre(kFirst, kSecond, kFirst));
    // The first snapshot already holds kSecond, which proves that the manager changes its list
    // before the fixture's listener runs.
    EXPECT_THAT(m_seen.front(), ElementsAre(kFirst, kSecond));
    EXPECT_TRUE(notices().empty());
}

TEST_F(BlackListMgrTest, ARemoveAnswerShowsItsNoticeOrTakesTheFirstEntryOut)
{
    have({{kFirst, "First"}, {kSecond, "Second"}, {kThird, "Third"}});
    const CodeCase failures[] = {{0, "Remove: unknown"}, {2, "Remove: other"}, {3, ""}};
    for (const CodeCase& c : failures) {
        clearNotices();
        deleteAnswer(c.code, kSecond);
        EXPECT_THAT(notices(), ElementsAre(c.notice)) << c.code;
    }
    // Code 1 takes the entry out. It is still there to be removed because none of the failure
    // codes above touched the list.
    deleteAnswer(1, kSecond);
    EXPECT_THAT(ids(), ElementsAre(kFirst, kThird));
    deleteAnswer(1, 0x99);
    EXPECT_THAT(ids(), ElementsAre(kFirst, kThird));
}

TEST_F(BlackListMgrTest, SendsTheAddAndTheRemoveWithTheStoredName)
{
    have({{kSecond, "Stored"}});
    BlackListMgr::getInstance()->sendGmClBlackListAppend(kFirst, "Newcomer");
    // kThird is not on the list, so there is no stored name to send and no request goes out. The
    // call comes before the one for kSecond, so a stray request would turn up first in the queue
    // read below.
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kThird);
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kSecond);
    ASSERT_TRUE(waitFor(communitytest::kBlackListAppendReq, 1));
    ASSERT_TRUE(waitFor(communitytest::kBlackListDeleteReq, 1));
    auto append = received(communitytest::kBlackListAppendReq).front();
    EXPECT_EQ(append.i32(), 1);
    EXPECT_EQ(append.i32(), 2);
    EXPECT_EQ(append.text(), "Newcomer");
    EXPECT_TRUE(append.atEnd());
    auto remove = received(communitytest::kBlackListDeleteReq).front();
    EXPECT_EQ(remove.i32(), static_cast<std::int32_t>(0xfffffffe));
    EXPECT_EQ(remove.i32(), 3);
    EXPECT_EQ(remove.text(), "Stored");
    EXPECT_TRUE(remove.atEnd());
    // Ten more frames give a second delete request time to arrive before the count is checked.
    harness().step(10);
    EXPECT_EQ(received(communitytest::kBlackListDeleteReq).size(), 1u);
}

TEST_F(BlackListMgrTest, ASecondRemovalOfOneIdWaitsForTheFirstAnswerOrTheDeadline)
{
    have({{kFirst, "First"}, {kSecond, "Second"}});
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kFirst);
    // The id is still waiting for its answer, so this call sends nothing and one request reaches
    // the server.
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kFirst);
    ASSERT_TRUE(waitFor(communitytest::kBlackListDeleteReq, 1));
    EXPECT_TRUE(BlackListMgr::getInstance()->isDeleting(kFirst));
    // A failed answer ends the wait too, which makes the same id removable again.
    deleteAnswer(2, kFirst);
    EXPECT_FALSE(BlackListMgr::getInstance()->isDeleting(kFirst));
    // The deadline runs on the manual clock: 15 s are 900 frames.
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kFirst);
    harness().step(899);
    // One frame before the deadline the call is still swallowed, and it does not restart the
    // clock: two frames later, at 901, the id is free. The server therefore has two requests until
    // the next call makes it three.
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kFirst);
    EXPECT_TRUE(BlackListMgr::getInstance()->isDeleting(kFirst));
    harness().step(2);
    EXPECT_FALSE(BlackListMgr::getInstance()->isDeleting(kFirst));
    ASSERT_TRUE(waitFor(communitytest::kBlackListDeleteReq, 2));
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kFirst);
    ASSERT_TRUE(waitFor(communitytest::kBlackListDeleteReq, 3));
}

TEST_F(BlackListMgrTest, WithoutAConnectionNothingIsSentAndNothingWaits)
{
    have({{kFirst, "First"}});
    m_game.network().terminate();
    ASSERT_EQ(NetworkManager::getGmCl(), nullptr);
    BlackListMgr::getInstance()->sendGmClBlackListAppend(kSecond, "Second");
    BlackListMgr::getInstance()->sendGmClBlackListDelete(kFirst);
    // An id is marked as being deleted only when its request really goes out. Otherwise it would
    // stay blocked until the deadline with no answer to expect.
    EXPECT_FALSE(BlackListMgr::getInstance()->isDeleting(kFirst));
    EXPECT_THAT(ids(), ElementsAre(kFirst));
}

} // namespace
