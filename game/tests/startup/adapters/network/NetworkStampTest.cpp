// The start-up puts the stamp table behind the session's stamp port.
#include "../../StartupFixture.h"

#include "chat/stamp/StampManager.h"
#include "network/NetworkSession.h"
#include "network/port/FeaturePorts.h"
#include "startup/adapters/network/NetworkStamp.h"

#include "protocol/login_social_field/stamps.h"

#include <gtest/gtest.h>

namespace {

using jqv::stamp::StampManager;

// The inner block ends the start-up, so the last check can show that its adapter has left the
// port.
TEST(NetworkStamp, TheSessionsStampAvailabilityFillsTheStampTable)
{
    {
        StartupFixture startup;
        EXPECT_NE(dynamic_cast<jqv::NetworkStamp*>(&jqv::FeaturePorts::get<jqv::StampPort>()), nullptr);
        StampManager::initialize();
        GmClProto::stamps list;
        // The two stamps differ in location and availability, so swapped records would show.
        list.add(GmClProto::stamp_t(1, 0, true));
        list.add(GmClProto::stamp_t(2, 5, false));
        jqv::NetworkSession session{nullptr};
        session.S_GMCL_UPDATE_STAMP_AVAILABILITY(list);
        const auto& infos = StampManager::getInstance()->getInfoList();
        ASSERT_EQ(infos.size(), 2u);
        // Entries are looked up by the stamp's first number, not by position: 1 and 2 are the
        // numbers sent.
        EXPECT_TRUE(infos.at(1)->availability);
        EXPECT_EQ(infos.at(2)->location, 5u);
        EXPECT_FALSE(startup.contains("StampPort::"));
        StampManager::terminate();
    }
    EXPECT_EQ(dynamic_cast<jqv::NetworkStamp*>(&jqv::FeaturePorts::get<jqv::StampPort>()), nullptr);
}

} // namespace
