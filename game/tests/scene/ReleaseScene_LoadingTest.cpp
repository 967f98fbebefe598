// The loading scene's own rules: the tip drawn from the pool, the three seconds counted from
// entering, one terrain load per warp, the abort by a warp begun during the warp, and the zoning sign.
#include "../field/FieldFixture.h"

#include "field/resource/MapInfoResourceManager.h"
#include "game/testing/field/FieldMapFixture.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/ReleaseScene/ZoningSign.h"
#include "scene/port/LoadingTipsPort.h"
#include "system/warp/WarpDestinationData.h"

#include "engine/scene/Node.h"
#include "testing/port/ScopedPort.h"

#include "protocol/login_social_field/e_WarpReason.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using jqv::ReleaseScene_Loading;
using Reason = GmClProto::e_WarpReason;
using testkit::FieldMapFixture;

// Answers with one fixed line and notes each request in the test's own vector, so the test can
// read the requests after the port has taken the double over.
class RecordingTips : public jqv::LoadingTipsPort {
public:
    explicit RecordingTips(std::vector<std::pair<int, int>>& asked) : m_asked(asked) {}
    std::string popMessage(int tipsType, int timing) override
    {
        m_asked.emplace_back(tipsType, timing);
        return "Rest at an inn.";
    }

private:
    std::vector<std::pair<int, int>>& m_asked;
};

class ReleaseScene_LoadingTest : public fieldtest::FieldFixture {
protected:
    ReleaseScene_LoadingTest()
    {
        m_updateField = false;
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        // The map's files go in before the map info manager starts, so they are there for whatever
        // it reads.
        installPatch(patch);
        jqv::MapInfoResourceManager::shared().initialize();
    }

    ~ReleaseScene_LoadingTest() override
    {
        // Null when a test ended before it made its scene. The scene leaves the tree before the
        // map info manager is terminated.
        if (m_pScene) {
            m_pScene->removeFromParent();
        }
        jqv::MapInfoResourceManager::shared().terminate();
    }

    // The member keeps a reference to the scene, so the returned reference holds until the fixture
    // is destroyed or another scene takes its place.
    ReleaseScene_Loading& enter(int reason)
    {
        m_pScene = ReleaseScene_Loading::create(reason, "");
        m_harness.scene().addChild(m_pScene.get());
        return *m_pScene;
    }

    static jqv::warp::WarpDestinationData destination()
    {
        jqv::warp::WarpDestinationData data;
        data.areaID = 7;
        data.mapFileID = FieldMapFixture::mapFileID().toString();
        return data;
    }

    // Declared before m_tips, whose double holds a reference to it: members are destroyed in
    // reverse order, so the vector outlives the double.
    std::vector<std::pair<int, int>> m_asked;
    testkit::ScopedPort<jqv::LoadingTipsPort> m_tips{std::make_unique<RecordingTips>(m_asked)};
    engine::RefPtr<ReleaseScene_Loading> m_pScene;
};

TEST_F(ReleaseScene_LoadingTest, AWarpWithoutAQuestDrawsAGeneralTipAndShowsTheRunningAvatar)
{
    ReleaseScene_Loading& loading = enter(Reason::NORMAL);
    EXPECT_EQ(m_asked, (std::vector<std::pair<int, int>>{{ReleaseScene_Loading::kTipsTypeWarp, 0}}));
    EXPECT_EQ(loading.getTipText(), "Rest at an inn.");
    EXPECT_TRUE(loading.getQuestName().empty());
    EXPECT_EQ(loading.getSymbolType(), 1);
    EXPECT_TRUE(loading.isActive());
}

TEST_F(ReleaseScene_LoadingTest, ATerrainInWithinASecondStillWaitsThreeSecondsAndLoadsOnce)
{
    ReleaseScene_Loading& loading = enter(Reason::NORMAL);
    const jqv::warp::WarpDestinationData data = destination();
    EXPECT_TRUE(loading.onWarpInfoReceived(data));
    EXPECT_EQ(loading.getTerrainState(), ReleaseScene_Loading::kTerrain_Adding);
    ASSERT_TRUE(m_harness.runUntil(
        [&] { return loading.getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 60));
    // Holding the terrain keeps its address from being used again, so the pointer comparison below
    // really proves that no second load took place.
    const std::shared_ptr<jqv::field::FieldTerrain> pTerrain = field().getTerrain();
    // A second notice starts no second load.
    EXPECT_TRUE(loading.onWarpInfoReceived(data));
    EXPECT_EQ(field().getTerrain(), pTerrain);
    // The terrain is in, but the countdown is still above zero, so the end of the warp is not
    // taken yet.
    EXPECT_FALSE(loading.onWarpEnded(data));
    EXPECT_GT(loading.getCountdown(), 0.0f);

    m_harness.runFor(3.0);
    EXPECT_LE(loading.getCountdown(), 0.0f);
    EXPECT_FALSE(loading.onWarpEnded(data));
    // The call returns false here too, so the return value does not tell the two cases apart. What
    // changes is the countdown, which goes from zero or below to above kMinimumSeconds.
    EXPECT_GT(loading.getCountdown(), ReleaseScene_Loading::kMinimumSeconds);
}

TEST_F(ReleaseScene_LoadingTest, AWarpBegunDuringTheWarpAbortsEveryFurtherStep)
{
    ReleaseScene_Loading& loading = enter(Reason::NORMAL);
    EXPECT_TRUE(loading.onWarpBeganAtDuringWarp(jqv::warp::WarpData()));
    EXPECT_TRUE(loading.isAborted());
    // Read after the abort: ten further frames must leave it as it is.
    const float countdown = loading.getCountdown();
    m_harness.step(10);
    EXPECT_FLOAT_EQ(loading.getCountdown(), countdown);
    // Even a valid destination must not request the terrain once the scene is aborted.
    loading.onWarpInfoReceived(destination());
    EXPECT_EQ(loading.getTerrainState(), ReleaseScene_Loading::kTerrain_NotRequested);
}

TEST_F(ReleaseScene_LoadingTest, AZoneChangeShowsTheZoningSignOnce)
{
    // Does not use enter(), because the zoning information has to be set between making the scene
    // and adding it.
    m_pScene = ReleaseScene_Loading::create(Reason::NORMAL, "");
    m_pScene->setZoningWarpInformation("10.0.0.2", 9000);
    m_harness.scene().addChild(m_pScene.get());
    // Whether or not entering the scene has put a sign up already, exactly one must be there after
    // this call.
    m_pScene->showZoningSign();
    int signs = 0;
    for (engine::Node* pChild : m_pScene->getChildren()) {
        signs += dynamic_cast<jqv::ZoningSign*>(pChild) ? 1 : 0;
    }
    EXPECT_EQ(signs, 1);
    EXPECT_TRUE(m_pScene->isZoning());
}

} // namespace
