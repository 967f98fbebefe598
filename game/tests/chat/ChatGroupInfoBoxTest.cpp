/*
 * Drives a ChatGroupInfoBox, with a real requester, character cache and message box, against a
 * fake chat web whose answers the tests edit as they go. Group data arrives in layers: a list
 * gives summaries, a detail question gives the members and attributes, and a member list gives
 * login times. The tests check when a layer is fetched or served from the cache, what a failed
 * answer leaves behind, and how marks, leaving and incoming messages change the records. Most of
 * them make a box and settle it first, because it starts out with a list request already running.
 */
#include "chat/ChatGroupInfoBox.h"

#include "ChatWebFake.h"
#include "base/json11/Json.h"
#include "chat/ChatCharInfoBox.h"
#include "chat/ChatMessageBox.h"
#include "chat/ChatWebApiRequester.h"
#include "chat/NormalMessageOne.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using chattest::ChatWebFake;
using jqv::chat::ChatCharInfo;
using jqv::chat::ChatCharInfoBox;
using jqv::chat::ChatGroupInfo;
using jqv::chat::ChatGroupInfoBox;
using jqv::chat::ChatMessageBox;
using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;

// The own character's number. It shows up in the request paths and, as 1.101, among the members of
// the Guild group.
constexpr std::uint64_t kOwn = 101;

// One group's entry in a list answer. Just the name and last update vary; the other values are
// fixed, and the first test reads several of them back. The name is pasted in unescaped, so it
// must not contain quotes or backslashes.
std::string summary(const std::string& name, int lastUpdate)
{
    return "{\"name\":\"" + name + "\",\"last_update\":" + std::to_string(lastUpdate) +
           ",\"posted_time\":1700000000,\"created_time\":1690000000,\"member_count\":3,"
           "\"owner\":{\"name\":\"Dan\",\"sex\":1}}";
}

// Joins address and name with a space, so a record that has no name yet reads as "32.5 " with the
// space at the end.
std::vector<std::string> namesOf(const std::vector<ChatGroupInfo>& infos)
{
    std::vector<std::string> names;
    names.reserve(infos.size());
    for (const ChatGroupInfo& info : infos) {
        names.push_back(info.group.toString() + " " + info.name);
    }
    return names;
}

// The box over a real requester and character cache; the chat web answers each question kind
// from the test's texts ("h", "g" bodies and the member list answer).
class ChatGroupInfoBoxTest : public ::testing::Test {
protected:
    ChatGroupInfoBoxTest()
    {
        // The handler reads the fixture's fields when a request arrives, not when it is set. A
        // test can therefore change an answer or status after the box exists and affect the next
        // request.
        m_web.setHandler([this](const ChatWebFake::Request& request) -> ChatWebFake::Answer {
            // The member list has a path of its own. Other requests are taken to be a batch of
            // questions.
            if (request.path.rfind("/chat/group_member_list/", 0) == 0) {
                return {m_memberStatus, m_members};
            }
            std::string error;
            // The body is a form field, "x=" followed by a JSON array, so two characters are
            // skipped before parsing.
            const json11::Json questions = json11::Json::parse(request.body.substr(2), error);
            std::string items;
            int status = 200;
            for (const json11::Json& question : questions.array_items()) {
                const bool isList = question["x"].string_value() == "h";
                items += (items.empty() ? "" : ",") +
                         (isList ? ChatWebFake::item(m_list, m_listItemStatus) : ChatWebFake::item(m_info));
                // A batch has one HTTP status but may hold several questions, so the last
                // question's kind decides it. The status passed to item is separate and can fail
                // the list inside an answer that is itself 200.
                status = isList ? m_listStatus : m_infoStatus;
            }
            return {status, "[" + items + "]"};
        });
    }

    // Ends the requester while the web fake and the harness still exist. The members are destroyed
    // after this body, in reverse order of declaration.
    ~ChatGroupInfoBoxTest() override { m_pRequester->terminate(); }

    // On return the box is already requesting its list, so a test that needs the groups has to
    // settle first. The limit of 20 members is what the records later report as memberLimit.
    std::shared_ptr<ChatGroupInfoBox> makeBox()
    {
        auto pBox = ChatGroupInfoBox::create(m_pRequester, m_pCharInfoBox, m_pMessageBox);
        pBox->setMaxMembers(20);
        pBox->setMaxGroups(3);
        return pBox;
    }

    // Steps until the requester has sent and the answers have come back.
    void settle() { m_harness.step(120); }

    // Counts requests that contain the kind, not single questions: two list questions in one body
    // would count once.
    std::size_t questionsOf(const char* kind) const
    {
        std::size_t count = 0;
        for (const auto& request : m_web.requests()) {
            count += request.body.find(std::string("\"x\":\"") + kind + "\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // The order of these fields matters, since each initializer uses earlier ones: the web fake
    // needs the harness, and both caches need the requester.
    engine::testing::Harness m_harness;
    ChatWebFake m_web{m_harness};
    std::shared_ptr<ChatWebApiRequester> m_pRequester = ChatWebApiRequester::create(kOwn, 20);
    std::shared_ptr<ChatCharInfoBox> m_pCharInfoBox = ChatCharInfoBox::create(m_pRequester);
    std::shared_ptr<ChatMessageBox> m_pMessageBox = ChatMessageBox::create(kOwn, m_pRequester);
    // Deliberately lists 32.7 before 32.10, the opposite of the order the box keeps them in.
    std::string m_list =
        "{\"32.7\":" + summary("Guild", 1700000000) + ",\"32.10\":" + summary("Fans", 5) + "}";
    int m_listStatus = 200;
    int m_listItemStatus = 200;
    // Its want_level, color and description become GroupAttribute(1, 2, "hi"), and its members are
    // the ones asked for in the member list request.
    std::string m_info = R"({"32.7":{"name":"Guild","members":["1.101","1.202","1.404"],)"
                         R"("want_level":1,"color":2,"description":"hi"}})";
    int m_infoStatus = 200;
    // A member counts as logged in when the login time is later than the logout time. 202 has 10
    // against 5 and counts, 404 has 0 against 0 and doesn't, and 101 is left out of the answer, so
    // it has no times.
    std::string m_members = R"([{"status":200,"cuid":"202","body":{"lastlogintime":10,"lastlogouttime":5,)"
                            R"("name":"Bob","model":{"sex":1}}},)"
                            R"({"status":200,"cuid":"404","body":{"lastlogintime":0,"lastlogouttime":0,)"
                            R"("name":"Eve","model":{"sex":2}}}])";
    int m_memberStatus = 200;
};

// The box's own first request is still running when both callbacks are queued, so one web request
// serves all of them.
TEST_F(ChatGroupInfoBoxTest, ListRequestsWhileTheFirstRunsAreAnsweredTogetherInQueueOrderInAddressTextOrder)
{
    auto pBox = makeBox();
    EXPECT_TRUE(pBox->isRequesting());
    std::vector<std::string> heard;
    pBox->requestGroupInfoMembershipList([&heard](const std::vector<ChatGroupInfo>& infos) {
        heard.push_back("first " + std::to_string(infos.size()));
    });
    pBox->requestGroupInfoMembershipList([&heard](const std::vector<ChatGroupInfo>& infos) {
        heard.push_back("second " + std::to_string(infos.size()));
    });
    settle();

    ASSERT_EQ(1U, m_web.count());
    EXPECT_EQ("/chat/101", m_web.requests()[0].path);
    EXPECT_EQ(R"(x=[{"x":"h","group":"32"}])", m_web.requests()[0].body);
    EXPECT_EQ((std::vector<std::string>{"first 2", "second 2"}), heard);
    // Addresses are ordered as text, where "32.10" comes before "32.7" because '1' sorts before
    // '7'. Other tests rely on this when they read index 0 as Fans and index 1 as Guild.
    EXPECT_EQ((std::vector<std::string>{"32.10 Fans", "32.7 Guild"}), namesOf(pBox->getInfos()));
    const ChatGroupInfo& guild = pBox->getInfos()[1];
    // A summary alone leaves the record uncompleted, because the members and attributes come with
    // the detail.
    EXPECT_EQ(ChatGroupInfo::Uncompleted, guild.state);
    EXPECT_EQ("Dan", guild.ownerName);
    EXPECT_EQ(3U, guild.memberCount);
    // This comes from setMaxMembers, as the answer carries a member count but no limit.
    EXPECT_EQ(20U, guild.memberLimit);
    EXPECT_EQ(1690000000U, guild.createdTime);
    EXPECT_EQ(1700000000U, guild.lastUpdateTime);
}

TEST_F(ChatGroupInfoBoxTest, FreshSummariesAnswerAtOnceAndOlderThanFiveMinutesAskAgain)
{
    auto pBox = makeBox();
    settle();
    int answers = 0;
    const auto count = [&answers](const std::vector<ChatGroupInfo>&) { ++answers; };

    // Keeps the summaries' age below the limit of 300 seconds, so the request is served from the
    // cache. The 2 seconds added further down bring the age to the limit.
    m_harness.clock().advance(298.0);
    pBox->requestGroupInfoMembershipList(count);
    EXPECT_EQ(1, answers) << "answered before returning";
    settle();
    EXPECT_EQ(1U, questionsOf("h"));

    m_harness.clock().advance(2.0);
    pBox->requestGroupInfoMembershipList(count);
    // Still 1, because the stale cache isn't used for an early answer: the callback waits for the
    // new list.
    EXPECT_EQ(1, answers);
    settle();
    EXPECT_EQ(2, answers);
    EXPECT_EQ(2U, questionsOf("h"));
}

TEST_F(ChatGroupInfoBoxTest, AReplyThatNoLongerNamesAGroupDropsItsRecord)
{
    auto pBox = makeBox();
    settle();
    m_list = "{\"32.7\":" + summary("Guild", 1700000000) + "}";
    // The summaries are fresh, so without a dirty mark the next request would be answered from the
    // cache and the shorter list would not be fetched.
    pBox->dirty({Group({32, 7})});
    // A null callback is accepted and still sets off the fetch.
    pBox->requestGroupInfoMembershipList(nullptr);
    settle();
    EXPECT_EQ((std::vector<std::string>{"32.7 Guild"}), namesOf(pBox->getInfos()));
    EXPECT_EQ(ChatGroupInfo::Uncompleted, pBox->getInfos()[0].state) << "a dirty record takes the summary";
}

// A list can fail in two ways: the whole HTTP answer, or the single item inside a good answer.
// Both must leave the cached groups in place and still answer the caller.
TEST_F(ChatGroupInfoBoxTest, AFailedListKeepsTheGroupsAndTheNextRequestAsksAgain)
{
    struct Case {
        const char* what;
        int status;
        int itemStatus;
    };
    for (const Case& failure : {Case{"HTTP 500", 500, 200}, Case{"item 503", 200, 503}}) {
        SCOPED_TRACE(failure.what);
        auto pBox = makeBox();
        settle();
        // The web fake is shared by both passes of the loop and keeps its requests, so the count
        // is compared with this starting value.
        const std::size_t before = questionsOf("h");
        m_listStatus = failure.status;
        m_listItemStatus = failure.itemStatus;
        pBox->dirty({Group({32, 10})});
        std::vector<std::string> heard;
        pBox->requestGroupInfoMembershipList(
            [&heard](const std::vector<ChatGroupInfo>& infos) { heard = namesOf(infos); });
        settle();
        EXPECT_EQ((std::vector<std::string>{"32.10 Fans", "32.7 Guild"}), heard);

        m_listStatus = 200;
        m_listItemStatus = 200;
        m_list = "{}";
        // Nothing is marked again here. The failed answer has not cleared the need to ask, so this
        // request goes out by itself.
        pBox->requestGroupInfoMembershipList(nullptr);
        settle();
        // One failed list and one good one since the count was taken.
        EXPECT_EQ(before + 2, questionsOf("h"));
        EXPECT_TRUE(pBox->getInfos().empty()) << "a good empty answer empties the cache";
        // Puts the groups back for the next pass, whose new box loads this list first.
        m_list = "{\"32.7\":" + summary("Guild", 1700000000) + ",\"32.10\":" + summary("Fans", 5) + "}";
    }
}

// Two requests follow one another: the detail names the members, then their times are asked for.
// The callback comes once, after both, with the finished record.
TEST_F(ChatGroupInfoBoxTest, AnInfoRequestAsksTheDetailThenTheMemberTimesAndIsThenAnsweredFromTheCache)
{
    auto pBox = makeBox();
    settle();
    std::vector<ChatGroupInfo> heard;
    pBox->requestGroupInfo(Group({32, 7}), [&heard](const ChatGroupInfo& info) { heard.push_back(info); });
    settle();

    ASSERT_EQ(1U, heard.size());
    const ChatGroupInfo& info = heard[0];
    EXPECT_EQ(ChatGroupInfo::Complete, info.state);
    EXPECT_EQ(jqv::chat::GroupAttribute(1, 2, "hi"), info.attribute);
    ASSERT_EQ(3U, info.members.size());
    EXPECT_EQ(202U, info.members[1].cuid);
    EXPECT_EQ(10U, info.members[1].lastLoginTime);
    EXPECT_EQ(1U, info.loginMemberCount()) << "only 202 logged in later than out";
    const auto& members = m_web.requests().back();
    EXPECT_EQ("/chat/group_member_list/101", members.path);
    EXPECT_EQ("group=32.7&cuids=101,202,404", members.body) << "not simple: 101 is not cached";
    std::string name;
    // Answered without a settle, which shows that the character was already in the cache.
    m_pCharInfoBox->request(202, [&name](const ChatCharInfo& character) { name = character.name; });
    EXPECT_EQ("Bob", name) << "the member answer fills the character cache";

    const std::size_t sent = m_web.count();
    pBox->requestGroupInfo(Group({32, 7}), [&heard](const ChatGroupInfo& info) { heard.push_back(info); });
    // The second answer arrives before the call returns, and the count after settling shows that
    // nothing more was sent.
    EXPECT_EQ(2U, heard.size());
    settle();
    EXPECT_EQ(sent, m_web.count());
}

TEST_F(ChatGroupInfoBoxTest, MembersAllKnownAreAskedInTheSimpleFormWhichLeavesTheCharacterCacheAlone)
{
    auto pBox = makeBox();
    settle();
    // All three members have to be known. The test before this one leaves 101 out of the cache,
    // and that is enough to get the full form.
    for (std::uint64_t cuid : {101, 202, 404}) {
        m_pCharInfoBox->updateCharInfo(cuid, "known" + std::to_string(cuid), jqv::ShapeInfo());
    }
    pBox->requestGroupInfo(Group({32, 7}), nullptr);
    settle();
    EXPECT_EQ("group=32.7&simple=1&cuids=101,202,404", m_web.requests().back().body);
    std::string name;
    m_pCharInfoBox->request(202, [&name](const ChatCharInfo& character) { name = character.name; });
    // The member answer says Bob, but in the simple form it must not overwrite the cached name.
    EXPECT_EQ("known202", name);
    // Index 1 is Guild and its member 1 is 202. The login times are stored in the simple form too.
    EXPECT_EQ(10U, pBox->getInfos()[1].members[1].lastLoginTime);
}

// When the detail fails, the callback still comes. 32.7 has a record from the list and gets that,
// while 32.99 has none and gets an empty one whose address is invalid.
TEST_F(ChatGroupInfoBoxTest, AFailedDetailAnswersWithTheCachedRecordOrAnEmptyOneAndANewGroupIsAdded)
{
    auto pBox = makeBox();
    settle();
    m_infoStatus = 500;
    std::vector<ChatGroupInfo> heard;
    const auto record = [&heard](const ChatGroupInfo& info) { heard.push_back(info); };
    pBox->requestGroupInfo(Group({32, 7}), record);
    pBox->requestGroupInfo(Group({32, 99}), record);
    settle();
    ASSERT_EQ(2U, heard.size());
    EXPECT_EQ("Guild", heard[0].name);
    EXPECT_FALSE(heard[1].group.isValid());
    // The failed question must not leave a record behind for a group that was never confirmed.
    EXPECT_FALSE(pBox->hasGroupInfo(Group({32, 99})));

    m_infoStatus = 200;
    m_info = R"({"32.99":{"name":"New","members":["1.202"]}})";
    pBox->requestGroupInfo(Group({32, 99}), record);
    settle();
    ASSERT_EQ(3U, heard.size());
    EXPECT_EQ("New", heard[2].name);
    EXPECT_EQ(20U, heard[2].memberLimit);
    // A good detail is enough to add a group that the list didn't mention.
    EXPECT_TRUE(pBox->hasGroupInfo(Group({32, 99})));
}

// The members come from the detail and stay, but with no times stored none of them counts as
// logged in. The caller gets the record instead of waiting for times that won't come.
TEST_F(ChatGroupInfoBoxTest, AFailedMemberAnswerStoresNoTimesAndStillAnswers)
{
    auto pBox = makeBox();
    settle();
    m_memberStatus = 503;
    std::vector<ChatGroupInfo> heard;
    pBox->requestGroupInfo(Group({32, 7}), [&heard](const ChatGroupInfo& info) { heard.push_back(info); });
    settle();
    ASSERT_EQ(1U, heard.size());
    EXPECT_EQ(3U, heard[0].members.size());
    EXPECT_EQ(0U, heard[0].loginMemberCount());
}

TEST_F(ChatGroupInfoBoxTest, MarksTouchOnlyGroupAddressesAndLeaveSendsOneEventPerRemovedRecord)
{
    auto pBox = makeBox();
    settle();
    // 9.1 is not a group address and is ignored. 32.5 is one but has no record, so it gets an
    // empty dirty one, added at the end and not sorted in: it follows 32.7.
    pBox->dirty({Group({9, 1}), Group({32, 5})});
    EXPECT_EQ((std::vector<std::string>{"32.10 Fans", "32.7 Guild", "32.5 "}), namesOf(pBox->getInfos()));
    EXPECT_EQ(ChatGroupInfo::Dirty, pBox->getInfos()[2].state);
    EXPECT_EQ(20U, pBox->getInfos()[2].memberLimit);
    pBox->uncomplete({Group({32, 10})});
    EXPECT_EQ(ChatGroupInfo::Uncompleted, pBox->getInfos()[0].state);

    std::vector<std::string> left;
    pBox->event()[ChatGroupInfoBox::EventType::Leave].addEventListener(
        this, [&left](const ChatGroupInfo& info) { left.push_back(info.group.toString()); });
    // The events follow the order of the cache and not of this argument, so 32.10 is reported
    // before 32.5. 32.77 has no record and sends nothing.
    pBox->leave({Group({32, 5}), Group({32, 10}), Group({32, 77})});
    EXPECT_EQ((std::vector<std::string>{"32.10", "32.5"}), left) << "in cache order";
    EXPECT_EQ((std::vector<std::string>{"32.7 Guild"}), namesOf(pBox->getInfos()));
    EXPECT_FALSE(pBox->hasGroupInfo(Group()));
}

TEST_F(ChatGroupInfoBoxTest, AReceivedMessageOnlyRaisesTheLastUpdateOfItsGroup)
{
    auto pBox = makeBox();
    settle();
    // Builds the update that the message box would send: one message from 1.202 to the given
    // group, with the time also used in its ID.
    const auto send = [](const Group& to, std::uint64_t time) {
        ChatMessageBox::EventParam param;
        param.group = to;
        param.messages.push_back({std::make_shared<jqv::chat::NormalMessageOne>(
                                      jqv::chat::MessageID(time, 1), Group({1, 202}), to, time, "hi"),
                                  0});
        return param;
    };
    pBox->onUpdateMessage(send(Group({32, 10}), 50));
    pBox->onUpdateMessage(send(Group({32, 10}), 3));
    pBox->onUpdateMessage(send(Group({32, 7}), 50));
    // Fans started at 5, so 50 raises it and the later 3 is ignored. Guild is already at
    // 1700000000 and isn't lowered to 50.
    EXPECT_EQ(50U, pBox->getInfos()[0].lastUpdateTime);
    EXPECT_EQ(1700000000U, pBox->getInfos()[1].lastUpdateTime);

    // A record of a wider address: a message belongs to the first record whose address contains it.
    pBox->dirty({Group({32, 10, 4})});
    pBox->onUpdateMessage(send(Group({32, 10, 4}), 60));
    pBox->onUpdateMessage(send(Group({32, 10}), 70));
    EXPECT_EQ(70U, pBox->getInfos()[0].lastUpdateTime);
    // The new record stays at 0 even though the message at 60 was sent to exactly its address.
    // 32.10 comes earlier in the cache and also contains 32.10.4, so it takes that message.
    EXPECT_EQ(0U, pBox->getInfos()[2].lastUpdateTime);
}

TEST_F(ChatGroupInfoBoxTest, AGroupNameIsGivenFromTheCacheOrAfterAFreshList)
{
    auto pBox = makeBox();
    settle();
    std::vector<std::string> names;
    pBox->requestGroupName(Group({32, 7}), [&names](const std::string& name) { names.push_back(name); });
    // A cached name is given before the call returns.
    EXPECT_EQ((std::vector<std::string>{"Guild"}), names);
    m_list = "{\"32.8\":" + summary("Late", 1) + "}";
    // The cached list is still fresh, but it doesn't hold 32.8, and that alone makes the box ask
    // again. 32.9 is missing from the new list as well, so its callback gets an empty name instead
    // of none.
    pBox->requestGroupName(Group({32, 8}), [&names](const std::string& name) { names.push_back(name); });
    pBox->requestGroupName(Group({32, 9}), [&names](const std::string& name) { names.push_back(name); });
    settle();
    EXPECT_EQ((std::vector<std::string>{"Guild", "Late", ""}), names);
}

// Exercises a record without a box. Dirty concerns the summary and uncompleted the detail, and
// each also becomes true when its data is too old.
TEST(ChatGroupInfoTest, StatesAndAgesDecideWhichLayerIsFetched)
{
    engine::testing::Harness harness;
    harness.clock().advance(1000.0);
    ChatGroupInfo made(Group({32, 7}), 20);
    EXPECT_TRUE(made.isDirty());
    EXPECT_TRUE(made.isUncompleted()) << "a record that never had a detail";
    ChatWebApiRequester::GroupMembershipElement element;
    element.group = Group({32, 7});
    element.lastUpdate = 40;
    made.setSummary(element);
    EXPECT_FALSE(made.isDirty());
    EXPECT_TRUE(made.isUncompleted());
    made.setDetail({Group({32, 7}), "Guild", {Group({1, 5})}, {}});
    EXPECT_FALSE(made.isUncompleted());
    EXPECT_EQ(ChatGroupInfo::Complete, made.state);
    made.setSummary(element);
    EXPECT_EQ(ChatGroupInfo::Complete, made.state) << "a summary keeps a complete record complete";

    // Just past the 300 seconds, so both layers count as stale although the stored state doesn't
    // change.
    harness.clock().advance(300.001);
    EXPECT_TRUE(made.isDirty());
    EXPECT_TRUE(made.isUncompleted());
    EXPECT_EQ(ChatGroupInfo::Complete, made.state) << "age alone changes no state";

    // 30 is earlier than the 40 from the summary, so the later time is kept.
    made.updateLastUpdateTime(30);
    EXPECT_EQ(40U, made.lastUpdateTime);
    // 99 is not a member and is ignored, or the count below would be 2. Member 5 logged in at 5
    // and out at 1, so it counts.
    made.updateTime(99, 5, 1);
    made.updateTime(5, 5, 1);
    EXPECT_EQ(1U, made.loginMemberCount());
}

} // namespace
