/*
 * Exercises the wrapper functions the game calls, with a scripted publisher SDK and a fake Java
 * side behind them. A test scripts the SDK's answer, makes the request and runs deliver() before
 * looking at what the callback stored; a request made inside a callback needs a further deliver().
 * A derived fixture adds account storage, a login and a player with fixed values for the
 * first-purchase event, which is remembered per account. The last test goes through the main
 * operations together and searches the log for secrets.
 */
#include "../../publisher_sdk/PublisherFixture.h"

#include "network/port/OwnPort.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "standin/java/JObject.h"
#include "testing/files/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using standin::JValue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Numbers the ids from 0, so ids("a", 3) gives a0, a1 and a2. Different prefixes keep the ids of
// several groups distinct.
std::vector<std::string> ids(const std::string& prefix, int count)
{
    std::vector<std::string> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        made.push_back(prefix + std::to_string(i));
    }
    return made;
}

QZ::FriendGroupsRet groupsOf(const std::vector<std::vector<std::string>>& lists)
{
    QZ::FriendGroupsRet groups;
    for (const auto& list : lists) {
        groups.groups.push_back(QZ::FriendGroup{1, list});
    }
    return groups;
}

// The own character's parameters the first-purchase event reports.
class OwnCharacter : public jqv::OwnPort {
public:
    // The four values differ from one another, so a parameter reported in the wrong place changes
    // the expected event.
    int getHunterRank() const override { return 12; }
    int getJobID() const override { return 3; }
    int getLevel() const override { return 45; }
    int getOverallPower() const override { return 6789; }
};

class QueldaWrapperTest : public PublisherFixture {
protected:
    // Returns the id list of the latest request. The text "(none)" tells a request that was not
    // made from one made with no ids.
    std::string friendInfoAsked() const
    {
        const auto calls = m_pJava->callsOf("__QZLoadGroupFriendsInfo");
        return calls.empty() ? std::string("(none)") : calls.back().arguments[0].asString();
    }
};

TEST_F(QueldaWrapperTest, TheConstantsAndTheGuestLogin)
{
    EXPECT_EQ(queldaWrapper::GetQueldaApplicationID(), 100026);
    EXPECT_EQ(queldaWrapper::GetClientType(), 2);
    // A guest login must have no effect: after delivery no login call has reached Java and the
    // player is still logged out.
    queldaWrapper::LoginGuest();
    deliver();
    EXPECT_TRUE(m_pJava->callsOf("login").empty());
    EXPECT_EQ(queldaWrapper::IsLogin(), 0);
}

TEST_F(QueldaWrapperTest, ThePaymentChannelIsTwoOrThreeOrNone)
{
    // The Java number is mapped and not passed through: 2000 gives channel 3 and 2 gives 2, while
    // a Java answer of 3 gives 0 like 1 does.
    const struct {
        int java;
        int channel;
    } cases[] = {{2000, 3}, {2, 2}, {1, 0}, {3, 0}};
    for (const auto& c : cases) {
        m_pJava->define("com/tornav/jqv/quelda/Helper", "getPaymentChannel", "()I",
                        [java = c.java](const auto&) { return JValue::integer(java); });
        EXPECT_EQ(queldaWrapper::GetPaymentChannel(), c.channel) << c.java;
    }
    // Swaps in a Java side without the helper class to show that the channel falls back to 0. The
    // fixture's own is put back afterwards, so the rest of the test's life uses it again.
    standin::JavaCallers::install(std::make_shared<standin::FakeJavaCaller>());
    EXPECT_EQ(queldaWrapper::GetPaymentChannel(), 0) << "no helper class";
    standin::JavaCallers::install(m_pJava);
}

TEST_F(QueldaWrapperTest, AtMostFiftyFriendsAreAskedFor)
{
    queldaWrapper::LoadFriendsInfo(groupsOf({}), nullptr);
    EXPECT_EQ(friendInfoAsked(), "");

    // 25 ids are below the limit of 50, so they are sent unshuffled, group after group, joined by
    // commas.
    queldaWrapper::LoadFriendsInfo(groupsOf({ids("a", 10), ids("b", 15)}), nullptr);
    std::vector<std::string> inOrder = ids("a", 10);
    const std::vector<std::string> second = ids("b", 15);
    inOrder.insert(inOrder.end(), second.begin(), second.end());
    std::string joined;
    for (const std::string& id : inOrder) {
        joined += (joined.empty() ? "" : ",") + id;
    }
    EXPECT_EQ(friendInfoAsked(), joined) << "25 ids: all of them, in group order";

    // 60 ids exceed the limit. Which 50 are picked is left open here; the test asks for 50 entries
    // and no repeats.
    queldaWrapper::LoadFriendsInfo(groupsOf({ids("a", 20), ids("b", 20), ids("c", 20)}), nullptr);
    const std::string asked = friendInfoAsked();
    std::set<std::string> distinct;
    std::size_t count = 0;
    // Walks the comma-separated list. At the last entry find() gives npos, which min() turns into
    // the text's size; start then becomes size + 1 and ends the loop. For "a0,a1" start goes 0, 3,
    // 6 and the count is 2.
    for (std::size_t start = 0; start <= asked.size(); ++count) {
        const std::size_t comma = std::min(asked.find(',', start), asked.size());
        distinct.insert(asked.substr(start, comma - start));
        start = comma + 1;
    }
    EXPECT_EQ(count, 50u);
    EXPECT_EQ(distinct.size(), 50u);
}

TEST_F(QueldaWrapperTest, TheShuffleIsTheSeededRejectionDraw)
{
    // The draw as the platform states it, over the standard 32-bit Mersenne Twister: libraries'
    // own shuffles and uniform distributions draw differently.
    std::mt19937 generator(5489u);
    std::vector<std::string> expected = ids("f", 51);
    // Position i is swapped with one drawn from 0 to i, so n is i + 1 and the first position needs
    // no draw.
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const auto n = static_cast<std::uint32_t>(i + 1);
        // The 32-bit range is cut into n equal parts of this size, and d / step names the part.
        // Values from n * step up are drawn again, as they would fall outside the n parts. For n =
        // 2 the step is 2147483647, so 4294967294 and 4294967295 are rejected.
        const std::uint32_t step = 0xFFFFFFFFu / n;
        std::uint32_t d = 0;
        do {
            d = static_cast<std::uint32_t>(generator());
        } while (d >= n * step);
        std::swap(expected[i], expected[d / step]);
    }
    // The whole list is shuffled before the cut. With 51 ids, the one that ends up last is left
    // out.
    expected.resize(50);
    EXPECT_EQ(queldaWrapper::PickFriendIds(ids("f", 51), 5489u), expected);
    // Equal seeds must give equal picks on repeated calls, so no generator state may carry over
    // from one call to the next.
    EXPECT_EQ(queldaWrapper::PickFriendIds(ids("f", 51), 5489u),
              queldaWrapper::PickFriendIds(ids("f", 51), 5489u));
    EXPECT_NE(queldaWrapper::PickFriendIds(ids("f", 51), 1u), expected);
}

TEST_F(QueldaWrapperTest, PublisherFriendsArriveOnTheMainThreadGroupsFirst)
{
    m_sdk.setFriendGroups(0, {{1, std::vector<std::string>{"friend-a", "friend-b"}}, {3, std::nullopt}});
    m_sdk.setFriendUsers(
        {{1, "friend-a", "Alice", "http://icon/a", 1}, {1, "friend-b", "Bob", "http://icon/b", 2}});
    std::optional<QZ::FriendGroupsRet> groups;
    std::optional<QZ::GroupFriendsInfoRet> users;
    // Starts true and is combined with each callback's answer, so one callback off the main thread
    // leaves it false. The checks on groups and users prove that the callbacks ran at all.
    bool onMainThread = true;
    queldaWrapper::LoadFriendID([&](const QZ::FriendGroupsRet& ret) {
        groups = ret;
        onMainThread = onMainThread && isMainThread();
        queldaWrapper::LoadFriendsInfo(ret, [&](const QZ::GroupFriendsInfoRet& info) {
            users = info;
            onMainThread = onMainThread && isMainThread();
        });
    });
    deliver();
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->groups.size(), 1u) << "the group without ids is left out";
    // The friends' details are requested inside the first callback, so their answer needs this
    // second round.
    deliver();
    ASSERT_TRUE(users);
    ASSERT_EQ(users->info.size(), 2u);
    EXPECT_EQ(users->info[0].nickName, "Alice");
    EXPECT_EQ(users->info[1].openID, "friend-b");
    EXPECT_TRUE(onMainThread);
}

TEST_F(QueldaWrapperTest, TheRebateIdsOfTheAccountArriveWithTheirLow32Bits)
{
    // The ids are Java longs: 4 is unchanged, and (1 << 32) + 5 arrives as 5.
    m_sdk.setRebateIds(0, {4, (std::int64_t{1} << 32) + 5});
    std::optional<QZ::RebateIDsRet> answered;
    queldaWrapper::GetRebateIdList([&](const QZ::RebateIDsRet& ret) { answered = ret; });
    deliver();
    ASSERT_TRUE(answered);
    EXPECT_THAT(answered->ids, ElementsAre(4u, 5u));
    EXPECT_THAT(m_pJava->callsOf("getRebateIdList")[0].arguments,
                ElementsAre(JValue::string("zh_TW"), JValue::integer(0), JValue::integer(0)));
}

// Adds what the first-purchase event depends on: storage for account "A" in a temporary directory,
// a logged-in player and the character's values through a scoped port. The storage is set up
// before the login, in the order configure, initialize, load.
class FirstPurchaseTest : public QueldaWrapperTest {
protected:
    FirstPurchaseTest()
    {
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        logIn();
    }
    // The storage is shut down in the destructor's body, so it no longer runs when m_data and its
    // directory go away.
    ~FirstPurchaseTest() override { jqv::LocalStorageUserAccessor::terminate(); }

    std::size_t firstPurchaseEvents() const
    {
        // Counts by event name, so other events in the list do not disturb the result.
        std::size_t count = 0;
        for (const auto& event : m_appsFlyer.events()) {
            count += event.name == "stage of 1st purchase" ? 1 : 0;
        }
        return count;
    }

    testkit::TemporaryDirectory m_data{"first-purchase"};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<OwnCharacter>()};
};

TEST_F(FirstPurchaseTest, IsSentOncePerAccountWithThePlayersParameters)
{
    queldaWrapper::SendAppsFlyerFirstPurchase();
    // The second call must send nothing, because the first one stored a "1" under first_purchase
    // for the account.
    queldaWrapper::SendAppsFlyerFirstPurchase();
    ASSERT_EQ(firstPurchaseEvents(), 1u);
    EXPECT_THAT(m_appsFlyer.events().back().values,
                ElementsAre(std::make_pair("event_value_1", "12"), std::make_pair("event_value_2", "3"),
                            std::make_pair("event_value_3", "45"), std::make_pair("event_value_4", "6789"),
                            std::make_pair("open id", kOpenId)));
    EXPECT_TRUE(m_log.contains(
        "[AppsFlyer] stage of 1st purchase: HunterRank:12 JobID:3 Level:45 OverAllPower:6789"));
    std::string stored;
    jqv::LocalStorageUserAccessor::get(jqv::kAccountFirstPurchase, {"first_purchase"}, stored);
    EXPECT_EQ(stored, "1");
}

TEST_F(FirstPurchaseTest, AStoredZeroOrEmptyMarkerLetsItSend)
{
    for (const char* marker : {"0", ""}) {
        jqv::LocalStorageUserAccessor::set(jqv::kAccountFirstPurchase, {"first_purchase"},
                                           std::string(marker));
        // The count is taken anew for each marker, since events from the earlier round stay in the
        // list. The marker is written again each time because sending replaces it.
        const std::size_t before = firstPurchaseEvents();
        queldaWrapper::SendAppsFlyerFirstPurchase();
        EXPECT_EQ(firstPurchaseEvents(), before + 1) << '"' << marker << '"';
    }
}

// Everything the game does through the wrapper, with the SDK's secrets scripted: no log line holds
// the access token, the Facebook token, the open id or the purchase's transaction id.
TEST_F(QueldaWrapperTest, NoLogLineHoldsASecret)
{
    // Gives the login token check an answer, so that its callback can run and the wait below can
    // end.
    m_web.answer("/quelda", answerOf(200, "{}"));
    standin::DesktopPublisherSdk::Purchase purchase;
    purchase.transactionId = kReceipt;
    purchase.transactionStatus = 0;
    // A card id other than 0 makes the purchase produce a rebate report too, so that path's log
    // lines are covered as well.
    purchase.rebateCardId = 7;
    m_sdk.setPurchase(purchase);
    m_sdk.setFriendGroups(0, {{1, std::vector<std::string>{kOpenId}}});
    m_sdk.setFriendUsers({{1, kOpenId, "Me", "http://icon", 0}});
    m_sdk.setRedeem(0, {{7, 100, 10}});

    bool answered = false;
    // The login has to be delivered first, because the token check and the two getters below rely
    // on the token and the open id it brings.
    queldaWrapper::Login(QZ::kPlatformQuelda, [](QZ::LoginRet&) {});
    deliver();
    ASSERT_TRUE(queldaWrapper::RequestLoginTokenValid([&](int, const std::string&) { answered = true; }));
    ASSERT_TRUE(m_harness.runUntil([&] { return answered; }, 1000000, std::chrono::milliseconds(20000)));
    // The getters return the secrets in full, which proves that the real values passed through the
    // code whose log is searched.
    EXPECT_EQ(queldaWrapper::GetAccessToken(), kAccessToken);
    EXPECT_EQ(queldaWrapper::GetOpenID(), kOpenId);
    queldaWrapper::requestProductBuy([](QZ::PurchaseRet&) {}, 1);
    queldaWrapper::BuyRebateCardAndroid([](QZ::PurchaseRet&) {}, [](QZ::RebatePurchaseRet&) {}, 7);
    queldaWrapper::GetRedeem(7, [](const QZ::RedeemRet&) {});
    queldaWrapper::LoadFriendID(
        [](const QZ::FriendGroupsRet& groups) { queldaWrapper::LoadFriendsInfo(groups, nullptr); });
    queldaWrapper::PushRegister();
    // These three calls go to the glue directly, past the wrapper, so their log lines are searched
    // too.
    QZ::QZPlatform::GetInstance()->QZGetFacebookAccessToken();
    QZ::QZPlatform::GetInstance()->QZLoadFriendIDs();
    QZ::QZPlatform::GetInstance()->QZLoadFriendsInfo(kOpenId);
    auto pWakeUp = std::make_shared<standin::JObject>("com/zamvoly/sdk/ndk/WakeUpRet");
    pWakeUp->set("openId", JValue::string(kOpenId)).set("fromOpenId", JValue::string(kOpenId));
    m_sdk.report(standin::PublisherCallback::WakeupNotify, JValue::object(pWakeUp));
    deliver();
    // A second round is needed for the friends' details, which are requested while the first round
    // delivers the groups.
    deliver();

    const std::vector<std::string> lines = m_log.lines();
    // These masked lines must be present; otherwise the search below could pass merely because
    // nothing had been logged. They keep the last four characters of an id, as in ****3a9c.
    EXPECT_TRUE(m_log.contains("OnLoginNotify: flag:0 platform:1 OpenId:****3a9c"));
    EXPECT_TRUE(m_log.contains("OnPurchaseNotify: transactionId:****0042"));
    EXPECT_TRUE(m_log.contains("OnReceiveGroupFriendsInfo platform 1, nickname Me, openId ****3a9c"));
    for (const std::string& line : lines) {
        for (const char* secret : {kOpenId, kAccessToken, kFacebookToken, kReceipt}) {
            EXPECT_THAT(line, Not(HasSubstr(secret)));
        }
    }
}

} // namespace
