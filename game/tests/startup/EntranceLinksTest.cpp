/*
 * Checks by dynamic_cast that the start-up installs the expected adapters behind the hand-over
 * board port and the entrance scenes port; only the installed types are checked, and neither port
 * is called.
 */
#include "StartupFixture.h"

#include "network/port/FeaturePorts.h"
#include "startup/adapters/entrance/EntranceHandOverBoards.h"
#include "startup/adapters/hud/HudEntranceScenes.h"

#include <gtest/gtest.h>

namespace {

TEST(EntranceLinks, TheStartUpLinksTheEntrancesHandOverButtonAndTheHandOverWindowsWayBack)
{
    StartupFixture startup;
    EXPECT_NE(dynamic_cast<jqv::EntranceHandOverBoards*>(&jqv::FeaturePorts::get<jqv::HandOverBoardPort>()),
              nullptr);
    EXPECT_NE(dynamic_cast<jqv::HudEntranceScenes*>(&jqv::FeaturePorts::get<jqv::EntranceScenesPort>()),
              nullptr);
}

} // namespace
