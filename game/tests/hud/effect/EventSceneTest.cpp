#include "hud/effect/EventScene.h"

#include "../FakeSkitPlayer.h"
#include "../HudResourceFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "resource/resources/TextResource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::EventScene;
using jqv::HUDLayoutManager;

class EventSceneTest : public HudResourceFixture {
protected:
    EventSceneTest()
    {
        startWith(resourcetest::StorageContents().file("skitevent/abc/abc_r.txt", "the abc skit"));
        m_pBackHud = addLayerWindow(HUDLayoutManager::kLayerType_BackHUD);
        m_pNotify = addLayerWindow(HUDLayoutManager::kLayerType_Notify);
        m_pScene = EventScene::create();
        addLayerWindow(HUDLayoutManager::kLayerType_SkitEvent)->addChildComponent(m_pScene.get());
    }

    EventScene::EventSceneInfo info(const std::string& name)
    {
        EventScene::EventSceneInfo scene;
        scene.name = name;
        scene.callback = [this]() { m_journal.push_back("ended"); };
        return scene;
    }

    void installStory(bool accepts)
    {
        m_pStory = std::make_unique<testkit::ScopedPort<jqv::StoryPort>>(
            std::make_unique<FakeStory>(m_journal, accepts));
    }
    FakeStory& story() { return static_cast<FakeStory&>(**m_pStory); }

    // Until the journal holds `count` entries.
    bool settle(std::size_t count)
    {
        return settleUntil([this, count]() { return m_journal.size() >= count; });
    }

    std::vector<std::string> m_journal;
    std::shared_ptr<jqv::gui::Component> m_pBackHud;
    std::shared_ptr<jqv::gui::Component> m_pNotify;
    engine::RefPtr<EventScene> m_pScene;
    std::unique_ptr<testkit::ScopedPort<jqv::StoryPort>> m_pStory;
};

TEST_F(EventSceneTest, FillsTheHudAnchoredToTheTopCentre)
{
    EXPECT_EQ(HUDLayoutManager::renderSize().width, m_pScene->getContentSize().width);
    EXPECT_EQ(HUDLayoutManager::renderSize().height, m_pScene->getContentSize().height);
    EXPECT_EQ(20, static_cast<int>(m_pScene->getAnchor().value()));
    EXPECT_EQ(0.5F, m_pScene->getAnchorPoint().x);
    EXPECT_EQ(1.0F, m_pScene->getAnchorPoint().y);
}

TEST_F(EventSceneTest, PlaysTheScriptWithTheLayersBelowHiddenAndShowsThemAgainAtTheEnd)
{
    installStory(true);
    m_pScene->loadSceneEvent(info("abc"));
    ASSERT_TRUE(settle(2));
    harness().runFor(0.2);

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play"}), m_journal);
    EXPECT_EQ(m_pScene.get(), story().last()->getParent());
    EXPECT_FALSE(m_pBackHud->isVisible());
    EXPECT_TRUE(m_pNotify->isVisible());

    story().last()->finish();
    harness().runFor(0.2);

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play", "ended"}), m_journal);
    EXPECT_TRUE(m_pBackHud->isVisible());
    EXPECT_EQ(255, m_pBackHud->getOpacity());
    EXPECT_EQ(nullptr, m_pScene->getPlayer());
    EXPECT_TRUE(m_pScene->getSceneName().empty());
}

TEST_F(EventSceneTest, AScriptThatCannotBeRequestedEndsTheSceneAtOnce)
{
    installStory(true);
    m_pScene->loadSceneEvent(info("missing"));

    EXPECT_EQ((std::vector<std::string>{"ended"}), m_journal);
    harness().runFor(0.2);
    EXPECT_TRUE(m_pBackHud->isVisible());
}

// Without a skit player, or with one that refuses the script, the scene would never end.
TEST_F(EventSceneTest, NoSkitPlayerEndsTheSceneAndShowsTheLayersAgain)
{
    m_pScene->loadSceneEvent(info("abc"));
    ASSERT_TRUE(settle(1));
    harness().runFor(0.2);

    EXPECT_EQ((std::vector<std::string>{"ended"}), m_journal);
    EXPECT_TRUE(m_pBackHud->isVisible());
    EXPECT_TRUE(log().contains("no skit player"));
}

TEST_F(EventSceneTest, AScriptThePlayerRefusesEndsTheSceneAndShowsTheLayersAgain)
{
    installStory(false);
    m_pScene->loadSceneEvent(info("abc"));
    ASSERT_TRUE(settle(2));
    harness().runFor(0.2);

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "ended"}), m_journal);
    EXPECT_TRUE(m_pBackHud->isVisible());
    EXPECT_EQ(255, m_pBackHud->getOpacity());
    EXPECT_EQ(nullptr, m_pScene->getPlayer());
}

TEST_F(EventSceneTest, SkippingAPlayingSceneSkipsThePlayerAndEndsOnce)
{
    installStory(true);
    m_pScene->loadSceneEvent(info("abc"));
    ASSERT_TRUE(settle(2));

    m_pScene->skipSceneEvent();
    m_pScene->skipSceneEvent();

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play", "skip", "ended"}), m_journal);
}

TEST_F(EventSceneTest, SkippingASceneThatIsNotPlayingStillEndsItOnce)
{
    installStory(true);
    m_pScene->loadSceneEvent(info("abc"));

    m_pScene->skipSceneEvent();
    ASSERT_TRUE(jqv::ResourceManager::load<jqv::TextResource>(
        "skitevent/abc/abc_r.txt", [this](auto) { m_journal.push_back("loaded"); }));
    ASSERT_TRUE(settle(2));

    EXPECT_EQ((std::vector<std::string>{"ended", "loaded"}), m_journal);
}

TEST_F(EventSceneTest, LoadingAnotherSceneReplacesTheFirstWithoutItsCallback)
{
    installStory(true);
    m_pScene->loadSceneEvent(info("abc"));
    EventScene::EventSceneInfo second = info("abc");
    second.callback = [this]() { m_journal.push_back("second ended"); };
    m_pScene->loadSceneEvent(second);
    ASSERT_TRUE(settle(2));
    story().last()->finish();

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play", "second ended"}), m_journal);
}

TEST_F(EventSceneTest, AnEmptyNameDoesNothing)
{
    m_pScene->loadSceneEvent(info(""));
    harness().runFor(0.2);

    EXPECT_TRUE(m_journal.empty());
}

TEST_F(EventSceneTest, LeavingTheSceneRunsTheCallbackOfTheRunningScene)
{
    installStory(true);
    m_pScene->loadSceneEvent(info("abc"));
    ASSERT_TRUE(settle(2));

    m_pScene->removeFromParent();

    EXPECT_EQ((std::vector<std::string>{"script the abc skit", "play", "ended"}), m_journal);
}

class EventSceneNameTest : public EventSceneTest, public ::testing::WithParamInterface<const char*> {};

// The scene name comes from the server; it may only name a folder of its own under "skitevent/".
TEST_P(EventSceneNameTest, ANameThatIsNotOnePathSegmentIsRefusedAndEndsTheScene)
{
    installStory(true);
    m_pScene->loadSceneEvent(info(GetParam()));

    EXPECT_EQ((std::vector<std::string>{"ended"}), m_journal);
    EXPECT_TRUE(log().contains("refused the scene name"));
}

INSTANTIATE_TEST_SUITE_P(UnsafeNames, EventSceneNameTest,
                         ::testing::Values("../abc", "..", ".", "abc/../abc", "a\\b", "abc\n", "/abc"));

TEST(EventScenePathTest, TheScriptLivesInAFolderNamedAfterTheScene)
{
    EXPECT_EQ("skitevent/abc/abc_r.txt", EventScene::scriptPath("abc"));
}

} // namespace
