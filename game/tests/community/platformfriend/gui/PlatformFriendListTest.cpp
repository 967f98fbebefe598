/*
 * Drives a platform friend list against a scripted publisher SDK, a scripted web endpoint and a
 * game peer, and checks its rows, its buttons and the reports its callback delivers. The SDK names
 * the friends, the web answer says who plays and where, and the list merges both into ranked rows.
 * Most tests go through load(), which returns once the closing report of the load has arrived, and
 * then tap or answer. Invitations take a separate path: a game procedure goes out and must be
 * answered with the same request id. Time advances in harness steps, so timeouts are checked by
 * step count.
 */
#include "PlatformFriendFixture.h"

#include "community/platformfriend/gui/PlatformFriendList.h"
#include "community/platformfriend/gui/PlatformFriendRecord.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "network/NetworkManager.h"

#include "corelib/buffer/Buffer.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "protocol/shop_gift_avatar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::inGameAnswer;
using communitytest::inGameFriend;
using communitytest::kOwnCUID;
using communitytest::PlatformFriendFixture;
using communitytest::Report;
using jqv::PlatformFriendList;
using jqv::PlatformFriendRecord;
using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using User = standin::DesktopPublisherSdk::FriendUser;

constexpr int kOwnWorld = 4;

// Encodes one game procedure into a byte string for the scripted peer. The length is passed
// explicitly because encoded bytes can include zeros, which would cut the text short if it were
// read as a C string.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

User user(const std::string& openID, const std::string& nickName)
{
    User scripted;
    scripted.openId = openID;
    scripted.nickName = nickName;
    return scripted;
}

class PlatformFriendListTest : public PlatformFriendFixture {
protected:
    void SetUp() override { startPlatformViews(); }

    // The pointer is checked because creation may have failed. The test with the failed answers
    // has already terminated its last list when this runs, so terminate() has to accept a second
    // call.
    void TearDown() override
    {
        if (m_pList) {
            m_pList->terminate();
        }
    }

    // Creates the list but leaves the SDK unanswered, so a test can look at the state while the
    // list still waits. The returned pointer stays valid as long as m_pList holds the list;
    // another create() replaces it.
    PlatformFriendList* create()
    {
        // The lambda captures its own reference to the sink rather than the fixture, so a report
        // does not depend on the m_pSink member.
        engine::RefPtr<communitytest::ReportSink> pSink = m_pSink;
        m_pList = PlatformFriendList::create([pSink](engine::Ref* pObject) { pSink->onUpdate(pObject); });
        if (m_pList) {
            container()->addChildComponent(m_pList->getGUIRoot());
        }
        return m_pList.get();
    }

    // The list over the scripted friends and the web answer, once it reported its load.
    PlatformFriendList* load(const std::vector<User>& users, const testkit::HttpAnswer& answer)
    {
        // Friends and web answer are scripted before the list exists, so its request cannot arrive
        // at an endpoint without an answer.
        scriptFriends(users);
        m_web.answer("/api/quelda_char_list", answer);
        if (!create()) {
            return nullptr;
        }
        answerSdk();
        // A load reports first with plain false and then with plain true, so only the second
        // report ends the wait. Just the last report is looked at: one left over from an earlier
        // load would end the wait at once.
        const bool reported =
            runUntil([this] { return !m_pSink->reports.empty() && m_pSink->reports.back().plain; });
        return reported ? m_pList.get() : nullptr;
    }

    // The shown rows as (nickname, rank).
    std::vector<std::pair<std::string, std::uint32_t>> rows() const
    {
        std::vector<std::pair<std::string, std::uint32_t>> found;
        for (const auto& pParam : m_pList->getRowData()->data) {
            found.emplace_back(pParam->m_pInfo->getNickName(), pParam->m_rank);
        }
        return found;
    }

    // Finds the row component built for a nickname, whereas rows() reads the data behind the rows.
    // The cast skips scroller entries of another type, and null means that no such row is placed.
    PlatformFriendRecord* placed(const std::string& nickName) const
    {
        for (const auto& row : m_pList->getScroller()->getRows()) {
            auto* pRecord = dynamic_cast<PlatformFriendRecord*>(row.second.get());
            if (pRecord && pRecord->getInfo()->getNickName() == nickName) {
                return pRecord;
            }
        }
        return nullptr;
    }

    bool buttonsUsable() const
    {
        return m_pList->getChangeButton()->isTouchEnabled() && m_pList->getInviteButton()->isTouchEnabled();
    }

    // Lists the requests the peer has received so far as (request id, kind), in the order
    // received() gives them.
    std::vector<std::pair<unsigned, int>> advertisedRequests() const
    {
        std::vector<std::pair<unsigned, int>> found;
        for (testkit::GameProcedureReader& reader :
             received(Ids::FUNCTION_ID_C_GMCL_ADVERTISED_APPLICATION)) {
            // The id is read into a local first. With both reads inside one emplace_back call the
            // order of evaluation would be unspecified, and id and kind could be swapped.
            const unsigned id = reader.u32();
            found.emplace_back(id, reader.i32());
        }
        return found;
    }

    // Only the id varies, so a test can send the matching answer, one for a request that was not
    // made, or one that comes too late.
    void answerAdvertised(unsigned id)
    {
        GmClProto::t_AdvertisedApplicationResponseInfo answer;
        answer.tRequestInfo.uRequestId = id;
        answer.tRequestInfo.iKind = PlatformFriendList::kAdvertisedKind;
        m_game.peer().sendGameProcedure(
            procedure(Ids::FUNCTION_ID_C_GMCL_ADVERTISED_APPLICATION_Response, answer));
    }

    void tapInvite() { m_pList->onTapInvite(nullptr, nullptr); }

    // Owns the list under test. As a member of the derived class it is released before the members
    // of the base fixture.
    engine::RefPtr<PlatformFriendList> m_pList;
};

using Rows = std::vector<std::pair<std::string, std::uint32_t>>;

TEST_F(PlatformFriendListTest, WithoutPlatformFriendsTheButtonsComeBackAndTheBoardHearsOfAnEmptyList)
{
    ASSERT_TRUE(load({}, answered(200, "{}")));
    // In these reports the second value is the number of rows, the third the status and the last
    // the view state, which is 0 here and 1 after a view change.
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{0, 0, 200, false, 0}, {0, 0, 200, true, 0}}));
    EXPECT_FALSE(m_pList->getScroller()->isVisible());
    EXPECT_TRUE(buttonsUsable());
    EXPECT_EQ(m_web.requestCount(), 0u) << "nobody to look up";
}

TEST_F(PlatformFriendListTest, TheAnswerIsMergedIntoThreeGroupsAndTheFriendsInGameAreRankedByPower)
{
    // The SDK order differs from the expected row order, so the merge has to sort. Fay is missing
    // from the web answer and must still get a row; OID-NOBODY is in the answer but is no SDK
    // friend and must not get one.
    const std::vector<User> users{user("OID-E-5eb1", "Eve"), user("OID-D-77d0", "Dan"),
                                  user("OID-A-19aa", "Ann"), user("OID-C-0c3c", "Cid"),
                                  user("OID-B-b0b0", "Bob"), user("OID-F-f00f", "Fay")};
    const std::string answer = inGameAnswer(
        kOwnWorld,
        {inGameFriend("OID-D-77d0", true, 7, 104, 900), inGameFriend("OID-A-19aa", true, kOwnWorld, 101, 500),
         inGameFriend("OID-C-0c3c", true, kOwnWorld, 103, 300),
         inGameFriend("OID-B-b0b0", true, kOwnWorld, 102, 500, true),
         inGameFriend("OID-E-5eb1", false, 0, 0, 0), inGameFriend("OID-NOBODY", true, kOwnWorld, 9, 999)});
    ASSERT_TRUE(load(users, answered(200, answer)));

    const std::vector<testkit::HttpRecordedRequest> requests = m_web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path(), "/api/quelda_char_list");
    EXPECT_EQ(requests[0].body,
              "requester_cuid=" + std::to_string(kOwnCUID) +
                  "&openids=OID-E-5eb1%2COID-D-77d0%2COID-A-19aa%2COID-C-0c3c%2COID-B-b0b0%2COID-F-f00f");

    // Equal power shares a rank and the next weaker friend gets its position: Bob and Ann with 500
    // are both 1, Cid with 300 is third and gets 3. Dan carries a 3 as well, but his row does not
    // display it.
    EXPECT_EQ(rows(), (Rows{{"Bob", 1}, {"Ann", 1}, {"Cid", 3}, {"Dan", 3}, {"Eve", 5}, {"Fay", 5}}))
        << "in game by power and then the larger id; another world, even stronger, after them; then the rest";
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{0, 6, 200, false, 0}, {0, 6, 200, true, 0}}));
    EXPECT_TRUE(buttonsUsable());
    const std::pair<const char*, const char*> shown[] = {{"Bob", "gui/community/community01_rank1base.png"},
                                                         {"Ann", "gui/community/community01_rank1base.png"},
                                                         {"Cid", "gui/community/community01_rank3base.png"},
                                                         {"Dan", "gui/community/community01_normal.png"}};
    for (const auto& [nickName, background] : shown) {
        PlatformFriendRecord* pRecord = placed(nickName);
        ASSERT_NE(pRecord, nullptr) << nickName;
        auto* pButton = pRecord->getRoot()->findChildComponentByName<jqv::gui::Button>("btnBG");
        EXPECT_EQ(dynamic_cast<jqv::gui::Image*>(pButton->getNormalComponent())->getResourcePath(),
                  background)
            << nickName;
    }
    EXPECT_FALSE(placed("Dan")->isRanking()) << "another world shows no rank";
    EXPECT_EQ(text(placed("Dan")->getRoot(), "labelNoPlayPlayerMessage"), "Plays on world 7");

    // Cleared so that the comparison below sees just what the view change reports: a single report
    // with plain false, since nothing is loaded again.
    m_pSink->reports.clear();
    m_pList->onTapViewChange(nullptr, nullptr);
    EXPECT_EQ(rows(), (Rows{{"Dan", 0}, {"Eve", 0}, {"Fay", 0}})) << "only the friends not in game, unranked";
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{0, 3, 200, false, 1}}));
    auto* pViewState = m_pList->getGUIRoot()->findChildComponentByName<jqv::gui::Image>("imageViewState");
    EXPECT_EQ(pViewState->getResourcePath(), "gui/community/friend/community01_change_tw.png");
    m_pList->onTapViewChange(nullptr, nullptr);
    EXPECT_EQ(rows().size(), 6u);
    EXPECT_EQ(pViewState->getResourcePath(), "gui/community/friend/community01_change01.png");

    // The open ids travel in the request body, but none of them may appear in a log line.
    for (const std::string& line : log().lines()) {
        for (const User& scripted : users) {
            EXPECT_EQ(line.find(scripted.openId), std::string::npos) << line;
        }
    }
}

TEST_F(PlatformFriendListTest, AFailedOrUnreadableAnswerKeepsTheSdkOrderAndTellsTheBoardItsStatus)
{
    const std::vector<User> users{user("OID-Y", "Yan"), user("OID-X", "Xia")};
    // The answer is well formed and would put Xia first. Sent with status 500 it must be ignored,
    // so the expected order Yan, Xia proves that the body was not merged.
    const std::string answer = inGameAnswer(kOwnWorld, {inGameFriend("OID-X", true, kOwnWorld, 5, 100)});
    struct Case {
        testkit::HttpAnswer answer;
        int status;
    };
    const Case cases[] = {{answered(500, answer), 500}, {answered(200, "{not json"), 200}};
    for (const Case& c : cases) {
        // Without this the second load() would find the closing report of the first one and return
        // before its own answer was handled.
        m_pSink->reports.clear();
        ASSERT_TRUE(load(users, c.answer)) << c.status;
        EXPECT_EQ(rows(), (Rows{{"Yan", 1}, {"Xia", 1}})) << c.status << ": nobody is in game";
        EXPECT_EQ(m_pSink->reports.back(), (Report{0, 2, c.status, true, 0}));
        EXPECT_TRUE(buttonsUsable());
        m_pList->terminate();
    }
}

TEST_F(PlatformFriendListTest, ASilentSdkEndsTheWaitAfterFifteenSecondsAndALateAnswerIsDropped)
{
    scriptFriends({user("OID-Q", "Quin")});
    ASSERT_TRUE(create());
    // The expected wait of fifteen seconds matches 900 steps at sixty per second: after 890 the
    // list must still wait, after 910 it must have given up with status 408.
    harness().step(890);
    EXPECT_FALSE(buttonsUsable());
    EXPECT_TRUE(m_pSink->reports.empty());
    harness().step(20);
    EXPECT_TRUE(buttonsUsable());
    EXPECT_EQ(m_pSink->reports, (std::vector<Report>{{0, 0, 200, false, 0}, {0, 0, 408, true, 0}}));

    // The late SDK answer must neither add a report to the two already there nor start the web
    // request.
    answerSdk();
    harness().step(5);
    EXPECT_EQ(m_pSink->reports.size(), 2u);
    EXPECT_EQ(m_web.requestCount(), 0u);
}

TEST_F(PlatformFriendListTest, TheClosedPopupChangesOnlyTheFavouriteMarkOfItsFriend)
{
    const std::vector<User> users{user("OID-A", "Ann"), user("OID-B", "Bob")};
    ASSERT_TRUE(load(
        users, answered(200, inGameAnswer(kOwnWorld, {inGameFriend("OID-A", true, kOwnWorld, 101, 500),
                                                      inGameFriend("OID-B", true, kOwnWorld, 102, 400)}))));
    using Close = jqv::CommunityJoinCloseInfo;
    // The pointer is kept to show later that the same component is still in place after its
    // content has changed.
    PlatformFriendRecord* pAnn = placed("Ann");
    ASSERT_NE(pAnn, nullptr);
    // This call and the next differ only in the last argument. While it is false, the favourite
    // mark must stay hidden.
    m_pList->callbackCommunityJoinClose(Close::create(101, true, true, false));
    EXPECT_FALSE(visible(pAnn->getRoot(), "imageFavorite")) << "no detail, no change";

    m_pList->callbackCommunityJoinClose(Close::create(101, true, true, true));
    EXPECT_TRUE(visible(pAnn->getRoot(), "imageFavorite"));
    EXPECT_EQ(placed("Ann"), pAnn) << "the row is refilled, not rebuilt";
    EXPECT_EQ(pAnn->getRank(), 1u);
    EXPECT_FALSE(visible(placed("Bob")->getRoot(), "imageFavorite"));
    EXPECT_EQ(rows(), (Rows{{"Ann", 1}, {"Bob", 2}}));
    // The callback is handed an object of an unrelated type and must leave the rows alone. The
    // temporary reference lives until the end of the full expression, so the raw pointer stays
    // valid during the call.
    m_pList->callbackCommunityJoinClose(
        engine::RefPtr<engine::Ref>(communitytest::ReportSink::create()).get());
    EXPECT_TRUE(visible(pAnn->getRoot(), "imageFavorite")) << "another object changes nothing";
}

TEST_F(PlatformFriendListTest, OneInvitationIsInFlightAndItsAnswerSendsItThroughThePlatform)
{
    logIn();
    ASSERT_TRUE(load({}, answered(200, "{}")));
    tapInvite();
    tapInvite();
    ASSERT_TRUE(runUntil([this] { return !advertisedRequests().empty(); }));
    // The extra steps give a second request time to arrive. Compared right after the first one,
    // the list could look correct although both taps had been sent.
    harness().step(5);
    EXPECT_EQ(advertisedRequests(), (std::vector<std::pair<unsigned, int>>{{1u, 2}}))
        << "a double tap invites once";
    EXPECT_FALSE(m_pList->getInviteButton()->isTouchEnabled());

    // The request in flight has id 1, so an answer with id 7 must not complete it.
    answerAdvertised(7);
    harness().step(5);
    EXPECT_TRUE(invitations().empty()) << "an answer of another request";
    answerAdvertised(1);
    ASSERT_TRUE(runUntil([this] { return !invitations().empty(); }));
    EXPECT_EQ(invitations(), (std::vector<std::string>{"Join me in the game|Come along"})) << "message first";
    EXPECT_TRUE(log().contains("[AppsFlyer] Send Invite Friend"));
    bool sent = false;
    for (const auto& event : m_appsFlyer.events()) {
        sent = sent || event.name == "invite friend";
    }
    EXPECT_TRUE(sent);
    EXPECT_TRUE(m_pList->getInviteButton()->isTouchEnabled());

    // A finished invitation frees the button, and the next request takes id 2, so answers to the
    // two can be told apart.
    tapInvite();
    ASSERT_TRUE(runUntil([this] { return advertisedRequests().size() == 2; }));
    EXPECT_EQ(advertisedRequests().back(), (std::pair<unsigned, int>{2u, 2}));
    jqv::NetworkManager::getInstance()->disconnectedFromServer();
    EXPECT_TRUE(m_pList->getInviteButton()->isTouchEnabled()) << "a disconnection ends the invitation";
    answerAdvertised(2);
    harness().step(10);
    EXPECT_EQ(invitations().size(), 1u) << "the dropped request sends no invitation";
}

TEST_F(PlatformFriendListTest, WithoutAConnectionOrAnAnswerTheInviteButtonStaysUsable)
{
    // No logIn() yet, so the tap has no connection to send on. The list must not enter the
    // inviting state, or it would wait for an answer to a request that never went out.
    ASSERT_TRUE(load({}, answered(200, "{}")));
    tapInvite();
    EXPECT_FALSE(m_pList->isInviting()) << "nothing sent, nothing awaited";
    EXPECT_TRUE(m_pList->getInviteButton()->isTouchEnabled());

    logIn();
    tapInvite();
    ASSERT_TRUE(runUntil([this] { return !advertisedRequests().empty(); }));
    EXPECT_TRUE(m_pList->isInviting());
    // 905 steps pass the 900 of the fifteen second wait. Request 1 is answered only afterwards and
    // must not lead to an invitation.
    harness().step(905);
    EXPECT_FALSE(m_pList->isInviting()) << "the answer is awaited fifteen seconds";
    EXPECT_TRUE(m_pList->getInviteButton()->isTouchEnabled());
    answerAdvertised(1);
    harness().step(10);
    EXPECT_TRUE(invitations().empty()) << "a late answer is dropped";
}

// Has no SetUp of its own, so the test can replace a layout before it calls startPlatformViews().
class PlatformFriendListLayoutTest : public PlatformFriendFixture {};

TEST_F(PlatformFriendListLayoutTest, ALayoutWithoutOneOfItsPartsMakesNoList)
{
    m_layouts[PlatformFriendList::kLayoutPath] = communitytest::layouts::platformFriendList({"btnInvite"});
    startPlatformViews();
    EXPECT_EQ(PlatformFriendList::create(nullptr), nullptr);
}

} // namespace
