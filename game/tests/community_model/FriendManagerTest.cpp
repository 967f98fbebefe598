/*
 * Exercises the manager that keeps the player's own friend list, with a local web server giving
 * the answers. A request fetches the list over HTTP and fills one shared record in place. Callers
 * that ask while a request is running join it, and each gets the HTTP status and the record, even
 * after a failure. Local edits, the entry check against the black list and the automatic entry
 * list work without any request.
 */
#include "community_model/FriendManager.h"

#include "../community/CommunityFixture.h"

#include "engine/net/HttpResponse.h"
#include "protocol/login_social_field/t_BlackList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::CommunityFixture;
using communitytest::kOwnCUID;
using jqv::FriendInfo;
using jqv::FriendManager;
using ::testing::ElementsAre;

// The three rows differ on purpose: party sizes of 0, absent and 3, and a favourite flag of 0, 1
// and absent. The owner id 21474836487 is 5 * 2^32 + 7, so it does not survive being cut to 32
// bits.
constexpr const char* kAnswer = R"({"header":{"result":1,"cuid":"21474836487"},
    "ownerinfo":{"cuid":"21474836487","name":"Me"},
    "list":{"header":{"listmax":50},"body":[
        {"unique":{"partysize":0,"friendship":3,"lastactivetime":10,"entrytime":5},
         "base":{"cuid":"101","name":"F1","favorite_friend":0}},
        {"unique":{"friendship":7},"base":{"cuid":"102","name":"F2","favorite_friend":1}},
        {"unique":{"partysize":3},"base":{"cuid":"103","name":"F3"}}]}})";

class FriendManagerTest : public CommunityFixture {
protected:
    FriendManagerTest() { startCommunity(); }

    // Makes a callback that notes its name with the status, such as "first:200", and the record it
    // was given. The name is copied, but the callback writes through this, so it must not run
    // after the fixture is gone.
    FriendManager::Callback recorder(const std::string& name)
    {
        return [this, name](int status, const std::shared_ptr<FriendInfo>& pInfo) {
            m_calls.push_back(name + ":" + std::to_string(status));
            m_infos.push_back(pInfo);
        };
    }

    static std::vector<std::string> names()
    {
        std::vector<std::string> found;
        for (const auto& pRow : FriendManager::getInstance()->getOwnFriendList()) {
            found.push_back(pRow->getCommunityInfo().getName());
        }
        return found;
    }

    // Both lists grow together, one entry per callback, so the same index belongs to the same
    // call.
    std::vector<std::string> m_calls;
    std::vector<std::shared_ptr<FriendInfo>> m_infos;
};

TEST_F(FriendManagerTest, TwoCallersShareOneRequestAndAreAnsweredInOrder)
{
    m_web.answer("/api/list", answered(200, kAnswer));
    // The record is fetched before the request so that the test can show that the answer fills
    // this same object. Pointers held from before a request stay current.
    const std::shared_ptr<FriendInfo> pRecord = FriendManager::getInstance()->getFriendInfo();
    FriendManager::getInstance()->requestOwnFriendInfo(recorder("first"));
    // This call is made before any frame has run, so the first request is still open. The server
    // sees a single line, and the callbacks run in the order in which they were added.
    FriendManager::getInstance()->requestOwnFriendInfo(recorder("second"));
    ASSERT_TRUE(runUntil([&] { return m_calls.size() == 2; }));
    EXPECT_THAT(m_calls, ElementsAre("first:200", "second:200"));
    EXPECT_THAT(m_web.requestLines(),
                ElementsAre("GET /api/list?target_cuid=21474836487&requester_cuid=21474836487"));
    EXPECT_EQ(m_infos[0], pRecord);
    EXPECT_EQ(m_infos[1], pRecord);
    EXPECT_THAT(names(), ElementsAre("F1", "F2", "F3"));
    ASSERT_NE(pRecord->getFriendInfoHeader(), nullptr);
    EXPECT_EQ(pRecord->getFriendInfoHeader()->getResult(), 1);
    EXPECT_EQ(pRecord->getFriendInfoHeader()->getCUID(), kOwnCUID);
    EXPECT_EQ(pRecord->getFriendInfoOwner()->getName(), "Me");
}

TEST_F(FriendManagerTest, ReadsTheRowsPartySizesAndCountsTheFavouritesApart)
{
    m_web.answer("/api/list", answered(200, kAnswer));
    FriendManager::getInstance()->requestOwnFriendInfo(recorder("load"));
    ASSERT_TRUE(runUntil([&] { return !m_calls.empty(); }));
    const FriendManager& manager = *FriendManager::getInstance();
    const auto& rows = manager.getOwnFriendList();
    ASSERT_EQ(rows.size(), 3u);
    // A party size of 0 and a missing one both read as 1, and only the third row keeps its own
    // value of 3.
    EXPECT_EQ(rows[0]->getPartySize(), 1);
    EXPECT_EQ(rows[1]->getPartySize(), 1);
    EXPECT_EQ(rows[2]->getPartySize(), 3);
    EXPECT_EQ(rows[0]->getFriendship(), 3);
    EXPECT_EQ(rows[0]->getLastActiveTime(), 10);
    EXPECT_EQ(rows[0]->getEntryTime(), 5);
    // The total includes favourites: 3 rows, of which F2 alone is a favourite.
    EXPECT_EQ(manager.getOwnFriendTotal(), 3);
    EXPECT_EQ(manager.getOwnRecommendTotal(), 1);
    ASSERT_NE(manager.getOwnFriendOne("102"), nullptr);
    EXPECT_EQ(manager.getOwnFriendOne("102")->getCommunityInfo().getName(), "F2");
    EXPECT_EQ(manager.getOwnFriendOne("104"), nullptr);
    EXPECT_EQ(manager.getFriendInfo()->getFriendList().size(), 3u);
}

TEST_F(FriendManagerTest, FavouritesAndRemovalsChangeTheRecordWithoutARequest)
{
    m_web.answer("/api/list", answered(200, kAnswer));
    FriendManager::getInstance()->requestOwnFriendInfo(recorder("load"));
    ASSERT_TRUE(runUntil([&] { return !m_calls.empty(); }));
    FriendManager& manager = *FriendManager::getInstance();
    // F1 joins F2 as a favourite, which takes the count from 1 to 2.
    manager.ownSetFavorite(101, true);
    EXPECT_EQ(manager.getOwnRecommendTotal(), 2);
    manager.ownDeleteFriend(102);
    EXPECT_THAT(names(), ElementsAre("F1", "F3"));
    // Removing an id that is not listed changes nothing.
    manager.ownDeleteFriend(999);
    EXPECT_THAT(names(), ElementsAre("F1", "F3"));
    // The one request is the initial load, so none of the edits went to the web server.
    EXPECT_EQ(m_web.requestCount(), 1u);
}

struct FailureCase {
    int status;
    const char* body;
    const char* call;
};

TEST_F(FriendManagerTest, AFailedOrUnreadableAnswerLeavesTheRecordAndStillAnswers)
{
    m_web.answerInTurn("/api/list",
                       {answered(200, kAnswer), answered(404, "{}"), answered(200, "{not json")});
    // The order of the cases matters. The first fills the record, and the other two then show that
    // neither a 404 nor an unreadable body disturbs it.
    const FailureCase cases[] = {
        {200, kAnswer, "load:200"}, {404, "{}", "again:404"}, {200, "{not json", "broken:200"}};
    for (const FailureCase& c : cases) {
        m_calls.clear();
        const std::string call(c.call);
        // The recorder's name is the part of the expected call before the colon.
        FriendManager::getInstance()->requestOwnFriendInfo(recorder(call.substr(0, call.find(':'))));
        ASSERT_TRUE(runUntil([&] { return !m_calls.empty(); }));
        // The callback gets the HTTP status alone, so a body that cannot be parsed still arrives
        // as 200. A caller cannot tell from the status that the list was not updated.
        EXPECT_THAT(m_calls, ElementsAre(c.call));
        EXPECT_THAT(names(), ElementsAre("F1", "F2", "F3")) << c.status;
    }
    // The text has to match the log output letter for letter, its spelling included.
    EXPECT_TRUE(log().contains("[Community][Error] [ FriendManager ] failed to "
                               "FrinedInfo::responseOwnFriendInfo---parse \njson:{not json"));
}

TEST_F(FriendManagerTest, ARequestWithNowhereToGoIsAnsweredAndTheNextOneIsSent)
{
    // With an empty base address there is no URL to send the request to.
    jqv::FeaturePorts::install<jqv::webapi::BaseUrlSource>(
        std::make_unique<communitytest::LocalBaseUrls>(""));
    FriendManager::getInstance()->requestOwnFriendInfo(recorder("first"));
    FriendManager::getInstance()->requestOwnFriendInfo(recorder("second"));
    // The failure is not reported from inside requestOwnFriendInfo. Both callbacks run in a later
    // frame, so callers may finish their own work first.
    EXPECT_TRUE(m_calls.empty());
    ASSERT_TRUE(runUntil([&] { return m_calls.size() == 2; }));
    // The working address is put back before the third call, which can only be sent if the failed
    // request no longer counts as open. The server's count of 1 belongs to this third request.
    jqv::FeaturePorts::install<jqv::webapi::BaseUrlSource>(
        std::make_unique<communitytest::LocalBaseUrls>(m_web.url("/api/")));
    const std::string noAnswer = std::to_string(static_cast<int>(engine::net::HttpResponse::kStatusNoAnswer));
    EXPECT_THAT(m_calls, ElementsAre("first:" + noAnswer, "second:" + noAnswer));
    m_web.answer("/api/list", answered(200, kAnswer));
    FriendManager::getInstance()->requestOwnFriendInfo(recorder("third"));
    ASSERT_TRUE(runUntil([&] { return m_calls.size() == 3; }));
    EXPECT_EQ(m_calls[2], "third:200");
    EXPECT_EQ(m_web.requestCount(), 1u);
}

TEST_F(FriendManagerTest, TheOwnCharacterAndBlockedCharactersCannotBeEnteredAsFriends)
{
    EXPECT_FALSE(FriendManager::isFriendEntry(kOwnCUID));
    EXPECT_TRUE(FriendManager::isFriendEntry(101));
    // The list is handed to the manager directly, without a connection. The id is given as halves
    // 0 and 101, the same character that could be entered a moment earlier.
    GmClProto::t_BlackList list;
    list.add(GmClProto::t_Black(GmClProto::t_CUID(0, 101), "Blocked"));
    jqv::BlackListMgr::getInstance()->recvGmClBlackListHave(list);
    EXPECT_FALSE(FriendManager::isFriendEntry(101));
}

TEST_F(FriendManagerTest, TheAutoEntryListCollectsOnlyInItsState)
{
    FriendManager& manager = *FriendManager::getInstance();
    EXPECT_TRUE(manager.changeStateAutoEntry(2));
    // Changing to the state already held returns false, which lets a caller see that nothing
    // changed.
    EXPECT_FALSE(manager.changeStateAutoEntry(2));
    manager.addAutoEntry(5);
    // State 1 stops the collecting but keeps what was collected, so 6 is ignored and 5 stays.
    // State 3 then empties the list.
    EXPECT_TRUE(manager.changeStateAutoEntry(1));
    manager.addAutoEntry(6);
    EXPECT_THAT(manager.getAutoEntryList(), ElementsAre(5u));
    EXPECT_TRUE(manager.changeStateAutoEntry(3));
    EXPECT_TRUE(manager.getAutoEntryList().empty());
}

TEST_F(FriendManagerTest, WithoutARecordTheQuestionsGiveNothing)
{
    FriendManager& manager = *FriendManager::getInstance();
    // After terminate() there is no record to ask, so totals are 0, the list is empty, lookups
    // give null and a removal does nothing. The manager can be initialised again afterwards.
    manager.terminate();
    EXPECT_EQ(manager.getOwnFriendTotal(), 0);
    EXPECT_EQ(manager.getOwnRecommendTotal(), 0);
    EXPECT_TRUE(manager.getOwnFriendList().empty());
    EXPECT_EQ(manager.getOwnFriendOne("1"), nullptr);
    manager.ownDeleteFriend(1);
    EXPECT_TRUE(manager.initialize());
}

} // namespace
