// The loading scene's tips as the start-up wires them: the network's tips list reaches the pool,
// and the loading scene draws its tip from it.
#include "../../StartupFixture.h"

#include "entrance/tips/TipsPool.h"
#include "network/port/EntrancePort.h"
#include "network/port/FeaturePorts.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "startup/adapters/network/NetworkEntranceTips.h"
#include "startup/adapters/scene/SceneEntranceTips.h"

#include "engine/base/RefPtr.h"

#include "protocol/login_social_field/e_WarpReason.h"
#include "protocol/login_social_field/t_WarpTipsMessageArray.h"

#include <gtest/gtest.h>

namespace {

// The list must arrive before the scene is created, because the tip text is read straight after
// creation with no frame run in between. With a single tip in the pool the draw can have only one
// outcome.
TEST(SceneEntranceTips, TheLoadingSceneDrawsTheTipTheServerSent)
{
    StartupFixture startup;
    // A cast to the adapter's class gives null for any other implementation, so these checks prove
    // which class start-up installed.
    EXPECT_NE(dynamic_cast<jqv::NetworkEntranceTips*>(&jqv::FeaturePorts::get<jqv::EntrancePort>()), nullptr);
    EXPECT_NE(dynamic_cast<jqv::SceneEntranceTips*>(&jqv::FeaturePorts::get<jqv::LoadingTipsPort>()),
              nullptr);
    ASSERT_TRUE(jqv::FeaturePorts::get<jqv::EntrancePort>().hasTipsPool());

    GmClProto::t_WarpTipsMessageArray tips;
    // The text carries a backslash and an n as two characters, as sent; the scene's tip must have
    // a real line break there.
    tips.add(GmClProto::t_WarpTipsMessage(0, "Rest at an inn.\\nThen go on."));
    jqv::FeaturePorts::get<jqv::EntrancePort>().receiveTipsList(tips);

    engine::RefPtr<jqv::ReleaseScene_Loading> pLoading(
        jqv::ReleaseScene_Loading::create(GmClProto::e_WarpReason::NORMAL, ""));
    ASSERT_TRUE(pLoading);
    EXPECT_EQ(pLoading->getTipText(), "Rest at an inn.\nThen go on.");
}

TEST(SceneEntranceTips, WithoutAPoolTheFirstTipMakesOneAndIsEmpty)
{
    StartupFixture startup;
    // Start-up has already made a pool, so it is removed to reach the case without one. The pop
    // then has to create an empty pool and answer with an empty text.
    jqv::TipsPool::terminate();
    EXPECT_EQ(jqv::FeaturePorts::get<jqv::LoadingTipsPort>().popMessage(0, 0), "");
    EXPECT_NE(jqv::TipsPool::getInstance(), nullptr);
}

} // namespace
