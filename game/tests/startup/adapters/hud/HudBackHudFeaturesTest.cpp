// The back HUD's stamp button reaches the chat's stamp list through the start-up's features.
#include "../../../quest_gui/QuestGuiFixture.h"

#include "chat/stamp/StampManager.h"
#include "startup/adapters/hud/HudBackHudFeatures.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

class HudBackHudFeaturesTest : public questgui::QuestGuiFixture {
protected:
    void SetUp() override { start(); }
    void TearDown() override { jqv::stamp::StampManager::terminate(); }

    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_features{std::make_unique<jqv::HudBackHudFeatures>()};
};

TEST_F(HudBackHudFeaturesTest, TheStampButtonQueuesTheStampList)
{
    EXPECT_TRUE((*m_features).openStampList(engine::Rect(0, 0, 720, 1104)));
    // The package holds no stamp list layout: the queued window reports its failure.
    harness().step(2);
    EXPECT_TRUE(log().contains("Failed to load [stamp list window] file. gui/Chat/stamp/stamp_list.lua"));
    EXPECT_FALSE(log().contains("BackHudFeaturesPort::openStampList"));
}

} // namespace
