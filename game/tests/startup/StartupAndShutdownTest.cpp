/*
 * Runs the game's start-up and shut-down and checks the order of the singletons, the
 * implementations installed in the feature ports, and a few calls that pass through those ports.
 * The two order tests walk the step list themselves and ask a table of probes after each step what
 * has changed. Most other tests let StartupFixture start the game and end it with their scope,
 * then look at log lines, ports or stored settings. Singletons, ports and listeners are shared by
 * the whole process, so each test has to leave them as it found them.
 */
#include "PortCatalogue.h"
#include "StartupFixture.h"

#include "base/logging/Log.h"
#include "base/schedule/Synchronizer.h"
#include "base/time/GameTimer.h"
#include "battle/BattleGraphicsSetting.h"
#include "battle/production/BattleProductionBox.h"
#include "billing/InAppPurchase.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "character/notice/NoticeManager.h"
#include "community_model/CommunityReceiver.h"
#include "entrance/tips/TipsPool.h"
#include "flash/engine/FlashEngine.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/player/FlashMaskInfoTable.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/table/MotionTbl.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaPortAdapter.h"
#include "gacha/GachaRpcOperation.h"
#include "garage/GaragePortAdapter.h"
#include "garage/accomplished/AccomplishedItemGaragePortAdapter.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/activity/DailyActivityNotifier.h"
#include "hud/port/HomePagePort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/QuestPresentationTasks.h"
#include "hud/telop/TelopBox.h"
#include "item/ItemBoxManager.h"
#include "item_fusion/FusionBonusParamReader.h"
#include "item_fusion/FusionCampaignReceiver.h"
#include "item_fusion/grow/FusionGrowMaterialSelectLink.h"
#include "item_fusion/option/FusionEquipmentDetailLink.h"
#include "network/LoginServices.h"
#include "network/NetworkManager.h"
#include "network/port/AccomplishedItemGaragePort.h"
#include "network/port/CommunityPort.h"
#include "network/port/FeaturePorts.h"
#include "network/port/QuestPort.h"
#include "network/port/ServerCommandPort.h"
#include "network/port/WarningReceiveInfo.h"
#include "platform/android/intent/IntentMaker.h"
#include "platform/android/publisher_sdk/TornavQueldaPlatformPlugIn.h"
#include "platform/android/push_notification/PushNotification.h"
#include "platform_hud/sns/SnsRewardReceiver.h"
#include "protocol/login_social_field/t_TelopElements.h"
#include "quest/QuestManagerPort.h"
#include "quest/tutorial/TutorialManager.h"
#include "quest_gui/result/QuestEndScreens.h"
#include "resource/ResourceManager.h"
#include "resource/TextureSetting.h"
#include "scene/port/FieldArrivalPort.h"
#include "sprite/color/JQVColor.h"
#include "startup/BuildTag.h"
#include "startup/adapters/garage/GarageDetailWindows.h"
#include "startup/adapters/hud/HudBackHudFeatures.h"
#include "startup/adapters/hud/HudCharacterNotices.h"
#include "startup/adapters/hud/HudCommunityHomePage.h"
#include "startup/adapters/hud/HudServerWindows.h"
#include "startup/adapters/hud/HudSkitStory.h"
#include "startup/adapters/item_gui/ItemGuiGarage.h"
#include "startup/adapters/network/NetworkServerCommands.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/option/OptionSetting.h"
#include "system/sound/SoundManager.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"
#include "engine/settings/UserDefaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A path that cannot be examined counts as no directory, and so does an ordinary file of that
// name. The probes can therefore ask before the folder exists.
bool isDirectory(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Pairs a name with a question about the running process. The question is asked before start-up,
// after each step and during shut-down, so it has to give false, not fail, while its singleton is
// down.
struct Probe {
    // This name is what the expected order and the failure messages use; renaming it means
    // changing the expected list too.
    const char* singleton;
    std::function<bool()> isUp;
};

// What can be seen of each singleton that start-up brings up, in the order it must come up.
std::vector<Probe> singletonProbes()
{
    // The table's order matters in one case: singletons that change in the same step are noted in
    // this order.
    return {
        {"log", [] { return jqv::log::isInitialized(); }},
        {"synchronizer", [] { return jqv::schedule::Synchronizer::isInitialized(); }},
        {"lua", [] { return engine::lua::LuaEngine::hasInstance(); }},
        {"keypad", [] { return jqv::KeypadEventDispatcher::getInstance() != nullptr; }},
        {"gameTimer", [] { return jqv::GameTimer::isInitialized(); }},
        {"sound", [] { return jqv::SoundManager::isInitialized(); }},
        {"resources", [] { return jqv::ResourceManager::isInitialized(); }},
        {"flashEngine", [] { return jqv::flash::Engine::isInitialized(); }},
        {"flashRenderer", [] { return jqv::FlashRenderer::isInitialized(); }},
        {"avatarSystem", [] { return jqv::LinkageTbl::getItemFromUID(1) != nullptr; }},
        {"battleProduction", [] { return battleProduction::BattleProductionBox::getInstance() != nullptr; }},
        {"gui", [] { return jqv::gui::WindowManager::isInitialized(); }},
        {"localStorage",
         [] { return isDirectory(engine::FileUtils::getInstance().getWritablePath() + "/user/common"); }},
        {"localizeText", [] { return jqv::LocalizeText::isInitialized(); }},
        // The manager keeps the core library once started, so its per-frame update tells.
        {"network",
         [] {
             // The scheduler is asked about the manager's pointer, so the probe turns false again
             // once the per-frame update is taken off, even if the instance remains.
             return engine::Director::getInstance().getScheduler().isUpdateScheduled(
                 jqv::NetworkManager::getInstance().get());
         }},
        // The in-app purchase singleton drains the store's events once a frame.
        {"inAppPurchase",
         [] {
             // Same sign as for the network: being scheduled counts as up, merely existing does
             // not.
             return engine::Director::getInstance().getScheduler().isUpdateScheduled(
                 jqv::billing::InAppPurchase::getInstance().get());
         }},
        // The quest manager installs itself behind the network's quest port.
        {"quest",
         [] {
             // A port gives a reference even when it is on its default, so the type of the object
             // behind it is what tells. The cast gives null for the default and non-null once the
             // quest manager's implementation is installed.
             return dynamic_cast<jqv::QuestManagerPort*>(&jqv::FeaturePorts::get<jqv::QuestPort>()) !=
                    nullptr;
         }},
        {"tutorial", [] { return jqv::TutorialManager::isInitialized(); }},
        // The owned boxes, before the own character whose status watches them.
        {"item", [] { return jqv::ItemBoxManager::isInitialized(); }},
        // The social managers stand behind the session's community port.
        {"community",
         [] {
             return dynamic_cast<jqv::CommunityReceiver*>(&jqv::FeaturePorts::get<jqv::CommunityPort>()) !=
                    nullptr;
         }},
        // The own character's record stands behind the session's Own port.
        {"own",
         [] {
             // Both halves must hold. A manager without its port, or a port without its manager,
             // still counts as down.
             return jqv::OwnManager::isInitialized() &&
                    dynamic_cast<jqv::OwnManagerPort*>(&jqv::FeaturePorts::get<jqv::OwnPort>()) != nullptr;
         }},
        {"hud", [] { return jqv::HUDLayoutManager::isInitialized(); }},
        // The push registration drains its platform answers once a frame.
        {"pushNotification",
         [] {
             return engine::Director::getInstance().getScheduler().isUpdateScheduled(
                 jqv::push_notification::PushNotification::getInstance().get());
         }},
        {"color", [] { return jqv::JQVColor::isInitialized(); }},
        {"textureSetting", [] { return jqv::TextureSetting::isInitialized(); }},
        {"loadingLayer", [] { return jqv::loading::LoadingLayer::hasInstance(); }},
        {"publisherWrapper",
         [] { return TornavQPP::TornavQueldaPlatformPlugIn::getInstance().isInitialized(); }},
        {"flashMask", [] { return jqv::FlashMaskInfoTable::isInitialized(); }},
        {"intentMaker", [] { return jqv::IntentMaker::isInitialized(); }},
        // The level changes' container exists and the presentation task reaches it.
        {"characterNotices",
         [] {
             // Counts as up when the second of the two, container or port, is there. If they went
             // in at different steps, the arrival would be noted at the later one.
             return jqv::character::NoticeManager::getInstance().getContainer(0) != nullptr &&
                    dynamic_cast<jqv::HudCharacterNotices*>(
                        &jqv::FeaturePorts::get<jqv::CharacterNoticePort>()) != nullptr;
         }},
        {"tipsPool", [] { return jqv::TipsPool::getInstance() != nullptr; }},
        {"battleGraphicsSetting", [] { return jqv::BattleGraphicsSetting::getInstance() != nullptr; }},
        // The gacha requests stand behind the network's gacha port.
        {"gachaRpcOperation",
         [] {
             // The instance is checked before the port, so the probe is false as soon as either is
             // gone.
             return jqv::GachaRpcOperation::getInstance() != nullptr &&
                    dynamic_cast<jqv::GachaPortAdapter*>(&jqv::FeaturePorts::get<jqv::GachaPort>()) !=
                        nullptr;
         }},
        {"boxGachaItemGroupListTable",
         [] { return jqv::BoxGachaItemGroupListTable::getInstance() != nullptr; }},
        // The two garage copies stand behind the network's garage ports.
        {"garageManager",
         [] {
             // Three ports have to be filled before this counts as one arrival. During shut-down
             // the first of them to fall back to its default already counts as the departure.
             return dynamic_cast<jqv::garage::GaragePortAdapter*>(
                        &jqv::FeaturePorts::get<jqv::GaragePort>()) != nullptr &&
                    dynamic_cast<jqv::ItemGuiGarage*>(
                        &jqv::FeaturePorts::get<jqv::EquipmentDetailGaragePort>()) != nullptr &&
                    dynamic_cast<jqv::GarageDetailWindows*>(
                        &jqv::FeaturePorts::get<jqv::GarageEquipmentDetailPort>()) != nullptr;
         }},
        {"accomplishedItemGarage",
         [] {
             return dynamic_cast<jqv::accomplished_item_garage::AccomplishedItemGaragePortAdapter*>(
                        &jqv::FeaturePorts::get<jqv::AccomplishedItemGaragePort>()) != nullptr;
         }},
        // The fusion coefficients stand behind the network's fusion port and the item model's seam.
        {"fusionBonusParam",
         [] {
             // Four ports together stand for one name here, so installing three of them would
             // leave fusionBonusParam out of the arrivals and fail the order check.
             return dynamic_cast<jqv::FusionCampaignReceiver*>(&jqv::FeaturePorts::get<jqv::FusionPort>()) !=
                        nullptr &&
                    dynamic_cast<jqv::FusionBonusParamReader*>(
                        &jqv::FeaturePorts::get<jqv::FusionBonusParamPort>()) != nullptr &&
                    dynamic_cast<jqv::FusionEquipmentDetailLink*>(
                        &jqv::FeaturePorts::get<jqv::EquipmentDetailFusionPort>()) != nullptr &&
                    dynamic_cast<jqv::FusionGrowMaterialSelectLink*>(
                        &jqv::FeaturePorts::get<jqv::EquipmentGrowPort>()) != nullptr;
         }},
    };
}

// Runs start-up one step at a time and notes, after each step, which singletons have come up since.
TEST(StartupOrder, BringsTheSingletonsUpOneByOneInTheirFixedOrder)
{
    engine::testing::Harness harness(engine::Size(720, 1280), engine::testing::Harness::RootScene::None);
    const auto pJava = installJavaSide(harness);
    const std::vector<Probe> probes = singletonProbes();
    // Remembers what has been seen. A singleton marked here is not probed again, so each name can
    // arrive once at most.
    std::vector<bool> up(probes.size(), false);
    // A singleton left over from an earlier test in the same process would otherwise be credited
    // to the first step.
    for (std::size_t i = 0; i < probes.size(); ++i) {
        ASSERT_FALSE(probes[i].isUp()) << probes[i].singleton << " is up before start-up";
    }

    std::vector<std::string> arrivals;
    for (const auto& step : jqv::StartupAndShutdown::startupSteps()) {
        jqv::StartupAndShutdown::bringUp(step);
        std::vector<std::string> arrived;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            if (!up[i] && probes[i].isUp()) {
                up[i] = true;
                arrived.emplace_back(probes[i].singleton);
            }
        }
        // A step may bring up nothing the probes can see, so none is allowed. Two at once would
        // leave their order undecided, which is why more than one is a failure.
        EXPECT_LE(arrived.size(), 1u) << "step " << step.name << " brought up more than one singleton";
        arrivals.insert(arrivals.end(), arrived.begin(), arrived.end());
    }
    // The match is exact in length and order, so a singleton that never arrives fails here just as
    // one that arrives too early does.
    EXPECT_THAT(arrivals,
                ElementsAre("log", "synchronizer", "lua", "keypad", "gameTimer", "sound", "resources",
                            "flashEngine", "flashRenderer", "avatarSystem", "battleProduction", "gui",
                            "localStorage", "localizeText", "network", "inAppPurchase", "quest", "tutorial",
                            "item", "community", "own", "hud", "pushNotification", "color", "textureSetting",
                            "loadingLayer", "publisherWrapper", "flashMask", "intentMaker",
                            "characterNotices", "tipsPool", "battleGraphicsSetting", "gachaRpcOperation",
                            "boxGachaItemGroupListTable", "garageManager", "accomplishedItemGarage",
                            "fusionBonusParam"));

    // This test ends with the complete shutdown() and not step by step; the order of the way down
    // has its own test.
    jqv::StartupAndShutdown::shutdown();
    jqv::DeactivateInputLayer::terminate();
    // The Java side is removed after the shut-down, which can still call it until then.
    standin::JavaCallers::install(nullptr);
    EXPECT_FALSE(jqv::JQVColor::isInitialized());
    EXPECT_FALSE(jqv::flash::Engine::isInitialized());
    EXPECT_FALSE(jqv::FlashRenderer::isInitialized());
    EXPECT_FALSE(jqv::FlashMaskInfoTable::isInitialized());
    EXPECT_FALSE(jqv::OwnManager::isInitialized());
    EXPECT_FALSE(jqv::IntentMaker::isInitialized());
    EXPECT_EQ(battleProduction::BattleProductionBox::getInstance(), nullptr);
    EXPECT_EQ(jqv::BattleGraphicsSetting::getInstance(), nullptr);
    // A null cast means that the port no longer leads to the community's receiver. The port itself
    // can still be asked.
    EXPECT_EQ(dynamic_cast<jqv::CommunityReceiver*>(&jqv::FeaturePorts::get<jqv::CommunityPort>()), nullptr);
    EXPECT_EQ(jqv::GachaRpcOperation::getInstance(), nullptr);
    EXPECT_EQ(jqv::BoxGachaItemGroupListTable::getInstance(), nullptr);
    EXPECT_EQ(dynamic_cast<jqv::garage::GaragePortAdapter*>(&jqv::FeaturePorts::get<jqv::GaragePort>()),
              nullptr);
    EXPECT_EQ(dynamic_cast<jqv::accomplished_item_garage::AccomplishedItemGaragePortAdapter*>(
                  &jqv::FeaturePorts::get<jqv::AccomplishedItemGaragePort>()),
              nullptr);
    EXPECT_EQ(dynamic_cast<jqv::ItemGuiGarage*>(&jqv::FeaturePorts::get<jqv::EquipmentDetailGaragePort>()),
              nullptr);
    EXPECT_EQ(
        dynamic_cast<jqv::GarageDetailWindows*>(&jqv::FeaturePorts::get<jqv::GarageEquipmentDetailPort>()),
        nullptr);
    EXPECT_EQ(dynamic_cast<jqv::FusionCampaignReceiver*>(&jqv::FeaturePorts::get<jqv::FusionPort>()),
              nullptr);
    EXPECT_EQ(
        dynamic_cast<jqv::FusionBonusParamReader*>(&jqv::FeaturePorts::get<jqv::FusionBonusParamPort>()),
        nullptr);
}

// Takes start-up's steps down one at a time, the last first, and notes which singletons each one ended.
TEST(ShutdownOrder, TakesTheSingletonsDownInTheReverseOfTheirArrival)
{
    engine::testing::Harness harness(engine::Size(720, 1280), engine::testing::Harness::RootScene::None);
    const auto pJava = installJavaSide(harness);
    const std::vector<Probe> probes = singletonProbes();
    const std::vector<jqv::StartupAndShutdown::Step>& steps = jqv::StartupAndShutdown::startupSteps();
    // The arrivals are recorded afresh and not taken from the fixed list, so this test compares
    // the way down with the way up that really happened.
    std::vector<std::string> arrivals;
    std::vector<bool> up(probes.size(), false);
    for (const auto& step : steps) {
        jqv::StartupAndShutdown::bringUp(step);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            if (!up[i] && probes[i].isUp()) {
                up[i] = true;
                arrivals.emplace_back(probes[i].singleton);
            }
        }
    }

    std::vector<std::string> departures;
    // Walks the same step list backwards, so a step added to start-up is taken down here without
    // any change to the test.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        jqv::StartupAndShutdown::bringDown(*step);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            // From here on up marks what has not left yet. If one step ended both item and own,
            // they would be noted in table order as item, own, while the reversed arrivals expect
            // own, item, and the comparison would fail.
            if (up[i] && !probes[i].isUp()) {
                up[i] = false;
                departures.emplace_back(probes[i].singleton);
            }
        }
    }
    jqv::DeactivateInputLayer::terminate();
    standin::JavaCallers::install(nullptr);
    // The local storage's folders stay on disk and the Lua state is the engine's: both outlive the shut-down.
    std::vector<std::string> expected(arrivals.rbegin(), arrivals.rend());
    // Both names are in the arrivals but can never be in the departures, so they have to leave the
    // expected list before the two are compared.
    expected.erase(
        std::remove_if(expected.begin(), expected.end(),
                       [](const std::string& name) { return name == "localStorage" || name == "lua"; }),
        expected.end());
    EXPECT_EQ(departures, expected);
}

TEST(Startup, TheNamedColoursAreReadyWithoutANotInitialisedLine)
{
    StartupFixture startup;
    startup.harness().step(2);

    EXPECT_TRUE(jqv::JQVColor::isInitialized());
    // The colour itself is not looked at. The call is made for the line it would log if the names
    // were not ready.
    jqv::JQVColor::getColor("white");
    EXPECT_FALSE(startup.contains("[JQVColor] not initialized."));
}

TEST(Startup, LogsItsStartLineOnTheSystemChannelAndBringsUpTheSingletons)
{
    StartupFixture startup;

    // The channel and level in front are part of the match, so the same text on another channel
    // would not satisfy it.
    EXPECT_TRUE(
        startup.contains("[System][Information] Vardel System Startup ===================================="));
    EXPECT_TRUE(jqv::log::isInitialized());
    EXPECT_NE(jqv::KeypadEventDispatcher::getInstance(), nullptr);
    EXPECT_TRUE(engine::lua::LuaEngine::hasInstance());
    // In Lua, assert raises an error on nil, so a result of 0 shows that the window class is bound
    // and not merely that an interpreter exists.
    EXPECT_EQ(engine::lua::LuaEngine::getInstance()->executeString("assert(jqv.gui.Window.create)"), 0);
    EXPECT_NE(jqv::LinkageTbl::getItemFromName("hum.Upper_walk"), nullptr);
    // The package holds no tables: they were asked for and found missing.
    EXPECT_NE(jqv::MotionTbl::getInstance(), nullptr);
    EXPECT_TRUE(startup.contains("[Flash][Error] [MotionTbl] initialize failed. result:-100"));
    EXPECT_TRUE(startup.contains("[Flash][Error] [MatchTbl] initialize failed. result:-100"));
    EXPECT_TRUE(isDirectory(engine::FileUtils::getInstance().getWritablePath() + "/user/common"));

    bool ran = false;
    // The closure is handed over first and the frame is stepped afterwards, because the
    // synchronizer gets its turn from the running loop.
    jqv::schedule::Synchronizer::call([&ran] { ran = true; });
    engine::Director::getInstance().startAnimation();
    startup.harness().step();
    EXPECT_TRUE(ran);
}

TEST(Startup, TheServersCommandsReachTheIntentMakerAndTheReviewPrompt)
{
    StartupFixture startup;
    jqv::ServerCommandPort& commands = jqv::FeaturePorts::get<jqv::ServerCommandPort>();
    // Makes sure the start-up's adapter is behind the port. On a default implementation the two
    // log checks below would say nothing about the wiring.
    ASSERT_NE(dynamic_cast<jqv::NetworkServerCommands*>(&commands), nullptr);

    // No such script can be loaded, and the failure line with the path in it is the proof that the
    // request travelled through the port to the intent maker.
    commands.openApplicationFromLuaFile("../x.lua", "p");
    EXPECT_TRUE(startup.contains("[IntentMaker]Failed at makeSchme from file: ../x.lua"));
    // No host entry is loaded, so there is no review page and no pop-up.
    commands.showReviewDialog(2);
    EXPECT_TRUE(startup.contains("[ReviewDialog] showReviewDialog. prelaunch: false, url: "));
}

TEST(Startup, TheInvitationRewardsAndCollaborationAnswersHaveTheirReceiver)
{
    // The fixture has to stay alive during the check, since the receiver is behind the port only
    // between start-up and shut-down.
    StartupFixture startup;
    EXPECT_NE(dynamic_cast<jqv::sns::SnsRewardReceiver*>(&jqv::FeaturePorts::get<jqv::SnsRewardPort>()),
              nullptr);
}

TEST(Startup, TheFileLogGoesBelowTheTemporaryDirectory)
{
    StartupFixture startup;
    jqv::log::pause();

    EXPECT_TRUE(isDirectory(startup.harness().temporaryDirectory() + "/log"));
}

TEST(Shutdown, LogsItsLastLineAndStopsTheLog)
{
    // Declared outside the block so that the lines survive the fixture that collected them.
    std::vector<std::string> lines;
    {
        StartupFixture startup;
        jqv::StartupAndShutdown::shutdown();
        // Copied before the game is started again: the second start logs lines of its own, and the
        // shut-down's line would no longer be the last.
        lines = startup.lines();
        EXPECT_FALSE(jqv::log::isInitialized());
        EXPECT_EQ(jqv::KeypadEventDispatcher::getInstance(), nullptr);
        EXPECT_EQ(jqv::LinkageTbl::getItemFromUID(1), nullptr);
        EXPECT_EQ(jqv::MotionTbl::getInstance(), nullptr);
        // The fixture shuts the game down when the block ends, so it is given a running game
        // again.
        jqv::StartupAndShutdown::startup();
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("[System][Information] Vardel System shutdown"), std::string::npos);
}

// The game's end reloads the text tables; without a start there is no resource manager, and each
// table is reported as a failed load.
TEST(Shutdown, WithoutAStartReportsTheTextReloadAsFailedLoads)
{
    engine::testing::Harness harness(engine::Size(720, 1280));
    std::vector<std::string> lines;
    // The sink can be called from a thread other than the test's, so the vector is written under a
    // lock.
    std::mutex mutex;
    engine::setLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(line);
    });
    jqv::StartupAndShutdown::shutdown();
    // The sink refers to local variables and has to be gone before they are. It also stops new
    // lines from arriving while the vector is read below.
    engine::setLogSink(nullptr);
    jqv::DeactivateInputLayer::terminate();
    EXPECT_FALSE(jqv::ResourceManager::isInitialized());
    EXPECT_FALSE(jqv::log::isInitialized());
    // Here a complete line has to equal the text, whereas the check after it looks for its text
    // anywhere in a line. Together they allow failed loads but no critical message.
    EXPECT_THAT(lines, Contains("Assert failed: Failed to get file"));
    EXPECT_THAT(lines, Each(Not(HasSubstr("[Critical]"))));
}

TEST(BuildTag, IsTheBuildsDateTimeAndNumber)
{
    // Compares the characters and not the pointers; the digits, the # and the number after it all
    // have to match.
    EXPECT_STREQ(buildtag::getTag(), "20160719194929#548");
}

} // namespace

TEST(Startup, TheHudsEventScenesPlayWithTheStorysSkitPlayerAndWindowOneOpensTheNpcDialogue)
{
    // Counts are taken before the start because the event table belongs to the process and may
    // already hold listeners. The checks below look at the difference, not at a total.
    const std::size_t listenersBefore =
        jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_OPEN].getListenerCount();
    const std::size_t closeListenersBefore =
        jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_CLOSE].getListenerCount();
    {
        StartupFixture startup;
        EXPECT_NE(nullptr, dynamic_cast<jqv::HudSkitStory*>(&jqv::FeaturePorts::get<jqv::StoryPort>()));
        EXPECT_NE(nullptr,
                  dynamic_cast<jqv::HudServerWindows*>(&jqv::FeaturePorts::get<jqv::ServerWindowsPort>()));
        // Exactly one more: a start that registered the window listener twice would open each
        // server window twice.
        EXPECT_EQ(listenersBefore + 1,
                  jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_OPEN].getListenerCount());
        EXPECT_EQ(closeListenersBefore + 1,
                  jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_CLOSE].getListenerCount());
    }
    // The fixture has ended here, so the story port must be back on another implementation and the
    // open event must have lost the listener it gained.
    EXPECT_EQ(nullptr, dynamic_cast<jqv::HudSkitStory*>(&jqv::FeaturePorts::get<jqv::StoryPort>()));
    EXPECT_EQ(listenersBefore, jqv::NetworkManager::event[jqv::S_GMCL_WINDOW_OPEN].getListenerCount());
}

TEST(Startup, InstallsAnImplementationInEveryPortOfTheRegistry)
{
    StartupFixture startup;
    std::vector<std::string> onTheirDefaults;
    // The visitor is called with a tag for each port type, and the type is read from the tag at
    // compile time. A port added to the registry is therefore checked here without changing the
    // test, and is reported by name if start-up leaves it out.
    testkit::visitEveryPort([&onTheirDefaults](auto tag, const char* name) {
        if (!jqv::FeaturePorts::isInstalled<typename decltype(tag)::Type>()) {
            onTheirDefaults.emplace_back(name);
        }
    });
    // The battle lends its protocol processor only while a battle runs.
    EXPECT_EQ(onTheirDefaults, std::vector<std::string>{"jqv::BattleProtocolPort"});
}

TEST(Startup, TheShutDownPutsEveryPortOfTheRegistryBackOnItsDefault)
{
    {
        // An empty block is enough: the fixture starts the game when it is built and shuts it down
        // at the closing brace.
        StartupFixture startup;
    }
    // Collecting names instead of counting makes a failure show which ports were left installed.
    std::vector<std::string> installed;
    testkit::visitEveryPort([&installed](auto tag, const char* name) {
        if (jqv::FeaturePorts::isInstalled<typename decltype(tag)::Type>()) {
            installed.emplace_back(name);
        }
    });
    EXPECT_EQ(installed, std::vector<std::string>());
}

TEST(Startup, TheServersTelopsWarningsAndFeedReachTheHud)
{
    StartupFixture startup;
    GmClProto::t_TelopElements telops;
    // One telop goes in through the server's port and one must be in the HUD's box, so the box has
    // to be empty when the test begins.
    telops.add(GmClProto::t_TelopElement(GmClProto::t_Millisecond(0, 5), 1, 0, 0, "welcome"));
    jqv::FeaturePorts::get<jqv::ServerCommandPort>().syncTelops(telops);
    EXPECT_EQ(jqv::TelopBox::size(), 1u);

    // The feed's beginning needs no data, so the event is dispatched with a null argument. The
    // enumeration is scoped and has to be cast before it can index the event table.
    jqv::NetworkManager::event[static_cast<std::size_t>(jqv::ReceiveEventType::S_GMCL_FEED_BEGIN)].dispatch(
        nullptr);
    EXPECT_TRUE(jqv::activity::DailyActivityNotifier::getInstance()->existsActivity());
    // The notifier is shared by the process, so the activity is ended here and not left for the
    // next test.
    jqv::activity::DailyActivityNotifier::getInstance()->end();
}

TEST(Startup, ArrivingInTheFieldQueuesTheMonthlyCardRedeemTask)
{
    StartupFixture startup;
    // Start-up may have queued tasks already, so the arrival is measured as one more than this
    // number.
    const std::size_t waiting = jqv::FieldEffectController::getWaitingTaskCount();
    jqv::FeaturePorts::get<jqv::FieldArrivalPort>().queueArrivalTasks();
    ASSERT_EQ(jqv::FieldEffectController::getWaitingTaskCount(), waiting + 1);
    // This line would come from the port's default, so its absence shows that the call reached a
    // real implementation.
    EXPECT_FALSE(startup.contains("FieldArrivalPort::queueArrivalTasks not wired"));
    // The queue is static and would carry the waiting task into later tests.
    jqv::FieldEffectController::clear();
}

TEST(Startup, AnAccountNoticeWhoseWindowCannotBeShownIsReportedClosed)
{
    StartupFixture startup;
    jqv::WarningReceiveInfo info;
    info.kind = 3;
    info.message = "banned";
    int closed = 0;
    // The callback is how the login learns that it may go on. It has to come even when no window
    // can be shown, or the caller would wait for good.
    jqv::FeaturePorts::get<jqv::LoginServices>().openWarningWindow(info, [&closed] { ++closed; });
    // The package holds no warning layout.
    EXPECT_TRUE(startup.harness().runUntil([&closed] { return closed > 0; }, 120));
    // runUntil stops as soon as the count passes 0, so this also catches a notice reported closed
    // twice in the same step.
    EXPECT_EQ(closed, 1);
}

TEST(Startup, TheQuestStatesArePresentedByTheHudsTasksAndTheBackHudReachesTheEmoteList)
{
    {
        StartupFixture startup;
        EXPECT_NE(nullptr,
                  dynamic_cast<jqv::QuestPresentationTasks*>(&jqv::FeaturePorts::get<jqv::QuestTaskPort>()));
        EXPECT_NE(nullptr, dynamic_cast<jqv::HudBackHudFeatures*>(
                               &jqv::FeaturePorts::get<jqv::BackHudFeaturesPort>()));
    }
    // The fixture's end has shut the game down, and neither port may still lead to an object that
    // start-up installed.
    EXPECT_EQ(nullptr,
              dynamic_cast<jqv::QuestPresentationTasks*>(&jqv::FeaturePorts::get<jqv::QuestTaskPort>()));
    EXPECT_EQ(nullptr,
              dynamic_cast<jqv::HudBackHudFeatures*>(&jqv::FeaturePorts::get<jqv::BackHudFeaturesPort>()));
}

TEST(Startup, TheHudsQuestTasksOpenTheQuestEndScreens)
{
    {
        StartupFixture startup;
        EXPECT_NE(nullptr,
                  dynamic_cast<jqv::QuestEndScreens*>(&jqv::FeaturePorts::get<jqv::QuestWindowsPort>()));
    }
    // Checked after the block: the quest end screens have to leave the port with the shut-down,
    // not only arrive with the start.
    EXPECT_EQ(nullptr, dynamic_cast<jqv::QuestEndScreens*>(&jqv::FeaturePorts::get<jqv::QuestWindowsPort>()));
}

TEST(Startup, TheHomePageBuildsTheCommunitysCharacterDetail)
{
    {
        StartupFixture startup;
        // The reference is good only inside this block, since the shut-down takes the
        // implementation off the port. The check after the block therefore asks for the port
        // again.
        jqv::HomePagePort& homePage = jqv::FeaturePorts::get<jqv::HomePagePort>();
        ASSERT_NE(dynamic_cast<jqv::HudCommunityHomePage*>(&homePage), nullptr);
        // The package holds no layouts: the community's detail view is tried and given up.
        EXPECT_EQ(homePage.createCharacterDetail(), nullptr);
        EXPECT_TRUE(startup.contains("[CharacterDetail] Failed to create Gui."));
    }
    EXPECT_EQ(dynamic_cast<jqv::HudCommunityHomePage*>(&jqv::FeaturePorts::get<jqv::HomePagePort>()),
              nullptr);
}

// A start keeps the device options the player chose; only a first start stores the defaults.
TEST(Startup, AFirstStartStoresTheDefaultOptionsAndALaterStartKeepsThePlayers)
{
    StartupFixture startup;
    engine::UserDefaults& store = *engine::UserDefaults::getInstance();
    // A freshly built OptionSetting holds the defaults, so its texts serve as the expected values.
    // The test needs no copy of them and follows when a default changes.
    EXPECT_EQ(store.getStringForKey("OtherOptionSetting"), jqv::OptionSetting().systemText());
    EXPECT_EQ(store.getStringForKey("DrawingSettings"), jqv::OptionSetting().drawingText());

    jqv::OptionSetting chosen;
    chosen.setBGMSetting({true, 0.25f});
    // Asserted, because without a successful save the restart would have no choice of the player's
    // to keep and the last check would mean nothing.
    ASSERT_TRUE(chosen.save());
    // Start and end are called directly, inside the fixture's lifetime, so the stored settings
    // carry over to the second start. The fixture's own shut-down then ends that second run.
    jqv::StartupAndShutdown::shutdown();
    jqv::StartupAndShutdown::startup();
    EXPECT_EQ(engine::UserDefaults::getInstance()->getStringForKey("OtherOptionSetting"),
              chosen.systemText());
}
