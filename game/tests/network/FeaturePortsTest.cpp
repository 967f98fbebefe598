/*
 * Checks the registry through which features reach one another: get answers with a neutral default
 * until install fills the slot of that port type, and install with nullptr brings the default
 * back. The slots are reached through static calls and so are shared between tests, which is why a
 * test that installs a port clears it again at its end.
 */
#include "network/port/ChatPort.h"
#include "network/port/CommunityPort.h"
#include "network/port/EntrancePort.h"
#include "network/port/FieldPort.h"
#include "network/port/GameSessionPort.h"
#include "network/port/HudPort.h"
#include "network/port/OwnPort.h"
#include "network/port/QuestDataPort.h"
#include "network/port/QuestPort.h"
#include "network/port/StampPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::FeaturePorts;
using jqv::OwnPort;

// Answers 42 and keeps the profile, so its replies differ from the default's 0 and empty string.
class RecordingOwnPort : public OwnPort {
public:
    std::uint64_t getLoginCUID() const override { return 42; }
    void setProfile(const std::string& profile) override { m_profile = profile; }
    std::string getProfile() const override { return m_profile; }

private:
    std::string m_profile;
};

TEST(FeaturePortsTest, DefaultsAnswerNeutrallyUntilAFeatureInstallsItsOwn)
{
    EXPECT_EQ(FeaturePorts::get<OwnPort>().getLoginCUID(), 0u);
    // The default drops this value, so the read after it still gives an empty string.
    FeaturePorts::get<OwnPort>().setProfile("ignored");
    EXPECT_EQ(FeaturePorts::get<OwnPort>().getProfile(), "");
    EXPECT_FALSE(FeaturePorts::get<jqv::EntrancePort>().hasTipsPool());

    FeaturePorts::install<OwnPort>(std::make_unique<RecordingOwnPort>());
    FeaturePorts::get<OwnPort>().setProfile("kept");
    EXPECT_EQ(FeaturePorts::get<OwnPort>().getLoginCUID(), 42u);
    EXPECT_EQ(FeaturePorts::get<OwnPort>().getProfile(), "kept");

    FeaturePorts::install<OwnPort>(nullptr);
    EXPECT_EQ(FeaturePorts::get<OwnPort>().getLoginCUID(), 0u);
}

TEST(FeaturePortsTest, EachFeatureHasItsOwnSlot)
{
    FeaturePorts::install<OwnPort>(std::make_unique<RecordingOwnPort>());
    jqv::ChatPort& chat = FeaturePorts::get<jqv::ChatPort>();
    chat.S_GMCL_NOTIFY_MAX_GROUP_CHAT_GROUPS(3);
    // The same address twice shows that get hands out one lasting object, not a fresh default per
    // call.
    EXPECT_EQ(&chat, &FeaturePorts::get<jqv::ChatPort>());
    EXPECT_EQ(FeaturePorts::get<OwnPort>().getLoginCUID(), 42u);
    FeaturePorts::install<OwnPort>(nullptr);
}

TEST(FeaturePortsTest, WithoutStartupNoGameSessionIsStartedAndNothingEnds)
{
    jqv::GameSessionPort& session = FeaturePorts::get<jqv::GameSessionPort>();
    EXPECT_FALSE(session.isStartedGame());
    session.countRelogin();
    session.endGame();
    EXPECT_FALSE(session.isStartedGame());
}

} // namespace
