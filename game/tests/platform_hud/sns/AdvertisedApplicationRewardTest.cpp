/*
 * Feeds protocol updates into the model of invitation rewards and checks the state it derives from
 * them. The model is a singleton, so the fixture terminates it after each test to keep one test's
 * rewards out of the next. The equality of the icon infos is tested apart, without the model.
 */
#include "platform_hud/sns/AdvertisedApplicationReward.h"

#include "SnsFixture.h"

#include <gtest/gtest.h>

namespace {

using jqv::sns::AdvertisedApplicationReward;
using jqv::sns::AdvertisedApplicationRewardIconInfo;

// Rewards are numbered from 1 and pay 100 times their number, so index 2 has count 3 and money
// 300. The pickup reward is fixed at 5 gems.
GmClProto::t_AdvertisedApplicationRewardInfo update(int count, int maximum, int rewards)
{
    GmClProto::t_AdvertisedApplicationRewardInfo info;
    info.iAdvertisedCount = count;
    info.iMaxAdvertisedRewardCount = maximum;
    for (int i = 0; i < rewards; ++i) {
        info.arrIconInfo.add(snstest::reward(i + 1, 100 * (i + 1), 0));
    }
    info.pickupIconInfo = snstest::reward(9, 0, 5);
    return info;
}

class AdvertisedApplicationRewardTest : public ::testing::Test {
protected:
    ~AdvertisedApplicationRewardTest() override { AdvertisedApplicationReward::terminate(); }
};

TEST_F(AdvertisedApplicationRewardTest, IsEmptyUntilTheFirstUpdate)
{
    AdvertisedApplicationReward::initialize();
    const AdvertisedApplicationReward& model = *AdvertisedApplicationReward::getInstance();
    EXPECT_EQ(model.getAdvertisedCount(), 0);
    EXPECT_EQ(model.getMaxAdvertisedRewardCount(), 0);
    EXPECT_TRUE(model.getRewardIconInfos().empty());
    EXPECT_EQ(model.getPickupRewardIconInfo(), AdvertisedApplicationRewardIconInfo());
    EXPECT_EQ(model.getRemainAdvertisedRewardCount(), 0);
}

TEST_F(AdvertisedApplicationRewardTest, AnUpdateReplacesTheWholeStateAndEmitsOnce)
{
    AdvertisedApplicationReward& model = *AdvertisedApplicationReward::getInstance();
    int updates = 0;
    // The lambda refers to a local of the test body, so no update may be emitted after the body
    // ends.
    model.updateEvent.connect([&updates] { ++updates; });

    model.receiveAdvertisedRewardUpdate(update(1, 3, 3));
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(model.getRewardIconInfos().size(), 3u);
    EXPECT_EQ(model.getRewardIconInfos()[2].money(), 300);
    EXPECT_EQ(model.getRewardIconInfos()[2].advertisedCount(), 3);
    EXPECT_EQ(model.getRewardIconInfos()[0].rewardItemIconInfo().elementType(), jqv::ItemElementType::kWater);
    EXPECT_EQ(model.getPickupRewardIconInfo().gem(), 5);
    // One of three invitations is done, so 3 - 1 = 2 remain.
    EXPECT_EQ(model.getRemainAdvertisedRewardCount(), 2);
    EXPECT_FALSE(model.isAllRewardAcquired());

    // The count 5 exceeds the maximum 3. The remainder must stop at 0 and not become -2, and this
    // still counts as everything acquired. The list shrinks from three infos to one, so the old
    // ones are replaced, not kept.
    model.receiveAdvertisedRewardUpdate(update(5, 3, 1));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(model.getRewardIconInfos().size(), 1u);
    EXPECT_EQ(model.getRemainAdvertisedRewardCount(), 0);
    EXPECT_TRUE(model.isAllRewardAcquired());
}

// Each unequal case changes a single argument of the base reward, so a field left out of the
// comparison fails on its own line.
TEST(AdvertisedApplicationRewardIconInfoTest, InfosAreEqualWhenEveryFieldIs)
{
    const AdvertisedApplicationRewardIconInfo money(snstest::reward(1, 100, 0));
    EXPECT_EQ(money, AdvertisedApplicationRewardIconInfo(snstest::reward(1, 100, 0)));
    EXPECT_NE(money, AdvertisedApplicationRewardIconInfo(snstest::reward(2, 100, 0)));
    EXPECT_NE(money, AdvertisedApplicationRewardIconInfo(snstest::reward(1, 100, 1)));
    EXPECT_NE(money, AdvertisedApplicationRewardIconInfo(snstest::reward(1, 100, 0, 7)));
    EXPECT_NE(money, AdvertisedApplicationRewardIconInfo(snstest::reward(1, 100, 0, 0, 8)));
}

} // namespace
