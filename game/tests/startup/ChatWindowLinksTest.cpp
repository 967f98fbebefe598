// The start-up puts the field chat window behind the stamp list's, the scenes' and the battle's ports.
#include "StartupFixture.h"

#include "battle/port/BattleChatWindowPort.h"
#include "chat/port/ChatWindowPort.h"
#include "network/port/FeaturePorts.h"
#include "scene/port/SceneChatWindowPort.h"
#include "startup/adapters/battle/BattleChatWindow.h"
#include "startup/adapters/chat/ChatWindowStamps.h"
#include "startup/adapters/scene/SceneChatWindow.h"

#include <gtest/gtest.h>

namespace {

template <class Adapter, class Port> bool isInstalled()
{
    return dynamic_cast<Adapter*>(&jqv::FeaturePorts::get<Port>()) != nullptr;
}

TEST(ChatWindowLinks, TheWindowStandsBehindItsThreePortsWhileTheGameRuns)
{
    {
        StartupFixture startup;
        EXPECT_TRUE((isInstalled<jqv::ChatWindowStamps, jqv::ChatWindowPort>()));
        EXPECT_TRUE((isInstalled<jqv::SceneChatWindow, jqv::SceneChatWindowPort>()));
        EXPECT_TRUE((isInstalled<jqv::BattleChatWindow, jqv::BattleChatWindowPort>()));
        // Without a window each call does nothing, and none is reported as not wired.
        jqv::FeaturePorts::get<jqv::ChatWindowPort>().sendStamp(3);
        jqv::FeaturePorts::get<jqv::SceneChatWindowPort>().setUpperSpace(70.0f);
        jqv::FeaturePorts::get<jqv::SceneChatWindowPort>().updateAreaChat();
        jqv::FeaturePorts::get<jqv::BattleChatWindowPort>().setHeightFixInBattle(40);
        EXPECT_EQ(engine::Vec2(),
                  jqv::FeaturePorts::get<jqv::BattleChatWindowPort>().getResizeButtonPosition());
        for (const char* port : {"ChatWindowPort::", "SceneChatWindowPort::", "BattleChatWindowPort::"}) {
            EXPECT_FALSE(startup.contains(port)) << port;
        }
    }
    EXPECT_FALSE((isInstalled<jqv::SceneChatWindow, jqv::SceneChatWindowPort>()));
}

} // namespace
