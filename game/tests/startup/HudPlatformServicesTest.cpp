/*
 * Checks the HUD's view of the platform: no login reads as 0, and push-sync results reach each
 * listener until it is removed or the services object is destroyed. The fixture keeps the push
 * singleton initialised around each test.
 */
#include "startup/HudPlatformServices.h"

#include "platform/android/push_notification/PushNotification.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::HudPlatformServices;
using jqv::push_notification::PushNotification;

class HudPlatformServicesTest : public ::testing::Test {
protected:
    HudPlatformServicesTest() { PushNotification::getInstance()->initialize(); }
    ~HudPlatformServicesTest() override { PushNotification::getInstance()->terminate(); }

    engine::testing::Harness m_harness;
};

TEST_F(HudPlatformServicesTest, WithoutAPublisherLoginNoOneIsLoggedIn)
{
    EXPECT_EQ(0, HudPlatformServices().getLoginPlatform());
}

TEST_F(HudPlatformServicesTest, APushSyncWithoutTheGameServerFailsToItsListenersUntilTheyLeave)
{
    std::vector<bool> first;
    std::vector<bool> second;
    {
        HudPlatformServices services;
        services.addPushSyncListener(&first, [&first](bool success) { first.push_back(success); });
        services.addPushSyncListener(&second, [&second](bool success) { second.push_back(success); });

        EXPECT_TRUE(services.syncPushOptionWithServer());
        services.removePushSyncListener(&second);
        EXPECT_TRUE(services.syncPushOptionWithServer());
    }
    // The services object is gone, so this third sync must reach neither vector. first heard both
    // syncs in the block, second only the one before its removal.
    PushNotification::getInstance()->syncOptionWithServer();

    EXPECT_EQ((std::vector<bool>{false, false}), first);
    EXPECT_EQ((std::vector<bool>{false}), second);
}

} // namespace
