// The start-up hands the network's battle ports, the battle scene's port and the scene manager's hub
// factory to the battle, and takes them back at shut-down.
#include "StartupFixture.h"

#include "battle/BattleGraphicsSetting.h"
#include "battle/BattleProtocolProcessor.h"
#include "battle/BattleReceiver.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSceneLink.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharactersLink.h"
#include "battle/BoutCommandLink.h"
#include "battle/BoutSystem.h"
#include "battle/port/ItemDisplayPort.h"
#include "battle/production/BattleProductionBox.h"
#include "battle/ui/EPStatusBar.h"
#include "entrance/port/AccountLoginScenePort.h"
#include "gui/Window.h"
#include "hud/port/BattleWidgetsPort.h"
#include "network/port/BattlePort.h"
#include "network/port/BattleProtocolPort.h"
#include "network/port/FeaturePorts.h"
#include "protocol/battle_quest.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/port/BattleScenePort.h"
#include "startup/adapters/battle/BattleItemDisplay.h"
#include "startup/adapters/hud/HudBattleWidgets.h"
#include "system/scene/SceneManager.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleLinks, TheBattleTakesItsPortsAndTheHubFactory)
{
    {
        // The surrounding block limits the fixture's life: the checks inside it see the adapters
        // at work, those after it see what the shut-down leaves.
        StartupFixture startup(engine::testing::Harness::RootScene::Run);
        jqv::SceneManager::initialize(&startup.harness().scene());
        // The port gives a reference even when the start-up's adapter is not behind it, as the
        // checks after the block show, so the test looks at the object's class and not at its mere
        // presence.
        EXPECT_NE(dynamic_cast<jqv::BattleReceiver*>(&jqv::FeaturePorts::get<jqv::BattlePort>()), nullptr);
        // Unlike the ports around it, this one comes and goes with the battle: it appears on
        // initialize() and is gone after the termination below.
        EXPECT_FALSE(jqv::FeaturePorts::isInstalled<jqv::BattleProtocolPort>()) << "no battle yet";
        EXPECT_NE(dynamic_cast<jqv::BattleSceneLink*>(&jqv::FeaturePorts::get<jqv::BattleScenePort>()),
                  nullptr);
        // The number is split into groups of three digits: 100002003 gives 100, 002 and 003. The
        // first two name the folder and all three name the file.
        EXPECT_EQ(jqv::FeaturePorts::get<jqv::ItemDisplayPort>().createLotItemResourcePathDrop(0, 100002003u),
                  "lotitem/100_002/lotitem_100_002_003_drop.qxan");
        // The options window's effect quality reaches the battle graphics setting.
        jqv::FeaturePorts::get<jqv::BattleWidgetsPort>().setBattleGraphicsLevel(1);
        ASSERT_NE(jqv::BattleGraphicsSetting::getInstance(), nullptr);
        // Level 1 from the options reads back as Medium, and this works before a battle has been
        // initialized.
        EXPECT_EQ(jqv::BattleGraphicsSetting::getInstance()->getLevel(), jqv::BattleGraphicsSetting::Medium);
        // The front HUD's EP bar is the battle's, and the effects find the bout's characters.
        const engine::RefPtr<jqv::EPStatusBarPart> pBar =
            jqv::FeaturePorts::get<jqv::BattleWidgetsPort>().createEPStatusBar();
        // The widgets port promises only the bar's part type; the cast shows that the battle's own
        // class was made.
        EXPECT_NE(dynamic_cast<jqv::EPStatusBar*>(pBar.get()), nullptr);
        EXPECT_NE(dynamic_cast<jqv::BoutCharactersLink*>(&jqv::FeaturePorts::get<jqv::BoutCharactersPort>()),
                  nullptr);
        // A tapped enemy reaches the bout's command menu; without a bout the back key stays the scene's.
        EXPECT_NE(dynamic_cast<jqv::BoutCommandLink*>(&jqv::FeaturePorts::get<jqv::BoutCommandPort>()),
                  nullptr);
        // False means that the battle did not use the key, so the caller may treat it as its own.
        EXPECT_FALSE(jqv::FeaturePorts::get<jqv::BattleScenePort>().onTouchBackKeyInBattle());
        // The account login's post-patch reload reads the productions again.
        jqv::FeaturePorts::get<jqv::AccountLoginScenePort>().reloadBattleProductions();
        EXPECT_NE(battleProduction::BattleProductionBox::getInstance(), nullptr);

        // A bout initialisation obtains the scene manager's hub and lays the bout into it.
        jqv::FeaturePorts::get<jqv::BattlePort>().initialize(GmClProto::t_BattleSystemUID(0, 3));
        EXPECT_TRUE(jqv::FeaturePorts::get<jqv::BattlePort>().hasProtocolProcessor());
        // Compares addresses: the port is the battle system's processor itself, not a second
        // object beside it.
        EXPECT_EQ(&jqv::FeaturePorts::get<jqv::BattleProtocolPort>(),
                  jqv::BattleSystem::getProtocolProcessor());
        jqv::BattleSystem::receiveBattleBoutInitialize(3, 9, 0, 0, 0, 0, 0, 0);
        jqv::BattleSceneHub* pHub = jqv::BattleSystem::getSceneHub();
        ASSERT_NE(pHub, nullptr);
        // Despite its name the call gives back the existing hub while there is one, so the battle
        // and the scene share a single hub.
        EXPECT_EQ(jqv::SceneManager::createBattleSceneHub(), pHub);
        EXPECT_EQ(jqv::BattleSystem::getActiveBout()->getBaseLayer()->getParent(), pHub->getBaseLayer());
        // Must be checked before the scene port is asked for the hub, because that request is what
        // stitches it.
        EXPECT_FALSE(pHub->isStitched());
        EXPECT_EQ(jqv::FeaturePorts::get<jqv::BattleScenePort>().getBattleSceneHub(), pHub);
        EXPECT_TRUE(pHub->isStitched());

        // These references keep the hub and its root window alive past the termination, so that
        // their parents can still be read afterwards.
        const engine::RefPtr<jqv::BattleSceneHub> pKeptHub = pHub;
        const engine::RefPtr<jqv::gui::Window> pRoot = pHub->getRootWindow();
        // Establishes that the window was attached; otherwise the null parent after the
        // termination would prove nothing.
        EXPECT_NE(pRoot->getParent(), nullptr) << "on the HUD's battle layer";
        // One call ends the bout and the battle system, takes the hub and its window off their
        // parents, and withdraws the protocol port.
        jqv::FeaturePorts::get<jqv::BattleScenePort>().deleteBoutAndTerminate();
        EXPECT_FALSE(jqv::BattleSystem::isInitialized());
        EXPECT_EQ(pKeptHub->getParent(), nullptr);
        EXPECT_EQ(pRoot->getParent(), nullptr);
        EXPECT_FALSE(jqv::FeaturePorts::get<jqv::BattlePort>().hasProtocolProcessor());
        EXPECT_FALSE(jqv::FeaturePorts::isInstalled<jqv::BattleProtocolPort>());
    }
    // The fixture is gone here. The ports can still be asked for, but the battle's and the
    // start-up's classes must no longer be behind them.
    EXPECT_EQ(dynamic_cast<jqv::BattleReceiver*>(&jqv::FeaturePorts::get<jqv::BattlePort>()), nullptr);
    EXPECT_EQ(dynamic_cast<jqv::BattleSceneLink*>(&jqv::FeaturePorts::get<jqv::BattleScenePort>()), nullptr);
    // The hook is a callable that tests false once it has been emptied.
    EXPECT_FALSE(jqv::SceneManager::hooks().createBattleSceneHub);
    EXPECT_EQ(dynamic_cast<jqv::BattleItemDisplay*>(&jqv::FeaturePorts::get<jqv::ItemDisplayPort>()),
              nullptr);
    EXPECT_EQ(dynamic_cast<jqv::BoutCharactersLink*>(&jqv::FeaturePorts::get<jqv::BoutCharactersPort>()),
              nullptr);
    EXPECT_EQ(dynamic_cast<jqv::HudBattleWidgets*>(&jqv::FeaturePorts::get<jqv::BattleWidgetsPort>()),
              nullptr);
}

// The shut-down ends the scenes first; a battle whose scene is on the stage ends with that scene.
TEST(BattleLinks, TheShutDownEndsTheBattleOfTheCurrentBattleScene)
{
    {
        StartupFixture startup(engine::testing::Harness::RootScene::Run);
        jqv::SceneManager::initialize(&startup.harness().scene());
        // The battle and its bout are set up before the scene change, so the battle scene finds
        // them when it starts.
        jqv::FeaturePorts::get<jqv::BattlePort>().initialize(GmClProto::t_BattleSystemUID(0, 3));
        jqv::BattleSystem::receiveBattleBoutInitialize(3, 9, 0, 0, 0, 0, 0, 0);
        jqv::SceneManager::changeScene(jqv::ReleaseScene_Battle::create(), nullptr);
        // The scene change takes frames to complete, so this condition is polled. The cast gives
        // null for another scene and also when there is none.
        const auto battleSceneIsCurrent = [] {
            return dynamic_cast<jqv::ReleaseScene_Battle*>(jqv::SceneManager::getCurrentScene().get()) !=
                   nullptr;
        };
        ASSERT_TRUE(startup.harness().runUntil(battleSceneIsCurrent, 600));
        // Shows that the battle is still running at the end of the block, so that its absence
        // afterwards can be put down to the shut-down.
        ASSERT_TRUE(jqv::FeaturePorts::isInstalled<jqv::BattleProtocolPort>());
    }
    // Nothing in this test terminated the battle directly; leaving the block was enough.
    EXPECT_FALSE(jqv::BattleSystem::isInitialized());
    EXPECT_FALSE(jqv::FeaturePorts::isInstalled<jqv::BattleProtocolPort>());
}

} // namespace
